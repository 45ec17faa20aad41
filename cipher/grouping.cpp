#include "grouping.h"

#include <algorithm>

namespace homophon {

void FiveLetterBlocks::append(std::string_view text, std::string& out) {
    out.reserve(out.size() + text.size() + text.size() / 5 + 1);
    while (!text.empty()) {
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

}  // namespace homophon
