// The ciphertext that `encrypt` writes for a seed, stated as its blocks: block b of the cleaned
// text is encrypted by the cipher core with the generator of block b.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "block_encryption.h"
#include "cipher/encryption.h"

namespace homophon::cli {

inline std::string blockCiphertext(std::string_view cleaned, const KeyCodeArray& codes,
                                   std::uint64_t seed) {
    std::string out;
    for (std::uint64_t block = 0; block * kSymbolsPerBlock < cleaned.size(); ++block) {
        RandomSource random = randomSourceOfBlock(seed, block);
        appendCiphertext(cleaned.substr(block * kSymbolsPerBlock, kSymbolsPerBlock), codes, random,
                         out);
    }
    return out;
}

}  // namespace homophon::cli
