/*
 * Cuts a text into segments and encrypts each with a generator derived from the seed and the
 * segment's number. No generator state passes from one segment to the next, so they can be
 * encrypted separately and joined in order.
 */
#include "segment_encryption.h"

#include <algorithm>
#include <random>

#include "encryption.h"

namespace homophon {

RandomSource randomSourceOfSegment(std::uint64_t seed, std::uint64_t segment) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(segment),
                           static_cast<std::uint32_t>(segment >> 32)};
    RandomSource random;
    random.seed(sequence);
    return random;
}

std::uint64_t unpredictableSeed() {
    RandomSource random;
    random.seedFromClock();
    // Drawn in a statement of its own, so that the first word is surely the high half.
    const std::uint64_t high = random.word();
    return high << 32 | random.word();
}

void appendSegmentedCiphertext(std::string_view text, std::uint64_t firstSegment,
                               const KeyCodeArray& codes, std::uint64_t seed, std::string& out) {
    for (std::uint64_t segment = firstSegment; !text.empty(); ++segment) {
        // Only the last piece may be shorter; a caller that goes on after it must have ended on a
        // segment border.
        const std::size_t length = std::min(text.size(), kSymbolsPerSegment);
        RandomSource random = randomSourceOfSegment(seed, segment);
        appendCiphertext(text.substr(0, length), codes, random, out);
        text.remove_prefix(length);
    }
}

}  // namespace homophon
