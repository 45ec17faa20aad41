#include "line_breaks.h"

#include <cstdint>
#include <cstring>

namespace homophon::cli {

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';

// Whether any of eight bytes is a CR or an LF (the classic zero-byte test on the word xor'ed
// with each of them).
bool holdsLineBreak(const char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    const auto hasZeroByte = [](std::uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
    return hasZeroByte(word ^ (ones * kCr)) || hasZeroByte(word ^ (ones * kLf));
}

// The first CR or LF from `p` on, or `end`.
const char* nextLineBreak(const char* p, const char* end) {
    while (end - p >= 8 && !holdsLineBreak(p)) {
        p += 8;
    }
    while (p < end && *p != kCr && *p != kLf) {
        ++p;
    }
    return p;
}

}  // namespace

void LineBreakNormalizer::append(std::string_view text, std::string& out) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // At worst every character is a lone CR or LF that grows into two, plus the one held.
    const std::size_t start = out.size();
    out.resize(start + 2 * text.size() + 2);
    char* w = out.data() + start;
    const auto writeHeldBreak = [&] {
        if (held_) {
            *w++ = kCr;
            *w++ = kLf;
            held_ = false;
        }
    };
    while (p < end) {
        const char c = *p;
        if (c == kLf && afterCr_) {
            afterCr_ = false;  // the second half of a CR LF held already
            ++p;
        } else if (c == kCr || c == kLf) {
            writeHeldBreak();
            held_ = true;
            afterCr_ = c == kCr;
            ++p;
        } else {
            writeHeldBreak();
            afterCr_ = false;
            const char* const lineEnd = nextLineBreak(p, end);
            std::memcpy(w, p, static_cast<std::size_t>(lineEnd - p));
            w += lineEnd - p;
            p = lineEnd;
        }
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
}

}  // namespace homophon::cli
