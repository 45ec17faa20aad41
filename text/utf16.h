// UTF-16 <-> Windows-1252, for the window's widgets, which hold their text in UTF-16. The one
// table of text/codepage.h decides every character, so that the window counts and converts
// exactly as the tool does.
#pragma once

#include <string>
#include <string_view>

namespace homophon::text {

// Writes the UTF-16 form of Windows-1252 text to `out`, one unit per byte (every character of
// the code page lies in the Basic Multilingual Plane), so `out` must hold windows1252.size().
void writeUtf16(std::string_view windows1252, char16_t* out);

std::u16string utf16Of(std::string_view windows1252);

// The Windows-1252 form of UTF-16 text, one byte per character: a surrogate pair is one
// character, and so is a lone surrogate; each character that the code page lacks becomes
// kSubstitute.
std::string windows1252OfUtf16(std::u16string_view utf16);

}  // namespace homophon::text
