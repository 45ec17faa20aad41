#include "detection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

#include "cipher/alphabet.h"
#include "ciphertext.h"

namespace homophon::solver {

namespace {

constexpr double kNever = -std::numeric_limits<double>::infinity();

// Per symbol, measured on the development text cleaned by the tool with word gaps (line breaks
// as gaps): its share of the text, and how often it stands before a word gap (or at the end) and
// after one (or at the start).
struct SymbolRates {
    double share;
    double beforeGap;
    double afterGap;
};

constexpr std::array<SymbolRates, kSymbolCount> kRates = {{
    {0.05257, 0.013, 0.212},  // A
    {0.01755, 0.031, 0.324},  // B
    {0.02243, 0.010, 0.035},  // C
    {0.03902, 0.162, 0.537},  // D
    {0.14714, 0.147, 0.075},  // E
    {0.01460, 0.116, 0.296},  // F
    {0.02240, 0.182, 0.266},  // G
    {0.03218, 0.179, 0.108},  // H
    {0.06998, 0.025, 0.114},  // I
    {0.00163, 0.009, 0.840},  // J
    {0.01373, 0.056, 0.269},  // K
    {0.03193, 0.093, 0.098},  // L
    {0.02208, 0.216, 0.314},  // M
    {0.08391, 0.349, 0.068},  // N
    {0.02288, 0.048, 0.072},  // O
    {0.01180, 0.018, 0.394},  // P
    {0.00031, 0.059, 0.428},  // Q
    {0.05509, 0.295, 0.038},  // R
    {0.05346, 0.227, 0.228},  // S
    {0.05381, 0.311, 0.039},  // T
    {0.03650, 0.064, 0.196},  // U
    {0.00721, 0.019, 0.721},  // V
    {0.01389, 0.003, 0.577},  // W
    {0.00188, 0.215, 0.093},  // X
    {0.00140, 0.331, 0.037},  // Y
    {0.01235, 0.108, 0.406},  // Z
    {0.14747, 0.046, 0.046},  // /
    {0.01083, 0.847, 0.010},  // .
}};

constexpr std::size_t kGap = 26;
constexpr std::size_t kStop = 27;
constexpr std::size_t kLetters = 26;
static_assert(kAlphabet[kGap] == kWordGap && kAlphabet[kStop] == kFullStop);

// Word lengths 0 (two gaps in a row) to 25 on the development text; longer ones fall off by
// kLongWordDecay a letter (their measured share, 0.23 %, fixes it).
constexpr std::array<double, 26> kWordLengths = {
    0.0456, 0.0025, 0.0580, 0.2374, 0.1290, 0.1116, 0.0965, 0.0711, 0.0528,
    0.0445, 0.0349, 0.0294, 0.0232, 0.0166, 0.0116, 0.0076, 0.0065, 0.0061,
    0.0033, 0.0034, 0.0021, 0.0016, 0.0008, 0.0005, 0.0005, 0.0003};
constexpr double kLongWordDecay = 0.885;

// The share of a gap-spacing model left to random spacing, so that a few odd spacings (a list,
// a run of blanks) cannot outweigh the rest.
constexpr double kOddSpacing = 0.05;

// The word gaps' share of German text lies within these, whatever the text (lists of names and
// technical prose included).
constexpr double kLeastGapShare = 0.11;
constexpr double kMostGapShare = 0.22;

// Without word gaps, the two most frequent codes of n groups (letters' codes) carry at most
// this share plus kLetterPairSpread / sqrt(n): 99 % of the development passages stay below.
constexpr double kLetterPairShare = 0.045;
constexpr double kLetterPairSpread = 0.85;

// How far the rates of kRates vary between passages: as if measured on so many occurrences.
constexpr double kRateConcentration = 8;

// The full stops' evidence counts a code's neighbours and its count as independent, and every
// code as independent of the others, which they are not: taken at half its weight, a wrong call
// on the development text stays below 90 % sure in nearly all passages.
constexpr double kStopEvidenceWeight = 0.5;

// The word gaps' evidence counts every spacing as independent of the others, and the letters'
// pair against its best-fitting share, which overstates it where a passage is technical (long
// compounds, lists of package names, runs of blank lines): on the development text, 1.7 % of
// the calls at 100 groups and still 0.4 % at 400 that claimed 90 % were wrong, some at 99.99 %.
// Taken at half its weight, the calls that claim 90 % are right in 99.5 % of the development
// passages at every length from 100 to 400 groups.
constexpr double kGapEvidenceWeight = 0.5;

// The word gap's codes are sought among this many of the most frequent codes.
constexpr std::size_t kGapCandidates = 4;

double logSumExp(double a, double b) {
    if (a == kNever) {
        return b;
    }
    if (b == kNever) {
        return a;
    }
    const double top = std::max(a, b);
    return top + std::log1p(std::exp(-std::abs(a - b)));
}

// log of p^k (1-p)^(n-k): the binomial coefficient cancels in every ratio taken here.
double logBernoulli(double k, double n, double p) {
    return k * std::log(p) + (n - k) * std::log1p(-p);
}

double logBeta(double a, double b) {
    return std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
}

// The same for a rate that varies from text to text around `p` (a beta-binomial of
// concentration kRateConcentration): a code's neighbours in one passage are not the corpus's.
double logVaryingBernoulli(double k, double n, double p) {
    const double a = p * kRateConcentration;
    const double b = (1 - p) * kRateConcentration;
    return logBeta(k + a, n - k + b) - logBeta(a, b);
}

double logPoisson(double k, double mean) {
    return k * std::log(mean) - mean - std::lgamma(k + 1);
}

double surenessOf(double logRatio) {
    return 1 / (1 + std::exp(-std::abs(logRatio)));
}

double wordLengthShare(std::size_t length) {
    if (length < kWordLengths.size()) {
        return kWordLengths[length];
    }
    return kWordLengths.back() *
           std::pow(kLongWordDecay, double(length - (kWordLengths.size() - 1)));
}

struct CodeCounts {
    std::array<std::size_t, kSlotCount> total{};
    std::array<std::size_t, kSlotCount> beforeGap{};  // followed by a gap code or the end
    std::array<std::size_t, kSlotCount> afterGap{};   // after a gap code or at the start
};

// The codes by count, the most frequent first.
std::array<std::uint8_t, kSlotCount> byCount(const std::array<std::size_t, kSlotCount>& counts) {
    std::array<std::uint8_t, kSlotCount> codes{};
    std::iota(codes.begin(), codes.end(), std::uint8_t{0});
    std::stable_sort(codes.begin(), codes.end(),
                     [&](std::uint8_t a, std::uint8_t b) { return counts[a] > counts[b]; });
    return codes;
}

// Log-likelihood ratio of word gaps on `gap` against none: their share, and the spacing of their
// positions (German word lengths against random spacing at the same share).
double gapEvidence(std::span<const std::uint8_t> codes, std::array<std::uint8_t, 2> gap,
                   const std::array<std::size_t, kSlotCount>& counts) {
    const std::size_t held = counts[gap[0]] + counts[gap[1]];
    const auto n = double(codes.size());
    const double share = std::max(double(held) / n, 1.0 / (n + 1));
    const double letterCeiling = kLetterPairShare + kLetterPairSpread / std::sqrt(n);
    double evidence =
        logBernoulli(double(held), n, std::clamp(share, kLeastGapShare, kMostGapShare)) -
        logBernoulli(double(held), n, std::min(std::min(share, letterCeiling), 1 - 1e-9));
    // A run of gaps (blank lines, indentation) counts as one: its length is the layout's, not
    // the words'.
    const double spacing = std::min(share, 1 - 1e-9);
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] != gap[0] && codes[i] != gap[1]) {
            continue;
        }
        if (last && i - *last > 1) {
            const std::size_t distance = i - *last;
            const double random = spacing * std::pow(1 - spacing, double(distance - 2));
            const double words =
                (1 - kOddSpacing) * wordLengthShare(distance - 1) / (1 - kWordLengths[0]) +
                kOddSpacing * random;
            evidence += std::log(words) - std::log(random);
        }
        last = i;
    }
    return evidence;
}

