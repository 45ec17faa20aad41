#include "random_source.h"

#include <chrono>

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

}  // namespace homophon
