/*
 * Words the German sentences for breaking a ciphertext by hand: hints, tips, check results,
 * refusals and file messages. hintSentence shortens the text to its first groups and picks one
 * builder per hint; that builder asks an analysis such as wordGapCandidates or bestCompletion and
 * words its result, or says what to do when there is none. The functions keep no state between
 * calls. Labels quoted inside the sentences are plain text, so renaming one elsewhere means
 * changing it here too.
 */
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

// Zero digits after the comma, so 1234 reads "1.234".
std::string count(std::size_t n) {
    return germanNumber(static_cast<double>(n), 0);
}

// Gives a list such as "31 (12-mal), 45 (9-mal)" in the order received. The list being still empty
// marks the first entry, which takes no comma; no neighbours at all give "keiner", so the sentence
// around it stays whole.
std::string neighbourList(const std::vector<Neighbour>& neighbours) {
    std::string list;
    for (const auto& n : neighbours) {
        list += (list.empty() ? "" : ", ") + code2(n.code) + " (" + count(n.count) + "-mal)";
    }
    return list.empty() ? "keiner" : list;
}

// "der häufigste", "der zweithäufigste" ... as far as a class reads the table's top rows.
std::string rankWords(std::size_t rank) {
    static constexpr std::string_view kRanks[] = {"der häufigste", "der zweithäufigste",
                                                  "der dritthäufigste", "der vierthäufigste"};
    // The rank counts from 0. From 4 on there is no word for it, and the general phrase stands in.
    return rank < std::size(kRanks) ? std::string(kRanks[rank]) : "einer der häufigen";
}

// Position in the order of codesByCount, 0 for its first entry. A code that is not in the list
// gets the list's length, so pass the same codes that the candidate was found in.
std::size_t rankOf(std::span<const std::uint8_t> codes, std::uint8_t code) {
    const auto byCount = codesByCount(codes);
    const auto at = std::find_if(byCount.begin(), byCount.end(),
                                 [&](const Neighbour& n) { return n.code == code; });
    return static_cast<std::size_t>(at - byCount.begin());
}

std::string tooShortSentence() {
    return "Der Text ist zu kurz für diesen Hinweis.";
}

// For a gap on a single code. Share, rank and mean spacing are filled in, but the claim that the
// code hardly ever stands two places after itself is fixed text: it holds only for a candidate
// that was chosen for that.
std::string oneGapCodeSentence(std::span<const std::uint8_t> codes, const GapCandidate& gap) {
    return "Der Code " + code2(gap.code) + " (" + percentText(gap.share) + ") ist " +
           rankWords(rankOf(codes, gap.code)) +
           " Code und steht kaum je zwei Stellen nach sich selbst, im Mittel alle " +
           germanNumber(gap.meanSpacing, 1) +
           " Gruppen: so verhält sich die Wortlücke „/“, in der einfachen Ersetzung auf einem "
           "einzigen Code. Geben Sie ihm „/“.";
}

// Only the codes, shares and spacings are computed. The "15 %" and "2 Codes" are fixed text and
// have to be kept in step with the homophone table by hand.
std::string twoGapCodesSentence(const GapCandidate& first, const GapCandidate& second) {
    return "Die Codes " + code2(first.code) + " (" + percentText(first.share) + ") und " +
           code2(second.code) + " (" + percentText(second.share) +
           ") sind die häufigsten, die kaum je zwei Stellen nach sich selbst stehen, im Mittel "
           "alle " +
           germanNumber(first.meanSpacing, 1) + " und " + germanNumber(second.meanSpacing, 1) +
           " Gruppen: so verhält sich die Wortlücke „/“, 15 % des Textes auf nur 2 Codes. Geben "
           "Sie beiden „/“.";
}

