#include "hints.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "cipher/alphabet.h"
#include "letter_pairs.h"

namespace homophon::solver {

namespace {

constexpr std::size_t kCodes = 100;

std::array<std::size_t, kCodes> countsOf(std::span<const std::uint8_t> codes) {
    std::array<std::size_t, kCodes> counts{};
    for (const std::uint8_t code : codes) {
        ++counts[code % kCodes];
    }
    return counts;
}

// How often a code stands again two places after itself. The word gap hardly ever does (only
// around a one-letter word), while the code of a frequent letter does in about one in twenty
// of its places ("ERE", "ENE", "NEN"), most of all when the letter has that one code alone, as
// in a one-to-one substitution. Right after itself the word gap stands at every line break that
// follows a gap, so that distance says nothing.
std::size_t closeRepeats(std::span<const std::uint8_t> codes, std::uint8_t code) {
    std::size_t close = 0;
    for (std::size_t at = 2; at < codes.size(); ++at) {
        close += codes[at] == code && codes[at - 2] == code && codes[at - 1] != code ? 1 : 0;
    }
    return close;
}

// A code's count, less ten times its close repeats: so the word gap outranks a letter of about
// its frequency.
double gapScore(std::span<const std::uint8_t> codes, const Neighbour& frequent) {
    return static_cast<double>(frequent.count) -
           10.0 * static_cast<double>(closeRepeats(codes, frequent.code));
}

double meanSpacingOf(std::span<const std::uint8_t> codes, std::uint8_t code) {
    std::size_t first = codes.size();
    std::size_t last = 0;
    std::size_t seen = 0;
    for (std::size_t at = 0; at < codes.size(); ++at) {
        if (codes[at] == code) {
            first = std::min(first, at);
            last = at;
            ++seen;
        }
    }
    return seen < 2 ? 0.0 : static_cast<double>(last - first) / static_cast<double>(seen - 1);
}

std::vector<Neighbour> mostFrequent(const std::array<std::size_t, kCodes>& counts,
                                    std::size_t most) {
    std::vector<Neighbour> all;
    for (std::size_t code = 0; code < kCodes; ++code) {
        if (counts[code] > 0) {
            all.push_back({static_cast<std::uint8_t>(code), counts[code]});
        }
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Neighbour& a, const Neighbour& b) { return a.count > b.count; });
    all.resize(std::min(all.size(), most));
    return all;
}

std::size_t givenCodes(const HandAssignment& letters, char symbol) {
    return static_cast<std::size_t>(std::count(letters.begin(), letters.end(), symbol));
}

// The pairs' statistics as the weighing needs them: P(after | before), P(before | after),
// and each symbol's share of German text.
using SymbolTable = std::array<std::array<double, kSymbolCount>, kSymbolCount>;

struct PairModel {
    // Per distance (1: side by side, 2: one symbol between).
    std::array<SymbolTable, 2> next{};      // [before][after]
    std::array<SymbolTable, 2> previous{};  // [after][before]
    std::array<double, kSymbolCount> share{};
};

// P(after | before) and P(before | after) of one table of pair counts.
void conditionals(const std::array<std::array<std::uint16_t, kSymbolCount>, kSymbolCount>& pairs,
                  SymbolTable& next, SymbolTable& previous,
                  std::array<double, kSymbolCount>& rows) {
    // A pair never seen is rare, not impossible.
    const auto count = [&](std::size_t a, std::size_t b) { return pairs[a][b] + 0.5; };
    std::array<double, kSymbolCount> columns{};
    rows = {};
    for (std::size_t a = 0; a < kSymbolCount; ++a) {
        for (std::size_t b = 0; b < kSymbolCount; ++b) {
            rows[a] += count(a, b);
            columns[b] += count(a, b);
        }
    }
    for (std::size_t a = 0; a < kSymbolCount; ++a) {
        for (std::size_t b = 0; b < kSymbolCount; ++b) {
            next[a][b] = count(a, b) / rows[a];
            previous[b][a] = count(a, b) / columns[b];
        }
    }
}

const PairModel& pairModel() {
    static const PairModel model = [] {
        PairModel m;
        std::array<double, kSymbolCount> rows{};
        conditionals(letterPairsTwoApart(), m.next[1], m.previous[1], rows);
        conditionals(letterPairs(), m.next[0], m.previous[0], rows);
        double total = 0;
        for (const double row : rows) {
            total += row;
        }
        for (std::size_t s = 0; s < kSymbolCount; ++s) {
            m.share[s] = rows[s] / total;
        }
        return m;
    }();
    return model;
}

// The places of a code and its four neighbours there overlap and are not independent: their
// evidence counts a little under half (on the development text more weight made more proposals,
// but fewer of them right; less, fewer proposals).
constexpr double kContextWeight = 0.45;

// ln of the chance of `count` occurrences of one code of `symbol` in `length` symbols (Poisson),
// less the part that is the same for every symbol.
double countEvidence(std::size_t count, std::size_t length, std::size_t symbol, CipherKind cipher) {
    const double expected = static_cast<double>(length) * pairModel().share[symbol] /
                            static_cast<double>(codesOfSymbol(cipher, symbol));
    return static_cast<double>(count) * std::log(expected) - expected;
}

// The letter group that the most places of `code` make with `letter` and the letters given
// beside them ("/" standing for a word gap), and how many places make it.
std::pair<std::string, std::size_t> commonestGroup(std::span<const std::uint8_t> codes,
                                                   const HandAssignment& letters,
                                                   const std::vector<std::size_t>& places,
                                                   char letter) {
    std::map<std::string, std::size_t> groups;
    for (const std::size_t at : places) {
        std::string group(1, letter);
        if (at > 0 && letters[codes[at - 1] % kCodes] != '\0') {
            group.insert(group.begin(), letters[codes[at - 1] % kCodes]);
        }
        if (at + 1 < codes.size() && letters[codes[at + 1] % kCodes] != '\0') {
            group.push_back(letters[codes[at + 1] % kCodes]);
        }
        if (group.size() > 1) {
            ++groups[group];
        }
    }
    std::pair<std::string, std::size_t> best;
    for (const auto& [group, places] : groups) {
        if (places > best.second || (places == best.second && group.size() > best.first.size())) {
            best = {group, places};
        }
    }
    return best;
}

// What is believed of every code: the chance of each symbol, one-hot for a code with a letter.
using Beliefs = std::array<std::array<double, kSymbolCount>, kCodes>;

// The rounds in which every code's belief is weighed again from its neighbours' beliefs of the
// round before: a code beside codes that are nearly sure speaks almost as one beside letters.
// Two: on the development text more rounds made more proposals, but fewer of them right.
constexpr int kRounds = 2;

// The neighbours weighed at each place: side by side, and with one code between.
constexpr std::size_t kDistances = 2;

// What each code says, as a neighbour, for the symbol beside it: ln of the chance of the code
// standing before (or after) that symbol, each of the code's symbols by its belief over German's
// share of it, so that a code known only to have a code left counts every such symbol alike.
struct NeighbourEvidence {
    // Per distance, as PairModel.
    std::array<Beliefs, 2> before{};  // [code][symbol after it]
    std::array<Beliefs, 2> after{};   // [code][symbol before it]
};

NeighbourEvidence neighbourEvidenceOf(const Beliefs& beliefs) {
    const PairModel& model = pairModel();
    NeighbourEvidence evidence;
    for (std::size_t distance = 0; distance < 2; ++distance) {
        for (std::size_t code = 0; code < kCodes; ++code) {
            for (std::size_t symbol = 0; symbol < kSymbolCount; ++symbol) {
                double before = 0;
                double after = 0;
                for (std::size_t s = 0; s < kSymbolCount; ++s) {
                    const double weight = beliefs[code][s] / model.share[s];
                    before += weight * model.previous[distance][symbol][s];
                    after += weight * model.next[distance][symbol][s];
                }
                evidence.before[distance][code][symbol] = std::log(std::max(before, 1e-12));
                evidence.after[distance][code][symbol] = std::log(std::max(after, 1e-12));
            }
        }
    }
    return evidence;
}

// The belief of a code without a letter: the symbols that still have a code left, weighed by
// how many they have left, by the code's count against the symbol's share of German text, and by
// what its neighbours say at each of its places (German letter pairs).
std::array<double, kSymbolCount> weighCode(std::span<const std::uint8_t> codes,
                                           const std::vector<std::size_t>& places,
                                           const NeighbourEvidence& neighbours,
                                           const std::array<std::size_t, kSymbolCount>& left,
                                           CipherKind cipher) {
    std::array<double, kSymbolCount> score{};
    score.fill(-std::numeric_limits<double>::infinity());
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        if (left[s] == 0) {
            continue;
        }
        double context = 0;
        for (const std::size_t at : places) {
            for (std::size_t distance = 0; distance < kDistances; ++distance) {
                const std::size_t apart = distance + 1;
                if (at >= apart) {
                    context += neighbours.before[distance][codes[at - apart] % kCodes][s];
                }
                if (at + apart < codes.size()) {
                    context += neighbours.after[distance][codes[at + apart] % kCodes][s];
                }
            }
        }
        score[s] = std::log(static_cast<double>(left[s])) +
                   countEvidence(places.size(), codes.size(), s, cipher) + kContextWeight * context;
    }
    const double best = *std::max_element(score.begin(), score.end());
    std::array<double, kSymbolCount> belief{};
    double total = 0;
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        belief[s] = left[s] == 0 ? 0.0 : std::exp(score[s] - best);
        total += belief[s];
    }
    for (double& b : belief) {
        b /= total;
    }
    return belief;
}

