// UTF-8 <-> Windows-1252. Qt's codecs would do, but through UTF-16 and ICU they take longer than
// iconv on the same text, so the tool converts directly; the tests check it against Qt's codecs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace homophon::text {

// Appends the Windows-1252 form of a UTF-8 text, one byte per character; a character that
// Windows-1252 lacks becomes kSubstitute (text/codepage.h). `atTextStart`: the text's start,
// where a byte order mark is dropped. The end of `utf8` is the end of the text: a sequence cut
// short there is malformed. Malformed UTF-8 (stray continuation bytes, overlong forms,
// surrogates, values past U+10FFFF, a sequence cut short) gives one kSubstitute per byte, so no
// malformed input can shift the characters around it. Pieces cut where safeUtf8Cut allows
// convert on their own exactly as the whole would.
void appendWindows1252OfUtf8(std::string_view utf8, bool atTextStart, std::string& out);

// The same for a whole text.
std::string windows1252OfUtf8(std::string_view utf8);

// Where UTF-8 may be cut near the end of `bytes` so that the pieces before and after convert
// on their own exactly as the whole would: before the last byte that no well-formed sequence
// can run into, at most four bytes from the end, or at the end after an ASCII byte.
std::size_t safeUtf8Cut(std::string_view bytes);

// The length of the well-formed UTF-8 sequence that opens `bytes`, or 0 when none does.
std::size_t wellFormedLength(std::string_view bytes);

// Whether a text is ASCII only, and so the same in both encodings.
bool isAscii(std::string_view text);

// Appends the UTF-8 form of Windows-1252 text.
void appendUtf8(std::string_view windows1252, std::string& out);

std::string utf8Of(std::string_view windows1252);

}  // namespace homophon::text
