#include "hand_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "cipher/alphabet.h"
#include "hints.h"

namespace homophon::solver {

namespace {

// The hints look at the first groups only, so that a long text answers at once.
constexpr std::size_t kHintGroups = 20000;

std::string code2(std::uint8_t code) {
    return TwoDigitCode(code);
}

std::string count(std::size_t n) {
    return germanNumber(static_cast<double>(n), 0);
}

std::string neighbourList(const std::vector<Neighbour>& neighbours) {
    std::string list;
    for (const auto& n : neighbours) {
        list += (list.empty() ? "" : ", ") + code2(n.code) + " (" + count(n.count) + "-mal)";
    }
    return list.empty() ? "keiner" : list;
}

std::string gapSentence(std::span<const std::uint8_t> codes, bool oneToOne) {
    const auto gaps = wordGapCandidates(codes);
    if (gaps.empty() || (gaps.size() < 2 && !oneToOne)) {
        return "Der Text ist zu kurz für diesen Hinweis.";
    }
    if (oneToOne) {
        return "Der Code " + code2(gaps[0].code) + " ist der häufigste (" +
               percentText(gaps[0].share) + "), steht kaum doppelt und im Mittel alle " +
               germanNumber(gaps[0].meanSpacing, 1) +
               " Gruppen: die Wortlücke „/“, hier auf einem Code.";
    }
    return "Die Codes " + code2(gaps[0].code) + " (" + percentText(gaps[0].share) + ") und " +
           code2(gaps[1].code) + " (" + percentText(gaps[1].share) +
           ") sind die häufigsten, die kaum doppelt stehen, im Mittel alle " +
           germanNumber(gaps[0].meanSpacing, 1) + " und " + germanNumber(gaps[1].meanSpacing, 1) +
           " Gruppen: so verhält sich die Wortlücke „/“, 15 % des Textes auf nur 2 Codes.";
}

std::string neighbourSentence(std::span<const std::uint8_t> codes,
                              std::optional<std::uint8_t> selected) {
    if (!selected || *selected > 99) {
        return "Wählen Sie erst einen Code in der Tabelle.";
    }
    const auto around = neighboursOf(codes, *selected);
    return "Vor " + code2(*selected) + " steht am häufigsten " + neighbourList(around.before) +
           ", danach " + neighbourList(around.after) +
           ": wer die Nachbarn kennt, errät oft den Buchstaben (nach C folgt meist H).";
}

std::string tableSentence(const HandAssignment& letters) {
    const auto missing = symbolsShortOfCodes(letters);
    if (missing.empty()) {
        return "Jedes Zeichen hat so viele Codes, wie die Tabelle ihm gibt.";
    }
    std::string parts;
    for (std::size_t k = 0; k < std::min<std::size_t>(missing.size(), 4); ++k) {
        parts += (k == 0 ? "" : ", ") + std::string(1, missing[k].symbol) + " hat " +
                 count(missing[k].given) + " von " + count(missing[k].inTable);
    }
    return parts +
           " Codes: die Tabelle gibt häufigen Buchstaben mehr Codes, also fehlen dort noch die "
           "meisten.";
}

std::string wordSentence(std::span<const std::uint8_t> codes, const HandAssignment& letters) {
    const auto best = bestCompletion(codes, letters);
    if (!best) {
        return "Keine häufige Buchstabenfolge fehlt nur noch ein Zeichen; geben Sie erst die "
               "Wortlücke und ein paar Buchstaben.";
    }
    return "Wäre " + code2(best->code) + " ein " + std::string(1, best->letter) + ", stünde an " +
           count(best->places) + " Stellen „" + std::string(best->pattern) +
           "“: ein sehr häufiges Wort oder eine häufige Buchstabenfolge im Deutschen.";
}

}  // namespace

std::string germanNumber(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, std::abs(value));
    const std::string text(buffer);
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : "," + text.substr(point + 1);
    for (std::size_t at = whole.size(); at > 3; at -= 3) {
        whole.insert(at - 3, ".");
    }
    // A negative value that rounds to nothing but zeros shows no sign.
    const bool negative = value < 0 && text.find_first_not_of("0.") != std::string::npos;
    return (negative ? "-" : "") + whole + fraction;
}

