#include "one_to_one.h"

#include "alphabet.h"

namespace homophon {

std::uint8_t oneToOneCode(std::size_t symbol, const KeyCodeArray& codes) {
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

}  // namespace homophon
