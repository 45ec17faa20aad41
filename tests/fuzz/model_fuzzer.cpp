// The solver's model-file reader. Input layout: byte 0, bits 0-1: the cleaning variant asked for
// (bit 0 keep periods, bit 1 keep blanks); the rest: the model file.
// Checks: the reader either refuses the file with std::runtime_error or gives counts a model can
// be made from: at least one 5-gram, indices rising and below 28^5, no count of zero, every
// letter. What it gives survives writing and reading again. The model made from it has no NaN:
// in the contexts of the first 5-grams the probabilities sum to one, up to the rounding of the
// table's costs, and a symbol the counts never have is impossible.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "fuzz_support.h"
#include "solver/language_model.h"

namespace {

using homophon::CleanOptions;
using homophon::kSymbolCount;
using homophon::solver::countsFromModelFile;
using homophon::solver::FiveGramCounts;
using homophon::solver::kFiveGrams;
using homophon::solver::LanguageModel;

using Counts = std::vector<FiveGramCounts::Entry>;

constexpr CleanOptions variant(std::size_t slot) {
    return {.keepBlanks = (slot & 2) != 0, .keepPeriods = (slot & 1) != 0};
}

std::optional<Counts> read(std::span<const char> file, CleanOptions cleaning) {
    try {
        return countsFromModelFile(file, cleaning);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void requireUsable(const Counts& counts) {
    FUZZ_REQUIRE(!counts.empty());
    std::array<bool, kSymbolCount> last{};
    for (std::size_t k = 0; k < counts.size(); ++k) {
        FUZZ_REQUIRE(counts[k].index < kFiveGrams);
        FUZZ_REQUIRE(k == 0 || counts[k - 1].index < counts[k].index);
        FUZZ_REQUIRE(counts[k].count > 0);
        last[counts[k].index % kSymbolCount] = true;
    }
    FUZZ_REQUIRE(std::all_of(last.begin(), last.begin() + 26, [](bool seen) { return seen; }));
}

// Each cost is rounded to 1/24 nat at most, so a sum of one stays within e^(+-1/24).
void requireDistributions(const LanguageModel& model, const Counts& counts) {
    constexpr std::size_t kContexts = 4;
    for (std::size_t k = 0; k < std::min(counts.size(), kContexts); ++k) {
        const std::uint32_t first = counts[k].index / kSymbolCount * kSymbolCount;
        double sum = 0;
        for (std::size_t w = 0; w < kSymbolCount; ++w) {
            const double p = model.probability(first + static_cast<std::uint32_t>(w));
            FUZZ_REQUIRE(p >= 0 && p <= 1);
            FUZZ_REQUIRE(model.possible(w) || p == 0);
            sum += p;
        }
        FUZZ_REQUIRE(sum > 0.95 && sum < 1.05);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::size_t asked = data[0] & 3;
    const std::span<const char> file(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::optional<Counts> counts = read(file, variant(asked));
    if (!counts) {
        return 0;
    }
    requireUsable(*counts);

    // A file taken for one variant is taken whole: every variant reads, and writing them again
    // gives a file that reads the same.
    std::array<Counts, 4> all;
    for (std::size_t slot = 0; slot < all.size(); ++slot) {
        const std::optional<Counts> other = read(file, variant(slot));
        FUZZ_REQUIRE(other.has_value());
        all[slot] = *other;
    }
    FUZZ_REQUIRE(all[asked] == *counts);
    const std::string again = homophon::solver::serialiseCounts(all);
    FUZZ_REQUIRE(read(again, variant(asked)) == counts);

    requireDistributions(LanguageModel(*counts), *counts);
    return 0;
}