// Every code's belief after the rounds: letters given are sure, the others start from what they
// would be beside neighbours of nothing but German's shares.
Beliefs beliefsOf(std::span<const std::uint8_t> codes, const HandAssignment& letters,
                  const std::array<std::vector<std::size_t>, kCodes>& places, CipherKind cipher) {
    std::array<std::size_t, kSymbolCount> left{};
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        left[s] = codesLeft(letters, kAlphabet[s], cipher);
    }
    // A code without a letter: any symbol that has a code left, as often as German has it.
    std::array<double, kSymbolCount> open{};
    double openShare = 0;
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        open[s] = left[s] > 0 ? pairModel().share[s] : 0.0;
        openShare += open[s];
    }
    for (double& share : open) {
        share /= std::max(openShare, 1e-12);
    }
    Beliefs beliefs{};
    for (std::size_t code = 0; code < kCodes; ++code) {
        if (const auto given = symbolIndex(letters[code]); given && letters[code] != '\0') {
            beliefs[code][*given] = 1;
        } else {
            beliefs[code] = open;
        }
    }
    for (int round = 0; round <= kRounds; ++round) {
        const NeighbourEvidence neighbours = neighbourEvidenceOf(beliefs);
        for (std::size_t code = 0; code < kCodes; ++code) {
            if (letters[code] == '\0' && !places[code].empty()) {
                beliefs[code] = weighCode(codes, places[code], neighbours, left, cipher);
            }
        }
    }
    return beliefs;
}

}  // namespace

