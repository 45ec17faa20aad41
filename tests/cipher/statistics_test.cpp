/*
 * Checks the counting of symbols and codes and the figures derived from the counts. SymbolTally
 * and CodeTally take text in pieces through append and keep counts and neighbouring pairs;
 * frequencyFigures turns counts into length, index of coincidence and entropy. spreadOverCodes
 * joins a code tally with the key cells to show how evenly each symbol uses its codes. Expected
 * values are worked out by hand or by a second formula, so an error in the module is not repeated
 * here.
 */
#include "cipher/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cipher/cleaning.h"
#include "cipher/encryption.h"
#include "cipher/keyset.h"
#include "test_support.h"

namespace homophon {
namespace {

// The symbol must belong to the alphabet, because the result of symbolIndex is dereferenced
// without a test.
std::size_t at(char symbol) {
    return *symbolIndex(symbol);
}

// Entropy from the counts alone, as log2 L - (1/L) sum n log2 n, so that it checks the share
// form the module uses.
double entropyOf(const std::vector<double>& counts) {
    double length = 0;
    double sum = 0;
    for (const double n : counts) {
        length += n;
        // Each count must be above zero, since 0 * log2(0) is not a number; callers list just the
        // symbols that occur. For 3, 2, 1, 1 the sum is about 6.755 and the length 7, which gives
        // 2.807 - 0.965 = 1.842 bits.
        sum += n * std::log2(n);
    }
    return std::log2(length) - sum / length;
}

TEST(SymbolTally, CountsAHandCountedText) {
    SymbolTally tally;
    tally.append("ABBA/A.");
    EXPECT_EQ(tally.counts()[at('A')], 3U);
    EXPECT_EQ(tally.counts()[at('B')], 2U);
    EXPECT_EQ(tally.counts()[at('/')], 1U);
    EXPECT_EQ(tally.counts()[at('.')], 1U);
    EXPECT_EQ(tally.counts()[at('C')], 0U);

    const FrequencyFigures f = tally.figures();
    EXPECT_EQ(f.length, 7U);
    EXPECT_EQ(f.distinct, 4U);
    // The index sums n * (n - 1) over the symbols and divides by L * (L - 1). Here that is 8 / 42,
    // about 0.19, and symbols that occur once add nothing.
    EXPECT_DOUBLE_EQ(f.ic, (3.0 * 2 + 2.0 * 1) / (7.0 * 6));
    EXPECT_DOUBLE_EQ(f.icNormalized, 28 * (3.0 * 2 + 2.0 * 1) / (7.0 * 6));
    EXPECT_NEAR(f.entropyBits, entropyOf({3, 2, 1, 1}), 1e-12);
    // The maximum depends on the size of the alphabet, not on the four symbols that occur.
    EXPECT_DOUBLE_EQ(f.entropyMaxBits, std::log2(28.0));
}

TEST(SymbolTally, CountsTheSymbolsThatFollowEachOther) {
    SymbolTally tally;
    tally.append("ABBA/A.");
    // Pairs overlap, so seven symbols give six of them. AA stays at 0 because a slash lies between
    // those letters, and .A because the end does not join up with the start.
    const std::pair<std::string, Count> expected[] = {
        {"AB", 1}, {"BB", 1}, {"BA", 1}, {"A/", 1}, {"/A", 1}, {"A.", 1}, {"AA", 0}, {".A", 0},
    };
    Count all = 0;
    for (std::size_t i = 0; i < kSymbolCount; ++i) {
        for (std::size_t j = 0; j < kSymbolCount; ++j) {
            all += tally.pair(i, j);
        }
    }
    EXPECT_EQ(all, 6U) << "one pair fewer than symbols";
    for (const auto& [pair, count] : expected) {
        EXPECT_EQ(tally.pair(at(pair[0]), at(pair[1])), count) << pair;
    }
}

TEST(SymbolTally, PassesOverBytesThatAreNoSymbols) {
    SymbolTally tally;
    tally.append("AB CD\r\n?E");
    EXPECT_EQ(tally.figures().length, 5U);
    // Skipped bytes do not separate neighbours: B and C count as a pair across the blank.
    // CodeTally differs here, as a group that is no code breaks the pair.
    EXPECT_EQ(tally.pair(at('B'), at('C')), 1U);
    EXPECT_EQ(tally.pair(at('D'), at('E')), 1U);
}

TEST(CodeTally, ReadsGroupsBetweenBlanksAndCountsTheOthersApart) {
    CodeTally tally;
    tally.append("12 12 07-AB\n99 5 12 34");  // "07-AB" and "5" are groups, no codes
    EXPECT_EQ(tally.counts()[12], 3U);
    EXPECT_EQ(tally.counts()[7], 0U);
    EXPECT_EQ(tally.counts()[99], 1U);
    // The last group has no blank after it and is counted all the same.
    EXPECT_EQ(tally.counts()[34], 1U);
    EXPECT_EQ(tally.otherGroups(), 2U);
    EXPECT_EQ(tally.pair(12, 12), 1U);
    EXPECT_EQ(tally.pair(12, 99), 0U) << "the group between them is no code";
    EXPECT_EQ(tally.pair(99, 12), 0U) << "the group between them is no code";
    EXPECT_EQ(tally.pair(12, 34), 1U);

    const FrequencyFigures f = tally.figures();
    EXPECT_EQ(f.length, 5U);
    EXPECT_EQ(f.distinct, 3U);
    // Only code 12 repeats: 3 * 2 = 6 over 5 * 4 = 20 gives 0.3, and times 100 codes a normalised
    // index of 30. The two other groups are left out of the length.
    EXPECT_DOUBLE_EQ(f.ic, 6.0 / (5 * 4));
    EXPECT_DOUBLE_EQ(f.icNormalized, 100 * 6.0 / (5 * 4));
    EXPECT_NEAR(f.entropyBits, entropyOf({3, 1, 1}), 1e-12);
    EXPECT_DOUBLE_EQ(f.entropyMaxBits, std::log2(100.0));
}

TEST(Tallies, GiveTheSameResultForATextFedInPiecesCutAnywhere) {
    CipherState state;
    state.Random.seed(7);
    drawKeySet(state);
    const std::string plain = cleanedText(test::randomPlaintext(11, 400), {});
    const std::string cipher = [&] {
        std::string out;
        appendCiphertext(plain, state.KeyCodes, state.Random, out);
        // Adds one group that is no code, so that the count of other groups is also tested across
        // the cuts.
        return out + "x1 ";
    }();
    SymbolTally wholeSymbols;
    wholeSymbols.append(plain);
    CodeTally wholeCodes;
    wholeCodes.append(cipher);
    // Groups are three characters long and 7 leaves a remainder of 1, so successive cuts fall
    // before a group, inside its digits and before its blank in turn.
    for (std::size_t cut = 0; cut <= cipher.size(); cut += 7) {
        SymbolTally symbols;
        CodeTally codes;
        // The plain text is about a third as long as the ciphertext, so the cut is held at its end
        // once it runs past.
        for (const auto piece : test::cutAt(plain, {std::min(cut, plain.size())})) {
            symbols.append(piece);
        }
        for (const auto piece : test::cutAt(cipher, {cut / 2, cut})) {
            codes.append(piece);
        }
        EXPECT_EQ(symbols.counts(), wholeSymbols.counts());
        EXPECT_EQ(codes.counts(), wholeCodes.counts());
        EXPECT_EQ(codes.otherGroups(), 1U);
        // A pair lost or counted twice at a cut leaves the single counts unchanged, so the whole
        // table of pairs is compared.
        for (std::size_t i = 0; i < kCodeCount; ++i) {
            for (std::size_t j = 0; j < kCodeCount; ++j) {
                ASSERT_EQ(codes.pair(i, j), wholeCodes.pair(i, j)) << "cut at " << cut;
            }
        }
        for (std::size_t i = 0; i < kSymbolCount; ++i) {
            for (std::size_t j = 0; j < kSymbolCount; ++j) {
                ASSERT_EQ(symbols.pair(i, j), wholeSymbols.pair(i, j)) << "cut at " << cut;
            }
        }
    }
}

TEST(Tallies, WithoutPairsCountTheSameAndReportNoPairs) {
    const std::string plain = test::randomPlaintext(5, 1003) + "ABBA/A.";
    SymbolTally withPairs;
    SymbolTally without(Pairs::Skipped);
    for (const auto piece : test::cutAt(plain, {1, 2, 500})) {
        withPairs.append(piece);
        without.append(piece);
    }
    EXPECT_EQ(without.counts(), withPairs.counts());
    EXPECT_EQ(without.pair(0, 1), 0U);

    const std::string cipher = "12 12 07-AB\n99 5";
    CodeTally codes(Pairs::Skipped);
    CodeTally codesWithPairs;
    // The cuts split both groups 12 between their digits and 07-AB after the 07. That piece ends
    // in what looks like a code, yet the group must still count as no code once the rest arrives.
    for (const auto piece : test::cutAt(cipher, {1, 4, 8})) {
        codes.append(piece);
        codesWithPairs.append(piece);
    }
    EXPECT_EQ(codes.counts(), codesWithPairs.counts());
    EXPECT_EQ(codes.otherGroups(), 2U);
    // With pairs kept this would be 1, as the text begins with 12 twice.
    EXPECT_EQ(codes.pair(12, 12), 0U);
}

TEST(FrequencyFigures, EmptyAndSingleTextsGiveZerosAndNoDivisionByZero) {
    // The index divides by L * (L - 1), which is 0 for both lengths, and a share divides by L,
    // which is 0 for the empty text.
    for (const std::string_view text : {"", "A"}) {
        SymbolTally tally;
        tally.append(text);
        const FrequencyFigures f = tally.figures();
        EXPECT_EQ(f.length, text.size());
        EXPECT_EQ(f.ic, 0.0);
        EXPECT_EQ(f.icNormalized, 0.0);
        EXPECT_EQ(f.entropyBits, 0.0);
        EXPECT_FALSE(std::isnan(f.entropyBits));
    }
    EXPECT_EQ(shareOf(0, 0), 0.0);
}

TEST(FrequencyFigures, AFlatTextReachesTheMaximumEntropyAndANormalisedIndexNearOne) {
    std::array<Count, kCodeCount> counts{};
    counts.fill(1000);
    const FrequencyFigures f = frequencyFigures(counts);
    EXPECT_NEAR(f.entropyBits, f.entropyMaxBits, 1e-12);
    EXPECT_EQ(f.distinct, kCodeCount);
    // (k - 1) / (100 k - 1) for k of every code.
    EXPECT_DOUBLE_EQ(f.ic, 999.0 / 99999.0);
    // The value is 99900 / 99999, about 0.99901, which just fits the tolerance. With 500 of each
    // code it would be about 0.998 and fail.
    EXPECT_NEAR(f.icNormalized, 1.0, 0.001);
}

class Spread : public testing::Test {
  protected:
    Spread() {
        state.Random.seed(99);
        drawKeySet(state);
    }
    // The ciphertext group for a slot, with its blank. Tests name slots because the code in a slot
    // depends on the seed.
    std::string code(std::size_t slot) const { return TwoDigitCode(state.KeyCodes[slot]) + " "; }

