// The "Schritt für Schritt" window: the main window's encryption, one symbol at a time (the
// symbol marked in the cleaned text, its run of slots lit in the key grid, the drawn code marked
// and appended to the ciphertext), or its decryption, one code group at a time (the group, its
// cell, its symbol). It reads the main window's sides and changes none of them.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <optional>

#include "lesson/step_texts.h"
#include "lesson/steps.h"
#include "window/keygrid/keygrid.h"
#include "window/sides.h"
#include "window/toolkit/scaling.h"
#include "window/toolkit/zoom.h"

namespace homophon::window {

// The key grid is placed by pixels, as in the main window, and zooms as the main window's does.
class StepperWindow : public QWidget, public toolkit::PlacedPart {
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
    const lesson::Steps* CurrentSteps() const { return steps_ ? &*steps_ : nullptr; }

    // Sets every caption and sentence in the current language (after a change of language).
    void retranslate();
    bool Playing() const { return play_.isActive(); }

    QWidget* placedPart() const override { return gridBox_; }
    void zoomPlacedPart(double factor) override;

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
    void showSentences();
    // Lays the grid out at `factor`, its box and scroll area with it; how much wider they grew.
    int placeGrid(double factor);
    void widenBy(int grown);

    Face& face_;
    std::optional<lesson::Steps> steps_;
    bool encrypting_ = true;
    lesson::StepSource source_ = lesson::StepSource::NoKeySet;
    // The first step of the page that the views hold (kNoPage: none yet), and the steps whose
    // output the output view holds, counted from the first of all.
    static constexpr std::size_t kNoPage = static_cast<std::size_t>(-1);
    std::size_t pageShown_ = kNoPage;
    std::size_t outputShown_ = 0;
    QTimer play_;
    QTimer reread_;

    QLabel* explanation_ = nullptr;
    QLabel* sourceText_ = nullptr;
    QLabel* speedCaption_ = nullptr;
    QLabel* inputCaption_ = nullptr;
    QLabel* outputCaption_ = nullptr;
    QPlainTextEdit* input_ = nullptr;
    QPlainTextEdit* output_ = nullptr;
    QLabel* stepText_ = nullptr;
    std::unique_ptr<KeyGrid> grid_;
    QWidget* gridBox_ = nullptr;
    QScrollArea* gridArea_ = nullptr;
    std::optional<toolkit::ContentScale> gridScale_;
    // The width the zoom last gave the window, and the one it would give on a screen wide enough.
    int widthSet_ = 0;
    int wantedWidth_ = 0;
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
