#include "bridge.h"

#include <emscripten/emscripten.h>

#include <array>
#include <utility>

namespace homophon::web {

namespace {

std::array<std::string, kArgumentCount>& arguments() {
    static std::array<std::string, kArgumentCount> buffers;
    return buffers;
}

std::string& result() {
    static std::string buffer;
    return buffer;
}

}  // namespace

std::string_view argument(int index) {
    return arguments().at(static_cast<std::size_t>(index));
}

void setResult(std::string text) {
    result() = std::move(text);
}

}  // namespace homophon::web

extern "C" {

// A buffer of `size` bytes for argument `index`, valid until the next call for that index.
EMSCRIPTEN_KEEPALIVE char* hp_argument(int index, int size) {
    std::string& buffer = homophon::web::arguments().at(static_cast<std::size_t>(index));
    buffer.assign(static_cast<std::size_t>(size), '\0');
    return buffer.data();
}

EMSCRIPTEN_KEEPALIVE const char* hp_result_data() {
    return homophon::web::result().data();
}

EMSCRIPTEN_KEEPALIVE int hp_result_size() {
    return static_cast<int>(homophon::web::result().size());
}

}  // extern "C"
