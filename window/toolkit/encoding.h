// The program's texts are Windows-1252 bytes with CR LF line breaks, as the cipher core expects;
// the widgets hold ordinary Unicode text with "\n" between lines. Both ways go by the code page's
// one table (text/), as the command-line tool does.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace homophon::toolkit {

// Decodes Windows-1252 bytes; every line break (CR LF, CR alone or LF alone) becomes "\n".
QString fromWindows1252(std::string_view bytes);

// Encodes to Windows-1252 with CR LF breaks (U+2028 and U+2029 break lines too); each character
// outside the code page becomes the substitute character 0x1A, which cleaning removes like any
// other foreign byte.
std::string toWindows1252(const QString& text);

}  // namespace homophon::toolkit
