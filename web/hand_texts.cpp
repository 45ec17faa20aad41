/*
 * Puts counts, shares and the solver's findings into finished German sentences. A hint enters
 * through hintSentence, which cuts the codes to their beginning and passes control to one helper
 * for the chosen hint. The helper asks the solver and words its finding, or says in a sentence
 * that there is nothing to tell yet. Counts pass through count, shares and spacings through
 * germanNumber, so figures look alike in every sentence. Nothing is kept between calls.
 */
#include "hand_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cipher/alphabet.h"
#include "solver/hints.h"

namespace homophon::web {

namespace {

// The hints look at the first groups only, so that a long text answers at once.
constexpr std::size_t kHintGroups = 20000;

std::string code2(std::uint8_t code) {
    return TwoDigitCode(code);
}

// A count in the German way, with a dot between thousands ("9.938"), as the window writes it.
std::string count(std::size_t n) {
    std::string digits = std::to_string(n);
    // Runs from the right, so an inserted dot never shifts a place still to come: 1234567 becomes
    // 1234.567, then 1.234.567. Three digits or fewer stay as they are.
    for (std::size_t at = digits.size(); at > 3; at -= 3) {
        digits.insert(at - 3, 1, '.');
    }
    return digits;
}

std::string neighbourList(const std::vector<solver::Neighbour>& neighbours) {
    std::string list;
    for (const auto& n : neighbours) {
        // The separator is a plain literal; + joins it only because code2 gives a std::string.
        list += (list.empty() ? "" : ", ") + code2(n.code) + " (" + count(n.count) + "-mal)";
    }
    return list.empty() ? "keiner" : list;
}

std::string gapSentence(std::span<const std::uint8_t> codes, bool oneToOne) {
    const auto gaps = solver::wordGapCandidates(codes);
    // One candidate is enough for the one-to-one substitution; otherwise the sentence names two,
    // so gaps[1] must exist. The empty case is caught for both before gaps[0] is read.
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

std::string neighbourSentence(std::span<const std::uint8_t> codes, int selected) {
    // Must come before the cast below: -1 for no choice would turn into code 255.
    if (selected < 0 || selected > 99) {
        return "Wählen Sie erst einen Code in der Tabelle.";
    }
    const auto code = static_cast<std::uint8_t>(selected);
    const auto around = solver::neighboursOf(codes, code);
    return "Vor " + code2(code) + " steht am häufigsten " + neighbourList(around.before) +
           ", danach " + neighbourList(around.after) +
           ": wer die Nachbarn kennt, errät oft den Buchstaben (nach C folgt meist H).";
}

std::string tableSentence(const solver::HandAssignment& letters) {
    const auto missing = solver::symbolsShortOfCodes(letters);
    if (missing.empty()) {
        return "Jedes Zeichen hat so viele Codes, wie die Tabelle ihm gibt.";
    }
    std::string parts;
    // Names at most four symbols, in the solver's order, to keep the sentence short.
    for (std::size_t k = 0; k < std::min<std::size_t>(missing.size(), 4); ++k) {
        parts += (k == 0 ? "" : ", ") + std::string(1, missing[k].symbol) + " hat " +
                 count(missing[k].given) + " von " + count(missing[k].inTable);
    }
    return parts +
           " Codes: die Tabelle gibt häufigen Buchstaben mehr Codes, also fehlen dort noch die "
           "meisten.";
}

std::string wordSentence(std::span<const std::uint8_t> codes,
                         const solver::HandAssignment& letters) {
    const auto best = solver::bestCompletion(codes, letters);
    // No completion found is an ordinary result, for instance while few letters are set, and gets
    // advice instead of a finding.
    if (!best) {
        return "Keine häufige Buchstabenfolge fehlt nur noch ein Zeichen; geben Sie erst die "
               "Wortlücke und ein paar Buchstaben.";
    }
    return "Wäre " + code2(best->code) + " ein " + std::string(1, best->letter) + ", stünde an " +
           count(best->places) + " Stellen „" + std::string(best->pattern) +
           "“: ein sehr häufiges Wort oder eine häufige Buchstabenfolge im Deutschen.";
}

}  // namespace

// Formats the absolute value, groups the whole part, swaps the point for a comma and puts the sign
// back last. 1234.5 with one digit gives "1.234,5".
std::string germanNumber(double value, int digits) {
    char buffer[64];
    // Without the sign, since the grouping loop counts characters: "-123" would otherwise become
    // "-.123".
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, std::abs(value));
    std::string text(buffer);
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    // With `digits` 0 there is no point: substr above then took the whole text, and the fraction
    // stays empty.
    const std::string fraction = point == std::string::npos ? "" : "," + text.substr(point + 1);
    for (std::size_t at = whole.size(); at > 3; at -= 3) {
        whole.insert(at - 3, ".");
    }
    // A minus needs a digit other than 0 after rounding, so -0.04 with one digit reads "0,0" and
    // not "-0,0".
    const bool negative = value < 0 && text.find_first_not_of("0.") != std::string::npos;
    return (negative ? "-" : "") + whole + fraction;
}

std::string percentText(double share) {
    return germanNumber(100.0 * share, 1) + " %";
}

std::string hintSentence(HandHint hint, std::span<const std::uint8_t> codes,
                         const solver::HandAssignment& letters, int selected, bool oneToOne) {
    // Counts and shares in the hints therefore refer to this beginning, not to the whole text. min
    // keeps first() within a shorter text.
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
    // Reached only by a value outside the enumerators, which gives an empty sentence.
    return {};
}

std::string sourceSentence(std::string_view where, std::size_t groups, std::size_t distinct) {
    // `where` follows "aus dem", so it must be a noun that fits this dative, masculine or neuter.
    return "Ciphertext aus dem " + std::string(where) + ": " + count(groups) + " Codegruppen, " +
           count(distinct) +
           " verschiedene Codes. Tippen Sie in der Spalte „Buchstabe“ ein Zeichen (A–Z, / für "
           "die Wortlücke, . für den Punkt); „Fest“ hält einen Code für „Rest ergänzen“ fest.";
}

std::string refusalSentence(const solver::Ciphertext& ciphertext) {
    // Only the verdict Refused gets a sentence; any other returns the empty string that tells the
    // caller to go on.
    if (solver::verdictFor(ciphertext) != solver::Verdict::Refused) {
        return {};
    }
    return "Zu kurz: nur " + count(ciphertext.codes.size()) + " Codegruppen. Der Angriff braucht " +
           "mindestens " + count(solver::kMinimumGroups) +
           ", denn so kurze Ciphertexte passen zu vielen Klartexten.";
}

}  // namespace homophon::web
