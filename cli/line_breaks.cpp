#include "line_breaks.h"

#include <algorithm>
#include <cstring>

namespace homophon::cli {

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';

// The next CR and the next LF, each found with the C library's vectorised memchr and kept until
// the walk passes it, so that every byte is searched once for each.
class LineBreakFinder {
  public:
    LineBreakFinder(const char* begin, const char* end)
        : end_(end), cr_(find(begin, kCr)), lf_(find(begin, kLf)) {}

    // The first CR or LF from `p` on, or the end.
    const char* next(const char* p) {
        if (cr_ < p) {
            cr_ = find(p, kCr);
        }
        if (lf_ < p) {
            lf_ = find(p, kLf);
        }
        return std::min(cr_, lf_);
    }

  private:
    const char* find(const char* from, char c) const {
        const void* at = std::memchr(from, c, static_cast<std::size_t>(end_ - from));
        return at != nullptr ? static_cast<const char*>(at) : end_;
    }

    const char* end_;
    const char* cr_;
    const char* lf_;
};

}  // namespace

bool LineBreakNormalizer::takeUnchanged(std::string_view text) {
    const auto holds = [&](char c) { return std::memchr(text.data(), c, text.size()) != nullptr; };
    if (held_ || holds(kCr) || holds(kLf)) {
        return false;
    }
    afterCr_ = afterCr_ && text.empty();
    return true;
}

void LineBreakNormalizer::release(std::string& out) {
    if (held_) {
        out.append("\r\n");
    }
    held_ = afterCr_ = false;
}

void LineBreakNormalizer::append(std::string_view text, std::string& out) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // At worst every character is a lone CR or LF that grows into two, plus the one held.
    const std::size_t start = out.size();
    out.resize(start + 2 * text.size() + 2);
    char* w = out.data() + start;
    LineBreakFinder finder(p, end);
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
            const char* const lineEnd = finder.next(p);
            std::memcpy(w, p, static_cast<std::size_t>(lineEnd - p));
            w += lineEnd - p;
            p = lineEnd;
        }
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
}

}  // namespace homophon::cli
