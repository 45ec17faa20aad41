// The program's texts are Windows-1252 bytes with CR LF line breaks, as the cipher core expects;
// the widgets hold ordinary Unicode text with "\n" between lines.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace toolkit {

// Decodes Windows-1252 bytes (through Qt's codec where it has one); every line break (CR LF, CR
// alone or LF alone) becomes "\n".
QString fromWindows1252(std::string_view bytes);

// Encodes to Windows-1252 with CR LF breaks; a character outside the code page becomes the
// substitute character 0x1A, which cleaning removes like any other foreign byte.
std::string toWindows1252(const QString& text);

// Every line break (CR LF, CR alone or LF alone) becomes CR LF.
std::string withCrLf(std::string_view bytes);

}  // namespace toolkit
