#include "platform.h"

#include <array>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace homophon::cli {

namespace {

#ifdef _WIN32
// A Windows process gets its standard handles from its parent; one that was not given has
// none (a null or invalid handle), which is how a closed stream shows there.
bool isOpen(StandardStream stream) {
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
    std::setvbuf(stream, nullptr, _IONBF, 0);
}

bool isTerminal(std::FILE* stream) {
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

std::string lastSystemError() {
    return std::strerror(errno);
}

std::optional<StandardStream> firstClosedStandardStream() {
    for (const StandardStream stream :
         {StandardStream::Input, StandardStream::Output, StandardStream::Error}) {
        if (!isOpen(stream)) {
            return stream;
        }
    }
    return std::nullopt;
}

}  // namespace homophon::cli
