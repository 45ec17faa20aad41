#include "encoding.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "text/line_breaks.h"
#include "text/utf8.h"

namespace homophon::cli {

namespace {

struct EncodingName {
    std::string_view name;
    Encoding encoding;
};

constexpr std::array<EncodingName, 5> kEncodingNames = {{
    {"utf-8", Encoding::Utf8},
    {"utf8", Encoding::Utf8},
    {"windows-1252", Encoding::Windows1252},
    {"cp1252", Encoding::Windows1252},
    {"windows1252", Encoding::Windows1252},
}};

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<Encoding> encodingNamed(std::string_view name) {
    for (const EncodingName& entry : kEncodingNames) {
        if (equalIgnoringCase(entry.name, name)) {
            return entry.encoding;
        }
    }
    return std::nullopt;
}

void decodeChunk(std::string& bytes, bool first, bool last, Encoding encoding, std::string& text) {
    thread_local std::string converted;  // reused between chunks
    std::string* windows1252 = &bytes;
    if (encoding == Encoding::Utf8 && !text::isAscii(bytes)) {
        converted.clear();
        text::appendWindows1252OfUtf8(bytes, first, converted);
        windows1252 = &converted;
    }
    if (!text::holdsLineBreak(*windows1252) && text.empty()) {
        text.swap(*windows1252);
        return;
    }
    // ChunkReader leaves a chunk's closing line break to the next chunk, so no CR LF is split
    // and only the last chunk can end in the text's final break.
    const std::string_view chunk = *windows1252;
    text::appendWithLineBreaks(last ? text::withoutFinalLineBreak(chunk) : chunk, "\r\n", text);
}

void encodeAsUtf8(std::string& text) {
    // Every result but a grouped text is ASCII, which is the same in both encodings.
    if (!text::isAscii(text)) {
        text = text::utf8Of(text);
    }
}

}  // namespace homophon::cli