    CipherState state;
};

TEST_F(Spread, DividesEachSymbolsShareAmongItsCodes) {
    // E (slots 18..25) three times on its first code and once on its second, A (slots 0..5)
    // twice on its first.
    CodeTally tally;
    // Six groups in all: four for E and two for A, the divisor of the shares below.
    tally.append(code(18) + code(18) + code(0) + code(19) + code(18) + code(0));
    const auto spreads = spreadOverCodes(tally, state.KeyCells);
    ASSERT_EQ(spreads.size(), kSymbolCount);

    const SymbolSpread& e = spreads[at('E')];
    EXPECT_EQ(e.symbol, 'E');
    EXPECT_EQ(e.count, 4U);
    EXPECT_DOUBLE_EQ(e.share, 4.0 / 6);
    ASSERT_EQ(e.codes.size(), 8U);
    Count sum = 0;
    for (const CodeShare& c : e.codes) {
        // The symbol's share is split evenly over its codes: 4 / 6 over eight codes is about 0.083
        // each, whatever the single codes really received.
        EXPECT_DOUBLE_EQ(c.expectedShare, 4.0 / 6 / 8);
        // Codes of E that do not occur are still listed, with count 0.
        const Count expected = c.code == state.KeyCodes[18]   ? 3
                               : c.code == state.KeyCodes[19] ? 1
                                                              : 0;
        EXPECT_EQ(c.count, expected) << "code " << c.code;
        EXPECT_DOUBLE_EQ(c.share, expected / 6.0);
        sum += c.count;
    }
    EXPECT_EQ(sum, e.count);
    EXPECT_DOUBLE_EQ(spreads[at('A')].codes.front().expectedShare, 2.0 / 6 / 6);
    EXPECT_EQ(spreads[at('Q')].count, 0U);
    EXPECT_EQ(spreads[at('Q')].share, 0.0);
}

TEST_F(Spread, ReadsTheCellsAsDecryptionDoes) {
    KeyCellArray cells = state.KeyCells;
    cells[1] = cells[0];  // a repeated code stands for the lower slot's symbol
    cells[97] = "7";      // a short cell holds no code
    cells[96] = "AB";     // nor does a cell that is no two digits
    const auto slots = slotsOfCodes(cells);
    EXPECT_EQ(slots[state.KeyCodes[0]], 0U);
    // No cell holds this code any more, since cell 1 now repeats the code of cell 0.
    EXPECT_EQ(slots[state.KeyCodes[1]], kNoSlot);
    EXPECT_EQ(slots[state.KeyCodes[96]], kNoSlot);

    CodeTally tally;
    tally.append(code(0) + code(96));
    const auto spreads = spreadOverCodes(tally, cells);
    // A has six slots, but two of its cells share a code, which leaves five.
    EXPECT_EQ(spreads[at('A')].codes.size(), 5U);
    EXPECT_EQ(spreads[at('A')].count, 1U);
    // Slots 96 and 97 are the slash's only ones, and neither cell can be read as a code.
    EXPECT_TRUE(spreads[at('/')].codes.empty());
    EXPECT_EQ(spreads[at('/')].count, 0U) << "its code stands for nothing in these cells";
}

// The figures of the letters alone: the word gap's symbol and the codes the cells give it go,
// a code of no cell stays, and nothing else changes.
TEST_F(Spread, WithoutGapsLeavesOutTheWordGapAndNothingElse) {
    // The expectations below rest on these two slots belonging to the word gap.
    ASSERT_EQ(symbolOfSlot(96), '/');
    ASSERT_EQ(symbolOfSlot(97), '/');
    SymbolTally symbols;
    symbols.append("AB/C/.");
    auto expectedSymbols = symbols.counts();
    expectedSymbols[at('/')] = 0;
    EXPECT_EQ(symbolCountsWithoutGaps(symbols.counts()), expectedSymbols);

    CodeTally codes;
    // One group for each slot, so each code has count 1 and the total is 100.
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        codes.append(code(slot));
    }
    KeyCellArray cells = state.KeyCells;
    cells[97] = "7";  // its code stands for nothing now, so it is no gap
    auto expectedCodes = codes.counts();
    expectedCodes[state.KeyCodes[96]] = 0;
    EXPECT_EQ(codeCountsWithoutGaps(codes.counts(), slotsOfCodes(cells)), expectedCodes);
    // Only the code of slot 96 is dropped, which leaves 99 of the 100 groups; the code of slot 97
    // still counts.
    EXPECT_EQ(frequencyFigures(expectedCodes).length, kSlotCount - 1);
}

}  // namespace
}  // namespace homophon
