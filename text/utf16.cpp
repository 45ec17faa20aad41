#include "utf16.h"

#include "codepage.h"

namespace homophon::text {

namespace {

constexpr bool isHighSurrogate(char16_t u) {
    return u >= 0xD800 && u < 0xDC00;
}

constexpr bool isLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u < 0xE000;
}

}  // namespace

void writeUtf16(std::string_view windows1252, char16_t* out) {
    for (const char c : windows1252) {
        *out++ = static_cast<char16_t>(unicodeOfWindows1252(static_cast<unsigned char>(c)));
    }
}

std::u16string utf16Of(std::string_view windows1252) {
    std::u16string text(windows1252.size(), u'\0');
    writeUtf16(windows1252, text.data());
    return text;
}

std::string windows1252OfUtf16(std::u16string_view utf16) {
    // One byte per unit at most; written by pointer, as texts run to tens of millions.
    std::string bytes(utf16.size(), '\0');
    char* w = bytes.data();
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        if (u < 0x80) {
            *w++ = static_cast<char>(u);
            continue;
        }
        // Everything past the Basic Multilingual Plane lies outside the code page.
        if (isHighSurrogate(u) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            ++i;
        }
        *w++ = windows1252Of(u);  // a surrogate, too, maps to the substitute
    }
    bytes.resize(static_cast<std::size_t>(w - bytes.data()));
    return bytes;
}

}  // namespace homophon::text
