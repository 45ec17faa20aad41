// The values that live for the whole run and that every cipher operation reads and writes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "alphabet.h"
#include "random_source.h"

namespace homophon {

// Entry i is the code that stands for homophone slot i.
using KeyCodeArray = std::array<std::uint8_t, kSlotCount>;
// The key grid's cell texts, indexed by slot; decryption looks codes up among them.
using KeyCellArray = std::array<std::string, kSlotCount>;

// Marks a KeyCodes entry as not drawn yet while a key set is drawn.
inline constexpr std::uint8_t kUndrawn = 100;

// "0" .. "99": what the cells show before any key set was drawn, and after the reset.
KeyCellArray slotNumberCells();

// One instance for the whole run. Texts are Windows-1252 bytes.
struct CipherState {
    std::string RawText;
    std::string WorkText;
    std::size_t RawLength = 0;
    std::size_t CleanLength = 0;
    KeyCodeArray KeyCodes{};
    KeyCellArray KeyCells = slotNumberCells();
    RandomSource Random;
};

// The reset puts the slot numbers back into the cells and leaves everything else alone.
void resetKeyCells(CipherState& state);

}  // namespace homophon