CodeCounts countCodes(std::span<const std::uint8_t> codes, std::array<std::uint8_t, 2> gap) {
    CodeCounts counts;
    const auto isGap = [&](std::size_t at) { return codes[at] == gap[0] || codes[at] == gap[1]; };
    for (std::size_t i = 0; i < codes.size(); ++i) {
        ++counts.total[codes[i]];
        counts.beforeGap[codes[i]] += (i + 1 == codes.size() || isGap(i + 1)) ? 1 : 0;
        counts.afterGap[codes[i]] += (i == 0 || isGap(i - 1)) ? 1 : 0;
    }
    return counts;
}

// What one code's counts say, as log-likelihoods of it being each kind of code.
struct CodeLikelihoods {
    double letter;
    double fullStop;
    double absent;  // a code of a symbol the text never holds
};

CodeLikelihoods likelihoodsOf(const CodeCounts& counts, std::size_t code, double n) {
    const auto k = double(counts.total[code]);
    const auto before = double(counts.beforeGap[code]);
    const auto after = double(counts.afterGap[code]);
    const auto as = [&](std::size_t symbol) {
        const SymbolRates& r = kRates[symbol];
        return logPoisson(k, n * r.share / HomophoneTable[symbol].count) +
               logVaryingBernoulli(before, k, r.beforeGap) +
               logVaryingBernoulli(after, k, r.afterGap);
    };
    double letter = kNever;
    double letterCodes = 0;
    for (std::size_t s = 0; s < kLetters; ++s) {
        letterCodes += HomophoneTable[s].count;
    }
    for (std::size_t s = 0; s < kLetters; ++s) {
        letter = logSumExp(letter, std::log(HomophoneTable[s].count / letterCodes) + as(s));
    }
    return {letter, as(kStop), k == 0 ? 0.0 : kNever};
}

