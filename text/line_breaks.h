// Line breaks: the cipher core's texts break their lines with CR LF, as the window's text areas
// hold them; input may break them with CR LF, CR alone or LF alone, and text pasted from rich
// text with the Unicode line and paragraph separators.
#pragma once

#include <string>
#include <string_view>

namespace homophon::text {

// Appends `text` with every line break written as `lineBreak`. A line break is CR LF, a CR
// alone or an LF alone; in UTF-16 also U+2028 and U+2029. LF CR is two breaks.
void appendWithLineBreaks(std::string_view text, std::string_view lineBreak, std::string& out);
void appendWithLineBreaks(std::u16string_view text, std::u16string_view lineBreak,
                          std::u16string& out);

// `text` with every line break CR LF.
std::string withCrLf(std::string_view text);

// Whether `text` holds a line break (in UTF-16 also U+2028 or U+2029).
bool holdsLineBreak(std::string_view text);
bool holdsLineBreak(std::u16string_view text);

// `text` without the one line break that ends it, if one does.
std::string_view withoutFinalLineBreak(std::string_view text);

}  // namespace homophon::text
