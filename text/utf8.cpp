#include "utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "codepage.h"

namespace homophon::text {

namespace {

struct Utf8Form {
    std::array<char, 3> bytes{};
    std::uint8_t length = 0;
};

constexpr Utf8Form utf8FormOf(char32_t c) {
    if (c < 0x80) {
        return {{static_cast<char>(c)}, 1};
    }
    if (c < 0x800) {
        return {{static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))}, 2};
    }
    return {{static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F))},
            3};
}

constexpr std::array<Utf8Form, 256> makeUtf8Table() {
    std::array<Utf8Form, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        table[b] = utf8FormOf(unicodeOfWindows1252(static_cast<unsigned char>(b)));
    }
    return table;
}

constexpr auto kUtf8OfByte = makeUtf8Table();

enum class Verdict { Complete, Malformed };

struct Sequence {
    Verdict verdict;
    std::size_t length = 0;
    char32_t character = 0;
};

// Reads one sequence at `p`, with the ranges of well-formed UTF-8: the second byte's range
// depends on the lead (it excludes overlong forms, surrogates and values past U+10FFFF).
constexpr Sequence sequenceAt(const unsigned char* p, std::size_t available) {
    const unsigned lead = p[0];
    if (lead < 0x80) {
        return {Verdict::Complete, 1, lead};
    }
    std::size_t length = 0;
    char32_t character = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        character = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        character = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return {Verdict::Malformed};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i == available) {
            return {Verdict::Malformed};  // cut short by the end of the text
        }
        const unsigned next = p[i];
        if (next < low || next > high) {
            return {Verdict::Malformed};
        }
        low = 0x80;
        high = 0xBF;
        character = character << 6 | (next & 0x3F);
    }
    return {Verdict::Complete, length, character};
}

constexpr std::uint64_t kHighBits = 0x8080808080808080;

std::uint64_t load8(const unsigned char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// How many ASCII bytes open a word whose high bits are `high` (not all clear).
int asciiBytesBefore(std::uint64_t high) {
    if constexpr (std::endian::native == std::endian::little) {
        return std::countr_zero(high) / 8;
    } else {
        return std::countl_zero(high) / 8;
    }
}

// Copies the ASCII run at `p` a word at a time, up to the first other byte or near the end.
void copyAscii(const unsigned char*& p, const unsigned char* end, char*& w) {
    while (end - p >= 8) {
        const std::uint64_t high = load8(p) & kHighBits;
        std::memcpy(w, p, 8);  // harmless past the run: the bytes after it are written again
        const int ascii = high == 0 ? 8 : asciiBytesBefore(high);
        p += ascii;
        w += ascii;
        if (ascii < 8) {
            return;
        }
    }
}

}  // namespace

bool isAscii(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    std::uint64_t seen = 0;
    for (; end - p >= 8; p += 8) {
        seen |= load8(p);
    }
    for (; p < end; ++p) {
        seen |= *p;
    }
    return (seen & kHighBits) == 0;
}

void appendWindows1252OfUtf8(std::string_view utf8, bool atTextStart, std::string& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = p + utf8.size();
    if (atTextStart && p < end) {
        if (const Sequence first = sequenceAt(p, utf8.size());
            first.verdict == Verdict::Complete && first.character == 0xFEFF) {
            p += first.length;
        }
    }
    // Each character takes at least one byte and gives exactly one.
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(end - p));
    char* w = out.data() + start;
    while (p < end) {
        copyAscii(p, end, w);  // German text is mostly ASCII
        if (p == end) {
            break;
        }
        const unsigned lead = *p;
        if (lead < 0x80) {
            *w++ = static_cast<char>(*p++);
            continue;
        }
        // Umlauts, sharp s and most else of the code page take two bytes: the short way.
        if (lead >= 0xC2 && lead < 0xE0 && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
            *w++ = windows1252Of(char32_t{(lead & 0x1F) << 6 | (p[1] & 0x3FU)});
            p += 2;
            continue;
        }
        const Sequence s = sequenceAt(p, static_cast<std::size_t>(end - p));
        if (s.verdict == Verdict::Complete) {
            *w++ = windows1252Of(s.character);
            p += s.length;
        } else {
            *w++ = kSubstitute;
            ++p;
        }
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
}

std::size_t wellFormedLength(std::string_view bytes) {
    if (bytes.empty()) {
        return 0;
    }
    const Sequence s =
        sequenceAt(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return s.verdict == Verdict::Complete ? s.length : 0;
}

std::string windows1252OfUtf8(std::string_view utf8) {
    std::string out;
    appendWindows1252OfUtf8(utf8, true, out);
    return out;
}

std::size_t safeUtf8Cut(std::string_view bytes) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const std::size_t n = bytes.size();
    if (n == 0 || byteAt(n - 1) < 0x80) {
        return n;
    }
    // A lead byte or an ASCII byte starts a character whatever came before it; and no
    // sequence has more than three continuation bytes, so a fourth in a row is a stray one.
    for (std::size_t i = n; i-- > 0 && i + 4 >= n;) {
        if ((byteAt(i) & 0xC0) != 0x80) {
            return i;
        }
    }
    return n >= 4 ? n - 1 : 0;
}

void appendUtf8(std::string_view windows1252, std::string& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(windows1252.data());
    const auto* const end = p + windows1252.size();
    const std::size_t start = out.size();
    out.resize(start + 3 * windows1252.size());
    char* w = out.data() + start;
    while (p < end) {
        copyAscii(p, end, w);
        if (p == end) {
            break;
        }
        const Utf8Form& form = kUtf8OfByte[*p++];
        std::memcpy(w, form.bytes.data(), form.bytes.size());
        w += form.length;
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
}

std::string utf8Of(std::string_view windows1252) {
    std::string out;
    appendUtf8(windows1252, out);
    return out;
}

}  // namespace homophon::text
