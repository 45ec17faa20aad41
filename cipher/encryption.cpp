/*
 * Encrypts a text in two passes: the first counts its symbols so that the output grows just once,
 * the second draws a slot for each symbol and copies that slot's prepared group. Both passes skip
 * the same bytes, those with an empty slot run, so the raw write pointer ends exactly at the new
 * end.
 */
#include "encryption.h"

#include <array>
#include <cstring>

namespace homophon {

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
        symbols += detail::kSlotRunOfByte[static_cast<unsigned char>(c)].count != 0 ? 1 : 0;
    }
    const std::size_t start = out.size();
    // Two symbols with one other byte between them add 6 bytes; what `out` already held stays in
    // front.
    out.resize(start + 3 * symbols);
    char* write = out.data() + start;
    for (const char c : text) {
        const unsigned slot = drawSlot(c, random);
        if (slot == kNoSlot) {
            continue;
        }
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
