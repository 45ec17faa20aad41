// Five-letter blocks. Input layout: byte 0 chooses how the streaming check cuts the text; the
// rest is the text. Its bytes are copied, never interpreted, so blanks of its own may occur:
// the checks tell the inserted blanks by their place, every sixth character.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cipher/grouping.h"
#include "fuzz_support.h"

namespace {

bool isInsertedBlankAt(std::size_t index) {
    return index % 6 == 5;
}

void checkBlocks(std::string_view text, const std::string& blocks) {
    const std::size_t n = text.size();
    const std::size_t blanks = n == 0 ? 0 : (n - 1) / 5;
    // With this length the last character is never one of the inserted blanks.
    FUZZ_REQUIRE(blocks.size() == n + blanks);
    std::string withoutBlanks;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (isInsertedBlankAt(i)) {
            FUZZ_REQUIRE(blocks[i] == ' ');
        } else {
            withoutBlanks.push_back(blocks[i]);
        }
    }
    FUZZ_REQUIRE(withoutBlanks == text);
}

// A cleaned text holds no blanks, so there removing every blank must give it back.
void checkBlankFreeText(std::string_view text) {
    std::string letters(text);
    std::erase(letters, ' ');
    std::string blocks = homophon::fiveLetterBlocks(letters);
    FUZZ_REQUIRE(std::count(blocks.begin(), blocks.end(), ' ') ==
                 static_cast<std::ptrdiff_t>(letters.empty() ? 0 : (letters.size() - 1) / 5));
    std::erase(blocks, ' ');
    FUZZ_REQUIRE(blocks == letters);
}

void checkStreamed(std::string_view text, std::uint8_t pattern, const std::string& blocks) {
    const std::string earlier = "SCHON DA";
    std::string out = earlier;
    homophon::FiveLetterBlocks streamer;
    for (const std::string_view piece : homophon::fuzz::piecesOf(text, pattern)) {
        streamer.append(piece, out);
    }
    FUZZ_REQUIRE(out == earlier + blocks);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string blocks = homophon::fiveLetterBlocks(text);
    checkBlocks(text, blocks);
    checkBlankFreeText(text);
    checkStreamed(text, data[0], blocks);
    return 0;
}
