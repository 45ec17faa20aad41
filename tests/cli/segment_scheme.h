// The ciphertext that `encrypt` writes for a seed, stated as its segments: segment b of the cleaned
// text is encrypted by the cipher core with the generator of segment b.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cipher/encryption.h"
#include "cipher/segment_encryption.h"

namespace homophon::cli {

inline std::string segmentedCiphertext(std::string_view cleaned, const KeyCodeArray& codes,
                                       std::uint64_t seed) {
    std::string out;
    for (std::uint64_t segment = 0; segment * kSymbolsPerSegment < cleaned.size(); ++segment) {
        RandomSource random = randomSourceOfSegment(seed, segment);
        appendCiphertext(cleaned.substr(segment * kSymbolsPerSegment, kSymbolsPerSegment), codes,
                         random, out);
    }
    return out;
}

}  // namespace homophon::cli
