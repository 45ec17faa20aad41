#include "hints.h"

#include <algorithm>
#include <cmath>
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

// The pairs' statistics as the weighing needs them: ln P(after | before), ln P(before | after),
// and each symbol's share of German text.
struct PairModel {
    std::array<std::array<double, kSymbolCount>, kSymbolCount> logNext{};      // [before][after]
    std::array<std::array<double, kSymbolCount>, kSymbolCount> logPrevious{};  // [after][before]
    std::array<double, kSymbolCount> share{};
};

const PairModel& pairModel() {
    static const PairModel model = [] {
        PairModel m;
        const auto& pairs = letterPairs();
        // A pair never seen is rare, not impossible.
        const auto count = [&](std::size_t a, std::size_t b) { return pairs[a][b] + 0.5; };
        std::array<double, kSymbolCount> rows{};
        std::array<double, kSymbolCount> columns{};
        for (std::size_t a = 0; a < kSymbolCount; ++a) {
            for (std::size_t b = 0; b < kSymbolCount; ++b) {
                rows[a] += count(a, b);
                columns[b] += count(a, b);
            }
        }
        double total = 0;
        for (std::size_t a = 0; a < kSymbolCount; ++a) {
            for (std::size_t b = 0; b < kSymbolCount; ++b) {
                m.logNext[a][b] = std::log(count(a, b) / rows[a]);
                m.logPrevious[b][a] = std::log(count(a, b) / columns[b]);
            }
            m.share[a] = rows[a];
            total += rows[a];
        }
        for (double& share : m.share) {
            share /= total;
        }
        return m;
    }();
    return model;
}

// The places of a code overlap and are not independent: their evidence counts half, as the
// cleaning detection weighs its neighbours too.
constexpr double kContextWeight = 0.5;

// ln of the chance of a neighbour, given the symbol beside it (`chances`: ln P per neighbour):
// of its letter where it has one, else of any symbol that still has a code left (so that beside a
// code without a letter, a word gap whose codes are all given cannot stand).
double neighbourEvidence(const std::array<double, kSymbolCount>& chances, char given,
                         const std::array<bool, kSymbolCount>& open) {
    if (const auto symbol = symbolIndex(given); symbol && given != '\0') {
        return chances[*symbol];
    }
    double any = 0;
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        any += open[s] ? std::exp(chances[s]) : 0.0;
    }
    return std::log(std::max(any, 1e-12));
}

// ln of how well `symbol` stands at the places of `code` beside its neighbours.
double contextEvidence(std::span<const std::uint8_t> codes, const HandAssignment& letters,
                       const std::vector<std::size_t>& places, std::size_t symbol,
                       const std::array<bool, kSymbolCount>& open) {
    const PairModel& model = pairModel();
    double evidence = 0;
    for (const std::size_t at : places) {
        if (at > 0) {
            evidence +=
                neighbourEvidence(model.logPrevious[symbol], letters[codes[at - 1] % kCodes], open);
        }
        if (at + 1 < codes.size()) {
            evidence +=
                neighbourEvidence(model.logNext[symbol], letters[codes[at + 1] % kCodes], open);
        }
    }
    return kContextWeight * evidence;
}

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

// The weighing of one code: its best letter and how sure that is.
std::optional<Completion> weighCode(std::span<const std::uint8_t> codes,
                                    const HandAssignment& letters, std::uint8_t code,
                                    const std::vector<std::size_t>& places, CipherKind cipher) {
    std::array<bool, kSymbolCount> open{};
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        open[s] = codesLeft(letters, kAlphabet[s], cipher) > 0;
    }
    std::vector<std::pair<double, std::size_t>> scores;  // ln weight, symbol
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        if (!open[s]) {
            continue;
        }
        const auto left = static_cast<double>(codesLeft(letters, kAlphabet[s], cipher));
        scores.emplace_back(std::log(left) + countEvidence(places.size(), codes.size(), s, cipher) +
                                contextEvidence(codes, letters, places, s, open),
                            s);
    }
    if (scores.empty()) {
        return std::nullopt;
    }
    const auto best = *std::max_element(scores.begin(), scores.end());
    double total = 0;
    for (const auto& [score, symbol] : scores) {
        total += std::exp(score - best.first);
    }
    Completion completion;
    completion.code = code;
    completion.letter = kAlphabet[best.second];
    completion.sureness = 1.0 / total;
    std::tie(completion.pattern, completion.places) =
        commonestGroup(codes, letters, places, completion.letter);
    return completion;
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
    std::optional<Completion> best;
    for (std::size_t code = 0; code < kCodes; ++code) {
        if (places[code].empty() || letters[code] != '\0') {
            continue;
        }
        const auto weighed =
            weighCode(codes, letters, static_cast<std::uint8_t>(code), places[code], cipher);
        // The surest codes only; of them the most frequent, which makes the most of the text.
        if (weighed && weighed->sureness >= kSureEnough &&
            (!best || places[code].size() > places[best->code].size())) {
            best = weighed;
        }
    }
    return best;
}

}  // namespace homophon::solver
