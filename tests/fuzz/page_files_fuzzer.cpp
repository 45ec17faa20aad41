// The page's file readers (web/page_files: what hp_read_text_file and hp_read_key_file give the
// page) and the way the key cells and the key-set check reach it. Input layout: all of it, the
// bytes of a file.
// Checks against plain references: an input file is UTF-8 where every sequence of it is
// well-formed, else Windows-1252; a key file is its bytes; both with every line break CR LF, and
// what the page shows is well-formed UTF-8 that the core reads back as exactly that text (a NUL
// or any other byte included). The key cells cross as a JSON array of 100 strings, each the
// cell's characters. The page warns exactly when the text is no whole key set: 300 characters
// (one closing CR LF aside), two digits at the place of each entry, every code once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/decryption.h"
#include "fuzz_support.h"
#include "reference_utf8.h"
#include "web/bridge.h"
#include "web/page_files.h"

namespace {

using homophon::fuzz::wellFormedAt;

bool referenceIsUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const auto c = wellFormedAt(bytes, at);
        if (!c) {
            return false;
        }
        at += c->length;
    }
    return true;
}

void appendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | c >> 6));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | c >> 12));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// A JSON array of strings, read by the JSON rules (no raw control characters in a string; the
// escapes of one character and \uXXXX within the BMP, which is all Windows-1252 needs); nothing
// where it is not one.
std::optional<std::vector<std::string>> referenceStrings(std::string_view json) {
    std::vector<std::string> strings;
    std::size_t at = 0;
    const auto next = [&] { return at < json.size() ? json[at] : '\0'; };
    if (next() != '[') {
        return std::nullopt;
    }
    ++at;
    while (next() != ']') {
        if (!strings.empty()) {
            if (next() != ',') {
                return std::nullopt;
            }
            ++at;
        }
        if (next() != '"') {
            return std::nullopt;
        }
        ++at;
        std::string text;
        for (;;) {
            if (at >= json.size() || static_cast<unsigned char>(json[at]) < 0x20) {
                return std::nullopt;
            }
            const char c = json[at++];
            if (c == '"') {
                break;
            }
            if (c != '\\') {
                text.push_back(c);
                continue;
            }
            const char escape = next();
            ++at;
            static constexpr std::string_view kEscapes = "\"\"\\\\//b\bf\fn\nr\rt\t";
            const std::size_t found = kEscapes.find(escape);
            if (escape != 'u' && found != std::string_view::npos && found % 2 == 0) {
                text.push_back(kEscapes[found + 1]);
                continue;
            }
            if (escape != 'u' || at + 4 > json.size()) {
                return std::nullopt;
            }
            char32_t unit = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = hexDigit(json[at++]);
                if (digit < 0) {
                    return std::nullopt;
                }
                unit = unit << 4 | static_cast<char32_t>(digit);
            }
            appendUtf8(unit, text);
        }
        strings.push_back(std::move(text));
    }
    if (next() != ']' || at + 1 != json.size()) {
        return std::nullopt;
    }
    return strings;
}

// A whole key set, told plainly.
bool referenceIsWholeKeySet(std::string_view text) {
    if (text.size() == 302 && text.substr(300) == "\r\n") {
        text = text.substr(0, 300);
    }
    if (text.size() != 300) {
        return false;
    }
    std::array<bool, 100> seen{};
    for (std::size_t slot = 0; slot < 100; ++slot) {
        const char high = text[3 * slot];
        const char low = text[3 * slot + 1];
        if (high < '0' || high > '9' || low < '0' || low > '9') {
            return false;
        }
        const std::size_t code =
            static_cast<std::size_t>(high - '0') * 10 + static_cast<std::size_t>(low - '0');
        if (seen[code]) {
            return false;
        }
        seen[code] = true;
    }
    return true;
}

void checkInputFile(std::string_view bytes) {
    const std::string shown = homophon::web::inputFileText(bytes);
    FUZZ_REQUIRE(referenceIsUtf8(shown));
    const std::string text =
        referenceIsUtf8(bytes) ? homophon::fuzz::referenceFromUtf8(bytes) : std::string(bytes);
    FUZZ_REQUIRE(homophon::web::coreText(shown) ==
                 homophon::fuzz::referenceWithLineBreaks(text, "\r\n"));
}

void checkKeyFile(std::string_view bytes) {
    const std::string shown = homophon::web::keyFileText(bytes);
    FUZZ_REQUIRE(referenceIsUtf8(shown));
    const std::string keySetText = homophon::web::coreText(shown);
    FUZZ_REQUIRE(keySetText == homophon::fuzz::referenceWithLineBreaks(bytes, "\r\n"));

    const homophon::KeyCellArray cells = homophon::keyCellsFromText(keySetText);
    const auto strings = referenceStrings(homophon::web::keyCellsJson(cells));
    FUZZ_REQUIRE(strings.has_value());
    FUZZ_REQUIRE(strings->size() == homophon::kSlotCount);
    for (std::size_t slot = 0; slot < homophon::kSlotCount; ++slot) {
        FUZZ_REQUIRE(homophon::fuzz::referenceFromUtf8((*strings)[slot]) == cells[slot]);
    }

    const std::string warning = homophon::web::keySetWarningOf("datei.txt", shown);
    FUZZ_REQUIRE(warning.empty() == referenceIsWholeKeySet(keySetText));
    FUZZ_REQUIRE(warning.empty() || warning.starts_with("Die Datei datei.txt ist kein "));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkInputFile(bytes);
    checkKeyFile(bytes);
    return 0;
}
