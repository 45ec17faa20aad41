#include "encryption.h"

#include <array>
#include <cstring>

namespace homophon {

namespace {

// Slot run of every byte, with count 0 for bytes that are not symbols.
constexpr std::array<SlotRun, 256> makeSlotRunTable() {
    std::array<SlotRun, 256> table{};
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        table[static_cast<unsigned char>(kAlphabet[k])] = HomophoneTable[k];
    }
    return table;
}

constexpr std::array<SlotRun, 256> kSlotRunOfByte = makeSlotRunTable();

}  // namespace

void appendCiphertext(std::string_view text, const KeyCodeArray& codes, RandomSource& random,
                      std::string& out) {
    // Every slot's ciphertext group written out once, so the loop copies three bytes per symbol.
    std::array<std::array<char, 3>, kSlotCount> groupOfSlot{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const auto digits = codeDigits(codes[slot]);
        groupOfSlot[slot] = {digits[0], digits[1], ' '};
    }
    std::size_t symbols = 0;
    for (const char c : text) {
        symbols += kSlotRunOfByte[static_cast<unsigned char>(c)].count != 0 ? 1 : 0;
    }
    const std::size_t start = out.size();
    out.resize(start + 3 * symbols);
    char* write = out.data() + start;
    for (const char c : text) {
        const SlotRun run = kSlotRunOfByte[static_cast<unsigned char>(c)];
        if (run.count == 0) {
            continue;
        }
        const unsigned slot = run.first + random.below(run.count);
        std::memcpy(write, groupOfSlot[slot].data(), 3);
        write += 3;
    }
}

std::string encryptWorkText(CipherState& state) {
    std::string out;
    appendCiphertext(state.WorkText, state.KeyCodes, state.Random, out);
    return out;
}

}  // namespace homophon
