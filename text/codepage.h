// Windows-1252, the code page of every text the cipher reads and writes, and its characters.
#pragma once

#include <array>
#include <cstddef>

namespace homophon::text {

// What a character that the code page lacks becomes: the ASCII substitute control, which
// cleaning removes like any other removable character. Every such character becomes one
// substitute, the "default ignorable" ones (U+200B, U+FEFF, joiners, variation selectors, ...)
// too, so that the window and the tool count them alike.
inline constexpr char kSubstitute = '\x1a';

// Bytes 0x80..0x9F are the code page's own; the rest of it is Latin-1. The five unassigned
// bytes stand for the C1 controls of the same number, as ICU maps them.
inline constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// The character that a byte of the code page stands for.
constexpr char32_t unicodeOfWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? char32_t{kWindows1252High[byte - 0x80]} : char32_t{byte};
}

namespace detail {

// Every character of the code page lies below U+2123 (the trade mark sign is the highest), so
// a table of that size maps them all back in one look-up.
inline constexpr std::size_t kWindows1252ReverseSize = 0x2123;

constexpr std::array<unsigned char, kWindows1252ReverseSize> makeWindows1252Reverse() {
    std::array<unsigned char, kWindows1252ReverseSize> table{};
    table.fill(static_cast<unsigned char>(kSubstitute));
    for (unsigned b = 0; b < 256; ++b) {
        table[unicodeOfWindows1252(static_cast<unsigned char>(b))] = static_cast<unsigned char>(b);
    }
    return table;
}

inline constexpr auto kWindows1252Reverse = makeWindows1252Reverse();

}  // namespace detail

// The byte of a character in the code page, or kSubstitute where the code page lacks it.
constexpr char windows1252Of(char32_t character) {
    return static_cast<char>(character < detail::kWindows1252ReverseSize
                                 ? detail::kWindows1252Reverse[character]
                                 : static_cast<unsigned char>(kSubstitute));
}

}  // namespace homophon::text
