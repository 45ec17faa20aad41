// Cleaning. Input layout: byte 0 holds the options (bit 0 keep blanks, bit 1 keep periods) and,
// in its upper six bits, where the two-piece check cuts the text; the rest is the raw text.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cipher/cleaning.h"
#include "cipher/state.h"
#include "fuzz_support.h"

namespace {

using homophon::CleanOptions;
using homophon::fuzz::isCipherSymbol;

constexpr std::array<std::string_view, 10> kDigitWords = {
    "NULL", "EINS", "ZWEI", "DREI", "VIER", "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};

std::string_view spelledOut(unsigned char c) {
    if (c >= '0' && c <= '9') {
        return kDigitWords[c - '0'];
    }
    switch (c) {    // Windows-1252 bytes
        case 0xC4:  // Ä
        case 0xE4:  // ä
            return "AE";
        case 0xD6:  // Ö
        case 0xF6:  // ö
            return "OE";
        case 0xDC:  // Ü
        case 0xFC:  // ü
            return "UE";
        case 0xDF:  // ß
            return "SZ";
        default:
            return {};
    }
}

// The two passes as a walk that inserts and deletes in place: slow, and built so differently
// from the table-driven cleaner that it can serve as its oracle.
std::string referenceCleaned(std::string text, CleanOptions options) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    std::size_t p = 0;
    while (p < text.size()) {
        const auto c = static_cast<unsigned char>(text[p]);
        const bool blank = c == '\r' || c == ' ';
        if ((blank && !options.keepBlanks) || (c == '.' && !options.keepPeriods)) {
            text.erase(p, 1);  // the next character moves up to p
        } else if (blank) {
            text[p++] = '/';
        } else if (const std::string_view word = spelledOut(c); !word.empty()) {
            text.replace(p, 1, word);
            p += word.size();  // a number word or letter pair is never looked at again
        } else {
            ++p;
        }
    }
    std::erase_if(text, [](char c) { return !isCipherSymbol(c); });
    return text;
}

void checkAppendKeepsEarlierOutput(std::string_view raw, std::size_t cut, CleanOptions options,
                                   const std::string& cleaned) {
    const std::string earlier = "SCHON/DA.";
    std::string out = earlier;
    homophon::appendCleaned(raw.substr(0, cut), options, out);
    homophon::appendCleaned(raw.substr(cut), options, out);
    FUZZ_REQUIRE(out == earlier + cleaned);
}

void checkCleanInput(std::string_view raw, CleanOptions options, const std::string& cleaned) {
    constexpr std::size_t kEarlierCleanLength = 4711;
    homophon::CipherState state;
    state.CleanLength = kEarlierCleanLength;
    state.WorkText = "ALT";
    const bool showWorkText = homophon::cleanInput(state, raw, options);
    FUZZ_REQUIRE(showWorkText == !raw.empty());
    FUZZ_REQUIRE(state.RawLength == raw.size());
    FUZZ_REQUIRE(state.RawText == raw);
    FUZZ_REQUIRE(state.WorkText == cleaned);
    FUZZ_REQUIRE(state.CleanLength == (raw.empty() ? kEarlierCleanLength : cleaned.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const CleanOptions options{.keepBlanks = (data[0] & 1U) != 0,
                               .keepPeriods = (data[0] & 2U) != 0};
    const std::string_view raw(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = (data[0] >> 2U) * raw.size() / 63;

    const std::string cleaned = homophon::cleanedText(raw, options);
    FUZZ_REQUIRE(cleaned == referenceCleaned(std::string(raw), options));
    FUZZ_REQUIRE(std::all_of(cleaned.begin(), cleaned.end(), isCipherSymbol));
    FUZZ_REQUIRE(homophon::cleanedText(cleaned, options) == cleaned);
    checkAppendKeepsEarlierOutput(raw, cut, options, cleaned);
    checkCleanInput(raw, options, cleaned);
    return 0;
}
