// Writes the tables of solver/letter_pairs.cpp from the built-in model's training counts: for
// each pair of symbols, side by side and with one symbol between, how often it stands in the
// training text (cleaned with word gaps and full stops), per 100,000 pairs. Each counted 5-gram
// gives the pair of its first two symbols and the pair of its first and third.
//   homophon-letter-pairs > pairs.txt     (then paste the two tables into letter_pairs.cpp)
#include <array>
#include <cmath>
#include <cstdio>

#include "cipher/alphabet.h"
#include "solver/builtin_model.h"
#include "solver/language_model.h"

namespace {

using namespace homophon;
using Table = std::array<std::array<double, kSymbolCount>, kSymbolCount>;

// The symbol at `position` (0 the first) of a 5-gram's index.
std::size_t symbolAt(std::uint32_t index, std::size_t position) {
    for (std::size_t k = position + 1; k < solver::kOrder; ++k) {
        index /= kSymbolCount;
    }
    return index % kSymbolCount;
}

void print(const char* name, const Table& pairs, double total) {
    std::printf("%s\n", name);
    for (std::size_t a = 0; a < kSymbolCount; ++a) {
        std::printf("    {");
        for (std::size_t b = 0; b < kSymbolCount; ++b) {
            std::printf("%s%ld", b == 0 ? "" : ", ", std::lround(1e5 * pairs[a][b] / total));
        }
        std::printf("},  // %c\n", kAlphabet[a]);
    }
}

}  // namespace

int main() {
    const auto counts = solver::countsFromModelFile(solver::builtInModelFile(), CleanOptions{});
    Table sideBySide{};
    Table twoApart{};
    double total = 0;
    for (const auto& entry : counts) {
        const std::size_t first = symbolAt(entry.index, 0);
        sideBySide[first][symbolAt(entry.index, 1)] += entry.count;
        twoApart[first][symbolAt(entry.index, 2)] += entry.count;
        total += entry.count;
    }
    print("letterPairs", sideBySide, total);
    print("letterPairsTwoApart", twoApart, total);
    return 0;
}
