// The 5-gram model: counting, the Kneser-Ney estimates on texts small enough to work out by
// hand, and the model file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "model_support.h"
#include "solver/language_model.h"

namespace homophon::solver {
namespace {

std::uint32_t gram(std::string_view five) {
    std::array<std::uint8_t, kOrder> symbols{};
    for (std::size_t i = 0; i < kOrder; ++i) {
        symbols[i] = static_cast<std::uint8_t>(*symbolIndex(five[i]));
    }
    return fiveGramIndex(symbols);
}

std::uint8_t costOf(double probability) {
    return static_cast<std::uint8_t>(std::lround(-std::log(probability) * kUnitsPerNat));
}

TEST(FiveGramCounts, CountsEachTextOnItsOwnAndCutsAtNonSymbols) {
    FiveGramCounts counts;
    counts.add("ABCDEF");
    counts.add("ABCDE?BCDEF");  // the "?" cuts: no 5-gram runs across it
    counts.add("GHIJ");         // shorter than five
    const std::vector<FiveGramCounts::Entry> expected = {{gram("ABCDE"), 2}, {gram("BCDEF"), 2}};
    EXPECT_EQ(counts.sorted(), expected);
}

// "AAAAAB" and "AAAAAA": AAAAA three times, AAAAB once. Every order has discount 1 (only
// counts of one below the top), so P(A | AAAA) = (3 - 1)/4 + 1 * 2/4 * P4(A | AAA), and the
// lower orders come down to the unigram 1/2 for both A and B.
class SmallText : public testing::Test {
  protected:
    static LanguageModel model() {
        FiveGramCounts counts;
        counts.add("AAAAAB");
        counts.add("AAAAAA");
        return LanguageModel(counts.sorted());
    }
};

TEST_F(SmallText, SeenContextMixesItsCountsWithTheOrderBelow) {
    const LanguageModel m = model();
    EXPECT_EQ(m.cost(gram("AAAAA")), costOf(0.75));
    EXPECT_EQ(m.cost(gram("AAAAB")), costOf(0.25));
}

TEST_F(SmallText, UnseenContextTakesTheOrderBelow) {
    const LanguageModel m = model();
    EXPECT_EQ(m.cost(gram("BBBBA")), costOf(0.5));
    EXPECT_EQ(m.cost(gram("BBBBB")), costOf(0.5));
}

TEST_F(SmallText, SymbolsNeverSeenAreImpossible) {
    const LanguageModel m = model();
    EXPECT_TRUE(m.possible(0));
    EXPECT_FALSE(m.possible(*symbolIndex('/')));
    EXPECT_EQ(m.cost(gram("AAAAC")), kImpossible);
    EXPECT_EQ(m.probability(gram("AAAAC")), 0.0);
}

// After AAAA: A once, B twice, C three and D four times, so n1 = n2 = n3 = n4 = 1 and the three
// discounts are D1 = 1/3, D2 = 1 and D3+ = 5/3 (one discount would take 1/3 from every count).
// The orders below see four symbols once each and come down to 1/4 apiece, so
// P(w | AAAA) = (c - D(c) + (1/3 + 1 + 5/3 + 5/3) * 1/4) / 10.
TEST(ModifiedKneserNey, EachCountHasTheDiscountOfItsCountsOfCounts) {
    const std::vector<FiveGramCounts::Entry> counts = {
        {gram("AAAAA"), 1}, {gram("AAAAB"), 2}, {gram("AAAAC"), 3}, {gram("AAAAD"), 4}};
    const LanguageModel m(counts);
    EXPECT_EQ(m.cost(gram("AAAAA")), costOf(11.0 / 60));
    EXPECT_EQ(m.cost(gram("AAAAB")), costOf(13.0 / 60));
    EXPECT_EQ(m.cost(gram("AAAAC")), costOf(15.0 / 60));
    EXPECT_EQ(m.cost(gram("AAAAD")), costOf(21.0 / 60));
}

TEST(ShippedModel, EveryContextSumsToOne) {
    const LanguageModel& m = test::shippedModel();
    for (const std::string_view context : {"/DER/", "SCHA/", "QQQQ/", "ZZZZZ", "EN/DI"}) {
        double sum = 0;
        for (const char w : kAlphabet) {
            sum += m.probability(gram(std::string(context.substr(0, 4)) + w));
        }
        // Each cost is rounded by at most half a unit: e^(1/24) either way.
        EXPECT_NEAR(sum, 1.0, 0.05) << context;
    }
}

TEST(ShippedModel, GermanIsLikelierThanItsReverse) {
    const LanguageModel& m = test::shippedModel();
    EXPECT_LT(m.cost(gram("/DER/")), m.cost(gram("/RED/")));
    EXPECT_LT(m.cost(gram("SCHEN")), m.cost(gram("NEHCS")));
    EXPECT_LT(m.cost(gram("ICHT/")), m.cost(gram("ICHTQ")));
}

TEST(ShippedModel, TextWithoutFullStopsHasNone) {
    const LanguageModel& m = test::shippedModel({.keepBlanks = true, .keepPeriods = false});
    EXPECT_FALSE(m.possible(*symbolIndex('.')));
    EXPECT_TRUE(m.possible(*symbolIndex('/')));
    EXPECT_EQ(m.cost(gram("ENDE.")), kImpossible);
}

// Without blanks only a "/" of the input itself (a path in a manual page) leaves a word gap.
TEST(ShippedModel, TextWithoutBlanksHasFewWordGaps) {
    const LanguageModel& withBlanks = test::shippedModel();
    const LanguageModel& without = test::shippedModel({.keepBlanks = false, .keepPeriods = true});
    EXPECT_GT(without.frequency(*symbolIndex('/')) * 20, 0.0);
    EXPECT_LT(without.frequency(*symbolIndex('/')) * 20, withBlanks.frequency(*symbolIndex('/')));
}

TEST(ModelFile, KeepsTheCountsOfEveryVariant) {
    std::array<std::vector<FiveGramCounts::Entry>, 4> variants;
    variants[0] = {{gram("ABCDE"), 3}};
    variants[3] = {{0, 1}, {gram("ZZZZZ"), 200000}, {kFiveGrams - 1, 7}};
    const std::string file = serialiseCounts(variants);
    EXPECT_EQ(countsFromModelFile(file, {.keepBlanks = false, .keepPeriods = false}), variants[0]);
    EXPECT_EQ(countsFromModelFile(file, {}), variants[3]);
    EXPECT_TRUE(countsFromModelFile(file, {.keepBlanks = true, .keepPeriods = false}).empty());
}

TEST(ModelFile, RefusesDamage) {
    std::array<std::vector<FiveGramCounts::Entry>, 4> variants;
    variants[3] = {{gram("ABCDE"), 3}, {gram("ABCDF"), 1}};
    const std::string file = serialiseCounts(variants);
    EXPECT_THROW(countsFromModelFile("not a model", {}), std::runtime_error);
    EXPECT_THROW(countsFromModelFile(file.substr(0, file.size() - 1), {}), std::runtime_error);
}

}  // namespace
}  // namespace homophon::solver
