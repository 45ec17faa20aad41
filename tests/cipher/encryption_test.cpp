/*
 * Checks that encryption writes each symbol as a two-digit code and a blank, the code drawn at
 * random from the slots that belong to the symbol. The fixture draws a key set from a fixed seed
 * and inverts it, so a ciphertext can be traced back to slots and from there to symbols. Copies of
 * the random source, advanced alongside the real one, show exactly which draws are made. The last
 * suite counts how evenly the slots of one symbol are used.
 */
#include "cipher/encryption.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cipher/keyset.h"
#include "test_support.h"

namespace homophon {
namespace {

class Encryption : public testing::Test {
  protected:
    // The order matters: the seed fixes the key set and the draws that follow it, and slotOf can
    // only be built once KeyCodes has been drawn.
    Encryption() {
        state.Random.seed(2026);
        drawKeySet(state);
        slotOf = test::slotOfCode(state.KeyCodes);
    }

    // Replaces WorkText and advances state.Random, so encrypting the same text twice need not give
    // the same codes.
    std::string encrypt(std::string workText) {
        state.WorkText = std::move(workText);
        return encryptWorkText(state);
    }

    // The slots that a ciphertext's codes stand for, checking its form on the way.
    std::vector<std::size_t> slotsOf(const std::string& ciphertext) {
        std::vector<std::size_t> slots;
        // A group is two digits and a blank, and the last group has its blank too.
        EXPECT_EQ(ciphertext.size() % 3, 0u);
        for (std::size_t at = 0; at + 2 < ciphertext.size(); at += 3) {
            const char high = ciphertext[at];
            const char low = ciphertext[at + 1];
            EXPECT_TRUE(high >= '0' && high <= '9' && low >= '0' && low <= '9') << at;
            EXPECT_EQ(ciphertext[at + 2], ' ') << at;
            // The two digits are read as a number that serves as index: '4' and '7' give 47.
            slots.push_back(slotOf[(high - '0') * 10 + (low - '0')]);
        }
        return slots;
    }

