// The program's texts are Windows-1252 bytes with CR LF line breaks, as the cipher core expects;
// the widgets hold ordinary Unicode text with "\n" between lines.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace toolkit {

// Decodes Windows-1252 bytes; every line break (CR LF, CR alone or LF alone) becomes "\n".
QString fromWindows1252(std::string_view bytes);

// Encodes to Windows-1252 (characters outside the code page become "?") with CR LF breaks.
std::string toWindows1252(const QString& text);

// Every line break (CR LF, CR alone or LF alone) becomes CR LF.
std::string withCrLf(std::string_view bytes);

}  // namespace toolkit
