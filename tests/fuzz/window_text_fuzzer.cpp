// The window's text conversion (toolkit::fromWindows1252, toolkit::toWindows1252) and its line
// breaks. Input layout: all of it as Windows-1252 bytes for the decoding, and the same bytes read
// as UTF-16 code units (little-endian pairs) for the encoding.
// Checks against a plain reference: decoding maps every byte by the code page and every CR LF,
// lone CR and lone LF to "\n"; encoding maps every character (a surrogate pair is one, a lone
// surrogate too) to its byte or the substitute, and every CR LF, lone CR, lone LF, U+2028 and
// U+2029 to CR LF; encoding what decoding gave returns the bytes with CR LF breaks.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "reference_utf8.h"
#include "window/toolkit/encoding.h"

namespace {

using homophon::fuzz::referenceWindows1252Of;

QString referenceDecoded(std::string_view bytes) {
    QString text;
    for (const char c : homophon::fuzz::referenceWithLineBreaks(bytes, "\n")) {
        text += QChar(static_cast<char16_t>(homophon::fuzz::referenceUnicodeOf(c)));
    }
    return text;
}

bool isLineBreak(char16_t u) {
    return u == u'\r' || u == u'\n' || u == 0x2028 || u == 0x2029;
}

std::string referenceEncoded(const QString& text) {
    std::string bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : u'\0';
        if (isLineBreak(u)) {
            bytes += "\r\n";
            i += u == u'\r' && next == u'\n' ? 1 : 0;
        } else if (u >= 0xD800 && u < 0xDC00 && next >= 0xDC00 && next < 0xE000) {
            bytes += homophon::fuzz::kSubstitute;  // past the Basic Multilingual Plane
            ++i;
        } else {
            bytes += referenceWindows1252Of(u);  // a lone surrogate gives the substitute too
        }
    }
    return bytes;
}

QString utf16Units(std::string_view bytes) {
    QString text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const QString decoded = homophon::toolkit::fromWindows1252(bytes);
    FUZZ_REQUIRE(decoded == referenceDecoded(bytes));
    FUZZ_REQUIRE(homophon::toolkit::toWindows1252(decoded) ==
                 homophon::fuzz::referenceWithLineBreaks(bytes, "\r\n"));

    const QString units = utf16Units(bytes);
    FUZZ_REQUIRE(homophon::toolkit::toWindows1252(units) == referenceEncoded(units));
    return 0;
}
