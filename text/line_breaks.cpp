#include "line_breaks.h"

#include <algorithm>
#include <cstring>

namespace homophon::text {

namespace {

constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kParagraphSeparator = 0x2029;

// The next line break of a byte text: the next CR and the next LF, each found with the C
// library's vectorised memchr and kept until the walk passes it, so that every byte is
// searched once for each.
class ByteBreakFinder {
  public:
    ByteBreakFinder(const char* begin, const char* end)
        : end_(end), cr_(find(begin, '\r')), lf_(find(begin, '\n')) {}

    // The first CR or LF from `p` on, or the end.
    const char* next(const char* p) {
        if (cr_ < p) {
            cr_ = find(p, '\r');
        }
        if (lf_ < p) {
            lf_ = find(p, '\n');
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

// The same for UTF-16, where the Unicode separators break lines too.
class Utf16BreakFinder {
  public:
    Utf16BreakFinder(const char16_t* /*begin*/, const char16_t* end) : end_(end) {}

    const char16_t* next(const char16_t* p) const {
        return std::find_if(p, end_, [](char16_t u) {
            return u == kCr || u == kLf || u == kLineSeparator || u == kParagraphSeparator;
        });
    }

  private:
    const char16_t* end_;
};

template <class Char, class Finder>
void appendWithBreaks(std::basic_string_view<Char> text, std::basic_string_view<Char> lineBreak,
                      std::basic_string<Char>& out) {
    if (text.empty()) {
        return;  // memchr may not be given the null pointer of an empty view
    }
    const Char* p = text.data();
    const Char* const end = p + text.size();
    // At worst every character is a break of one unit that grows into `lineBreak`.
    const std::size_t start = out.size();
    out.resize(start + text.size() * std::max<std::size_t>(lineBreak.size(), 1));
    Char* w = out.data() + start;
    Finder finder(p, end);
    while (p < end) {
        const Char* const lineEnd = finder.next(p);
        w = std::copy(p, lineEnd, w);
        p = lineEnd;
        if (p == end) {
            break;
        }
        const bool crLf = *p == kCr && p + 1 < end && p[1] == kLf;
        p += crLf ? 2 : 1;
        w = std::copy(lineBreak.begin(), lineBreak.end(), w);
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
}

}  // namespace

void appendWithLineBreaks(std::string_view text, std::string_view lineBreak, std::string& out) {
    appendWithBreaks<char, ByteBreakFinder>(text, lineBreak, out);
}

void appendWithLineBreaks(std::u16string_view text, std::u16string_view lineBreak,
                          std::u16string& out) {
    appendWithBreaks<char16_t, Utf16BreakFinder>(text, lineBreak, out);
}

std::string withCrLf(std::string_view text) {
    std::string out;
    appendWithLineBreaks(text, "\r\n", out);
    return out;
}

bool holdsLineBreak(std::string_view text) {
    // find() rather than memchr: an empty view may have no data, which memchr must not get.
    const auto holds = [&](char c) { return text.find(c) != std::string_view::npos; };
    return holds('\r') || holds('\n');
}

bool holdsLineBreak(std::u16string_view text) {
    return Utf16BreakFinder(text.data(), text.data() + text.size()).next(text.data()) !=
           text.data() + text.size();
}

std::string_view withoutFinalLineBreak(std::string_view text) {
    if (text.ends_with("\r\n")) {
        text.remove_suffix(2);
    } else if (text.ends_with('\r') || text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace homophon::text
