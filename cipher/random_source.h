// The one pseudo-random source that key-set drawing and encryption share.
#pragma once

#include <cstdint>
#include <random>

namespace homophon {

// Mersenne Twister, whose output sequence the C++ standard fixes, with a bounded draw of our own:
// std::uniform_int_distribution is implementation-defined, and `--seed` must reproduce the same
// ciphertext on every platform.
class RandomSource {
public:
    RandomSource() = default;
    explicit RandomSource(std::uint32_t seed) : engine_(seed) {}

    void seed(std::uint32_t value) { engine_.seed(value); }

    // Seeds from the time of day, mixed with the system's entropy source where there is one.
    void seedFromClock();

    // Uniform in 0 .. bound-1, without modulo bias; bound must be at least 1.
    unsigned below(unsigned bound);

private:
    std::mt19937 engine_;
};

}  // namespace homophon
