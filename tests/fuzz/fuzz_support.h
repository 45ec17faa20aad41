// What the fuzz targets share: a property check that stops the run with a readable message,
// fuzzer-chosen cuts for the streaming checks, and plain restatements of the alphabet that the
// oracles use instead of the cipher core's own lookup tables.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/alphabet.h"

namespace homophon::fuzz {

// libFuzzer keeps the input of any abort as a finding; the message names the broken property.
[[noreturn]] inline void propertyBroken(const char* property, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, property);
    std::abort();
}

// Unlike assert, this stays on in every build type.
#define FUZZ_REQUIRE(condition) \
    ((condition) ? void(0) : ::homophon::fuzz::propertyBroken(#condition, __FILE__, __LINE__))

// `text` in pieces of 0 to 7 characters whose lengths follow from `pattern`. Lengths up to 7
// reach every place within a code group of three and a block of five, and empty pieces occur.
inline std::vector<std::string_view> piecesOf(std::string_view text, std::uint8_t pattern) {
    std::minstd_rand lengths(pattern + 1U);  // the standard fixes its sequence; 0 is no seed
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t length = std::min<std::size_t>(lengths() % 8, text.size());
        pieces.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return pieces;
}

// Every CR LF, lone CR and lone LF of a byte text written as `lineBreak`, one character at a
// time.
inline std::string referenceWithLineBreaks(std::string_view text, std::string_view lineBreak) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += lineBreak;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

inline bool isCipherSymbol(char c) {
    return (c >= 'A' && c <= 'Z') || c == '/' || c == '.';
}

// The symbol that owns `slot`, found by adding up the slot runs' sizes rather than through
// the runs' first slots that the cipher core relies on.
inline char referenceSymbolOfSlot(std::size_t slot) {
    std::size_t end = 0;
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        end += HomophoneTable[k].count;
        if (slot < end) {
            return kAlphabet[k];
        }
    }
    propertyBroken("slot below 100", __FILE__, __LINE__);
}

}  // namespace homophon::fuzz
