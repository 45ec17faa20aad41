// Line breaks as the window's input area holds them.
#pragma once

#include <string>
#include <string_view>

namespace homophon::cli {

// Turns every line break (LF, CR or CR LF) into CR LF and drops one final line break, for text
// fed in pieces cut anywhere. A line break is held back until a character after it shows that
// it is not the final one, and a CR at the end of a piece until the next piece tells whether
// an LF belongs to it.
class LineBreakNormalizer {
  public:
    void append(std::string_view text, std::string& out);

    // Whether `text` comes out exactly as it goes in (no line break in it, none held back);
    // then it counts as appended, and the caller may use it as it stands.
    bool takeUnchanged(std::string_view text);

    // The end of the text: a line break still held back was the final one.
    void finish() { held_ = afterCr_ = false; }

    // The end of a piece after which the text goes on with something other than an LF: a line
    // break still held back is written.
    void release(std::string& out);

  private:
    bool held_ = false;     // a line break is owed to the output unless the text ends
    bool afterCr_ = false;  // the last character was a CR, so an LF now completes it
};

}  // namespace homophon::cli
