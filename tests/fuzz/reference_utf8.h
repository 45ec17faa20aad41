// A plain reference for the tool's UTF-8 input decoding, which the fuzz targets of everything
// that reads the tool's input check against: sequence by sequence, straight from the UTF-8
// rules, rather than through the tool's tables.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace homophon::fuzz {

// The characters of Windows-1252 bytes 0x80 to 0x9F; the five unassigned bytes stand for the
// C1 controls of the same number. Every other byte is the character of its own number.
inline constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

inline constexpr char kSubstitute = '\x1a';

inline char referenceWindows1252Of(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
        if (kWindows1252High[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return kSubstitute;
}

// The character of a byte, by the same table.
inline char32_t referenceUnicodeOf(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : char32_t{b};
}

struct Character {
    char32_t value;
    std::size_t length;
};

// The well-formed sequence that starts at `at`, if one does: the lead byte's bit pattern gives
// the length, every further byte is 10xxxxxx, and the value needs that length (no overlong
// form), is no surrogate and lies at most at U+10FFFF.
inline std::optional<Character> wellFormedAt(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        return Character{lead, 1};
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (at + length > bytes.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        value = value << 6 | (byte(i) & 0x3F);
    }
    constexpr std::array<char32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kLeast[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
        return std::nullopt;
    }
    return Character{value, length};
}

inline std::string referenceFromUtf8(std::string_view bytes) {
    std::size_t at = 0;
    if (const auto first = bytes.empty() ? std::nullopt : wellFormedAt(bytes, 0);
        first && first->value == 0xFEFF) {
        at = first->length;  // a byte order mark that opens the text
    }
    std::string text;
    while (at < bytes.size()) {
        if (const auto c = wellFormedAt(bytes, at)) {
            text.push_back(referenceWindows1252Of(c->value));
            at += c->length;
        } else {
            text.push_back(kSubstitute);
            ++at;
        }
    }
    return text;
}

}  // namespace homophon::fuzz
