/*
 * Turns a seed into a repeatable plaintext by drawing weighted character classes until the wanted
 * length is reached, and gives tests the means to cut and measure results. The chi-square
 * statistic is meant to be compared with the bound for its degrees of freedom. Key codes are
 * inverted so that a code leads back to its slot. No state is kept between calls.
 */
#include "test_support.h"

#include <array>
#include <cmath>
#include <numeric>
#include <random>

namespace homophon::test {

namespace {

enum class Take { OneOf, Whole, AnyByte };

struct CharacterClass {
    unsigned weight;
    std::string_view members;
    Take take;
};

// Weights chosen so that every cleaning rule is hit many times in a text of a few hundred bytes.
constexpr std::array<CharacterClass, 8> kClasses = {{
    {30, "abcdefghijklmnopqrstuvwxyz", Take::OneOf},
    {10, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", Take::OneOf},
    {10, " ", Take::OneOf},
    {6, "\r\n", Take::Whole},
    {8, "0123456789", Take::OneOf},
    {8, "\xC4\xE4\xD6\xF6\xDC\xFC\xDF", Take::OneOf},
    {6, "./-,\t\n", Take::OneOf},
    {22, "", Take::AnyByte},
}};

}  // namespace

// The engine's sequence is fixed by the standard, but the distributions are not, so a seed repeats
// its text only with the same standard library.
std::string randomPlaintext(std::uint32_t seed, std::size_t length) {
    std::mt19937 engine(seed);
    std::vector<unsigned> weights;
    for (const CharacterClass& c : kClasses) {
        weights.push_back(c.weight);
    }
    std::discrete_distribution<std::size_t> pickClass(weights.begin(), weights.end());
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::string text;
    while (text.size() < length) {
        const CharacterClass& c = kClasses[pickClass(engine)];
        switch (c.take) {
            case Take::OneOf: {
                std::uniform_int_distribution<std::size_t> pick(0, c.members.size() - 1);
                text.push_back(c.members[pick(engine)]);
                break;
            }
            case Take::Whole:
                text.append(c.members);
                break;
            case Take::AnyByte:
                text.push_back(static_cast<char>(anyByte(engine)));
                break;
        }
    }
    // A CR LF pair may overshoot by one byte, so the text can end in a lone CR.
    text.resize(length);
    return text;
}

// The pieces are views into `text`, which must outlive them. "ABCDE" cut at 2 and 2 gives "AB", ""
// and "CDE".
std::vector<std::string_view> cutAt(std::string_view text, const std::vector<std::size_t>& cuts) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (const std::size_t cut : cuts) {
        pieces.push_back(text.substr(from, cut - from));
        from = cut;
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

double chiSquareAgainstUniform(const std::vector<std::size_t>& counts) {
    const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
    const double expected = total / static_cast<double>(counts.size());
    double statistic = 0;
    for (const std::size_t observed : counts) {
        const double d = static_cast<double>(observed) - expected;
        statistic += d * d / expected;
    }
    return statistic;
}

double generousChiSquareBound(std::size_t degreesOfFreedom) {
    // Mean plus eight standard deviations, plus a margin for the skew at few degrees of freedom.
    const auto k = static_cast<double>(degreesOfFreedom);
    return k + 8 * std::sqrt(2 * k) + 10;
}

std::vector<std::size_t> slotOfCode(const KeyCodeArray& codes) {
    // kSlotCount marks a code that no slot holds; if a code stands twice, the later slot wins.
    std::vector<std::size_t> slots(kSlotCount, kSlotCount);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        slots[codes[slot]] = slot;
    }
    return slots;
}

}  // namespace homophon::test
