// The "Von Hand brechen" window: the class breaks the main window's ciphertext itself, code by
// code, with hints that say why, and hands the result over as a key-set text. It reads the main
// window's sides when it is shown or on "Neu lesen", and writes its key-set area only on
// "Übernehmen".
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "cipher/state.h"
#include "lesson/attack_run.h"
#include "lesson/hand_texts.h"
#include "solver/ciphertext.h"
#include "solver/confidence.h"
#include "solver/handwork.h"
#include "window/handattack/plaintextview.h"
#include "window/sides.h"

namespace homophon::window {

class HandAttackWindow : public QWidget {
    Q_OBJECT
  public:
    HandAttackWindow(Face& face, QWidget* parent);
    ~HandAttackWindow() override;
    HandAttackWindow(const HandAttackWindow&) = delete;
    HandAttackWindow& operator=(const HandAttackWindow&) = delete;

    void ReadClick();
    void GapHintClick();
    void NeighbourHintClick();
    void TableHintClick();
    void WordHintClick();
    void TipClick();
    void CompleteClick();
    void CheckClick();
    void ShowWrongClick();
    void SaveClick();
    void LoadClick();
    void TakeOverClick();

    const solver::HandWork& Work() const { return work_; }
    // Gives `code` a letter ('\0' takes it away) as typing into its cell does.
    void SetLetter(std::uint8_t code, char letter);
    void SetLocked(std::uint8_t code, bool locked);
    // Whether the solver runs for "Tipp" or "Rest ergänzen".
    bool Running() const { return run_ != nullptr; }

  protected:
    void showEvent(QShowEvent* event) override;
    // A zoom changes the window's font: the table's columns fit their texts again. A language
    // change sets every text anew.
    void changeEvent(QEvent* event) override;

  private:
    // Sets every caption, name and header from the catalogue, in the language chosen.
    void retranslate();
    enum class Ask { Tip, Complete };

    void build();
    // The ciphertext to break in the sides read last: the main window's, or (`contrast`) its
    // plaintext under the one-to-one substitution of its key set.
    solver::Ciphertext ciphertextOf(bool contrast) const;
    // "Zum Vergleich" switched: the other ciphertext of the same sides, read once for both ways.
    void contrastToggled();
    // The table, the source's sentence and the plaintext for the ciphertext now broken.
    void showSource();
    QWidget* buildButtons();
    void fillTable();
    void showWork();
    void showHint(const QString& sentence);
    // The cipher of the ciphertext shown: the one-to-one substitution while the contrast is on.
    solver::CipherKind cipher() const;
    void showHintOf(lesson::HandHint hint);
    int rowOfCode(std::uint8_t code) const;
    std::optional<std::uint8_t> selectedCode() const;
    void cellChanged(QTableWidgetItem* item);
    void plaintextClicked();
    void markPositions();
    void startSolver(Ask ask);
    void solverTick();
    void takeSolverAnswer(const KeyCodeArray& key, const solver::Confidence& confidence);

    Face& face_;
    Sides sides_;  // as read last, on showing or "Neu lesen"
    // The ciphertext broken, its first groups only where it is longer (sampled_).
    solver::Ciphertext ciphertext_;
    bool sampled_ = false;
    // The ciphertext of the other setting of "Zum Vergleich", once switched to and back.
    struct Read {
        solver::Ciphertext ciphertext;
        bool sampled = false;
    };
    std::optional<Read> other_;
    std::optional<KeyCodeArray> trueKey_;
    CleanOptions cleaning_;
    solver::HandWork work_;
    solver::CodeCounts counts_{};
    std::array<bool, 100> shownWrong_{};
    bool updating_ = false;

    QLabel* source_ = nullptr;
    QCheckBox* oneToOne_ = nullptr;  // "Zum Vergleich: einfache Ersetzung"
    QTableWidget* table_ = nullptr;
    PlaintextView* plaintext_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* check_ = nullptr;
    QPushButton* tip_ = nullptr;
    QPushButton* complete_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    QPushButton* showWrong_ = nullptr;
    std::unique_ptr<lesson::AttackRun> run_;
    Ask asked_ = Ask::Tip;
    QTimer poll_;
};

}  // namespace homophon::window
