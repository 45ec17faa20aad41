#include "alphabet.h"

namespace homophon {

namespace {

constexpr bool blocksCoverEverySlotInOrder() {
    std::size_t next = 0;
    for (const Block b : HomophoneTable) {
        if (b.first != next || b.count < 2) {
            return false;
        }
        next += b.count;
    }
    return next == kSlotCount;
}
static_assert(blocksCoverEverySlotInOrder(), "homophone blocks must tile slots 0..99");
static_assert(symbolOfSlot(0) == 'A' && symbolOfSlot(30) == 'H' && symbolOfSlot(99) == '.');

}  // namespace

std::string TwoDigitCode(unsigned code) {
    const auto digits = twoDigits(code);
    return {digits[0], digits[1]};
}

}  // namespace homophon
