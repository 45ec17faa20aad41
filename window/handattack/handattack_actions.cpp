// The hand attack's buttons: the hints, the solver's help, checking, and the file.
#include <QFile>

#include <string>

#include "cipher/keyset.h"
#include "handattackwindow.h"
#include "lesson/hand_texts.h"
#include "solver/builtin_model.h"
#include "window/toolkit/dialogs.h"
#include "window/toolkit/handlers.h"
#include "window/toolkit/phrases.h"
#include "window/toolkit/savefile.h"

namespace homophon::window {

// Without a true key the answer is Homophonic even if oneToOne_ is checked. Hints, solver options,
// tips and checks all ask here, so they agree on the kind of cipher.
solver::CipherKind HandAttackWindow::cipher() const {
    return oneToOne_->isChecked() && trueKey_ ? solver::CipherKind::OneToOne
                                              : solver::CipherKind::Homophonic;
}

void HandAttackWindow::showHintOf(lesson::HandHint hint) {
    showHint(QString::fromStdString(
        lesson::hintSentence(hint, ciphertext_.codes, work_.letters, selectedCode(), cipher())));
}

void HandAttackWindow::GapHintClick() {
    showHintOf(lesson::HandHint::Gap);
}

void HandAttackWindow::NeighbourHintClick() {
    showHintOf(lesson::HandHint::Neighbours);
}

void HandAttackWindow::TableHintClick() {
    showHintOf(lesson::HandHint::Table);
}

void HandAttackWindow::WordHintClick() {
    showHintOf(lesson::HandHint::Word);
}

void HandAttackWindow::TipClick() {
    startSolver(Ask::Tip);
}

void HandAttackWindow::CompleteClick() {
    startSolver(Ask::Complete);
}

// Starts at most one search: a non-null run_ means one is under way, and a further request is
// dropped. Each refusal shows its reason and returns before run_ is set, so the buttons stay
// enabled and the timer is not started. The answer comes later, through solverTick().
void HandAttackWindow::startSolver(Ask ask) {
    if (run_ != nullptr) {
        return;
    }
    if (const std::string refusal = lesson::refusalSentence(ciphertext_); !refusal.empty()) {
        showHint(QString::fromStdString(refusal));
        return;
    }
    // Kept for takeSolverAnswer(), which runs after this call has returned and must know which
    // button was pressed.
    asked_ = ask;
    // "Tipp" asks a search with nothing held; "Rest ergänzen" keeps every locked code.
    const solver::SolveOptions options = ask == Ask::Complete
                                             ? solver::completionOptions(work_, cipher())
                                             : solver::tipOptions(cipher());
    if (!solver::fixedCodesFault(options.fixed, options.cipher).empty()) {
        showHint(QString::fromStdString(lesson::fixedCodesClashSentence()));
        return;
    }
    if (solver::fixedCodeCleanedAway(options.fixed, counts_, cleaning_)) {
        showHint(QString::fromStdString(lesson::cleanedAwaySentence()));
        return;
    }
    // The lambda holds its own copy of cleaning_, so a later change in the window does not alter
    // the model that this run asks for.
    run_ = std::make_unique<lesson::AttackRun>(
        ciphertext_, [cleaning = cleaning_] { return solver::builtInModel(cleaning); }, options);
    tip_->setEnabled(false);
    complete_->setEnabled(false);
    showHint(QString::fromStdString(lesson::searchingSentence()));
    poll_.start();
}

// Does nothing until the run has finished, then ends it exactly once: the timer stops and both
// buttons come back before the result is looked at, so a failed search can be followed by another.
void HandAttackWindow::solverTick() {
    if (run_ == nullptr || !run_->finished()) {
        return;
    }
    poll_.stop();
    // Moving the run out leaves run_ null, which lets startSolver() accept the next request, and
    // the local owner frees the run on every way out, the error one included.
    const std::unique_ptr<lesson::AttackRun> run = std::move(run_);
    tip_->setEnabled(true);
    complete_->setEnabled(true);
    if (!run->result()) {
        showHint(QString::fromStdString(run->error()));
        return;
    }
    takeSolverAnswer(run->result()->key, run->confidence());
}

// Complete fills many codes at once through fillUnlocked(); a tip changes a single one. Either way
// showWork() follows the change to work_, while a search that yields no tip leaves the work as it
// was.
void HandAttackWindow::takeSolverAnswer(const KeyCodeArray& key,
                                        const solver::Confidence& confidence) {
    const solver::HandAssignment answer = solver::lettersOfKey(key);
    if (asked_ == Ask::Complete) {
        solver::fillUnlocked(work_, answer, counts_);
        showHint(QString::fromStdString(lesson::completedSentence()));
        showWork();
        return;
    }
    const auto tip = solver::tipCode(confidence, work_.letters, counts_, cipher());
    if (!tip) {
        showHint(QString::fromStdString(lesson::whyNoTipSentence(work_.letters, counts_)));
        return;
    }
    // tip is an index into both assignments: for code 47, letters[47] takes the solver's letter
    // and the other 99 entries keep the user's.
    work_.letters[*tip] = answer[*tip];
    showHint(QString::fromStdString(lesson::tipSentence(*tip, answer[*tip])));
    showWork();
}

void HandAttackWindow::CheckClick() {
    if (!trueKey_) {
        return;
    }
    const auto check = solver::checkAgainst(work_.letters, *trueKey_, cipher());
    check_->setText(QString::fromStdString(lesson::checkSentence(check, false)));
}

// Unlike CheckClick(), this also stores which codes are wrong and redraws, so that they can be
// shown. shownWrong_ must be set before showWork().
void HandAttackWindow::ShowWrongClick() {
    if (!trueKey_) {
        return;
    }
    const auto check = solver::checkAgainst(work_.letters, *trueKey_, cipher());
    shownWrong_ = check.wrong;
    check_->setText(QString::fromStdString(lesson::checkSentence(check, true)));
    showWork();
}

void HandAttackWindow::SaveClick() {
    toolkit::TSaveDialog dialog(this);
    dialog.Filter = toolkit::phrase("hand.filter");
    if (dialog.Execute()) {
        toolkit::saveToFile(dialog.FileName(), solver::handWorkText(work_));
    }
}

void HandAttackWindow::LoadClick() {
    toolkit::TOpenDialog dialog(this);
    if (!dialog.Execute()) {
        return;
    }
    QFile file(dialog.FileName());
    if (!file.open(QIODevice::ReadOnly)) {
        throw toolkit::Error(
            toolkit::phrase("hand.cannotOpen", {dialog.FileName(), file.errorString()}));
    }
    // Reads at most 65536 bytes, so choosing a huge file by mistake does not load it whole; the
    // parser sees just that first part.
    const QByteArray bytes = file.read(qint64{64} * 1024);
    const auto parse = solver::parseHandWork(std::string_view(bytes.constData(), bytes.size()));
    if (!parse.work) {
        throw toolkit::Error(QString::fromStdString(
            lesson::notHandWorkSentence(dialog.FileName().toStdString(), parse.faultLine)));
    }
    // Replaced only after the parse has succeeded: a file that cannot be opened or parsed throws
    // earlier and leaves the present work alone.
    work_ = *parse.work;
    // The marks belong to the former letters and would point at the wrong codes in the loaded
    // work.
    shownWrong_ = {};
    showWork();
}

// Turns the letters into a key and the key into key-set text, then writes it through face_; in
// FormFace that replaces the text of Memo2. work_ itself stays as it is.
void HandAttackWindow::TakeOverClick() {
    face_.writeKeySet(keySetText(solver::keyOfLetters(work_.letters)));
}

}  // namespace homophon::window