std::string gapSentence(std::span<const std::uint8_t> codes, CipherKind cipher) {
    const auto gaps = wordGapCandidates(codes, cipher);
    // There must be at least as many candidates as the cipher gives codes to the word gap; naming
    // fewer would leave the student with half a gap. The test for empty keeps gaps[0] below valid
    // whatever codesOfSymbol returns.
    if (gaps.size() < codesOfSymbol(cipher, *symbolIndex(kWordGap)) || gaps.empty()) {
        return tooShortSentence();
    }
    // With more than two candidates only the first two are named, so their order matters.
    return gaps.size() == 1 ? oneGapCodeSentence(codes, gaps[0])
                            : twoGapCodesSentence(gaps[0], gaps[1]);
}

std::string neighbourSentence(std::span<const std::uint8_t> codes,
                              std::optional<std::uint8_t> selected) {
    // The type holds values up to 255, so a number above 99 is treated like no selection.
    if (!selected || *selected > 99) {
        return "Wählen Sie erst einen Code in der Tabelle.";
    }
    const auto around = neighboursOf(codes, *selected);
    // Both lists may read "keiner", for a code that has no neighbour on that side.
    return "Vor " + code2(*selected) + " steht am häufigsten " + neighbourList(around.before) +
           ", danach " + neighbourList(around.after) +
           ": wer die Nachbarn kennt, errät oft den Buchstaben (nach C folgt meist H).";
}

// Gives a fragment, not a sentence: entries of the form "symbol hat given von inTable", joined by
// commas, for which the caller supplies the ending. Symbols beyond the first `most` are dropped
// without a mark, so the order of the input decides which ones the student sees.
std::string countList(const std::vector<MissingCodes>& symbols, std::size_t most) {
    std::string parts;
    for (std::size_t k = 0; k < std::min(symbols.size(), most); ++k) {
        parts += (k == 0 ? "" : ", ") + std::string(1, symbols[k].symbol) + " hat " +
                 count(symbols[k].given) + " von " + count(symbols[k].inTable);
    }
    return parts;
}

// Expects at least one symbol; with none the list after the colon would be blank.
std::string overFullSentence(const std::vector<MissingCodes>& over) {
    return "Zu viele Codes: " + countList(over, 4) +
           ". Mehr Codes gibt die Tabelle diesen Zeichen nicht, also ist mindestens einer davon "
           "falsch.";
}

std::string allCodesGivenSentence() {
    return "Jedes Zeichen hat so viele Codes, wie die Tabelle ihm gibt.";
}

// The text after countList starts with " Codes:" because it finishes the fragment "... von n". An
// empty `missing` would leave a sentence without a subject, so callers test for that first. The
// reason differs by cipher: one code per symbol in the simple substitution, several for frequent
// letters otherwise.
std::string shortOfCodesSentence(const std::vector<MissingCodes>& missing, CipherKind cipher) {
    return countList(missing, 4) +
           (cipher == CipherKind::OneToOne
                ? " Codes: in der einfachen Ersetzung hat jedes Zeichen genau einen Code, also "
                  "hat jeder Buchstabe höchstens einen."
                : " Codes: die Tabelle gibt häufigen Buchstaben mehr Codes, also fehlen dort "
                  "noch die meisten.");
}

std::string tableSentence(const HandAssignment& letters, CipherKind cipher) {
    // Too many codes comes first because it proves that a letter is wrong, while too few is normal
    // in unfinished work. The shortages still follow in the same answer, if there are any.
    if (const auto over = symbolsOverFull(letters, cipher); !over.empty()) {
        const auto missing = symbolsShortOfCodes(letters, cipher);
        return overFullSentence(over) +
               (missing.empty() ? "" : " " + shortOfCodesSentence(missing, cipher));
    }
    const auto missing = symbolsShortOfCodes(letters, cipher);
    // Reached only when no symbol is over-full, so an empty list here means that every symbol has
    // exactly its number of codes.
    return missing.empty() ? allCodesGivenSentence() : shortOfCodesSentence(missing, cipher);
}

