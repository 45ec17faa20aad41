// How sure a solve is of each code: the restarts that ended near the best score mostly agree
// with it where the answer is right; where they differ, the best key's symbol is a guess.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "restarts.h"
#include "search.h"

namespace homophon::solver {

// Whether a restart that ended at `cost` counts as evidence beside the best key, at `best`:
// within 1 % of its score (some 7 nats at 200 groups), where a few codes may still differ.
bool nearBest(std::int64_t cost, std::int64_t best);

// Restarts that must agree on a code before it counts as sure: as many as the stop rule wants.
inline constexpr std::size_t kAgreeingRestarts = 3;
// A code is uncertain below this share of agreeing restarts: with three, all must agree.
inline constexpr double kSureShare = 0.75;

struct CodeConfidence {
    std::uint8_t code = 0;
    char symbol = 0;              // the best key's symbol for it
    std::size_t occurrences = 0;  // in the ciphertext
    double share = 0;             // of the agreeing restarts, 0 to 1
    // Whether the restarts rated it: false for a code the searched sample lacks, or whose symbol
    // the climb over a longer beginning changed; such a code is never sure.
    bool rated = true;
    bool sure() const { return rated && share >= kSureShare; }
};

struct Confidence {
    std::vector<CodeConfidence> codes;  // every code that occurs, in ascending order
    std::size_t restarts = 0;           // the restarts near the best that were counted
};

// How often each code occurs in a text.
using CodeOccurrences = std::array<std::size_t, kSlotCount>;
CodeOccurrences occurrencesOf(std::span<const std::uint8_t> codes);

// The confidence of the whole text's answer `answer`, from the one its searched sample has:
// every code of the whole text (`occurrences`) is listed; a code the sample rated keeps its
// share where the answer kept its symbol, every other code counts as uncertain (not rated). So
// that the tool and the window, however long the text, count the same codes as uncertain.
Confidence wholeTextConfidence(const Confidence& sample, const CodeOccurrences& occurrences,
                               const Assignment& answer);

// The codes the confidence counts as uncertain.
std::size_t uncertainCodes(const Confidence& confidence);

// Each occurring code's share of the finished restarts near the best that give it the best key's
// symbol. Only independent restarts count, as for the stop rule: with `threads` at least
// kAgreeingRestarts, each thread's best restart near the best (a restart near a thread's own
// best key mostly falls back to it, right or wrong); with fewer, the fresh restarts and the best
// one. Fewer than kAgreeingRestarts count as that many, so that one lucky restart makes nothing
// sure.
Confidence codeConfidence(std::span<const std::uint8_t> ciphertext, const Assignment& best,
                          std::int64_t bestCost, std::span<const RestartResult> outcomes,
                          unsigned threads);

}  // namespace homophon::solver
