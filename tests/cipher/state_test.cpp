/*
 * Pins down what a new CipherState holds and how far resetKeyCells reaches. At the start the cells
 * show slot numbers while each code is 0, so cells and codes agree only once a key is drawn. A
 * reset brings back the slot numbers in the cells but keeps the drawn codes, so the two part
 * again.
 */
#include "cipher/state.h"

#include <gtest/gtest.h>

#include "cipher/cleaning.h"
#include "cipher/keyset.h"

namespace homophon {
namespace {

TEST(CipherState, StartsEmptyWithCode0EverywhereAndSlotNumbersInTheCells) {
    const CipherState state;
    EXPECT_EQ(state.RawText, "");
    EXPECT_EQ(state.WorkText, "");
    EXPECT_EQ(state.RawLength, 0u);
    EXPECT_EQ(state.CleanLength, 0u);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(state.KeyCodes[slot], 0) << "slot " << slot;
    }
    EXPECT_EQ(state.KeyCells[0], "0");
    // Slot numbers carry no leading zero, unlike the two-digit codes of a drawn key.
    EXPECT_EQ(state.KeyCells[7], "7");
    EXPECT_EQ(state.KeyCells[42], "42");
    EXPECT_EQ(state.KeyCells[99], "99");
}

TEST(CipherState, ResetPutsTheSlotNumbersBackAndLeavesEverythingElse) {
    CipherState state;
    state.Random.seed(3);
    cleanInput(state, "Guten Morgen", {});
    drawKeySet(state);
    const CipherState drawn = state;
    resetKeyCells(state);
    EXPECT_EQ(state.KeyCells, CipherState{}.KeyCells);
    EXPECT_EQ(state.KeyCodes, drawn.KeyCodes);
    EXPECT_EQ(state.WorkText, drawn.WorkText);
    EXPECT_EQ(state.RawText, drawn.RawText);
    EXPECT_EQ(state.RawLength, drawn.RawLength);
    EXPECT_EQ(state.CleanLength, drawn.CleanLength);
}

}  // namespace
}  // namespace homophon