std::string proposalSentence(const Completion& best) {
    const std::string letter(1, best.letter);
    // The sureness is a fraction and is shown as whole per cent: 0.934 reads "93 %".
    const std::string sure = " (zu " + germanNumber(100.0 * best.sureness, 0) + " % sicher)";
    // Without a pattern there is no near-complete word to show, so the sentence argues from the
    // frequency of the code alone. With one it quotes the pattern and the number of places where
    // it would appear.
    if (best.pattern.empty()) {
        return "Der Code " + code2(best.code) + " kommt so oft vor, wie im Deutschen ein " +
               letter + " vorkommt" + sure + ". Geben Sie ihm „" + letter + "“.";
    }
    return "Wäre " + code2(best.code) + " ein " + letter + ", stünde an " + count(best.places) +
           " Stellen „" + best.pattern +
           "“, und auch wie oft der Code vorkommt und seine übrigen Nachbarn passen zu " + letter +
           sure + ".";
}

std::string giveTheGapFirstSentence() {
    return "Geben Sie erst die Wortlücke („Hinweis: Wortlücke“): erst neben ihr sagen die "
           "Nachbarn eines Codes etwas.";
}

std::string fixOverFullFirstSentence() {
    return "Ein Zeichen hat mehr Codes, als die Tabelle ihm gibt: „fehlende Codes“ sagt, "
           "welches. Nehmen Sie dort erst den falschen Buchstaben weg.";
}

std::string everyCodeHasALetterSentence() {
    return "Jeder Code hat schon einen Buchstaben: „Prüfen“ zeigt, wie viele richtig sind.";
}

std::string nothingSureYetSentence() {
    return "Noch ist kein Code sicher genug. Nächster Schritt: „Tipp“ gibt einen Code aus der "
           "Rechnung, oder geben Sie selbst einen Buchstaben, den „Nachbarn“ nahelegt (nach C "
           "folgt meist H); danach weiß „fast ein Wort“ mehr.";
}

// What to do when no code is sure enough, in the order a class meets the reasons.
std::string nextStepSentence(std::span<const std::uint8_t> codes, const HandAssignment& letters,
                             CipherKind cipher) {
    // The gap is looked for among all letters given, not among the codes of the text. This test
    // comes before the over-full one, so a student with both problems is told of the gap first.
    if (std::find(letters.begin(), letters.end(), kWordGap) == letters.end()) {
        return giveTheGapFirstSentence();
    }
    if (!symbolsOverFull(letters, cipher).empty()) {
        return fixOverFullFirstSentence();
    }
    // Only codes that occur in the groups passed in must have a letter; hintSentence passes the
    // first kHintGroups, so a code that turns up later does not count. The remainder keeps the
    // index inside the 100 letters.
    const bool allGiven = std::all_of(codes.begin(), codes.end(),
                                      [&](std::uint8_t code) { return letters[code % 100] != 0; });
    return allGiven ? everyCodeHasALetterSentence() : nothingSureYetSentence();
}

std::string wordSentence(std::span<const std::uint8_t> codes, const HandAssignment& letters,
                         CipherKind cipher) {
    // No completion is not an error: the answer then becomes advice on the next step, never an
    // empty string.
    const auto best = bestCompletion(codes, letters, cipher);
    return best ? proposalSentence(*best) : nextStepSentence(codes, letters, cipher);
}

}  // namespace

// Prints the magnitude with a decimal point, then rebuilds it the German way: 1234567.891 with one
// digit becomes "1234567.9" and then "1.234.567,9". The sign is added last so that it can't
// disturb the grouping. The split looks for a point, so the C numeric locale must be one that
// prints it.
std::string germanNumber(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, std::abs(value));
    const std::string text(buffer);
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    // With zero digits nothing is printed after the whole part, no point is found, and the comma
    // is left out as well.
    const std::string fraction = point == std::string::npos ? "" : "," + text.substr(point + 1);
    // Runs from the right, so an inserted dot never shifts a position still to come: "1234567"
    // becomes "1234.567", then "1.234.567". Stopping at three digits or fewer avoids a leading
    // dot.
    for (std::size_t at = whole.size(); at > 3; at -= 3) {
        whole.insert(at - 3, ".");
    }
    // A negative value that rounds to nothing but zeros shows no sign.
    const bool negative = value < 0 && text.find_first_not_of("0.") != std::string::npos;
    return (negative ? "-" : "") + whole + fraction;
}

