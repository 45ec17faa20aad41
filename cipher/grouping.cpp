/*
 * Lays a text out in blocks of five and reads such a layout back, refusing one whose borders are
 * not blanks.
 */
#include "grouping.h"

#include <algorithm>

namespace homophon {

void FiveLetterBlocks::append(std::string_view text, std::string& out) {
    out.reserve(out.size() + text.size() + text.size() / 5 + 1);
    while (!text.empty()) {
        // The border is written only once another character follows: after "ABCDE" nothing is
        // added, and a later call with "F" writes " F".
        if (written_ > 0 && written_ % 5 == 0) {
            out.push_back(' ');
        }
        // Copy up to the next block border in one go.
        const std::size_t take = std::min(text.size(), 5 - written_ % 5);
        out.append(text.substr(0, take));
        written_ += take;
        text.remove_prefix(take);
    }
}

std::string fiveLetterBlocks(std::string_view text) {
    std::string out;
    FiveLetterBlocks blocks;
    blocks.append(text, out);
    return out;
}

std::optional<std::string> withoutFiveLetterBlocks(std::string_view blocks) {
    if (!blocks.empty() && blocks.back() == ' ') {
        return std::nullopt;  // a block border with no block after it
    }
    std::string text;
    text.reserve(blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // Indices 5, 11, 17 and so on are the borders, so "ABCDE FG" gives "ABCDEFG".
        if (i % 6 != 5) {
            text.push_back(blocks[i]);
        } else if (blocks[i] != ' ') {
            return std::nullopt;
        }
    }
    return text;
}

}  // namespace homophon
