// Hints for breaking a ciphertext by hand: what the counts, the neighbours, the homophone table
// and German words say about the codes, each as a value that the window turns into one sentence.
// Pure functions over the ciphertext's codes and the letters given so far.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cipher_kind.h"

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

// The codes most likely to be "/", as many as the cipher gives it (two, or one under the
// one-to-one substitution): the most frequent ones once each is docked ten for every place
// where it stands again two places after itself, which the word gap hardly ever does (only
// around a one-letter word) and a frequent letter's code often does ("ERE", "NEN"). Right after
// itself the word gap does stand, at every line break after a gap. Fewer when fewer codes score
// above nothing.
std::vector<GapCandidate> wordGapCandidates(std::span<const std::uint8_t> codes,
                                            CipherKind cipher = CipherKind::Homophonic);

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

// A symbol whose number of codes given differs from the number the cipher gives it.
struct MissingCodes {
    char symbol = '\0';
    std::size_t given = 0;
    std::size_t inTable = 0;  // the homophone table's, or one under the one-to-one substitution
};
// Every symbol with fewer codes given than the cipher has, those with the most codes still to
// find first (table order among equals).
std::vector<MissingCodes> symbolsShortOfCodes(const HandAssignment& letters,
                                              CipherKind cipher = CipherKind::Homophonic);
// Every symbol given more codes than the cipher has: at least one of them is wrong. The most
// over first (table order among equals).
std::vector<MissingCodes> symbolsOverFull(const HandAssignment& letters,
                                          CipherKind cipher = CipherKind::Homophonic);

// How many more codes the cipher gives `symbol` than `letters` do (0 when it is full or over).
std::size_t codesLeft(const HandAssignment& letters, char symbol, CipherKind cipher);

// A letter for one code without one, that its neighbours and its count speak for.
struct Completion {
    std::uint8_t code = 0;
    char letter = '\0';
    // The letter group it makes most often with the letters given around it ("CH", "DER"; "/"
    // for a word gap), empty when only the code's count speaks (no neighbour has a letter).
    std::string pattern;
    std::size_t places = 0;  // how many places show that group
    double sureness = 0;     // the letter's share of the code's evidence, 0 to 1
};
// Weighs, for every code of the text without a letter, every symbol that still has a code left
// under the cipher (never one that is full): how often the code occurs against the symbol's
// share of German text, and how well the symbol fits beside its neighbours at each place, side by
// side and one code apart (German letter pairs): a neighbour with a letter by that letter, one
// without by what is believed of it, weighed the same way two rounds over. Proposes the most
// frequent code of those whose best letter is at least `kSureEnough` sure, none when no code is.
inline constexpr double kSureEnough = 0.9;
std::optional<Completion> bestCompletion(std::span<const std::uint8_t> codes,
                                         const HandAssignment& letters,
                                         CipherKind cipher = CipherKind::Homophonic);

}  // namespace homophon::solver
