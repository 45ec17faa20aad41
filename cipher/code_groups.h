// Reading the code groups of a ciphertext by position, as decryption does.
#pragma once

#include <cstddef>
#include <string_view>

namespace homophon {

// Reads the two characters at positions 1, 4, 7, ... of a ciphertext (one separator character of
// any kind after each group) and hands each group on. It keeps its place across calls, so a
// ciphertext fed in pieces gives the same groups as the whole text. A last single character is
// no group.
class GroupReader {
  public:
    // Calls onGroup(first, second) for every group that the piece completes.
    template <class OnGroup>
    void append(std::string_view text, OnGroup&& onGroup) {
        std::size_t i = 0;
        const std::size_t n = text.size();
        // Finish a group that the previous piece began.
        for (; i < n && phase_ != 0; ++i) {
            if (phase_ == 1) {
                onGroup(first_, text[i]);
            }
            phase_ = (phase_ + 1) % 3;
        }
        if (phase_ != 0) {
            return;  // the piece ended inside that group
        }
        for (; i + 1 < n; i += 3) {
            onGroup(text[i], text[i + 1]);
        }
        // The loop stops at the end (i == n), one short of it with a group's first character
        // left (i == n - 1), or one past it when the next piece starts with a separator
        // (i == n + 1).
        if (i + 1 == n) {
            first_ = text[i];
            phase_ = 1;
        } else if (i == n + 1) {
            phase_ = 2;
        }
    }

  private:
    std::size_t phase_ = 0;  // place within the current group of three
    char first_ = 0;         // first character of a group cut off by the end of a piece
};

}  // namespace homophon
