#include "hints.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "cipher/alphabet.h"

namespace homophon::solver {

namespace {

constexpr std::size_t kCodes = 100;

// Frequent German words, as the cleaning writes them (umlauts as letter pairs), and letter groups
// that hold almost anywhere in German text.
constexpr std::array<std::string_view, 40> kWords = {
    "DER", "DIE", "UND",  "DAS",  "IST",  "NICHT", "EIN",   "EINE", "ZU",    "DEN",
    "VON", "MIT", "SICH", "AUF",  "FUER", "IM",    "DEM",   "ES",   "AUCH",  "ALS",
    "AN",  "WIR", "SIE",  "ER",   "WIE",  "NOCH",  "AUS",   "BEI",  "NACH",  "WIRD",
    "WAR", "HAT", "ABER", "ODER", "WENN", "SIND",  "EINEN", "DASS", "UEBER", "EINER",
};
// Most frequent first: among completions of as many places, the more frequent group wins.
constexpr std::array<std::string_view, 12> kLetterGroups = {
    "ER", "EN", "CH", "EI", "IE", "SCH", "ICH", "UNG", "EIN", "CK", "TZ", "QU",
};

std::array<std::size_t, kCodes> countsOf(std::span<const std::uint8_t> codes) {
    std::array<std::size_t, kCodes> counts{};
    for (const std::uint8_t code : codes) {
        ++counts[code % kCodes];
    }
    return counts;
}

// How often a code stands again one or two places after itself. The word gap hardly ever does
// (only where a blank line or a one-letter word lies between), while the code of a frequent
// letter does in about one in fifteen of its places ("EE", "ERE", "ENE"), most of all when the
// letter has that one code alone, as in a one-to-one substitution.
std::size_t closeRepeats(std::span<const std::uint8_t> codes, std::uint8_t code) {
    std::size_t close = 0;
    for (std::size_t at = 1; at < codes.size(); ++at) {
        const bool before = codes[at - 1] == code || (at >= 2 && codes[at - 2] == code);
        close += codes[at] == code && before ? 1 : 0;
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

bool isGapAt(std::span<const std::uint8_t> codes, const HandAssignment& letters, std::size_t at) {
    return letters[codes[at] % kCodes] == kWordGap;
}

// The one code that lacks its letter in the window at `start`, and the letter the pattern wants
// there, when every other place already shows the pattern's letter.
std::optional<std::pair<std::uint8_t, char>> missingOne(std::span<const std::uint8_t> codes,
                                                        const HandAssignment& letters,
                                                        std::size_t start,
                                                        std::string_view pattern) {
    std::optional<std::pair<std::uint8_t, char>> missing;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const std::uint8_t code = codes[start + k] % kCodes;
        const char given = letters[code];
        if (given == pattern[k]) {
            continue;
        }
        if (given != '\0' ||
            (missing && (missing->first != code || missing->second != pattern[k]))) {
            return std::nullopt;
        }
        missing = std::pair{code, pattern[k]};
    }
    return missing;
}

// The words, then the letter groups, each by its place in its table.
std::string_view patternOfRank(std::size_t rank) {
    return rank < kWords.size() ? kWords[rank] : kLetterGroups[rank - kWords.size()];
}

// Places per (pattern rank, code, letter).
using Votes = std::map<std::tuple<std::size_t, std::uint8_t, char>, std::size_t>;

void vote(std::span<const std::uint8_t> codes, const HandAssignment& letters, std::size_t rank,
          bool wholeWord, Votes& votes) {
    const std::string_view pattern = patternOfRank(rank);
    if (pattern.size() > codes.size()) {
        return;
    }
    for (std::size_t start = 0; start + pattern.size() <= codes.size(); ++start) {
        const std::size_t end = start + pattern.size();
        if (wholeWord && ((start > 0 && !isGapAt(codes, letters, start - 1)) ||
                          (end < codes.size() && !isGapAt(codes, letters, end)))) {
            continue;
        }
        if (const auto missing = missingOne(codes, letters, start, pattern)) {
            ++votes[{rank, missing->first, missing->second}];
        }
    }
}

}  // namespace

std::vector<Neighbour> codesByCount(std::span<const std::uint8_t> codes) {
    return mostFrequent(countsOf(codes), kCodes);
}

std::vector<GapCandidate> wordGapCandidates(std::span<const std::uint8_t> codes) {
    std::vector<std::pair<double, Neighbour>> scored;
    for (const Neighbour& frequent : codesByCount(codes)) {
        if (const double score = gapScore(codes, frequent); score > 0) {
            scored.emplace_back(score, frequent);
        }
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<GapCandidate> candidates;
    for (std::size_t k = 0; k < std::min<std::size_t>(2, scored.size()); ++k) {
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

std::vector<MissingCodes> symbolsShortOfCodes(const HandAssignment& letters) {
    std::vector<MissingCodes> short_;
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        const char symbol = kAlphabet[k];
        const auto given =
            static_cast<std::size_t>(std::count(letters.begin(), letters.end(), symbol));
        if (given < HomophoneTable[k].count) {
            short_.push_back({symbol, given, HomophoneTable[k].count});
        }
    }
    std::stable_sort(short_.begin(), short_.end(),
                     [](const MissingCodes& a, const MissingCodes& b) {
                         return a.inTable - a.given > b.inTable - b.given;
                     });
    return short_;
}

std::optional<Completion> bestCompletion(std::span<const std::uint8_t> codes,
                                         const HandAssignment& letters) {
    Votes votes;
    for (std::size_t rank = 0; rank < kWords.size() + kLetterGroups.size(); ++rank) {
        vote(codes, letters, rank, rank < kWords.size(), votes);
    }
    std::optional<Completion> best;
    std::size_t bestRank = 0;
    for (const auto& [what, places] : votes) {
        const auto& [rank, code, letter] = what;
        const std::string_view pattern = patternOfRank(rank);
        // More places first; among equals the longer pattern, which says more, then the more
        // frequent one.
        if (!best || places > best->places ||
            (places == best->places &&
             (pattern.size() > best->pattern.size() ||
              (pattern.size() == best->pattern.size() && rank < bestRank)))) {
            best = Completion{code, letter, pattern, places};
            bestRank = rank;
        }
    }
    return best;
}

}  // namespace homophon::solver
