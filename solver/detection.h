// Telling from a ciphertext alone how its plaintext was cleaned: with or without word gaps, with
// or without full stops, and how sure that is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "cipher/cleaning.h"

namespace homophon::solver {

struct CleaningDetection {
    CleanOptions cleaning;  // what the ciphertext shows
    // The probabilities that cleaning.keepBlanks and cleaning.keepPeriods are right, from 0.5
    // (the ciphertext says nothing either way) to 1, with either cleaning as likely beforehand.
    double blanksSureness = 0.5;
    double periodsSureness = 0.5;
    std::array<std::uint8_t, 2> gapCodes{};  // the two codes the text holds most often
    double gapShare = 0;                     // their share of the text
};

// Word gaps: "/" is about one symbol in seven of German text and has two codes, so with gaps
// those two codes carry some 15 % of the text, at the spacing of German word lengths; without,
// the two most frequent codes are letters' and are spaced at random. Full stops: their two codes
// stand before a word gap and never after one, and where a text has no full stops, two more codes
// never occur however long it is. Both are weighed as likelihood ratios with rates measured on
// the development text; without word gaps only the counts speak for full stops, which stays near
// even until long texts.
CleaningDetection detectCleaning(std::span<const std::uint8_t> codes);

// A word-gap call from this sureness on is taken as it stands: on held-out passages of 100 to
// 400 groups such calls were right in at least 99.8 % (bench/RESULTS.md). Below it a front end
// searches the ciphertext both ways and keeps the key that the model scores higher.
inline constexpr double kSureWordGapCall = 0.9;

// The cleaning to search beside `chosen` when the word gaps were detected, not given, and the
// call is unsure: the other word-gap choice, with the full stops as given or, untold, kept (as the
// cleaning does by default). None when `chosen` is to be searched alone.
std::optional<CleanOptions> otherCleaningToSearch(const CleaningDetection& detection,
                                                  CleanOptions chosen, bool blanksGiven,
                                                  bool periodsGiven);

}  // namespace homophon::solver