// Log-likelihood ratio of full stops against none. With full stops, two of the candidate codes
// are the full stop's; without, two of them never occur. Every code may be either, each
// placement as likely: sums over all placements, code by code.
double fullStopEvidence(const std::vector<CodeLikelihoods>& candidates) {
    // with[k], without[k]: log of the summed likelihood with k of the two placed so far.
    std::array<double, 3> with{0, kNever, kNever};
    std::array<double, 3> without = with;
    for (const CodeLikelihoods& c : candidates) {
        for (std::size_t k = 2; k > 0; --k) {
            with[k] = logSumExp(with[k] + c.letter, with[k - 1] + c.fullStop);
            without[k] = logSumExp(without[k] + c.letter, without[k - 1] + c.absent);
        }
        with[0] += c.letter;
        without[0] += c.letter;
    }
    if (without[2] == kNever) {
        return std::numeric_limits<double>::infinity();  // no two codes are missing
    }
    return with[2] - without[2];  // as many placements either way
}

}  // namespace

CleaningDetection detectCleaning(std::span<const std::uint8_t> codes) {
    CleaningDetection detection;
    if (distinctCodes(codes) < kFewestDistinctCodes) {
        return detection;  // no prose: nothing either way
    }
    const auto n = double(codes.size());
    std::array<std::size_t, kSlotCount> totals{};
    for (const std::uint8_t c : codes) {
        ++totals[c];
    }
    // In a short text one of the gap's codes may fall behind a letter's: the best pair among the
    // most frequent few, with the choice among them paid for.
    const auto ranked = byCount(totals);
    double gapRatio = kNever;
    for (std::size_t a = 0; a < kGapCandidates; ++a) {
        for (std::size_t b = a + 1; b < kGapCandidates; ++b) {
            const std::array<std::uint8_t, 2> pair{ranked[a], ranked[b]};
            const double evidence = gapEvidence(codes, pair, totals);
            if (evidence > gapRatio) {
                gapRatio = evidence;
                detection.gapCodes = pair;
            }
        }
    }
    gapRatio -= std::log(double(kGapCandidates * (kGapCandidates - 1)) / 2);
    gapRatio *= kGapEvidenceWeight;
    detection.gapShare = double(totals[detection.gapCodes[0]] + totals[detection.gapCodes[1]]) / n;
    const bool gaps = gapRatio >= 0;
    detection.cleaning.keepBlanks = gaps;
    detection.blanksSureness = surenessOf(gapRatio);

    if (!gaps) {
        // Without word gaps only the counts would speak, and they do not tell a full stop's codes
        // from a letter's (on the development text a call from them was right half the time):
        // the full stops are kept, as the cleaning does by default, and nothing is claimed.
        return detection;
    }
    const CodeCounts counts = countCodes(codes, detection.gapCodes);
    std::vector<CodeLikelihoods> candidates;
    for (std::size_t code = 0; code < kSlotCount; ++code) {
        if (code != detection.gapCodes[0] && code != detection.gapCodes[1]) {
            candidates.push_back(likelihoodsOf(counts, code, n));
        }
    }
    const double stopRatio = kStopEvidenceWeight * fullStopEvidence(candidates);
    detection.cleaning.keepPeriods = stopRatio >= 0;
    detection.periodsSureness = surenessOf(stopRatio);
    return detection;
}

std::optional<CleanOptions> otherCleaningToSearch(const CleaningDetection& detection,
                                                  CleanOptions chosen, bool blanksGiven,
                                                  bool periodsGiven) {
    if (blanksGiven || detection.blanksSureness >= kSureWordGapCall) {
        return std::nullopt;
    }
    return CleanOptions{.keepBlanks = !chosen.keepBlanks,
                        .keepPeriods = periodsGiven ? chosen.keepPeriods : true};
}

}  // namespace homophon::solver
