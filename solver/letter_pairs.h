// German letter pairs, as a hint weighs the neighbours of a code: how often each symbol follows
// each other one in the model's training text.
#pragma once

#include <array>
#include <cstdint>

#include "cipher/alphabet.h"

namespace homophon::solver {

// Per 100,000 pairs: [before][after], symbols by their index in the alphabet.
const std::array<std::array<std::uint16_t, kSymbolCount>, kSymbolCount>& letterPairs();
// The same for two symbols with one between them ("C?T").
const std::array<std::array<std::uint16_t, kSymbolCount>, kSymbolCount>& letterPairsTwoApart();

}  // namespace homophon::solver
