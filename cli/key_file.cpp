#include "key_file.h"

#include <QFile>
#include <array>

#include "errors.h"

namespace homophon::cli {

namespace {

[[noreturn]] void failOn(const QFile& file, const char* what) {
    throw CliError(std::string(what) + " key file \"" + file.fileName().toStdString() +
                   "\": " + file.errorString().toStdString());
}

}  // namespace

std::string readKeySetLine(const QString& path, Encoding encoding) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failOn(file, "cannot open");
    }
    Utf8ToWindows1252 utf8;
    std::string line;
    std::array<char, 4096> buffer{};
    while (line.find_first_of("\r\n") == std::string::npos && line.size() <= kKeySetTextLength) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0) {
            failOn(file, "cannot read");
        }
        const std::string_view bytes(buffer.data(), static_cast<std::size_t>(got));
        if (encoding == Encoding::Windows1252) {
            line.append(bytes);
        } else {
            utf8.append(bytes, line);
        }
        if (got == 0) {
            utf8.finish(line);
            break;
        }
    }
    line.resize(std::min(line.find_first_of("\r\n"), line.size()));
    if (line.size() > kKeySetTextLength) {
        line.resize(kKeySetTextLength);
    }
    return line;
}

}  // namespace homophon::cli
