/*
 * Turns a key-set text into cells, the cells into a lookup table, and ciphertext groups into
 * symbols through that table. decryptInput runs these steps in order and records the results in
 * the shared state. ciphertextInRows uses the same positional group reading but only lays the
 * groups out anew, without a key.
 */
#include "decryption.h"

namespace homophon {

KeyCellArray keyCellsFromText(std::string_view keySetText) {
    KeyCellArray cells;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        // Two characters and a separator per cell: slot 12 reads positions 36 and 37. Slots past
        // the end of a short text stay empty.
        const std::size_t at = 3 * slot;
        if (at < keySetText.size()) {
            cells[slot] = keySetText.substr(at, 2);
        }
    }
    return cells;
}

CodeLookup::CodeLookup(const KeyCellArray& cells) {
    slots_.fill(kNoSlot);
    for (std::size_t slot = kSlotCount; slot-- > 0;) {  // downwards, so the lowest slot wins
        const std::string& cell = cells[slot];
        if (cell.size() == 2) {
            // The first character is the high byte of the index; the unsigned casts keep bytes
            // above 0x7F from giving a negative one.
            slots_[static_cast<unsigned char>(cell[0]) << 8 | static_cast<unsigned char>(cell[1])] =
                static_cast<std::uint8_t>(slot);
        }
    }
}

void GroupDecoder::append(std::string_view ciphertext, std::string& out) {
    out.reserve(out.size() + ciphertext.size() / 3 + 1);
    reader_.append(ciphertext, [&](char first, char second) {
        const DecodedGroup group = lookup_.decode(first, second);
        unmatched_ += group.slot == kNoSlot ? 1 : 0;
        out.push_back(group.shown);
    });
}

std::string ciphertextInRows(std::string_view ciphertext, std::size_t groupsPerRow) {
    std::string rows;
    // groupsPerRow must not be 0, since it divides here.
    rows.reserve(ciphertext.size() + ciphertext.size() / (3 * groupsPerRow) + 2);
    std::size_t inRow = 0;
    GroupReader reader;
    reader.append(withoutClosingLineBreak(ciphertext), [&](char first, char second) {
        rows.push_back(first);
        rows.push_back(second);
        if (++inRow == groupsPerRow) {
            rows += "\r\n";
            inRow = 0;
        } else {
            rows.push_back(' ');
        }
    });
    if (inRow > 0) {
        // An unfinished row ends in a blank, which becomes the CR of its closing line break.
        rows.back() = '\r';
        rows.push_back('\n');
    }
    return rows;
}

DecryptResult decryptInput(CipherState& state, std::string_view ciphertext,
                           std::string_view keySetText) {
    state.RawText.assign(ciphertext);
    state.KeyCells = keyCellsFromText(keySetText);
    const CodeLookup lookup(state.KeyCells);
    GroupDecoder decoder(lookup);
    DecryptResult result;
    decoder.append(withoutClosingLineBreak(state.RawText), result.output);
    result.unmatchedGroups = decoder.unmatchedGroups();
    // WorkText is extended, not replaced, and omits the markers that result.output keeps.
    state.WorkText.reserve(state.WorkText.size() + result.output.size());
    for (const char c : result.output) {
        if (c != kUnmatchedMarker) {
            state.WorkText.push_back(c);
        }
    }
    return result;
}

}  // namespace homophon