// Takes a fraction, not a percentage: 0.153 gives "15,3 %".
std::string percentText(double share) {
    return germanNumber(100.0 * share, 1) + " %";
}

std::string hintSentence(HandHint hint, std::span<const std::uint8_t> codes,
                         const HandAssignment& letters, std::optional<std::uint8_t> selected,
                         CipherKind cipher) {
    // span::first must not be asked for more than there is, hence the minimum. The table hint
    // needs only the letters and ignores this cut.
    const auto first = codes.first(std::min(codes.size(), kHintGroups));
    switch (hint) {
        case HandHint::Gap:
            return gapSentence(first, cipher);
        case HandHint::Neighbours:
            return neighbourSentence(first, selected);
        case HandHint::Table:
            return tableSentence(letters, cipher);
        case HandHint::Word:
            return wordSentence(first, letters, cipher);
    }
    // Every listed hint returns above; this covers a value outside them. Without a default case a
    // compiler can warn when a new hint is not handled.
    return {};
}

std::string sourceSentence(HandSource source, std::size_t groups, std::size_t distinct) {
    // Indexed by the numeric value of HandSource, so the entries must stand in the order of its
    // enumerators, and a new source needs an entry here.
    static constexpr std::string_view kWhere[] = {"Eingabefeld", "Ausgabefeld",
                                                  "Klartext, einfach ersetzt mit dem Keysatz"};
    return "Ciphertext aus dem " + std::string(kWhere[static_cast<std::size_t>(source)]) + ": " +
           count(groups) + " Codegruppen, " + count(distinct) +
           " verschiedene Codes. Tippen Sie in der Spalte „Buchstabe“ ein Zeichen (A–Z, / für "
           "die Wortlücke, . für den Punkt); „Fest“ hält einen Code für „Rest ergänzen“ fest.";
}

// `groups` is the number of groups that are read, not the length of the whole ciphertext.
std::string sampleSentence(std::size_t groups) {
    return "Ein so langer Ciphertext wird nur mit seinen ersten " + count(groups) +
           " Codegruppen gelesen; für den Schlüssel genügen sie.";
}

std::string refusalSentence(const Ciphertext& ciphertext) {
    // An empty string means that the ciphertext is not refused. The decision is left to
    // verdictFor, and only the wording is made here.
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

std::string tipWouldOverFillSentence() {
    return "Der Rechner gäbe jedem Code ohne Buchstaben einen, der schon alle seine Codes hat: "
           "„fehlende Codes“ zeigt, wo einer zu viel steht.";
}

// Meant for when tipCode has found nothing. A code that occurs but has no letter then means that
// the letters proposed were already full; if there is no such code, the work is complete. Codes
// absent from the text are passed over, as they need no letter.
std::string whyNoTipSentence(const HandAssignment& letters, const CodeCounts& counts) {
    for (std::size_t code = 0; code < 100; ++code) {
        if (counts[code] > 0 && letters[code] == '\0') {
            return tipWouldOverFillSentence();
        }
    }
    return noTipSentence();
}

// The total is the number of codes with a letter, not all 100, so unfinished work is not counted
// as wrong.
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
           "Tabelle ihm gibt (in der einfachen Ersetzung einen).";
}

std::string cleanedAwaySentence() {
    return "Ein fester Code steht für ein Zeichen, das die Bereinigung aus dem Text genommen hat.";
}

std::string notASymbolSentence(std::string_view typed) {
    return "„" + std::string(typed) + "“ ist kein Zeichen des Alphabets: erlaubt sind A–Z, / und .";
}

std::string notHandWorkSentence(std::string_view fileName, std::size_t faultLine) {
    // The line number goes through to_string rather than count, so it has no thousands dot. The
    // quoted header and the sample lines repeat the format that parseHandWork accepts and must
    // change with it.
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
