// Hints for breaking a ciphertext by hand: what the counts, the neighbours, the homophone table
// and German words say about the codes, each as a value that the window turns into one sentence.
// Pure functions over the ciphertext's codes and the letters given so far.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace homophon::solver {

// The letter given to each code 00..99 by hand, '\0' where none is given yet.
using HandAssignment = std::array<char, 100>;

// A code that may stand for the word gap: how much of the text it is and how far apart its
// occurrences lie.
struct GapCandidate {
    std::uint8_t code = 0;
    double share = 0;        // of all code groups
    double meanSpacing = 0;  // mean distance between its occurrences, in groups
};

// The two codes most likely to be "/": the most frequent ones once each is docked ten for every
// place where it stands again one or two places after itself, which the word gap hardly ever
// does and a frequent letter's code often does. Fewer when fewer codes score above nothing.
std::vector<GapCandidate> wordGapCandidates(std::span<const std::uint8_t> codes);

// The codes that stand most often right before and right after `code`, most frequent first.
struct Neighbour {
    std::uint8_t code = 0;
    std::size_t count = 0;
};
struct Neighbours {
    std::vector<Neighbour> before;
    std::vector<Neighbour> after;
};
Neighbours neighboursOf(std::span<const std::uint8_t> codes, std::uint8_t code,
                        std::size_t most = 3);

// Every code that occurs, with its count: the most frequent first, the lower code first among
// equals, as the hand attack's table shows them sorted by count.
std::vector<Neighbour> codesByCount(std::span<const std::uint8_t> codes);

// A symbol that has fewer codes given to it than the homophone table gives it.
struct MissingCodes {
    char symbol = '\0';
    std::size_t given = 0;
    std::size_t inTable = 0;
};
// Every such symbol, those with the most codes still to find first (table order among equals).
std::vector<MissingCodes> symbolsShortOfCodes(const HandAssignment& letters);

// A letter for one unassigned code that would complete a frequent German word or letter group
// in many places at once.
struct Completion {
    std::uint8_t code = 0;
    char letter = '\0';
    std::string_view pattern;  // the word or letter group it completes
    std::size_t places = 0;    // how many places it completes
};
// The completion that most places support, if any place lacks only one letter of a pattern.
// Words count only between word gaps (or the text's ends); letter groups anywhere.
std::optional<Completion> bestCompletion(std::span<const std::uint8_t> codes,
                                         const HandAssignment& letters);

}  // namespace homophon::solver
