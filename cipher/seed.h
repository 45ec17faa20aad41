// A seed a teacher can say aloud, so that a whole class draws the same key set and ciphertext:
// "4711" or "Lahnbrücke". The tool's --seed, the window's and the page's "Startwert" all read it
// here, so a word gives one key set in all three programs.
//
// Blanks around the text do not count. A text of digits alone is that number (0 to 4294967295).
// A text that starts with a letter (A-Z, a-z, an umlaut, ß, any letter of Windows-1252) is a
// word: it is cleaned as a plaintext is, without word gaps and full stops (so "Käse", "kaese" and "
// KÄSE " are one seed, and digits in it become their number words), and the cleaned letters are
// hashed with 32-bit FNV-1a (offset basis 2166136261, prime 16777619, over the letters' ASCII
// bytes).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace homophon {

enum class SeedFault {
    None,
    Empty,           // nothing but blanks: no seed, so the draws are random
    NumberTooLarge,  // digits alone, but above 4294967295
    NotASeed,        // neither: "-1", "+5", "0x5", "!?"
};

struct SpokenSeed {
    std::optional<std::uint32_t> seed;
    SeedFault fault = SeedFault::None;
};

// `text` as Windows-1252 bytes.
SpokenSeed seedOfSpoken(std::string_view text);

// The hash of a word's cleaned letters, as described above.
std::uint32_t seedOfLetters(std::string_view cleanedLetters);

}  // namespace homophon
