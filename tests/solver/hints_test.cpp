#include "solver/hints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "cipher/alphabet.h"

namespace homophon::solver {
namespace {

// A small ciphertext by hand: letter k of the alphabet is code 10 + k, and the word gaps take
// the codes 90 and 91 in turn, so "/" is the most frequent symbol split over two codes.
std::vector<std::uint8_t> codesOf(std::string_view symbols) {
    std::vector<std::uint8_t> codes;
    bool secondGap = false;
    for (const char c : symbols) {
        if (c == kWordGap) {
            codes.push_back(secondGap ? 91 : 90);
            secondGap = !secondGap;
        } else {
            codes.push_back(static_cast<std::uint8_t>(10 + *symbolIndex(c)));
        }
    }
    return codes;
}

std::uint8_t codeOf(char letter) {
    return static_cast<std::uint8_t>(10 + *symbolIndex(letter));
}

HandAssignment givenLetters(std::string_view letters) {
    HandAssignment given{};
    for (const char letter : letters) {
        if (letter == kWordGap) {
            given[90] = given[91] = kWordGap;
        } else {
            given[codeOf(letter)] = letter;
        }
    }
    return given;
}

TEST(WordGapHint, NamesTheTwoFrequentCodesThatSeldomRepeatClosely) {
    // A and B are more frequent than either gap code, but they follow themselves.
    const auto codes = codesOf("AA/BB/AA/BB/AA/BB/AA");
    const auto gaps = wordGapCandidates(codes);
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_EQ(gaps[0].code, 90);
    EXPECT_EQ(gaps[1].code, 91);
    EXPECT_DOUBLE_EQ(gaps[0].share, 3.0 / 20.0);
    EXPECT_DOUBLE_EQ(gaps[0].meanSpacing, 6.0) << "every second gap: 3 + 3 groups apart";
    EXPECT_EQ(wordGapCandidates(codesOf("ABBA")).size(), 1u) << "only A never repeats closely";
    // E outnumbers the gap, but stands twice within two places ("ERE", "EE") where the gap
    // does not: the one-to-one substitution's case, with "/" on one code.
    const auto oneCode = [](std::string_view symbols) {
        auto codes = codesOf(symbols);
        std::replace(codes.begin(), codes.end(), std::uint8_t{91}, std::uint8_t{90});
        return codes;
    };
    const auto gap = wordGapCandidates(oneCode("ERE/SEE/DEN/EBE/DER/ENE/SIE/ZEHE"));
    ASSERT_FALSE(gap.empty());
    EXPECT_EQ(gap[0].code, 90);
    EXPECT_TRUE(wordGapCandidates({}).empty());
}

TEST(CodesByCount, ListsEveryOccurringCodeMostFrequentFirstLowerCodeAmongEquals) {
    // Counts: 42 three times, 7 and 99 twice (7 first), 0 once, every other code never.
    const std::vector<std::uint8_t> codes = {99, 42, 7, 0, 42, 99, 7, 42};
    const auto ranked = codesByCount(codes);
    std::vector<std::pair<int, std::size_t>> seen;
    for (const Neighbour& code : ranked) {
        seen.emplace_back(code.code, code.count);
    }
    const std::vector<std::pair<int, std::size_t>> expected = {{42, 3}, {7, 2}, {99, 2}, {0, 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(codesByCount({}).empty());
}

TEST(NeighbourHint, CountsTheCodesRightBeforeAndAfter) {
    const auto codes = codesOf("ICH/ICH/ACH/ICH");
    const Neighbours around = neighboursOf(codes, codeOf('C'), 2);
    ASSERT_EQ(around.before.size(), 2u);
    EXPECT_EQ(around.before[0].code, codeOf('I'));
    EXPECT_EQ(around.before[0].count, 3u);
    EXPECT_EQ(around.before[1].code, codeOf('A'));
    ASSERT_EQ(around.after.size(), 1u);
    EXPECT_EQ(around.after[0].code, codeOf('H'));
    EXPECT_EQ(around.after[0].count, 4u);
}

TEST(TableHint, ListsSymbolsShortOfTheirCodesMostMissingFirst) {
    HandAssignment letters{};
    const auto none = symbolsShortOfCodes(letters);
    ASSERT_EQ(none.size(), kSymbolCount);
    EXPECT_EQ(none[0].symbol, 'E') << "E has the most codes in the table, 8";
    for (std::size_t code = 0; code < 8; ++code) {
        letters[code] = 'E';
    }
    letters[8] = 'Q';
    const auto some = symbolsShortOfCodes(letters);
    EXPECT_EQ(some.size(), kSymbolCount - 1) << "E has all its codes";
    EXPECT_EQ(some[0].symbol, 'I');
    const auto q = std::find_if(some.begin(), some.end(), [](auto m) { return m.symbol == 'Q'; });
    ASSERT_NE(q, some.end());
    EXPECT_EQ(q->given, 1u);
    EXPECT_EQ(q->inTable, 2u);
}

TEST(CompletionHint, FillsTheOneLetterThatCompletesMostPlaces) {
    const auto codes = codesOf("UND/DIE/UND/DIE/RUND");
    // "U?D" between gaps, twice: N completes "UND"; "RUND" has no gap before "UND".
    const auto best = bestCompletion(codes, givenLetters("UD/IER"));
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->code, codeOf('N'));
    EXPECT_EQ(best->letter, 'N');
    EXPECT_EQ(best->pattern, "UND");
    EXPECT_EQ(best->places, 2u);
}

TEST(CompletionHint, NeedsAllButOneLetterAndTheGapsForWords) {
    const auto codes = codesOf("SCHAL/SCHAL");
    const auto group = bestCompletion(codes, givenLetters("SC"));
    ASSERT_TRUE(group.has_value()) << "letter groups count anywhere";
    EXPECT_EQ(group->letter, 'H');
    EXPECT_EQ(group->pattern, "SCH");
    EXPECT_FALSE(bestCompletion(codes, givenLetters("S")).has_value()) << "two letters missing";
    EXPECT_FALSE(bestCompletion(codes, givenLetters("SCHAL")).has_value()) << "nothing missing";
    // "E?" completes ER, EN and EI in as many places: the most frequent group, ER, wins.
    const auto er = bestCompletion(codesOf("XER"), givenLetters("E"));
    ASSERT_TRUE(er.has_value());
    EXPECT_EQ(er->pattern, "ER");
    // A wrong letter already given is not overwritten.
    EXPECT_FALSE(bestCompletion(codesOf("DER"), givenLetters("DX")).has_value());
}

}  // namespace
}  // namespace homophon::solver
