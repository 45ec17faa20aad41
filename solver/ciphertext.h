// Reading the ciphertext that the solver attacks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace homophon::solver {

// Below this many code groups no answer can be trusted (the unicity distance of the cipher on
// German is about 115 to 140 groups): the solver refuses to start.
inline constexpr std::size_t kMinimumGroups = 50;
// Below this many the solver runs but warns that the answer may be partly wrong.
inline constexpr std::size_t kReliableGroups = 150;

struct Ciphertext {
    std::vector<std::uint8_t> codes;  // the codes 0..99 in the order of the text
    std::size_t skippedGroups = 0;    // groups that are not two digits
    std::string firstSkipped;         // the first of them, to show the user
};

// Code groups are runs of characters between blanks, tabs and line breaks, as the statistics
// read them (cipher/code_groups.h); a group of two digits is a code, every other group is
// counted as skipped.
Ciphertext readCiphertext(std::string_view text);

// A German text of kMinimumGroups symbols or more holds more distinct symbols, and its ciphertext
// more distinct codes, than this: a ciphertext with fewer (a thousand times "00") is no
// encrypted prose; nothing can be told or searched from it.
inline constexpr std::size_t kFewestDistinctCodes = 10;

// How many different codes `codes` holds.
std::size_t distinctCodes(std::span<const std::uint8_t> codes);

enum class Verdict { Refused, Unreliable, Fine };

Verdict verdictFor(const Ciphertext& ciphertext);

}  // namespace homophon::solver
