// Decryption: every two-character code group looked up among the key cells.
#pragma once

#include <array>
#include <cstddef>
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

// Constant-time lookup of a code group among 100 cells. The lowest slot wins when cells repeat,
// and a cell of fewer than two characters matches nothing.
class CodeLookup {
  public:
    explicit CodeLookup(const KeyCellArray& cells);

    // The symbol for a group, or '\0' when no cell holds it.
    char symbolFor(char first, char second) const {
        return symbols_[static_cast<unsigned char>(first) << 8 |
                        static_cast<unsigned char>(second)];
    }

  private:
    std::array<char, 65536> symbols_{};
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
// too. It decrypts to what the ciphertext decrypts to; a last single character, which is no
// group, is left out.
std::string ciphertextInRows(std::string_view ciphertext, std::size_t groupsPerRow);

struct DecryptResult {
    std::string output;  // symbols, with the marker for each unmatched group
    std::size_t unmatchedGroups = 0;
};

// The decryption step of the window: RawText := ciphertext, KeyCells := the cells of the key-set
// text, then every group decoded. The matched symbols are appended to WorkText.
DecryptResult decryptInput(CipherState& state, std::string_view ciphertext,
                           std::string_view keySetText);

}  // namespace homophon
