#include "encryption.h"

#include <array>

namespace homophon {

namespace {

// Block of every byte, with count 0 for bytes that are not symbols.
constexpr std::array<Block, 256> makeBlockTable() {
    std::array<Block, 256> table{};
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        table[static_cast<unsigned char>(kAlphabet[k])] = HomophoneTable[k];
    }
    return table;
}

constexpr std::array<Block, 256> kBlockOfByte = makeBlockTable();

}  // namespace

void appendCiphertext(std::string_view text, const KeyCodeArray& codes, RandomSource& random,
                      std::string& out) {
    out.reserve(out.size() + 3 * text.size());
    for (const char c : text) {
        const Block block = kBlockOfByte[static_cast<unsigned char>(c)];
        if (block.count == 0) {
            continue;
        }
        const unsigned slot = block.first + random.below(block.count);
        const auto digits = twoDigits(codes[slot]);
        out.append({digits[0], digits[1], ' '});
    }
}

std::string encryptWorkText(CipherState& state) {
    std::string out;
    appendCiphertext(state.WorkText, state.KeyCodes, state.Random, out);
    return out;
}

}  // namespace homophon
