/*
 * Gives the tool one set of functions for streams, arguments, file names and system errors on
 * Windows and POSIX systems. On POSIX, names make a round trip: decodedArgument packs bytes that
 * are not UTF-8 into lone surrogates, and bytesOf unpacks them whenever a file is opened or
 * compared. A name handed to the system by another route would lose those bytes. On Windows names
 * stay in UTF-16 and are not escaped.
 */
#include "platform.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "text/utf8.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QFileInfo>

namespace homophon::cli {

namespace {

#ifdef _WIN32
// A Windows process gets its standard handles from its parent; one that was not given has
// none (a null or invalid handle), which is how a closed stream shows there.
bool isOpen(StandardStream stream) {
    // Indexed by the value of StandardStream, so the order must stay input, output, error.
    static constexpr std::array<DWORD, 3> kHandles = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE,
                                                      STD_ERROR_HANDLE};
    const HANDLE handle = GetStdHandle(kHandles[static_cast<std::size_t>(stream)]);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}
#else
// Asking for the descriptor's flags fails with EBADF exactly when nothing is open on it.
bool isOpen(StandardStream stream) {
    return fcntl(static_cast<int>(stream), F_GETFD) != -1 || errno != EBADF;
}
#endif

}  // namespace

void useAsBinaryStream(std::FILE* stream) {
#ifdef _WIN32
    _setmode(_fileno(stream), _O_BINARY);
#endif
    // C allows setvbuf only before any other operation on the stream, so this function must be
    // called ahead of the first read or write.
    std::setvbuf(stream, nullptr, _IONBF, 0);
}

bool isTerminal(std::FILE* stream) {
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

namespace {

constexpr char16_t kEscapedByte = 0xDC00;  // plus the byte, from 0x80 to 0xFF

// The bytes of a name from argumentsOf: escaped bytes as they were, the rest UTF-8.
std::string bytesOf(const QString& name) {
    std::string bytes;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        // A low surrogate that follows a high one is half of a real character, not an escaped
        // byte. U+1F4DC is stored as D83D DCDC, and its second half alone would be taken for byte
        // 0xDC.
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < name.size() &&
                          QChar::isLowSurrogate(name[i + 1].unicode());
        if (!pair && u >= kEscapedByte + 0x80 && u <= kEscapedByte + 0xFF) {
            bytes.push_back(static_cast<char>(u - kEscapedByte));
            continue;
        }
        bytes += name.mid(i, pair ? 2 : 1).toUtf8().toStdString();
        // Steps over the low half, which has been written together with the high one.
        i += pair ? 1 : 0;
    }
    return bytes;
}

[[maybe_unused]] QString decodedArgument(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
        // A length of 0 marks a byte that starts no well-formed sequence. In "caf" followed by
        // byte 0xE9, that last byte becomes U+DCE9, and bytesOf later makes it 0xE9 again.
        const std::size_t length = text::wellFormedLength(bytes);
        if (length > 0) {
            text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
        } else {
            text +=
                QChar(static_cast<char16_t>(kEscapedByte + static_cast<unsigned char>(bytes[0])));
        }
        // At least one byte goes in each round; with a length of 0 the loop would otherwise never
        // end.
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return text;
}

}  // namespace

QStringList argumentsOf(int argc, char** argv) {
#ifdef _WIN32
    // Windows hands over its arguments in UTF-16, which Qt keeps as they are.
    static_cast<void>(argc);
    static_cast<void>(argv);
    // Qt has this list only once the application object exists, which main creates before it calls
    // argumentsOf.
    return QCoreApplication::arguments();
#else
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << decodedArgument(argv[i]);
    }
    return arguments;
#endif
}

std::FILE* openForReading(const QString& name) {
#ifdef _WIN32
    // wchar_t has 16 bits on Windows, so the UTF-16 units of the name can be passed without
    // conversion.
    return _wfopen(reinterpret_cast<const wchar_t*>(name.utf16()), L"rb");
#else
    return std::fopen(bytesOf(name).c_str(), "rb");
#endif
}

#ifdef _WIN32
bool isSameFile(const QString& first, const QString& second) {
    const QString path = QFileInfo(first).canonicalFilePath();
    // The canonical path of a missing file is empty, so without the first test two missing names
    // would count as the same file.
    return !path.isEmpty() && path == QFileInfo(second).canonicalFilePath();
}

bool isFileOfStream(const QString& /*name*/, std::FILE* /*stream*/) {
    return false;
}

void writeFromSignalHandler(const char* text, std::size_t size) {
    _write(2, text, static_cast<unsigned>(size));
}
#else
namespace {

bool sameIdentity(const struct stat& a, const struct stat& b) {
    // Inode numbers are unique only within one device, so both fields have to match.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool isSameFile(const QString& first, const QString& second) {
    struct stat a {};
    struct stat b {};
    // Both calls must succeed before the comparison: the structures start out zeroed, and two
    // missing names would otherwise look identical.
    return ::stat(bytesOf(first).c_str(), &a) == 0 && ::stat(bytesOf(second).c_str(), &b) == 0 &&
           sameIdentity(a, b);
}

bool isFileOfStream(const QString& name, std::FILE* stream) {
    struct stat a {};
    struct stat b {};
    // The stream is asked through its descriptor, so this also finds a file that the shell
    // redirected to it, whose name the tool never sees.
    return ::stat(bytesOf(name).c_str(), &a) == 0 && ::fstat(fileno(stream), &b) == 0 &&
           sameIdentity(a, b);
}

void writeFromSignalHandler(const char* text, std::size_t size) {
    [[maybe_unused]] const ssize_t written = ::write(2, text, size);
}
#endif

std::string lastSystemError() {
    // Later library calls may change errno, so this must be called directly after the one that
    // failed.
    return std::strerror(errno);
}

std::optional<StandardStream> firstClosedStandardStream() {
    // The order decides which stream is reported when several are closed: with input and output
    // both closed, the result is Input.
    for (const StandardStream stream :
         {StandardStream::Input, StandardStream::Output, StandardStream::Error}) {
        if (!isOpen(stream)) {
            return stream;
        }
    }
    return std::nullopt;
}

}  // namespace homophon::cli
