/*
 * Turns solver results and plain counts into finished catalogue sentences. hintSentence is the
 * entry for the four hints: it cuts the text to its first groups, then hands it to one builder per
 * hint, which asks the solver and puts the answer into a phrase. Small helpers shape the codes,
 * counts, shares and letters, so the builders only choose a phrase id and pass the values in
 * order. No state is kept here; the number helpers follow the current language through their
 * default argument.
 */
#include "hand_texts.h"

#include <algorithm>
#include <vector>

#include "cipher/alphabet.h"
#include "numbers.h"
#include "solver/hints.h"
#include "texts.h"

namespace homophon::lesson {

namespace {

using solver::Completion;
using solver::GapCandidate;
using solver::MissingCodes;
using solver::Neighbour;

// The hints look at the first groups only, so that a long text answers at once.
constexpr std::size_t kHintGroups = 20000;

std::string code2(std::uint8_t code) {
    return TwoDigitCode(code);
}

// Relies on formatCount's default language, so the grouping follows the current one: 9938 becomes
// 9.938 in German and 9,938 in English.
std::string count(std::size_t n) {
    return formatCount(n);
}

// One decimal place; formatPercent keeps a share just below 1 from reading as 100 per cent, so
// 0.9996 gives 99.9.
std::string share(double value) {
    return formatPercent(value, 1);
}

// The explicit length is needed because a single char has no terminating zero behind it.
std::string letterText(char letter) {
    return {&letter, 1};
}

// The separator goes in front of a part once the list has text, so there is none at the start or
// the end. It comes from the catalogue, and no parts give an empty string.
std::string joined(const std::vector<std::string>& parts) {
    std::string list;
    for (const auto& part : parts) {
        list += (list.empty() ? "" : std::string(text("hand.listSeparator"))) + part;
    }
    return list;
}

std::string neighbourList(const std::vector<Neighbour>& neighbours) {
    std::vector<std::string> parts;
    parts.reserve(neighbours.size());
    for (const auto& n : neighbours) {
        parts.push_back(format("hand.neighbour", {code2(n.code), count(n.count)}));
    }
    // An empty list gets a phrase of its own, so the sentence around it never shows a blank where
    // the neighbours belong.
    return parts.empty() ? std::string(text("hand.neighbour.none")) : joined(parts);
}

// "der häufigste", "der zweithäufigste" ... as far as a class reads the table's top rows.
std::string rankWords(std::size_t rank) {
    // Indexed by the zero-based rank; rank 4 and above share the phrase hand.rank.other, which
    // also covers the position rankOf returns for a code missing from a list of four or more.
    static constexpr std::string_view kRanks[] = {"hand.rank.0", "hand.rank.1", "hand.rank.2",
                                                  "hand.rank.3"};
    return std::string(text(rank < std::size(kRanks) ? kRanks[rank] : "hand.rank.other"));
}

// The rank is the position in the list from codesByCount, starting at 0. A code that is not in the
// list yields the list's size, since find_if then returns the end.
std::size_t rankOf(std::span<const std::uint8_t> codes, std::uint8_t code) {
    const auto byCount = solver::codesByCount(codes);
    const auto at = std::find_if(byCount.begin(), byCount.end(),
                                 [&](const Neighbour& n) { return n.code == code; });
    return static_cast<std::size_t>(at - byCount.begin());
}

// Needs the codes as well as the candidate, because the sentence also names the code's rank in the
// text; the sentence for two gap codes does without it.
std::string oneGapCodeSentence(std::span<const std::uint8_t> codes, const GapCandidate& gap) {
    return format("hand.hint.oneGapCode",
                  {code2(gap.code), share(gap.share), rankWords(rankOf(codes, gap.code)),
                   formatDecimal(gap.meanSpacing, 1)});
}

std::string twoGapCodesSentence(const GapCandidate& first, const GapCandidate& second) {
    return format("hand.hint.twoGapCodes",
                  {code2(first.code), share(first.share), code2(second.code), share(second.share),
                   formatDecimal(first.meanSpacing, 1), formatDecimal(second.meanSpacing, 1)});
}

std::string gapSentence(std::span<const std::uint8_t> codes, CipherKind cipher) {
    const auto gaps = solver::wordGapCandidates(codes, cipher);
    // The cipher says how many codes the word gap has, and fewer candidates than that count as too
    // short a text: one candidate where two are expected gives no sentence about a code. The empty
    // test also protects gaps[0] should the expected number be 0. The dereference relies on the
    // word gap being a symbol of the alphabet.
    if (gaps.size() < solver::codesOfSymbol(cipher, *symbolIndex(kWordGap)) || gaps.empty()) {
        return std::string(text("hand.hint.tooShort"));
    }
    // Exactly one candidate gets the sentence with the rank; with two or more, the first two in
    // the solver's order are named and the rest are left out.
    return gaps.size() == 1 ? oneGapCodeSentence(codes, gaps[0])
                            : twoGapCodesSentence(gaps[0], gaps[1]);
}

std::string neighbourSentence(std::span<const std::uint8_t> codes,
                              std::optional<std::uint8_t> selected) {
    // The test for a missing selection must come first, since the second half dereferences it.
    // Codes run from 0 to 99, so 100 and above are treated like no choice and never reach the
    // solver.
    if (!selected || *selected > 99) {
        return std::string(text("hand.hint.chooseCode"));
    }
    const auto around = solver::neighboursOf(codes, *selected);
    return format("hand.hint.neighbours",
                  {code2(*selected), neighbourList(around.before), neighbourList(around.after)});
}

// Takes at most `most` symbols from the front, in the order the solver gave them. Each entry pairs
// the codes given so far with the number in the table, so a symbol with 2 of 5 codes passes the
// values 2 and 5.
std::string countList(const std::vector<MissingCodes>& symbols, std::size_t most) {
    std::vector<std::string> parts;
    parts.reserve(std::min(symbols.size(), most));
    for (std::size_t k = 0; k < std::min(symbols.size(), most); ++k) {
        parts.push_back(format(
            "hand.codeCount",
            {letterText(symbols[k].symbol), count(symbols[k].given), count(symbols[k].inTable)}));
    }
    return joined(parts);
}

// Only the wording depends on the cipher here; the list is cut to four symbols in both cases.
std::string shortOfCodesSentence(const std::vector<MissingCodes>& missing, CipherKind cipher) {
    return format(
        cipher == CipherKind::OneToOne ? "hand.hint.shortOneToOne" : "hand.hint.shortHomophonic",
        {countList(missing, 4)});
}

// Symbols with too many codes are named first, and a sentence on missing codes follows after a
// space if there are any. The phrase that all codes are given therefore appears only when both
// lists are empty.
std::string tableSentence(const HandAssignment& letters, CipherKind cipher) {
    const auto missing = solver::symbolsShortOfCodes(letters, cipher);
    if (const auto over = solver::symbolsOverFull(letters, cipher); !over.empty()) {
        return format("hand.hint.overFull", {countList(over, 4)}) +
               (missing.empty() ? "" : " " + shortOfCodesSentence(missing, cipher));
    }
    return missing.empty() ? std::string(text("hand.hint.allCodesGiven"))
                           : shortOfCodesSentence(missing, cipher);
}

std::string proposalSentence(const Completion& best) {
    const std::string letter = letterText(best.letter);
    // Without decimals the limits of formatPercent matter more: a sureness of 0.996 reads 99, not
    // 100, because only a full 1 may show as certain.
    const std::string sure = formatPercent(best.sureness, 0);
    // An empty pattern marks a proposal that rests on counts, so there is no word and no number of
    // places to name, and a phrase with fewer values is used.
    if (best.pattern.empty()) {
        return format("hand.hint.proposalByCount", {code2(best.code), letter, sure});
    }
    return format("hand.hint.proposalByWord",
                  {code2(best.code), letter, count(best.places), best.pattern, sure});
}

// What to do when no code is sure enough, in the order a class meets the reasons.
std::string_view nextStepId(std::span<const std::uint8_t> codes, const HandAssignment& letters,
                            CipherKind cipher) {
    // The order of the tests decides which single step is named. A missing word gap hides an
    // overfull symbol, and both hide the question whether the letters are complete.
    if (std::find(letters.begin(), letters.end(), kWordGap) == letters.end()) {
        return "hand.hint.giveTheGapFirst";
    }
    if (!solver::symbolsOverFull(letters, cipher).empty()) {
        return "hand.hint.fixOverFullFirst";
    }
    // Looks only at codes that occur in the given groups, so unused codes without a letter do not
    // count. The remainder keeps the index below 100 for any byte: 137 would look up entry 37.
    // With no groups at all, all_of is true and the text counts as fully lettered.
    const bool allGiven = std::all_of(codes.begin(), codes.end(),
                                      [&](std::uint8_t code) { return letters[code % 100] != 0; });
    return allGiven ? "hand.hint.everyCodeHasALetter" : "hand.hint.nothingSureYet";
}

std::string wordSentence(std::span<const std::uint8_t> codes, const HandAssignment& letters,
                         CipherKind cipher) {
    // The solver may have no proposal; only then is the next step worked out, so the result is
    // dereferenced only when it holds one.
    const auto best = solver::bestCompletion(codes, letters, cipher);
    return best ? proposalSentence(*best) : std::string(text(nextStepId(codes, letters, cipher)));
}

}  // namespace

std::string hintSentence(HandHint hint, std::span<const std::uint8_t> codes,
                         const HandAssignment& letters, std::optional<std::uint8_t> selected,
                         CipherKind cipher) {
    // first() requires a count no larger than the span, hence the minimum: 500 groups stay 500,
    // while 50000 are cut to 20000. Counts, ranks and neighbours in the hints thus describe this
    // opening part, while the table hint reads the letters alone.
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
    // Reached only for a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new hint is added without a case.
    return {};
}

std::string sourceSentence(HandSource source, std::size_t groups, std::size_t distinct) {
    // Indexed by the value of HandSource, so the ids must stand in the order of its enumerators:
    // OneToOne has the value 2 and picks the third. A new source needs an entry at the matching
    // place.
    static constexpr std::string_view kWhere[] = {"hand.source.input", "hand.source.output",
                                                  "hand.source.oneToOne"};
    return format("hand.source",
                  {text(kWhere[static_cast<std::size_t>(source)]), count(groups), count(distinct)});
}

std::string sampleSentence(std::size_t groups) {
    return format("hand.sample", {count(groups)});
}

std::string shownPartSentence(std::size_t shown, std::size_t groups) {
    return format("hand.shownPart", {count(shown), count(groups)});
}

// The empty string doubles as the answer that the text is not refused, so a caller can test the
// result instead of asking for the verdict itself. Otherwise the sentence sets the actual number
// of groups beside the required minimum.
std::string refusalSentence(const Ciphertext& ciphertext) {
    if (solver::verdictFor(ciphertext) != solver::Verdict::Refused) {
        return {};
    }
    return format("hand.refusal", {count(ciphertext.codes.size()), count(solver::kMinimumGroups)});
}

std::string completedSentence() {
    return std::string(text("hand.completed"));
}

std::string tipSentence(std::uint8_t code, char letter) {
    return format("hand.tip", {code2(code), letterText(letter)});
}

std::string noTipSentence() {
    return std::string(text("hand.noTip"));
}

std::string tipWouldOverFillSentence() {
    return std::string(text("hand.tipWouldOverFill"));
}

// Expects that no tip was found and only picks the reason. One code that occurs in the text and
// has no letter is enough: with counts[37] at 5 and letters[37] empty, the overfull reason is
// given. Codes with a count of 0 are passed over, since they need no letter. Both tables must have
// entries for 0 to 99.
std::string whyNoTipSentence(const HandAssignment& letters, const CodeCounts& counts) {
    for (std::size_t code = 0; code < 100; ++code) {
        if (counts[code] > 0 && letters[code] == '\0') {
            return tipWouldOverFillSentence();
        }
    }
    return noTipSentence();
}

std::string checkSentence(const HandCheck& check, bool wrongMarked) {
    // Gives right answers out of the assigned codes, not out of all 100; the remark about marked
    // codes is a second sentence, joined by a space.
    return format("hand.check", {count(check.right), count(check.assigned)}) +
           (wrongMarked ? " " + std::string(text("hand.check.wrongMarked")) : "");
}

std::string noTrueKeySentence() {
    return std::string(text("hand.noTrueKey"));
}

std::string searchingSentence() {
    return std::string(text("hand.searching"));
}

std::string fixedCodesClashSentence() {
    return std::string(text("hand.fixedCodesClash"));
}

std::string cleanedAwaySentence() {
    return std::string(text("hand.cleanedAway"));
}

std::string notASymbolSentence(std::string_view typed) {
    return format("hand.notASymbol", {typed});
}

std::string notHandWorkSentence(std::string_view fileName, std::size_t faultLine) {
    return format("hand.notHandWork", {fileName, std::to_string(faultLine)});
}

std::string loadedSentence(std::string_view fileName) {
    return format("hand.loaded", {fileName});
}

std::string stoppedEarlySentence() {
    return std::string(text("hand.stoppedEarly"));
}

}  // namespace homophon::lesson
