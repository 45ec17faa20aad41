/*
 * Encrypts with a single fixed code per symbol, taken from the homophonic key set, either as text
 * groups or as bare code numbers. Both forms skip characters that are no symbols and get their
 * codes from the same function, so they agree group for group.
 */
#include "one_to_one.h"

#include <array>

#include "alphabet.h"

namespace homophon {

std::uint8_t oneToOneCode(std::size_t symbol, const KeyCodeArray& codes) {
    // `symbol` must be below kSymbolCount, as nothing checks it here.
    return codes[HomophoneTable[symbol].first];
}

void appendOneToOneCiphertext(std::string_view text, const KeyCodeArray& codes, std::string& out) {
    for (const char c : text) {
        const auto symbol = symbolIndex(c);
        if (!symbol) {
            continue;
        }
        const auto digits = codeDigits(oneToOneCode(*symbol, codes));
        out.push_back(digits[0]);
        out.push_back(digits[1]);
        out.push_back(' ');
    }
}

std::vector<std::uint8_t> oneToOneCodes(std::string_view text, const KeyCodeArray& codes) {
    // Per byte its code, or none: one table read a character.
    constexpr std::uint8_t kNone = 0xFF;
    std::array<std::uint8_t, 256> codeOfByte{};
    // Zero is a real code, so an empty entry needs a mark of its own; 0xFF lies above every code.
    codeOfByte.fill(kNone);
    for (std::size_t symbol = 0; symbol < kSymbolCount; ++symbol) {
        codeOfByte[static_cast<unsigned char>(kAlphabet[symbol])] = oneToOneCode(symbol, codes);
    }
    std::vector<std::uint8_t> out;
    out.reserve(text.size());
    for (const char c : text) {
        const std::uint8_t code = codeOfByte[static_cast<unsigned char>(c)];
        if (code != kNone) {
            out.push_back(code);
        }
    }
    return out;
}

}  // namespace homophon
