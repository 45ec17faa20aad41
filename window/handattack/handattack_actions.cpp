// The hand attack's buttons: the hints, the solver's help, checking, and the file.
#include <QFile>

#include <algorithm>
#include <span>

#include "cipher/alphabet.h"
#include "cipher/keyset.h"
#include "handattackwindow.h"
#include "solver/builtin_model.h"
#include "solver/hints.h"
#include "window/attack/attackwindow.h"
#include "window/toolkit/dialogs.h"
#include "window/toolkit/encoding.h"
#include "window/toolkit/handlers.h"
#include "window/toolkit/numbers.h"
#include "window/toolkit/savefile.h"

namespace homophon::window {

namespace {

// The hints look at the first groups only, so that a long text answers at once.
constexpr std::size_t kHintGroups = 20000;

QString code2(std::uint8_t code) {
    return QString::fromStdString(TwoDigitCode(code));
}

QString number(double value, int precision) {
    return toolkit::germanNumber(value, precision);
}

QString percent(double share) {
    return toolkit::germanNumber(100 * share, 1) + QStringLiteral(" %");
}

std::span<const std::uint8_t> hintSpan(const std::vector<std::uint8_t>& codes) {
    return std::span(codes).first(std::min(codes.size(), kHintGroups));
}

QString neighbourList(const std::vector<solver::Neighbour>& neighbours) {
    QStringList parts;
    for (const auto& n : neighbours) {
        parts << QStringLiteral("%1 (%2-mal)").arg(code2(n.code)).arg(n.count);
    }
    return parts.isEmpty() ? QStringLiteral("keiner") : parts.join(QStringLiteral(", "));
}

const QString kFileFilter = QStringLiteral("Handarbeit (*.txt)|*.txt|Alle Dateien|*.*");

}  // namespace

void HandAttackWindow::GapHintClick() {
    const auto gaps = solver::wordGapCandidates(hintSpan(ciphertext_.codes));
    if (gaps.empty() || (gaps.size() < 2 && !oneToOne_->isChecked())) {
        showHint(QStringLiteral("Der Text ist zu kurz für diesen Hinweis."));
        return;
    }
    if (oneToOne_->isChecked()) {
        showHint(
            QStringLiteral("Der Code %1 ist der häufigste (%2), steht kaum doppelt und im "
                           "Mittel alle %3 Gruppen: die Wortlücke „/“, hier auf einem Code.")
                .arg(code2(gaps[0].code), percent(gaps[0].share), number(gaps[0].meanSpacing, 1)));
        return;
    }
    showHint(QStringLiteral("Die Codes %1 (%2) und %3 (%4) sind die häufigsten, die kaum doppelt "
                            "stehen, im Mittel alle %5 und %6 Gruppen: so verhält sich die "
                            "Wortlücke „/“, 15 % des Textes auf nur 2 Codes.")
                 .arg(code2(gaps[0].code), percent(gaps[0].share), code2(gaps[1].code),
                      percent(gaps[1].share), number(gaps[0].meanSpacing, 1),
                      number(gaps[1].meanSpacing, 1)));
}

void HandAttackWindow::NeighbourHintClick() {
    const auto code = selectedCode();
    if (!code) {
        showHint(QStringLiteral("Wählen Sie erst einen Code in der Tabelle."));
        return;
    }
    const auto around = solver::neighboursOf(hintSpan(ciphertext_.codes), *code);
    showHint(QStringLiteral("Vor %1 steht am häufigsten %2, danach %3: wer die Nachbarn kennt, "
                            "errät oft den Buchstaben (nach C folgt meist H).")
                 .arg(code2(*code), neighbourList(around.before), neighbourList(around.after)));
}

void HandAttackWindow::TableHintClick() {
    const auto missing = solver::symbolsShortOfCodes(work_.letters);
    if (missing.empty()) {
        showHint(QStringLiteral("Jedes Zeichen hat so viele Codes, wie die Tabelle ihm gibt."));
        return;
    }
    QStringList parts;
    for (std::size_t k = 0; k < std::min<std::size_t>(missing.size(), 4); ++k) {
        parts << QStringLiteral("%1 hat %2 von %3")
                     .arg(QChar(missing[k].symbol))
                     .arg(missing[k].given)
                     .arg(missing[k].inTable);
    }
    showHint(parts.join(QStringLiteral(", ")) +
             QStringLiteral(" Codes: die Tabelle gibt häufigen Buchstaben mehr Codes, also fehlen "
                            "dort noch die meisten."));
}

void HandAttackWindow::WordHintClick() {
    const auto best = solver::bestCompletion(hintSpan(ciphertext_.codes), work_.letters);
    if (!best) {
        showHint(
            QStringLiteral("Keine häufige Buchstabenfolge fehlt nur noch ein Zeichen; geben "
                           "Sie erst die Wortlücke und ein paar Buchstaben."));
        return;
    }
    showHint(QStringLiteral("Wäre %1 ein %2, stünde an %3 Stellen „%4“: ein sehr häufiges Wort "
                            "oder eine häufige Buchstabenfolge im Deutschen.")
                 .arg(code2(best->code), QChar(best->letter))
                 .arg(best->places)
                 .arg(QString::fromLatin1(best->pattern.data(),
                                          static_cast<qsizetype>(best->pattern.size()))));
}

void HandAttackWindow::TipClick() {
    startSolver(Ask::Tip);
}

void HandAttackWindow::CompleteClick() {
    startSolver(Ask::Complete);
}

void HandAttackWindow::startSolver(Ask ask) {
    if (run_ != nullptr) {
        return;
    }
    if (solver::verdictFor(ciphertext_) == solver::Verdict::Refused) {
        showHint(verdictText(ciphertext_));
        return;
    }
    asked_ = ask;
    // "Tipp" asks a search with nothing held; "Rest ergänzen" keeps every locked code.
    const solver::SolveOptions options =
        ask == Ask::Complete ? solver::completionOptions(work_) : solver::SolveOptions{};
    if (!solver::fixedCodesFault(options.fixed).empty()) {
        showHint(
            QStringLiteral("Die festen Codes passen nicht zusammen: ein Zeichen hat mehr "
                           "feste Codes, als die Tabelle ihm gibt."));
        return;
    }
    run_ = std::make_unique<solver::SolveRun>(
        ciphertext_, [cleaning = cleaning_] { return solver::builtInModel(cleaning); }, options);
    tip_->setEnabled(false);
    complete_->setEnabled(false);
    showHint(QStringLiteral("Der Rechner sucht ..."));
    poll_.start();
}

void HandAttackWindow::solverTick() {
    if (run_ == nullptr || !run_->finished()) {
        return;
    }
    poll_.stop();
    const std::unique_ptr<solver::SolveRun> run = std::move(run_);
    tip_->setEnabled(true);
    complete_->setEnabled(true);
    if (!run->result()) {
        showHint(QString::fromStdString(run->error()));
        return;
    }
    takeSolverAnswer(run->result()->key, run->confidence());
}

void HandAttackWindow::takeSolverAnswer(const KeyCodeArray& key,
                                        const solver::Confidence& confidence) {
    solver::HandAssignment answer{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        answer[key[slot]] = symbolOfSlot(slot);
    }
    if (asked_ == Ask::Complete) {
        for (std::size_t code = 0; code < 100; ++code) {
            if (!work_.locked[code] && counts_[code] > 0) {
                work_.letters[code] = answer[code];
            }
        }
        showHint(QStringLiteral("Der Rechner hat alle Codes ergänzt, die nicht fest sind."));
        showWork();
        return;
    }
    // The tip: of the codes still without a letter, the one the most restarts agree on, the
    // more frequent of two as sure.
    std::optional<std::uint8_t> tip;
    double tipShare = -1;
    for (const solver::CodeConfidence& c : confidence.codes) {
        if (work_.letters[c.code] != '\0') {
            continue;
        }
        if (c.share > tipShare || (c.share == tipShare && counts_[c.code] > counts_[*tip])) {
            tip = c.code;
            tipShare = c.share;
        }
    }
    if (!tip) {
        showHint(QStringLiteral("Jeder Code hat schon einen Buchstaben."));
        return;
    }
    work_.letters[*tip] = answer[*tip];
    showHint(QStringLiteral("Tipp: %1 ist ein %2.").arg(code2(*tip), QChar(answer[*tip])));
    showWork();
}

void HandAttackWindow::CheckClick() {
    if (!trueKey_) {
        return;
    }
    const auto check = solver::checkAgainst(work_.letters, *trueKey_);
    check_->setText(QStringLiteral("%1 von %2 vergebenen Codes sind richtig.")
                        .arg(check.right)
                        .arg(check.assigned));
}

void HandAttackWindow::ShowWrongClick() {
    if (!trueKey_) {
        return;
    }
    const auto check = solver::checkAgainst(work_.letters, *trueKey_);
    shownWrong_ = check.wrong;
    CheckClick();
    check_->setText(check_->text() + QStringLiteral(" Die falschen sind rot markiert."));
    showWork();
}

void HandAttackWindow::SaveClick() {
    toolkit::TSaveDialog dialog(this);
    dialog.Filter = kFileFilter;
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
        throw toolkit::Error(QStringLiteral("%1 lässt sich nicht öffnen: %2")
                                 .arg(dialog.FileName(), file.errorString()));
    }
    const QByteArray bytes = file.read(qint64{64} * 1024);
    const auto parse = solver::parseHandWork(std::string_view(bytes.constData(), bytes.size()));
    if (!parse.work) {
        throw toolkit::Error(QStringLiteral("%1 ist keine Handarbeit von Homophon: Zeile %2 ist "
                                            "nicht „Homophon Handarbeit 1“ oder „07 E“ "
                                            "(„07 E fest“ für einen festen Code).")
                                 .arg(dialog.FileName())
                                 .arg(parse.faultLine));
    }
    work_ = *parse.work;
    shownWrong_ = {};
    showWork();
}

void HandAttackWindow::TakeOverClick() {
    face_.writeKeySet(keySetText(solver::keyOfLetters(work_.letters)));
}

}  // namespace homophon::window
