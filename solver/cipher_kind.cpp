#include "cipher_kind.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "cipher/alphabet.h"

namespace homophon::solver {

namespace {

// The symbols' shares in the model's training text (A..Z, "/", "."), with word gaps and without:
// the two profiles a ciphertext's counts are weighed against.
constexpr std::array<std::array<double, kSymbolCount>, 2> kShares = {{
    {0.0511, 0.0165, 0.0240, 0.0385, 0.1471, 0.0148, 0.0224, 0.0340, 0.0685, 0.0019,
     0.0127, 0.0326, 0.0216, 0.0841, 0.0241, 0.0109, 0.0004, 0.0557, 0.0543, 0.0531,
     0.0355, 0.0077, 0.0132, 0.0016, 0.0016, 0.0121, 0.1492, 0.0108},
    {0.0600, 0.0193, 0.0282, 0.0451, 0.1727, 0.0173, 0.0263, 0.0399, 0.0804, 0.0022,
     0.0148, 0.0383, 0.0251, 0.0988, 0.0283, 0.0128, 0.0004, 0.0655, 0.0636, 0.0624,
     0.0417, 0.0090, 0.0154, 0.0018, 0.0019, 0.0143, 0.0,    0.0127},
}};

// A share no code falls below, so that a code the profile expects hardly ever still counts.
constexpr double kLeastShare = 1e-4;

// Each code's expected share under a cipher, most first: the symbol's share over its codes.
std::vector<double> profile(CipherKind kind, const std::array<double, kSymbolCount>& shares) {
    std::vector<double> perCode;
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        const std::size_t codes = codesOfSymbol(kind, s);
        perCode.insert(perCode.end(), codes,
                       std::max(shares[s] / static_cast<double>(codes), kLeastShare));
    }
    std::sort(perCode.begin(), perCode.end(), std::greater<>());
    return perCode;
}

// ln of the chance of the sorted counts, each drawn with the share of its rank.
double logLikelihood(const std::vector<std::size_t>& sortedCounts,
                     const std::vector<double>& sortedShares) {
    if (sortedCounts.size() > sortedShares.size()) {
        return -std::numeric_limits<double>::infinity();
    }
    double total = 0;
    for (std::size_t k = 0; k < sortedCounts.size(); ++k) {
        total += static_cast<double>(sortedCounts[k]) * std::log(sortedShares[k]);
    }
    return total;
}

// The better of the two cleanings' profiles.
double bestLogLikelihood(CipherKind kind, const std::vector<std::size_t>& sortedCounts) {
    double best = -std::numeric_limits<double>::infinity();
    for (const auto& shares : kShares) {
        best = std::max(best, logLikelihood(sortedCounts, profile(kind, shares)));
    }
    return best;
}

// The code of "/": the most frequent of those that hardly ever stand two places after
// themselves (see wordGapCandidates, which the hints use alike).
std::size_t wordGapCode(std::span<const std::uint8_t> codes) {
    std::array<double, kSlotCount> score{};
    for (std::size_t at = 0; at < codes.size(); ++at) {
        const std::size_t code = codes[at] % kSlotCount;
        score[code] += 1;
        if (at >= 2 && codes[at - 2] == codes[at] && codes[at - 1] != codes[at]) {
            score[code] -= 10;
        }
    }
    return static_cast<std::size_t>(std::max_element(score.begin(), score.end()) - score.begin());
}

}  // namespace

std::size_t codesOfSymbol(CipherKind kind, std::size_t symbol) {
    return kind == CipherKind::OneToOne ? 1 : HomophoneTable[symbol].count;
}

CipherRecognition recogniseCipher(std::span<const std::uint8_t> codes) {
    std::array<std::size_t, kSlotCount> counts{};
    for (const std::uint8_t code : codes) {
        ++counts[code % kSlotCount];
    }
    std::vector<std::size_t> sorted;
    for (const std::size_t n : counts) {
        if (n > 0) {
            sorted.push_back(n);
        }
    }
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    CipherRecognition recognition;
    recognition.distinct = sorted.size();
    recognition.oneToOneOdds = bestLogLikelihood(CipherKind::OneToOne, sorted) -
                               bestLogLikelihood(CipherKind::Homophonic, sorted);
    recognition.kind = recognition.oneToOneOdds > 0 ? CipherKind::OneToOne : CipherKind::Homophonic;
    return recognition;
}

CleaningDetection detectOneToOneCleaning(std::span<const std::uint8_t> codes) {
    CleaningDetection detection = detectCleaning(codes);
    detection.cleaning.keepPeriods = false;
    detection.periodsSureness = 0.5;
    if (!detection.cleaning.keepBlanks || codes.empty()) {
        return detection;  // without word gaps a full stop has nothing to stand before
    }
    const auto gap = wordGapCode(codes);
    std::array<std::size_t, kSlotCount> counts{};
    std::array<std::size_t, kSlotCount> beforeGap{};
    for (std::size_t at = 0; at < codes.size(); ++at) {
        ++counts[codes[at] % kSlotCount];
        beforeGap[codes[at] % kSlotCount] += at + 1 < codes.size() && codes[at + 1] == gap ? 1 : 0;
    }
    double bestOdds = -std::numeric_limits<double>::infinity();  // ln, full stop against letter
    for (std::size_t code = 0; code < kSlotCount; ++code) {
        if (code == gap || counts[code] == 0) {
            continue;
        }
        const auto before = static_cast<double>(beforeGap[code]);
        const auto other = static_cast<double>(counts[code] - beforeGap[code]);
        bestOdds =
            std::max(bestOdds, before * std::log(0.95 / 0.45) + other * std::log(0.05 / 0.55));
    }
    if (bestOdds > 0) {
        detection.cleaning.keepPeriods = true;
        detection.periodsSureness = 1.0 / (1.0 + std::exp(-bestOdds));
    } else {
        const double unseen = 0.011 * static_cast<double>(codes.size());
        detection.periodsSureness = 1.0 / (1.0 + std::exp(-unseen));
    }
    return detection;
}

}  // namespace homophon::solver
