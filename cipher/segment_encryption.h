// Encryption in fixed segments of the cleaned text, each segment drawn from a generator of its own:
// the tool encrypts several segments at once on several threads, and `--seed N` still gives one
// ciphertext for one text, whatever the threads, the chunks read and the machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "random_source.h"
#include "state.h"

namespace homophon {

// Symbols per segment. Every character of a cleaned text is a symbol, so segment b holds the
// characters from b * kSymbolsPerSegment on. Long enough that seeding a generator (worth a few
// thousand draws) adds about 1%, short enough that every chunk read carries several segments,
// so that the threads that encrypt get pieces of about one size.
inline constexpr std::size_t kSymbolsPerSegment = std::size_t{1} << 16;

// The generator of segment `segment` under `seed`: Mersenne Twister seeded by std::seed_seq with
// the seed's and the segment number's 32-bit halves, low half first. Both algorithms are fixed
// by the C++ standard.
RandomSource randomSourceOfSegment(std::uint64_t seed, std::uint64_t segment);

// A seed for a run without --seed: drawn from the clock and the system's entropy source.
std::uint64_t unpredictableSeed();

// Appends the ciphertext of a cleaned text that starts at the border of segment `firstSegment`,
// each segment drawn from its own generator.
void appendSegmentedCiphertext(std::string_view text, std::uint64_t firstSegment,
                               const KeyCodeArray& codes, std::uint64_t seed, std::string& out);

}  // namespace homophon
