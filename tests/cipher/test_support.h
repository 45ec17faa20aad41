// Helpers shared by the cipher tests: random plaintexts, splitting texts into pieces, and a
// chi-square statistic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/state.h"

namespace homophon::test {

// A plaintext of `length` Windows-1252 bytes that mixes what users paste: letters of both cases,
// blanks, CR LF and lone LF, digits, umlauts and sharp s, full stops and arbitrary 8-bit bytes.
std::string randomPlaintext(std::uint32_t seed, std::size_t length);

// `text` cut at the given ascending positions.
std::vector<std::string_view> cutAt(std::string_view text, const std::vector<std::size_t>& cuts);

// Pearson's statistic of `counts` against equal expected counts.
double chiSquareAgainstUniform(const std::vector<std::size_t>& counts);

// An upper bound for a chi-square statistic with `degreesOfFreedom` that a uniform source exceeds
// with negligible probability (far beyond the 0.01 % point), so fixed-seed checks never flake
// while a biased draw still fails.
double generousChiSquareBound(std::size_t degreesOfFreedom);

// The slot that each code stands for under a key.
std::vector<std::size_t> slotOfCode(const KeyCodeArray& codes);

}  // namespace homophon::test
