// UTF-8 <-> Windows-1252 for the tool's standard input and output. Qt's codecs would do, but
// through UTF-16 and ICU they take longer than iconv on the same text, so the tool converts
// directly, checked against Qt's codecs in the tests.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "cipher/codepage.h"

namespace homophon::cli {

// A character that Windows-1252 lacks, and each byte that is not part of well-formed UTF-8,
// becomes kSubstitute (cipher/codepage.h), which cleaning removes like any other removable
// character.

// Turns UTF-8 fed in pieces cut anywhere into Windows-1252, one byte per character, exactly as
// the whole text at once would be. A byte order mark that opens the text is dropped. Malformed
// UTF-8 (stray continuation bytes, overlong forms, surrogates, values past U+10FFFF, a sequence
// cut short) gives one kSubstitute per byte, so no malformed input can shift the characters
// around it.
class Utf8ToWindows1252 {
  public:
    // A converter for a piece that starts inside the text takes no byte order mark.
    explicit Utf8ToWindows1252(bool atTextStart = true) : atStart_(atTextStart) {}

    void append(std::string_view utf8, std::string& out);

    // The end of the text: an unfinished sequence left over is malformed.
    void finish(std::string& out);

  private:
    // Decodes from `p` as far as the bytes up to `end` decide; returns where it stopped.
    const unsigned char* decode(const unsigned char* p, const unsigned char* end, char*& write);

    std::array<unsigned char, 3> pending_{};  // the start of a sequence that a piece cut off
    std::size_t pendingSize_ = 0;
    bool atStart_ = true;  // nothing decided yet, so a byte order mark may still come
};

// Whether a text is ASCII only, and so the same in both encodings.
bool isAscii(std::string_view text);

// Where UTF-8 may be cut near the end of `bytes` so that the pieces before and after convert
// on their own (each finished) exactly as the whole would: before the last byte that no
// well-formed sequence can run into, at most four bytes from the end, or at the end after an
// ASCII byte.
std::size_t safeUtf8Cut(std::string_view bytes);

// Appends the UTF-8 form of Windows-1252 text.
void appendUtf8(std::string_view windows1252, std::string& out);

std::string utf8Of(std::string_view windows1252);

}  // namespace homophon::cli
