// A letter 5-gram model over the 28 cipher symbols: interpolated Kneser-Ney estimates, kept at
// run time as one byte per 5-gram in a flat table indexed by the base-28 number of its symbols.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cipher/alphabet.h"
#include "cipher/cleaning.h"

namespace homophon::solver {

inline constexpr std::size_t kOrder = 5;
inline constexpr std::uint32_t kFiveGrams = 28 * 28 * 28 * 28 * 28;
static_assert(kSymbolCount == 28);

// Table entries are costs: -ln P in units of 1/kUnitsPerNat, clamped to one byte. Twelve units
// a nat keep the rounding error (1/24 nat) well below the differences a search has to see, and
// reach down to e^-21, below every probability the model gives to a symbol that can occur.
inline constexpr double kUnitsPerNat = 12.0;
inline constexpr std::uint8_t kImpossible = 255;

// How often each 5-gram of a cleaned text occurs. Texts are counted one by one: no 5-gram runs
// across the end of one into the next.
class FiveGramCounts {
  public:
    struct Entry {
        std::uint32_t index;  // base-28 number of the five symbols, the first most significant
        std::uint32_t count;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // Counts the 5-grams of a cleaned text; characters that are no symbol cut it into parts.
    void add(std::string_view cleaned);

    // The 5-grams seen, by index.
    std::vector<Entry> sorted() const;

  private:
    std::unordered_map<std::uint32_t, std::uint32_t> counts_;
};

// The base-28 number of a 5-gram of symbol indices.
constexpr std::uint32_t fiveGramIndex(std::span<const std::uint8_t, kOrder> symbols) {
    std::uint32_t index = 0;
    for (const std::uint8_t s : symbols) {
        index = index * 28 + s;
    }
    return index;
}

// The serialised counts of the four cleaning variants, as the model file holds them: magic,
// then per variant its options, the number of 5-grams and their (index delta, count) varints.
std::string serialiseCounts(const std::array<std::vector<FiveGramCounts::Entry>, 4>& variants);

// A model file is refused above this size before it is read: the shipped one holds some
// 2 MB, and every 5-gram of all four variants with counts in the millions would stay below.
inline constexpr std::size_t kMaxModelFileBytes = std::size_t{64} << 20;

// How many bytes of a model file tell whether it is one, and whether they do.
std::size_t modelFileHeaderSize();
bool startsLikeModelFile(std::span<const char> head);

// The counts stored for one cleaning variant. Throws std::runtime_error, saying what is wrong
// (the caller names the file), for a file that is damaged anywhere, holds a 5-gram counted
// zero times, or lacks 5-grams or a letter in any of its four variants.
std::vector<FiveGramCounts::Entry> countsFromModelFile(std::span<const char> file,
                                                       CleanOptions cleaning);

// The slot of a cleaning variant in the model file.
constexpr std::size_t variantSlot(CleanOptions cleaning) {
    return (cleaning.keepBlanks ? 2 : 0) + (cleaning.keepPeriods ? 1 : 0);
}

class LanguageModel {
  public:
    // Estimates the model from 5-gram counts: interpolated Kneser-Ney with Chen and Goodman's
    // three discounts per order (for counts 1, 2 and more) from the counts of counts; the lower
    // orders use continuation counts. Symbols that never occur in the counts are impossible.
    // With `order` 1 to 4 the table holds that order's estimates and ignores the symbols of a
    // window before them (a smoother landscape for the search's first phase, and baselines).
    explicit LanguageModel(std::span<const FiveGramCounts::Entry> counts, std::size_t order = 5);

    static LanguageModel fromFile(std::span<const char> file, CleanOptions cleaning);

    // The cost of the fifth symbol after the four before it.
    std::uint8_t cost(std::uint32_t fiveGram) const { return table_[fiveGram]; }
    const std::uint8_t* table() const { return table_.data(); }

    // The probability that the quantised cost stands for.
    double probability(std::uint32_t fiveGram) const;

    // Whether a symbol occurs at all in the text the model was made from.
    bool possible(std::size_t symbol) const { return possible_[symbol]; }

    // The share of each symbol in the text the model was made from.
    double frequency(std::size_t symbol) const { return frequency_[symbol]; }

  private:
    std::vector<std::uint8_t> table_;
    std::array<bool, kSymbolCount> possible_{};
    std::array<double, kSymbolCount> frequency_{};
};

}  // namespace homophon::solver
