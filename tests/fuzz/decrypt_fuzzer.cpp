// Decryption with arbitrary key-set text and ciphertext. Input layout: byte 0 chooses how the
// streaming check cuts the ciphertext, bytes 1 and 2 (little-endian) the length of the key-set
// text that follows (capped at what is there); the rest is the ciphertext.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cipher/decryption.h"
#include "cipher/state.h"
#include "fuzz_support.h"

namespace {

using homophon::KeyCellArray;
using homophon::kSlotCount;

// The characters at 1-based positions 3k+1 and 3k+2, as far as the text has them.
KeyCellArray referenceCells(std::string_view keySetText) {
    KeyCellArray cells;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        for (const std::size_t at : {3 * slot, 3 * slot + 1}) {
            if (at < keySetText.size()) {
                cells[slot].push_back(keySetText[at]);
            }
        }
    }
    return cells;
}

struct ReferenceDecryption {
    std::string output;
    std::string matchedSymbols;
    std::size_t unmatched = 0;
};

// Every group compared with the cells from slot 0 upwards, the first equal one wins. A group
// is the two characters after the previous group's separator: one character of any kind, or a
// CR LF where that character stands.
ReferenceDecryption referenceDecrypt(std::string_view ciphertext, const KeyCellArray& cells) {
    ReferenceDecryption result;
    const auto separatorLength = [&](std::size_t at) {
        return ciphertext.substr(at, 2) == "\r\n" ? 2 : 1;
    };
    for (std::size_t p = 0; p + 1 < ciphertext.size(); p += 2 + separatorLength(p + 2)) {
        const std::string_view group = ciphertext.substr(p, 2);
        char symbol = homophon::kUnmatchedMarker;
        for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
            if (cells[slot] == group) {
                symbol = homophon::fuzz::referenceSymbolOfSlot(slot);
                break;
            }
        }
        result.output.push_back(symbol);
        if (symbol == homophon::kUnmatchedMarker) {
            ++result.unmatched;
        } else {
            result.matchedSymbols.push_back(symbol);
        }
    }
    return result;
}

// A whole text's closing line break ends it and is no group: CR LF, or a lone CR or LF.
std::string_view referenceWithoutClosingBreak(std::string_view text) {
    std::size_t end = text.size();
    if (end > 0 && text[end - 1] == '\n') {
        --end;
        if (end > 0 && text[end - 1] == '\r') {
            --end;
        }
    } else if (end > 0 && text[end - 1] == '\r') {
        --end;
    }
    return text.substr(0, end);
}

void checkDecryptInput(std::string_view ciphertext, std::string_view keySetText,
                       const KeyCellArray& cells, const ReferenceDecryption& expected) {
    const std::string earlier = "VORHER";
    homophon::CipherState state;
    state.WorkText = earlier;
    const homophon::KeyCodeArray codesBefore = state.KeyCodes;
    const homophon::DecryptResult result = homophon::decryptInput(state, ciphertext, keySetText);
    FUZZ_REQUIRE(result.output == expected.output);
    FUZZ_REQUIRE(result.unmatchedGroups == expected.unmatched);
    FUZZ_REQUIRE(state.RawText == ciphertext);
    FUZZ_REQUIRE(state.KeyCells == cells);
    FUZZ_REQUIRE(state.WorkText == earlier + expected.matchedSymbols);
    FUZZ_REQUIRE(state.KeyCodes == codesBefore);
}

void checkStreamed(std::string_view ciphertext, std::uint8_t pattern, const KeyCellArray& cells,
                   const ReferenceDecryption& expected) {
    const homophon::CodeLookup lookup(cells);
    homophon::GroupDecoder decoder(lookup);
    std::string out;
    for (const std::string_view piece : homophon::fuzz::piecesOf(ciphertext, pattern)) {
        decoder.append(piece, out);
    }
    FUZZ_REQUIRE(out == expected.output);
    FUZZ_REQUIRE(decoder.unmatchedGroups() == expected.unmatched);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kHeader = 3;
    if (size < kHeader) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);
    const std::size_t declaredKeyLength = data[1] | std::size_t{data[2]} << 8U;
    const std::size_t keyLength = std::min(declaredKeyLength, rest.size());
    const std::string_view keySetText = rest.substr(0, keyLength);
    const std::string_view ciphertext = rest.substr(keyLength);

    const KeyCellArray cells = referenceCells(keySetText);
    FUZZ_REQUIRE(homophon::keyCellsFromText(keySetText) == cells);
    // The streamed decoder reads every group it is given; the whole text's decryption leaves
    // out the closing line break.
    checkDecryptInput(ciphertext, keySetText, cells,
                      referenceDecrypt(referenceWithoutClosingBreak(ciphertext), cells));
    checkStreamed(ciphertext, data[0], cells, referenceDecrypt(ciphertext, cells));
    return 0;
}
