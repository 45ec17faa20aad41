#include "solver/hints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "cipher/alphabet.h"
#include "cipher/one_to_one.h"
#include "model_support.h"
#include "solver/ciphertext.h"
#include "solver/handwork.h"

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

TEST(WordGapHint, NamesTheFrequentCodesThatSeldomStandTwoPlacesAfterThemselves) {
    // A and B outnumber either gap code, but stand two places after themselves ("ABA"); the
    // gap follows itself at line breaks ("//"), which says nothing.
    const auto codes = codesOf("ABA/BAB//ABA/BAB//ABA");
    const auto gaps = wordGapCandidates(codes);
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_EQ(gaps[0].code, 90);
    EXPECT_EQ(gaps[1].code, 91);
    EXPECT_DOUBLE_EQ(gaps[0].share, 3.0 / 21.0);
    EXPECT_EQ(wordGapCandidates(codesOf("ABAB")).size(), 0u) << "A and B both repeat";
    // E outnumbers the gap, but stands two places after itself ("ERE", "ENE") where the gap
    // does not: the one-to-one substitution's case, with "/" on one code and one candidate.
    const auto oneCode = [](std::string_view symbols) {
        auto codes = codesOf(symbols);
        std::replace(codes.begin(), codes.end(), std::uint8_t{91}, std::uint8_t{90});
        return codes;
    };
    const auto gap =
        wordGapCandidates(oneCode("ERE/SEE/DEN/EBE/DER/ENE/SIE/ZEHE"), CipherKind::OneToOne);
    ASSERT_EQ(gap.size(), 1u);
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
    EXPECT_TRUE(symbolsOverFull(letters).empty());
}

// The same letters read under the cipher they are for: R on six codes is over-full in the
// homophonic table (5), E on two codes under the one-to-one substitution (1).
TEST(TableHint, NamesTheSymbolsGivenMoreCodesThanTheCipherHas) {
    HandAssignment letters{};
    for (std::size_t code = 0; code < 6; ++code) {
        letters[code] = 'R';
    }
    letters[10] = letters[11] = 'E';
    const auto homophonic = symbolsOverFull(letters, CipherKind::Homophonic);
    ASSERT_EQ(homophonic.size(), 1u);
    EXPECT_EQ(homophonic[0].symbol, 'R');
    EXPECT_EQ(homophonic[0].given, 6u);
    EXPECT_EQ(homophonic[0].inTable, 5u);
    const auto oneToOne = symbolsOverFull(letters, CipherKind::OneToOne);
    ASSERT_EQ(oneToOne.size(), 2u);
    EXPECT_EQ(oneToOne[0].symbol, 'R') << "five over first";
    EXPECT_EQ(oneToOne[1].symbol, 'E');
    EXPECT_EQ(codesLeft(letters, 'E', CipherKind::OneToOne), 0u);
    EXPECT_EQ(codesLeft(letters, 'E', CipherKind::Homophonic), 6u);
    const auto short_ = symbolsShortOfCodes(letters, CipherKind::OneToOne);
    EXPECT_EQ(short_.size(), kSymbolCount - 2);
    EXPECT_EQ(short_[0].inTable, 1u);
}

TEST(CompletionHint, ProposesTheLetterThatItsNeighboursAskFor) {
    // After C stands H, in German as here: with C and the gaps given, the code after C is H.
    const auto codes = codesOf("ICH/NICHT/MICH/DICH/SICH/ACH/ICH/NICHT/MICH/DICH/SICH/ACH");
    const auto best = bestCompletion(codes, givenLetters("/CI"), CipherKind::OneToOne);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->code, codeOf('H'));
    EXPECT_EQ(best->letter, 'H');
    EXPECT_EQ(best->pattern, "CH/");
    EXPECT_GE(best->sureness, kSureEnough);
    // Nothing is proposed where every code has its letter.
    EXPECT_FALSE(bestCompletion(codes, givenLetters("/CIHNTMDSA"), CipherKind::OneToOne));
}

// The student of bench/hints on the held-out excerpt: the word gap as its hint names it, then
// only the proposals. Under either cipher no proposal gives a letter a code the cipher does not
// have for it, and the one-to-one substitution is read right, proposal by proposal.
TEST(CompletionHint, NeverOverFillsALetterAndBreaksTheOneToOneSubstitution) {
    const std::string plaintext = test::heldOutSymbols(1400);
    KeyCodeArray key{};
    const auto homophonic = readCiphertext(test::encryptedWithSeed(plaintext, 8, &key)).codes;
    std::string text;
    appendOneToOneCiphertext(plaintext, key, text);
    const auto oneToOne = readCiphertext(text).codes;
    const HandAssignment truth = lettersOfKey(key);
    for (const auto& [codes, cipher] : {std::pair{homophonic, CipherKind::Homophonic},
                                        std::pair{oneToOne, CipherKind::OneToOne}}) {
        HandAssignment letters{};
        for (const GapCandidate& gap : wordGapCandidates(codes, cipher)) {
            letters[gap.code] = kWordGap;
        }
        std::size_t right = 0;
        std::size_t made = 0;
        for (; made < 60; ++made) {
            const auto next = bestCompletion(codes, letters, cipher);
            if (!next) {
                break;
            }
            ASSERT_GT(codesLeft(letters, next->letter, cipher), 0u) << next->letter;
            letters[next->code] = next->letter;
            right += truth[next->code] == next->letter ? 1 : 0;
        }
        EXPECT_TRUE(symbolsOverFull(letters, cipher).empty());
        if (cipher == CipherKind::OneToOne) {
            EXPECT_GE(made, 20u);
            EXPECT_EQ(right, made) << "every proposal right";
        }
    }
}

}  // namespace
}  // namespace homophon::solver
