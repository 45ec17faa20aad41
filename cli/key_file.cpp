#include "key_file.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cstdio>

#include "errors.h"
#include "platform.h"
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
    bytes.resize(std::min(bytes.find_first_of("\r\n"), bytes.size()));
    std::string line = encoding == Encoding::Utf8 ? text::windows1252OfUtf8(bytes) : bytes;
    if (line.size() > kKeySetTextLength) {
        line.resize(kKeySetTextLength);
    }
    return line;
}

std::string readKeySetLine(const QString& path, Encoding encoding) {
    // Opened by the name's bytes (see argumentsOf), which QFile would take as UTF-8.
    std::FILE* stream = openForReading(path);
    if (stream == nullptr) {
        failOn(path, "cannot open", lastSystemError());
    }
    QFile file;
    if (!file.open(stream, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        std::fclose(stream);
        failOn(path, "cannot open", file.errorString().toStdString());
    }
    auto line = readKeySetLine(file, encoding);
    if (!line) {
        failOn(path, "cannot read", file.errorString().toStdString());
    }
    return *std::move(line);
}

}  // namespace homophon::cli
