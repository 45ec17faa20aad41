// The one pseudo-random source that key-set drawing and encryption share.
#pragma once

#include <cstdint>
#include <random>

namespace homophon {

// std::mt19937 itself, but with 32-bit words: std::mt19937 keeps its state in std::uint_fast32_t,
// which is 64 bits wide on x86-64 Linux and makes every draw about three times slower there
// (bench/RESULTS.md). Same parameters, so the same sequence.
using MersenneTwister32 =
    std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0dfu, 11, 0xffffffffu, 7,
                                 0x9d2c5680u, 15, 0xefc60000u, 18, 1812433253u>;

// Mersenne Twister, whose output sequence the C++ standard fixes, with a bounded draw of our own:
// std::uniform_int_distribution is implementation-defined, and `--seed` must reproduce the same
// ciphertext on every platform.
class RandomSource {
  public:
    RandomSource() = default;
    explicit RandomSource(std::uint32_t seed) : engine_(seed) {}

    void seed(std::uint32_t value) { engine_.seed(value); }

    // Seeds from several words at once, by std::seed_seq's algorithm (which the standard fixes
    // too), e.g. a seed and the number of a stream drawn from it.
    void seed(std::seed_seq& sequence) { engine_.seed(sequence); }

    // Seeds from the time of day, mixed with the system's entropy source where there is one.
    void seedFromClock();

    // A whole 32-bit draw, e.g. to seed other sources from this one.
    std::uint32_t word() { return engine_(); }

    // Uniform in 0 .. bound-1, without modulo bias; bound must be at least 1. Inline, as
    // encryption draws once per symbol.
    unsigned below(unsigned bound) {
        // Multiply-and-shift maps a 32-bit draw onto 0 .. bound-1 without a division; the few
        // draws whose low word falls below 2^32 mod bound would favour some results and are
        // drawn again. The division that finds that threshold is needed only for them.
        std::uint64_t scaled = std::uint64_t{engine_()} * bound;
        auto low = static_cast<std::uint32_t>(scaled);
        if (low < bound) {
            const std::uint32_t threshold = (0u - bound) % bound;
            while (low < threshold) {
                scaled = std::uint64_t{engine_()} * bound;
                low = static_cast<std::uint32_t>(scaled);
            }
        }
        return static_cast<unsigned>(scaled >> 32);
    }

  private:
    MersenneTwister32 engine_;
};

}  // namespace homophon
