/*
 * Fills the key cells with plain slot numbers, without leading zeros: slot 7 gets "7", not "07".
 */
#include "state.h"

namespace homophon {

KeyCellArray slotNumberCells() {
    KeyCellArray cells;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        cells[slot] = std::to_string(slot);
    }
    return cells;
}

void resetKeyCells(CipherState& state) {
    state.KeyCells = slotNumberCells();
}

}  // namespace homophon
