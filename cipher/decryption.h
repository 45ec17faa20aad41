// Decryption: every two-character code group looked up among the key cells.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "code_groups.h"
#include "state.h"

namespace homophon {

// What a code group that matches no key cell shows in the output.
inline constexpr char kUnmatchedMarker = '?';

// The cells of a key-set text, read by position alone: slot k gets the characters at 1-based
// positions 3k+1 and 3k+2, fewer where the text ends before them.
KeyCellArray keyCellsFromText(std::string_view keySetText);

// One code group's decryption: the slot of the cell that holds it (kNoSlot for none) and what
// the output shows for it, its slot's symbol or kUnmatchedMarker.
struct DecodedGroup {
    unsigned slot;
    char shown;
};

// Constant-time lookup of a code group among 100 cells. The lowest slot wins when cells repeat,
// and a cell of fewer than two characters matches nothing. Decryption of a whole text and the
// window that shows it group by group both decode through it.
class CodeLookup {
  public:
    explicit CodeLookup(const KeyCellArray& cells);

    // The symbol for a group, or '\0' when no cell holds it.
    char symbolFor(char first, char second) const {
        const std::uint8_t slot = slotFor(first, second);
        return slot == kNoSlot ? '\0' : kShownOfSlot[slot];
    }

    DecodedGroup decode(char first, char second) const {
        const std::uint8_t slot = slotFor(first, second);
        return {slot, kShownOfSlot[slot]};
    }

  private:
    std::uint8_t slotFor(char first, char second) const {
        return slots_[static_cast<unsigned char>(first) << 8 | static_cast<unsigned char>(second)];
    }

    // What the output shows for each slot number: its symbol, kUnmatchedMarker for kNoSlot. One
    // table read and no branch per group, as decryption reads every group through decode().
    static constexpr std::array<char, 256> kShownOfSlot = [] {
        std::array<char, 256> shown{};
        shown.fill(kUnmatchedMarker);
        for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
            shown[slot] = symbolOfSlot(slot);
        }
        return shown;
    }();

    std::array<std::uint8_t, 65536> slots_{};
};

// Reads code groups at positions 1, 4, 7, ... of a ciphertext (one separator character of any
// kind between groups, or a CR LF in its place: GroupReader) and writes one symbol or marker per
// group. It keeps its place across
// calls, so a ciphertext fed in pieces gives the same symbols as the whole text.
class GroupDecoder {
  public:
    explicit GroupDecoder(const CodeLookup& lookup) : lookup_(lookup) {}

    void append(std::string_view ciphertext, std::string& out);

    std::size_t unmatchedGroups() const { return unmatched_; }

  private:
    const CodeLookup& lookup_;
    GroupReader reader_;
    std::size_t unmatched_ = 0;
};

// The code groups of a ciphertext as decryption reads them (GroupReader), laid out in rows of
// `groupsPerRow` (> 0): a blank between the groups of a row, CR LF after every row, the last one
// too. It decrypts to what the ciphertext decrypts to; a last single character and the closing
// line break (withoutClosingLineBreak), which are no groups, are left out.
std::string ciphertextInRows(std::string_view ciphertext, std::size_t groupsPerRow);

struct DecryptResult {
    std::string output;  // symbols, with the marker for each unmatched group
    std::size_t unmatchedGroups = 0;
};

// The decryption step of the window and the page: RawText := ciphertext, KeyCells := the cells of
// the key-set text, then every group decoded, the closing line break none
// (withoutClosingLineBreak). The matched symbols are appended to WorkText.
DecryptResult decryptInput(CipherState& state, std::string_view ciphertext,
                           std::string_view keySetText);

}  // namespace homophon
