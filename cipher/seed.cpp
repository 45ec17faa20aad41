/*
 * Turns what a user typed into a 32-bit seed or a reason why there is none. The text is trimmed
 * first, then tried as a number, then as a word; a word is cleaned before it is hashed, so that
 * spellings with the same cleaned letters share a seed.
 */
#include "seed.h"

#include <algorithm>
#include <limits>
#include <string>

#include "cleaning.h"

namespace homophon {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The letters of Windows-1252: ASCII's, and those from 0xC0 on but the signs × and ÷.
bool isLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7) || byte == 0x8A || byte == 0x8C ||
           byte == 0x8E || byte == 0x9A || byte == 0x9C || byte == 0x9E || byte == 0x9F;
}

bool allDigits(std::string_view text) {
    // True for an empty text too, so the caller must rule that out first.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::uint32_t seedOfLetters(std::string_view cleanedLetters) {
    std::uint32_t hash = 2166136261U;
    for (const char c : cleanedLetters) {
        // The cast keeps a byte above 0x7F from being sign-extended and changing the upper bits of
        // the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619U;
    }
    return hash;
}

SpokenSeed seedOfSpoken(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) {
        return {.seed = std::nullopt, .fault = SeedFault::Empty};
    }
    if (allDigits(text)) {
        std::uint64_t number = 0;
        for (const char c : text) {
            number = number * 10 + static_cast<std::uint64_t>(c - '0');
            // Checked after every digit: `number` is then at most 4294967295 before the next step,
            // so the 64-bit value cannot overflow however long the text is. Leading zeros do no
            // harm: "007" gives 7.
            if (number > std::numeric_limits<std::uint32_t>::max()) {
                return {.seed = std::nullopt, .fault = SeedFault::NumberTooLarge};
            }
        }
        return {.seed = static_cast<std::uint32_t>(number)};
    }
    if (!isLetter(text.front())) {
        return {.seed = std::nullopt, .fault = SeedFault::NotASeed};
    }
    return {.seed = seedOfLetters(cleanedText(text, {.keepBlanks = false, .keepPeriods = false}))};
}

}  // namespace homophon
