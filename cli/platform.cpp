#include "platform.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace homophon::cli {

void useAsBinaryStream(std::FILE* stream) {
#ifdef _WIN32
    _setmode(_fileno(stream), _O_BINARY);
#endif
    std::setvbuf(stream, nullptr, _IONBF, 0);
}

std::string lastSystemError() {
    return std::strerror(errno);
}

}  // namespace homophon::cli
