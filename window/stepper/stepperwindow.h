// The "Schritt für Schritt" window: the main window's encryption, one symbol at a time (the
// symbol marked in the cleaned text, its run of slots lit in the key grid, the drawn code marked
// and appended to the ciphertext), or its decryption, one code group at a time (the group, its
// cell, its symbol). It reads the main window's sides and changes none of them.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <optional>

#include "window/keygrid/keygrid.h"
#include "window/sides.h"
#include "window/stepper/steps.h"

namespace homophon::window {

class StepperWindow : public QWidget {
    Q_OBJECT
  public:
    StepperWindow(Face& face, QWidget* parent);
    ~StepperWindow() override;
    StepperWindow(const StepperWindow&) = delete;
    StepperWindow& operator=(const StepperWindow&) = delete;

    void ForwardClick();
    void BackClick();
    void PlayClick();
    void PauseClick();
    void EndClick();
    void StartClick();

    // The steps shown; none while the main window gives nothing to step through.
    const Steps* CurrentSteps() const { return steps_ ? &*steps_ : nullptr; }
    bool Playing() const { return play_.isActive(); }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void build();
    QWidget* buildControls();
    // Reads the main window's sides anew and starts at the first step.
    void read();
    // The encryption's steps, from the draws of the ciphertext that the output area holds if it
    // is the last "Encrypt"'s, else from those the next "Encrypt" takes.
    void readEncryption(const Sides& sides);
    void readDecryption(const Sides& sides);
    // Shows the steps done: the marks, the output, the step's sentence, the buttons.
    void showSteps();
    // Fills the views with the page of the last step done, where it is not the page they hold.
    void showPage();
    void showOutput();
    void markStep();
    void setInterval();

    Face& face_;
    std::optional<Steps> steps_;
    // The first step of the page that the views hold (kNoPage: none yet), and the steps whose
    // output the output view holds, counted from the first of all.
    static constexpr std::size_t kNoPage = static_cast<std::size_t>(-1);
    std::size_t pageShown_ = kNoPage;
    std::size_t outputShown_ = 0;
    // The views' captions without the page.
    QString inputTitle_;
    QString outputTitle_;
    QTimer play_;
    QTimer reread_;

    QLabel* explanation_ = nullptr;
    QLabel* source_ = nullptr;
    QLabel* inputCaption_ = nullptr;
    QLabel* outputCaption_ = nullptr;
    QPlainTextEdit* input_ = nullptr;
    QPlainTextEdit* output_ = nullptr;
    QLabel* stepText_ = nullptr;
    std::unique_ptr<KeyGrid> grid_;
    QPushButton* forward_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* end_ = nullptr;
    QPushButton* start_ = nullptr;
    QSlider* speed_ = nullptr;
    QLabel* speedText_ = nullptr;  // the slider's steps per second
};

}  // namespace homophon::window
