/*
 * Proves at compile time that the homophone table tiles the slots, and builds a code's string form
 * from codeDigits.
 */
#include "alphabet.h"

namespace homophon {

namespace {

// symbolOfSlot compares only run ends, so it needs this order: A's {0, 6} forces B to start at 6.
constexpr bool slotRunsCoverEverySlotInOrder() {
    std::size_t next = 0;
    for (const SlotRun b : HomophoneTable) {
        if (b.first != next || b.count < 2) {
            return false;
        }
        next += b.count;
    }
    return next == kSlotCount;
}
static_assert(slotRunsCoverEverySlotInOrder(), "slot runs must tile slots 0..99");
static_assert(symbolOfSlot(0) == 'A' && symbolOfSlot(30) == 'H' && symbolOfSlot(99) == '.');

}  // namespace

std::string TwoDigitCode(unsigned code) {
    const auto digits = codeDigits(code);
    return {digits[0], digits[1]};
}

}  // namespace homophon
