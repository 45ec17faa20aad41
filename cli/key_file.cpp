#include "key_file.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cstdio>

#include "cipher/keyset_check.h"
#include "command.h"
#include "errors.h"
#include "platform.h"
#include "text/line_breaks.h"
#include "text/utf8.h"

namespace homophon::cli {

namespace {

[[noreturn]] void failOn(const QString& path, const char* what, const std::string& reason) {
    throw CliError(std::string(what) + " key file " + quoted(path).toStdString() + ": " + reason);
}

}  // namespace

// Enough bytes for the characters of a key-set text in any encoding: a byte order mark, and
// up to four bytes for each character and for one more whose sequence the limit may cut.
constexpr std::size_t kKeySetLineBytes = 3 + 4 * (kKeySetTextLength + 1);

std::optional<std::string> readKeySetLine(QIODevice& source, Encoding encoding) {
    // A line break is one byte in both encodings, never part of a longer UTF-8 sequence.
    std::string bytes;
    std::array<char, 4096> buffer{};
    while (bytes.find_first_of("\r\n") == std::string::npos && bytes.size() < kKeySetLineBytes) {
        const qint64 got = source.read(buffer.data(), buffer.size());
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return keySetLineOf(bytes, encoding);
}

std::string keySetLineOf(std::string_view bytes, Encoding encoding) {
    bytes = bytes.substr(0, std::min(bytes.find_first_of("\r\n"), bytes.size()));
    bytes = bytes.substr(0, kKeySetLineBytes);
    std::string line =
        encoding == Encoding::Utf8 ? text::windows1252OfUtf8(bytes) : std::string(bytes);
    if (line.size() > kKeySetTextLength) {
        line.resize(kKeySetTextLength);
    }
    return line;
}

namespace {

// The key file `path`, opened for reading, or CliError.
void openKeyFile(const QString& path, QFile& file) {
    // Opened by the name's bytes (see argumentsOf), which QFile would take as UTF-8.
    std::FILE* stream = openForReading(path);
    if (stream == nullptr) {
        failOn(path, "cannot open", lastSystemError());
    }
    if (!file.open(stream, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        std::fclose(stream);
        failOn(path, "cannot open", file.errorString().toStdString());
    }
}

}  // namespace

KeyFileText readKeyFile(const QString& path, Encoding encoding) {
    QFile file;
    openKeyFile(path, file);
    // Read once, so that a pipe (--key <(...)) gives both the line and the whole.
    std::string bytes;
    std::array<char, 65536> buffer{};
    while (bytes.size() < kKeyFileCheckBytes) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0) {
            failOn(path, "cannot read", file.errorString().toStdString());
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    KeyFileText key{.line = keySetLineOf(bytes, encoding), .whole = {}};
    key.whole = text::withCrLf(encoding == Encoding::Utf8 ? text::windows1252OfUtf8(bytes) : bytes);
    return key;
}

void warnOfKeySetFaults(const QString& path, const KeyFileText& key) {
    if (const auto faults = keySetFaults(key.whole); !faults.empty()) {
        printMessage("warning: " +
                     QString::fromStdString(keySetWarning(escaped(path).toStdString(), faults)));
    }
}

}  // namespace homophon::cli
