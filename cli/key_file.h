// The key-set file: its first line is the key-set text.
#pragma once

#include <QIODevice>
#include <QString>
#include <optional>
#include <string>

#include "encoding.h"

namespace homophon::cli {

// Everything of a key-set text that decryption and the key-set check look at.
inline constexpr std::size_t kKeySetTextLength = 300;

// The first line of the file (up to its first CR or LF), as Windows-1252 text, cut after the
// characters that a key-set text can hold. Throws CliError naming the file and the system's
// reason when it cannot be opened or read.
std::string readKeySetLine(const QString& path, Encoding encoding);

// The same from an open device, which is read only as far as the line needs; nothing when a
// read fails before that.
std::optional<std::string> readKeySetLine(QIODevice& source, Encoding encoding);

}  // namespace homophon::cli