std::vector<Neighbour> codesByCount(std::span<const std::uint8_t> codes) {
    return mostFrequent(countsOf(codes), kCodes);
}

std::vector<GapCandidate> wordGapCandidates(std::span<const std::uint8_t> codes,
                                            CipherKind cipher) {
    std::vector<std::pair<double, Neighbour>> scored;
    for (const Neighbour& frequent : codesByCount(codes)) {
        if (const double score = gapScore(codes, frequent); score > 0) {
            scored.emplace_back(score, frequent);
        }
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<GapCandidate> candidates;
    const std::size_t gapCodes = codesOfSymbol(cipher, *symbolIndex(kWordGap));
    for (std::size_t k = 0; k < std::min(gapCodes, scored.size()); ++k) {
        const Neighbour& code = scored[k].second;
        candidates.push_back({code.code,
                              static_cast<double>(code.count) / static_cast<double>(codes.size()),
                              meanSpacingOf(codes, code.code)});
    }
    return candidates;
}

Neighbours neighboursOf(std::span<const std::uint8_t> codes, std::uint8_t code, std::size_t most) {
    std::array<std::size_t, kCodes> before{};
    std::array<std::size_t, kCodes> after{};
    for (std::size_t at = 0; at + 1 < codes.size(); ++at) {
        if (codes[at + 1] == code) {
            ++before[codes[at] % kCodes];
        }
        if (codes[at] == code) {
            ++after[codes[at + 1] % kCodes];
        }
    }
    return {mostFrequent(before, most), mostFrequent(after, most)};
}

std::size_t codesLeft(const HandAssignment& letters, char symbol, CipherKind cipher) {
    const std::size_t has = codesOfSymbol(cipher, *symbolIndex(symbol));
    const std::size_t given = givenCodes(letters, symbol);
    return given < has ? has - given : 0;
}

std::vector<MissingCodes> symbolsShortOfCodes(const HandAssignment& letters, CipherKind cipher) {
    std::vector<MissingCodes> short_;
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        const char symbol = kAlphabet[k];
        const std::size_t given = givenCodes(letters, symbol);
        if (given < codesOfSymbol(cipher, k)) {
            short_.push_back({symbol, given, codesOfSymbol(cipher, k)});
        }
    }
    std::stable_sort(short_.begin(), short_.end(),
                     [](const MissingCodes& a, const MissingCodes& b) {
                         return a.inTable - a.given > b.inTable - b.given;
                     });
    return short_;
}