    CipherState state;
    // The inverse of KeyCodes: indexed by code, it gives the slot holding that code.
    std::vector<std::size_t> slotOf;
};

// A owns slots 0 to 5, the slash 96 and 97, the full stop 98 and 99. The slot is drawn anew each
// time, so a single run could miss a wrong range; hence the 200 runs.
TEST_F(Encryption, WritesEachSymbolAsACodeOfItsOwnSlotRun) {
    for (int run = 0; run < 200; ++run) {
        const std::string ciphertext = encrypt("A/A.");
        ASSERT_EQ(ciphertext.size(), 12u);
        const std::vector<std::size_t> slots = slotsOf(ciphertext);
        ASSERT_EQ(slots.size(), 4u);
        EXPECT_LE(slots[0], 5u);
        EXPECT_TRUE(slots[1] == 96 || slots[1] == 97) << slots[1];
        EXPECT_LE(slots[2], 5u);
        EXPECT_TRUE(slots[3] == 98 || slots[3] == 99) << slots[3];
    }
}

TEST_F(Encryption, WritesThreeCharactersPerSymbolOfEveryKind) {
    const std::string text(kAlphabet);
    const std::string ciphertext = encrypt(text + text);
    const std::vector<std::size_t> slots = slotsOf(ciphertext);
    ASSERT_EQ(slots.size(), 2 * kSymbolCount);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(symbolOfSlot(slots[i]), text[i % kSymbolCount]) << "symbol " << i;
    }
}

TEST_F(Encryption, EmptyWorkTextGivesEmptyCiphertext) {
    EXPECT_EQ(encrypt(""), "");
}

// A fresh state has zero codes, so the slot that is drawn makes no difference to the text.
TEST(EncryptionBeforeAnyKeySet, WritesCode00ForEverySymbol) {
    CipherState state;
    state.WorkText = "HALLO/WELT.";
    EXPECT_EQ(encryptWorkText(state), "00 00 00 00 00 00 00 00 00 00 00 ");
}

TEST_F(Encryption, UsesKeyCodesAndChangesNoSharedValue) {
    state.KeyCells.fill("xx");  // a decryption may have left another key in the grid
    state.WorkText = "GEHEIM";
    // Random is left out of the comparisons below, since encryption has to advance it.
    const CipherState before = state;
    // Codes taken from KeyCells would show up as "xx" and fail the digit check in slotsOf.
    const std::vector<std::size_t> slots = slotsOf(encryptWorkText(state));
    EXPECT_EQ(state.WorkText, before.WorkText);
    EXPECT_EQ(state.KeyCodes, before.KeyCodes);
    EXPECT_EQ(state.KeyCells, before.KeyCells);
    std::string symbols;
    for (const std::size_t slot : slots) {
        symbols.push_back(symbolOfSlot(slot));
    }
    EXPECT_EQ(symbols, "GEHEIM");
}

// One draw per symbol, in text order, with the symbol's slot count as the bound; a draw with
// another bound would consume the shared sequence differently.
TEST_F(Encryption, DrawsOncePerSymbolWithItsSlotCountAsBound) {
    const std::string text = "DIE/SONNE/SCHEINT.";
    // A copy taken before encrypting, so both sources start at the same point of the sequence.
    RandomSource reference = state.Random;
    std::string expected;
    for (const char c : text) {
        const SlotRun run = *slotRunOfSymbol(c);
        // For the slash the run starts at 96 and has 2 slots, so the draw is 0 or 1 and the slot
        // 96 or 97.
        expected += TwoDigitCode(state.KeyCodes[run.first + reference.below(run.count)]) + " ";
    }
    EXPECT_EQ(encrypt(text), expected);
    // A surplus draw after the last symbol would not show in the ciphertext, but it would make the
    // next numbers differ.
    EXPECT_EQ(state.Random.below(1000), reference.below(1000));
}

// Only the capital A and B are symbols here. Lower-case letters and blanks are skipped, not
// converted, so text must be cleaned before it is encrypted.
TEST_F(Encryption, OtherCharactersGiveNothingAndDrawNothing) {
    RandomSource twin = state.Random;
    std::string out;
    appendCiphertext("a\r\n A?\xC4 b-B", state.KeyCodes, state.Random, out);
    std::string symbolsOnly;
    appendCiphertext("AB", state.KeyCodes, twin, symbolsOnly);
    EXPECT_EQ(out, symbolsOnly);
    EXPECT_EQ(state.Random.below(1000), twin.below(1000));
}

TEST_F(Encryption, AppendsToWhatTheTargetAlreadyHolds) {
    std::string out = "12 ";
    appendCiphertext("", state.KeyCodes, state.Random, out);
    EXPECT_EQ(out, "12 ");
    appendCiphertext("E", state.KeyCodes, state.Random, out);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out.substr(0, 3), "12 ");
}

// Adds only the parameter interface, because Encryption already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class EncryptionSlotSpread : public Encryption, public testing::WithParamInterface<char> {};

// Every slot of a slot run must turn up about equally often, so that code frequencies give nothing
// away; with the fixed seed the outcome is fixed, and the bound leaves a wide margin.
TEST_P(EncryptionSlotSpread, DrawsEverySlotOfTheSlotRunAboutEquallyOften) {
    const char symbol = GetParam();
    const SlotRun run = *slotRunOfSymbol(symbol);
    // Scales with the run so that each slot is expected 4000 times: 8000 draws for the two slots
    // of the slash.
    const std::size_t draws = 4000 * run.count;
    std::vector<std::size_t> counts(run.count);
    for (const std::size_t slot : slotsOf(encrypt(std::string(draws, symbol)))) {
        // These two checks also keep the index into counts within its bounds.
        ASSERT_GE(slot, run.first);
        ASSERT_LT(slot, std::size_t{run.first} + run.count);
        ++counts[slot - run.first];
    }
    for (std::size_t r = 0; r < run.count; ++r) {
        EXPECT_GT(counts[r], 0u) << "slot " << run.first + r << " never drawn";
    }
    // One degree of freedom less than there are slots, because the counts must add up to the
    // number of draws.
    EXPECT_LT(test::chiSquareAgainstUniform(counts), test::generousChiSquareBound(run.count - 1));
}

INSTANTIATE_TEST_SUITE_P(Symbols, EncryptionSlotSpread,
                         testing::Values('E', 'A', 'S', 'Z', '/', '.'),
                         [](const testing::TestParamInfo<char>& info) {
                             // GoogleTest does not accept '/' or '.' in a test name, so these two
                             // symbols are spelled out.
                             const char c = info.param;
                             return c == '/'   ? std::string("WordGap")
                                    : c == '.' ? std::string("FullStop")
                                               : std::string(1, c);
                         });

}  // namespace
}  // namespace homophon
