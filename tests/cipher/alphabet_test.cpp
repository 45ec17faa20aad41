#include "cipher/alphabet.h"

#include <gtest/gtest.h>

#include <set>

namespace homophon {
namespace {

// That the slot runs tile the slots 0..99 in order, a static_assert in alphabet.cpp proves.

// A deliberate golden copy of the homophone table: the slot counts per symbol as the cipher is
// defined, written out, so that a swapped pair (which would still tile the slots) fails here.
TEST(HomophoneTable, GivesEverySymbolItsShareOfSlots) {
    struct Share {
        char symbol;
        unsigned slots;
    };
    const Share shares[] = {
        {'A', 6}, {'B', 3}, {'C', 4}, {'D', 5}, {'E', 8}, {'F', 2}, {'G', 2},
        {'H', 3}, {'I', 7}, {'J', 2}, {'K', 2}, {'L', 3}, {'M', 3}, {'N', 7},
        {'O', 3}, {'P', 2}, {'Q', 2}, {'R', 5}, {'S', 4}, {'T', 6}, {'U', 5},
        {'V', 3}, {'W', 3}, {'X', 2}, {'Y', 2}, {'Z', 2}, {'/', 2}, {'.', 2},
    };
    ASSERT_EQ(std::size(shares), kSymbolCount);
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        EXPECT_EQ(kAlphabet[k], shares[k].symbol);
        const auto run = slotRunOfSymbol(shares[k].symbol);
        ASSERT_TRUE(run) << shares[k].symbol;
        EXPECT_EQ(run->count, shares[k].slots) << shares[k].symbol;
    }
}

TEST(HomophoneTable, SymbolOfSlotAndSlotRunOfSymbolAgreeOnEverySlot) {
    std::set<char> seen;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const char symbol = symbolOfSlot(slot);
        const auto run = slotRunOfSymbol(symbol);
        ASSERT_TRUE(run) << "slot " << slot;
        EXPECT_GE(slot, run->first);
        EXPECT_LT(slot, std::size_t{run->first} + run->count);
        seen.insert(symbol);
    }
    EXPECT_EQ(seen.size(), kSymbolCount);
}

TEST(HomophoneTable, SymbolOfSlotAtSlotRunBorders) {
    const std::pair<std::size_t, char> cases[] = {
        {0, 'A'},  {5, 'A'},  {6, 'B'},  {18, 'E'}, {25, 'E'}, {30, 'H'}, {32, 'H'},
        {69, 'S'}, {72, 'S'}, {95, 'Z'}, {96, '/'}, {97, '/'}, {98, '.'}, {99, '.'},
    };
    for (const auto& [slot, symbol] : cases) {
        EXPECT_EQ(symbolOfSlot(slot), symbol) << "slot " << slot;
    }
}

TEST(HomophoneTable, CharactersOutsideTheAlphabetHaveNoSlotRun) {
    for (const char c : {'a', 'z', ' ', '-', '0', '9', '@', '[', '\0', '\r', '\xC4', '\xDF'}) {
        EXPECT_FALSE(slotRunOfSymbol(c)) << static_cast<int>(c);
        EXPECT_FALSE(isSymbol(c)) << static_cast<int>(c);
    }
}

TEST(TwoDigitCode, PutsAZeroBeforeOneDigitCodes) {
    const std::pair<unsigned, const char*> cases[] = {
        {0, "00"}, {7, "07"}, {9, "09"}, {10, "10"}, {42, "42"}, {99, "99"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(TwoDigitCode(code), text);
    }
}

TEST(TwoDigitCode, GivesEveryCodeItsOwnTwoDigits) {
    std::set<std::string> texts;
    for (unsigned code = 0; code < kSlotCount; ++code) {
        const std::string text = TwoDigitCode(code);
        ASSERT_EQ(text.size(), 2u);
        EXPECT_EQ(std::stoi(text), static_cast<int>(code));
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), kSlotCount);
}

}  // namespace
}  // namespace homophon