std::string percentText(double share) {
    return germanNumber(100.0 * share, 1) + " %";
}

std::string hintSentence(HandHint hint, std::span<const std::uint8_t> codes,
                         const HandAssignment& letters, std::optional<std::uint8_t> selected,
                         bool oneToOne) {
    const auto first = codes.first(std::min(codes.size(), kHintGroups));
    switch (hint) {
        case HandHint::Gap:
            return gapSentence(first, oneToOne);
        case HandHint::Neighbours:
            return neighbourSentence(first, selected);
        case HandHint::Table:
            return tableSentence(letters);
        case HandHint::Word:
            return wordSentence(first, letters);
    }
    return {};
}

std::string sourceSentence(HandSource source, std::size_t groups, std::size_t distinct) {
    static constexpr std::string_view kWhere[] = {"Eingabefeld", "Ausgabefeld",
                                                  "Klartext, einfach ersetzt mit dem Keysatz"};
    return "Ciphertext aus dem " + std::string(kWhere[static_cast<std::size_t>(source)]) + ": " +
           count(groups) + " Codegruppen, " + count(distinct) +
           " verschiedene Codes. Tippen Sie in der Spalte „Buchstabe“ ein Zeichen (A–Z, / für "
           "die Wortlücke, . für den Punkt); „Fest“ hält einen Code für „Rest ergänzen“ fest.";
}

std::string sampleSentence(std::size_t groups) {
    return "Ein so langer Ciphertext wird nur mit seinen ersten " + count(groups) +
           " Codegruppen gelesen; für den Schlüssel genügen sie.";
}

std::string refusalSentence(const Ciphertext& ciphertext) {
    if (verdictFor(ciphertext) != Verdict::Refused) {
        return {};
    }
    return "Zu kurz: nur " + count(ciphertext.codes.size()) +
           " Codegruppen. Der Angriff braucht mindestens " + count(kMinimumGroups) +
           ", denn so kurze Ciphertexte passen zu vielen Klartexten.";
}

std::string completedSentence() {
    return "Der Rechner hat alle Codes ergänzt, die nicht fest sind.";
}

std::string tipSentence(std::uint8_t code, char letter) {
    return "Tipp: " + code2(code) + " ist ein " + std::string(1, letter) + ".";
}

std::string noTipSentence() {
    return "Jeder Code hat schon einen Buchstaben.";
}

std::string checkSentence(const HandCheck& check, bool wrongMarked) {
    return count(check.right) + " von " + count(check.assigned) +
           " vergebenen Codes sind richtig." +
           (wrongMarked ? " Die falschen sind rot markiert." : "");
}

std::string noTrueKeySentence() {
    return "Prüfen geht nur beim Verschlüsseln: dort steht der wahre Keysatz im Keysatzfeld.";
}

std::string searchingSentence() {
    return "Der Rechner sucht ...";
}

std::string fixedCodesClashSentence() {
    return "Die festen Codes passen nicht zusammen: ein Zeichen hat mehr feste Codes, als die "
           "Tabelle ihm gibt.";
}

std::string cleanedAwaySentence() {
    return "Ein fester Code steht für ein Zeichen, das die Bereinigung aus dem Text genommen hat.";
}

std::string notASymbolSentence(std::string_view typed) {
    return "„" + std::string(typed) + "“ ist kein Zeichen des Alphabets: erlaubt sind A–Z, / und .";
}

std::string notHandWorkSentence(std::string_view fileName, std::size_t faultLine) {
    return std::string(fileName) + " ist keine Handarbeit von Homophon: Zeile " +
           std::to_string(faultLine) +
           " ist nicht „Homophon Handarbeit 1“ oder „07 E“ („07 E fest“ für einen festen Code).";
}

std::string loadedSentence(std::string_view fileName) {
    return "Datei „" + std::string(fileName) + "“ geladen.";
}

std::string stoppedEarlySentence() {
    return "Angehalten: noch kein Neustart ist fertig.";
}

}  // namespace homophon::solver
