#include "random_source.h"

#include <chrono>
#include <limits>

namespace homophon {

void RandomSource::seedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    std::uint32_t entropy = 0;
    try {
        entropy = std::random_device{}();
    } catch (const std::exception&) {
        // No entropy source on this system: the clock alone must do.
    }
    std::seed_seq sequence{static_cast<std::uint32_t>(ticks),
                           static_cast<std::uint32_t>(ticks >> 32), entropy};
    engine_.seed(sequence);
}

unsigned RandomSource::below(unsigned bound) {
    const std::uint32_t n = bound;
    constexpr std::uint32_t top = std::numeric_limits<std::uint32_t>::max();
    for (;;) {
        const std::uint32_t draw = engine_();
        // The last 2^32 mod n values of the range would favour small results and are drawn again.
        // That count, (2^32 - n) mod n by unsigned wrap-around, is below n, so only a draw among
        // the top n - 1 values needs the division that tells; for the small bounds of the cipher
        // this saves one division per draw.
        if (draw <= top - (n - 1) || draw <= top - (0u - n) % n) {
            return draw % n;
        }
    }
}

}  // namespace homophon
