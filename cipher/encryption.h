// Encryption: one randomly chosen code of its slot run per symbol.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "alphabet.h"
#include "random_source.h"
#include "state.h"

namespace homophon {

namespace detail {

// Slot run of every byte, with count 0 for bytes that are not symbols.
constexpr std::array<SlotRun, 256> makeSlotRunTable() {
    std::array<SlotRun, 256> table{};
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        table[static_cast<unsigned char>(kAlphabet[k])] = HomophoneTable[k];
    }
    return table;
}

inline constexpr std::array<SlotRun, 256> kSlotRunOfByte = makeSlotRunTable();

}  // namespace detail

// One symbol's encryption: the slot drawn from the symbol's run, with the run's slot count as
// bound; kNoSlot for any other byte, which draws nothing. The encryption of a whole text and the
// window that shows it symbol by symbol both draw through this, so that from the same random
// source they draw the same slots. Inline, as encryption draws once per symbol.
inline unsigned drawSlot(char c, RandomSource& random) {
    const SlotRun run = detail::kSlotRunOfByte[static_cast<unsigned char>(c)];
    if (run.count == 0) {
        return kNoSlot;
    }
    return run.first + random.below(run.count);
}

// Appends, for every symbol of `text`, the code of one of its slots (drawn with the slot run's
// slot count as bound) and one blank. Other characters give nothing and draw nothing.
void appendCiphertext(std::string_view text, const KeyCodeArray& codes, RandomSource& random,
                      std::string& out);

// Encrypts WorkText under KeyCodes and returns the ciphertext for the output area. KeyCodes
// are used as the last drawing left them, whatever the key-set area or the grid show.
std::string encryptWorkText(CipherState& state);

}  // namespace homophon
