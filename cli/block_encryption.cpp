/*
 * Encrypts a text block by block, drawing each block's random numbers from the seed and the
 * block's number alone, so separate calls can encrypt separate stretches.
 */
#include "block_encryption.h"

#include <algorithm>
#include <random>

#include "cipher/encryption.h"

namespace homophon::cli {

RandomSource randomSourceOfBlock(std::uint64_t seed, std::uint64_t block) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(block),
                           static_cast<std::uint32_t>(block >> 32)};
    RandomSource random;
    random.seed(sequence);
    return random;
}

std::uint64_t unpredictableSeed() {
    RandomSource random;
    random.seedFromClock();
    const std::uint64_t high = random.word();
    // The first word has a statement of its own because the order of two calls within one
    // expression is unspecified.
    return high << 32 | random.word();
}

void appendBlockCiphertext(std::string_view text, std::uint64_t firstBlock,
                           const KeyCodeArray& codes, std::uint64_t seed, std::string& out) {
    // Callers that split a text must cut it at multiples of kSymbolsPerBlock, or later block
    // numbers shift.
    for (std::uint64_t block = firstBlock; !text.empty(); ++block) {
        const std::size_t length = std::min(text.size(), kSymbolsPerBlock);
        RandomSource random = randomSourceOfBlock(seed, block);
        appendCiphertext(text.substr(0, length), codes, random, out);
        text.remove_prefix(length);
    }
}

}  // namespace homophon::cli