std::vector<MissingCodes> symbolsOverFull(const HandAssignment& letters, CipherKind cipher) {
    std::vector<MissingCodes> over;
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        const char symbol = kAlphabet[k];
        const std::size_t given = givenCodes(letters, symbol);
        if (given > codesOfSymbol(cipher, k)) {
            over.push_back({symbol, given, codesOfSymbol(cipher, k)});
        }
    }
    std::stable_sort(over.begin(), over.end(), [](const MissingCodes& a, const MissingCodes& b) {
        return a.given - a.inTable > b.given - b.inTable;
    });
    return over;
}

std::optional<Completion> bestCompletion(std::span<const std::uint8_t> codes,
                                         const HandAssignment& letters, CipherKind cipher) {
    std::array<std::vector<std::size_t>, kCodes> places;
    for (std::size_t at = 0; at < codes.size(); ++at) {
        places[codes[at] % kCodes].push_back(at);
    }
    const Beliefs beliefs = beliefsOf(codes, letters, places, cipher);
    std::optional<Completion> best;
    for (std::size_t code = 0; code < kCodes; ++code) {
        if (places[code].empty() || letters[code] != '\0') {
            continue;
        }
        const auto& belief = beliefs[code];
        const auto surest = static_cast<std::size_t>(
            std::max_element(belief.begin(), belief.end()) - belief.begin());
        // The surest codes only; of them the most frequent, which makes the most of the text.
        if (belief[surest] >= kSureEnough &&
            (!best || places[code].size() > places[best->code].size())) {
            best = Completion{
                static_cast<std::uint8_t>(code), kAlphabet[surest], {}, 0, belief[surest]};
        }
    }
    if (best) {
        std::tie(best->pattern, best->places) =
            commonestGroup(codes, letters, places[best->code], best->letter);
    }
    return best;
}

}  // namespace homophon::solver
