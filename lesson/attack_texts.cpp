#include "window/attack/attacktexts.h"

#include <QStringList>

#include <algorithm>
#include <utility>

#include "window/toolkit/numbers.h"

namespace homophon::window {

namespace {

// What ended the search, as the end of a sentence.
QString endText(solver::StopReason reason) {
    switch (reason) {
        case solver::StopReason::Agreement:
            return QStringLiteral("mehrere Neustarts fanden denselben Klartext");
        case solver::StopReason::RestartBudget:
            return QStringLiteral("alle Neustarts sind gelaufen");
        case solver::StopReason::TimeLimit:
            return QStringLiteral("das Zeitlimit von %1 s ist erreicht")
                .arg(toolkit::germanNumber(solver::kDefaultTimeLimit.count(), 0));
        case solver::StopReason::Cancelled:
            return QStringLiteral("angehalten");
    }
    return {};
}

}  // namespace

// Solved only where enough restarts agreed: a search that ended otherwise may have found a key
// that scores well and is still wrong.
QString stateText(const solver::SolveResult& result, std::size_t agreementNeeded) {
    const bool certain = result.reason == solver::StopReason::Agreement ||
                         (result.restarts > 0 && result.agreement >= agreementNeeded);
    if (result.reason == solver::StopReason::Cancelled) {
        return certain ? QStringLiteral("Angehalten: gezeigt ist der beste Stand bis dahin.")
                       : QStringLiteral(
                             "Angehalten und nicht sicher gelöst: gezeigt ist der beste Stand bis "
                             "dahin.");
    }
    if (certain) {
        return QStringLiteral("Fertig: %1.").arg(endText(result.reason));
    }
    return QStringLiteral("Nicht sicher gelöst: %1, doch zu wenige stimmten überein.")
        .arg(endText(result.reason));
}

namespace {

// A likelihood never reaches certainty; 99.96 % would round to it.
QString sureness(double probability) {
    return toolkit::germanNumber(std::min(probability * 100, 99.9), 1) + QStringLiteral(" %");
}

struct HalfNames {
    QString symbols;  // "Punkte", as after "ohne"
    QString dative;   // "Punkten", as after "mit" and "bei den"
    QString option;   // the main window's caption
};

const HalfNames kBlanks{QStringLiteral("Leerzeichen"), QStringLiteral("Leerzeichen"),
                        QStringLiteral("„Leerzeichen bleiben erhalten“")};
const HalfNames kPeriods{QStringLiteral("Punkte"), QStringLiteral("Punkten"),
                         QStringLiteral("„Punkte bleiben erhalten“")};

QString withOrWithout(bool kept, const HalfNames& names) {
    return kept ? QStringLiteral("mit ") + names.dative : QStringLiteral("ohne ") + names.symbols;
}

// What the ciphertext says about one half: its call and how sure, or that it says nothing.
QString detectedText(const CleaningHalf& half, const HalfNames& names) {
    if (!half.told()) {
        return names.symbols + QStringLiteral(" nicht erkennbar");
    }
    return QStringLiteral("%1 (%2 sicher)")
        .arg(withOrWithout(half.detected, names), sureness(half.sureness));
}

}  // namespace

// One sentence where the ciphertext's calls differ from the main window's options, empty where
// they do not.
QString mismatchText(const CleaningChoice& choice, bool detect) {
    QStringList calls;
    QStringList follows;
    bool unsure = false;
    for (const auto& [half, names] :
         {std::pair{choice.blanks, kBlanks}, std::pair{choice.periods, kPeriods}}) {
        if (!half.differs()) {
            continue;
        }
        calls << detectedText(half, names);
        follows << QStringLiteral("bei den %1 %2")
                       .arg(names.dative, half.followsText ? QStringLiteral("dem Ciphertext")
                                                           : QStringLiteral("dem Hauptfenster"));
        unsure = unsure || !half.followsText;
    }
    if (calls.isEmpty()) {
        return {};
    }
    const QString reason = !unsure  ? QString()
                           : detect ? QStringLiteral(
                                          " (unter %1 sicher ist die Erkennung zu "
                                          "unsicher)")
                                          .arg(sureness(kSureDetection))
                                    : QStringLiteral(" (Erkennung ausgeschaltet)");
    return QStringLiteral(
               "Der Ciphertext sieht nach einem Klartext %1 aus, anders als im Hauptfenster "
               "eingestellt: der Angriff folgt %2%3.")
        .arg(calls.join(QStringLiteral(" und ")), follows.join(QStringLiteral(" und ")), reason);
}

QString cleaningText(const CleaningChoice& choice) {
    const auto yesNo = [](bool kept) {
        return kept ? QStringLiteral("ja") : QStringLiteral("nein");
    };
    const CleanOptions used = choice.used();
    return QStringLiteral(
               "Hauptfenster: %1 %2, %3 %4. Am Ciphertext erkannt: %5, %6. "
               "Sprachmodell: Klartext %7, %8.")
        .arg(kBlanks.option, yesNo(choice.blanks.option), kPeriods.option,
             yesNo(choice.periods.option), detectedText(choice.blanks, kBlanks),
             detectedText(choice.periods, kPeriods), withOrWithout(used.keepBlanks, kBlanks),
             withOrWithout(used.keepPeriods, kPeriods));
}

QString confidenceNoteText(std::size_t uncertainCodes, std::size_t codes) {
    if (uncertainCodes == 0) {
        return QStringLiteral(
                   "Nichts ist unterstrichen: bei allen %1 Codes fanden mindestens drei Viertel "
                   "der Neustarts nahe dem besten Wert dasselbe Zeichen.")
            .arg(static_cast<qulonglong>(codes));
    }
    return QStringLiteral(
               "Unterstrichen sind die Zeichen von %1 der %2 Codes, bei denen weniger als drei "
               "Viertel der Neustarts nahe dem besten Wert dasselbe Zeichen fanden: sie können "
               "falsch sein.")
        .arg(static_cast<qulonglong>(uncertainCodes))
        .arg(static_cast<qulonglong>(codes));
}

}  // namespace homophon::window
