// The key-set file: its first line is the key-set text.
#pragma once

#include <QIODevice>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "encoding.h"

namespace homophon::cli {

// Everything of a key-set text that decryption and the key-set check look at.
inline constexpr std::size_t kKeySetTextLength = 300;

// The key-set file as the window's key-set area takes it, for the key-set check: all of it (up
// to kKeyFileCheckBytes), decoded, every line break CR LF; and the key-set text, its first line
// (up to its first CR or LF) cut after the characters that a key-set text can hold. Throws
// CliError naming the file and the system's reason when it cannot be opened or read.
struct KeyFileText {
    std::string line;
    std::string whole;
};
inline constexpr std::size_t kKeyFileCheckBytes = std::size_t{64} << 20;
KeyFileText readKeyFile(const QString& path, Encoding encoding);

// The window's warning for a key file that is no whole key set (keySetFaults on all of it), on
// standard error; nothing for a whole one.
void warnOfKeySetFaults(const QString& path, const KeyFileText& key);

// The first line of `bytes` (a file's beginning) as readKeySetLine gives it.
std::string keySetLineOf(std::string_view bytes, Encoding encoding);

// The key-set text from an open device, which is read only as far as the line needs; nothing
// when a read fails before that.
std::optional<std::string> readKeySetLine(QIODevice& source, Encoding encoding);

}  // namespace homophon::cli
