// The comparison of a recovered key with the true one, for the attack window (the search itself
// runs in solver::SolveRun).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "cipher/state.h"

namespace homophon::window {

// A recovered key measured against the true one.
struct KeyComparison {
    std::vector<bool> rightPositions;  // per code of the ciphertext: its symbol is the true one
    std::size_t rightSymbols = 0;      // positions right
    std::size_t rightCodes = 0;        // distinct codes of the ciphertext with the true symbol
    std::size_t codes = 0;             // distinct codes of the ciphertext

    double shareRight() const {
        return rightPositions.empty() ? 0 : double(rightSymbols) / double(rightPositions.size());
    }
};

KeyComparison compareKeys(const std::vector<std::uint8_t>& codes, const KeyCodeArray& trueKey,
                          const KeyCodeArray& recovered);

}  // namespace homophon::window
