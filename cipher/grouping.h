// Showing a cleaned text in blocks of five characters.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace homophon {

// Cuts a text into blocks of five separated by one blank, with no blank at the end. It keeps
// count across calls, so a text fed in pieces gives the same blocks as the whole text.
class FiveLetterBlocks {
  public:
    void append(std::string_view text, std::string& out);

  private:
    std::size_t written_ = 0;  // characters of the text seen so far
};

std::string fiveLetterBlocks(std::string_view text);

// The text whose five-letter blocks `blocks` shows: every sixth character dropped, each of
// which must be a blank. Nothing when `blocks` is not laid out so (edited out of step, say).
std::optional<std::string> withoutFiveLetterBlocks(std::string_view blocks);

}  // namespace homophon
