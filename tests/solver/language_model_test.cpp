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

// A variant's stored form by hand: its slot, the number of 5-grams it claims and the (index
// delta, count) varints, here all below 128 and so one byte each.
struct StoredVariant {
    std::uint32_t slot;
    std::uint32_t entries;
    std::string payload;
};

std::string word(std::uint32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<char>(value >> shift & 0xFF));
    }
    return bytes;
}

std::string fileOf(const std::vector<StoredVariant>& variants) {
    std::string file = serialiseCounts({}).substr(0, modelFileHeaderSize());
    for (const auto& v : variants) {
        file += word(v.slot) + word(v.entries) +
                word(static_cast<std::uint32_t>(v.payload.size())) + v.payload;
    }
    return file;
}

// AAAAA, AAAAB, ... AAAAZ once each: the smallest counts with every letter.
std::string everyLetter(std::size_t letters = 26, char lastCount = 1) {
    std::string payload = {0, 1};
    for (std::size_t k = 1; k < letters; ++k) {
        payload += {1, k + 1 == letters ? lastCount : char{1}};
    }
    return payload;
}

std::string goodFile(std::string lastPayload = everyLetter(), std::uint32_t lastEntries = 26) {
    return fileOf({{0, 26, everyLetter()},
                   {1, 26, everyLetter()},
                   {2, 26, everyLetter()},
                   {3, lastEntries, std::move(lastPayload)}});
}

TEST(ModelFile, KeepsTheCountsOfEveryVariant) {
    std::array<std::vector<FiveGramCounts::Entry>, 4> variants;
    for (std::uint32_t slot = 0; slot < 4; ++slot) {
        for (char c = 'A'; c <= 'Z'; ++c) {
            variants[slot].push_back({gram(std::string("ABCD") + c), slot + 1});
        }
    }
    variants[3].insert(variants[3].begin(), {0, 1});
    variants[3].push_back({gram("ZZZZZ"), 200000});
    variants[3].push_back({kFiveGrams - 1, 7});
    const std::string file = serialiseCounts(variants);
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const CleanOptions cleaning{.keepBlanks = slot >= 2, .keepPeriods = slot % 2 == 1};
        EXPECT_EQ(countsFromModelFile(file, cleaning), variants[slot]);
    }
    // The smallest file taken makes a model: 26 letters once each, each as likely at every order.
    const LanguageModel smallest = LanguageModel::fromFile(goodFile(), {});
    EXPECT_EQ(smallest.cost(gram("AAAAZ")), costOf(1.0 / 26));
    EXPECT_EQ(smallest.cost(gram("QQQQA")), costOf(1.0 / 26));
    EXPECT_FALSE(smallest.possible(*symbolIndex('/')));
}

struct Damage {
    const char* name;
    std::string file;
    const char* message;
};

class DamagedModelFile : public testing::TestWithParam<Damage> {};

// Refused with a message that says what is wrong, before any table is made from it.
TEST_P(DamagedModelFile, IsRefusedSayingWhy) {
    try {
        countsFromModelFile(GetParam().file, {});
        FAIL() << "taken";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedModelFile,
    testing::Values(
        Damage{"NotAModel", "not a model", "not a language model file"},
        Damage{"Empty", "", "not a language model file"},
        Damage{"OnlyTheHeader", fileOf({}), "cut short"},
        Damage{"CutShort", goodFile().substr(0, goodFile().size() - 1), "cut short"},
        Damage{"ClaimsMoreThanItHolds", goodFile(everyLetter(), 0xFFFFFFFF), "cut short"},
        Damage{"NoFiveGrams", goodFile("", 0), "no 5-grams for text with word gaps and full stops"},
        Damage{"ZeroCount", goodFile(everyLetter(26, 0)), "counts a 5-gram zero times"},
        Damage{"ZeroCountInAnotherVariant",
               fileOf({{0, 26, everyLetter(26, 0)},
                       {1, 26, everyLetter()},
                       {2, 26, everyLetter()},
                       {3, 26, everyLetter()}}),
               "zero times"},
        Damage{"LacksALetter", goodFile(everyLetter(25), 25), "never has the letter Z for text"},
        Damage{"AnotherVariantLacksALetter",
               fileOf({{0, 25, everyLetter(25)},
                       {1, 26, everyLetter()},
                       {2, 26, everyLetter()},
                       {3, 26, everyLetter()}}),
               "never has the letter Z for text without word gaps or full stops"},
        Damage{"SameFiveGramTwice", goodFile(std::string{0, 1, 0, 1}, 2), "out of order"},
        Damage{"PastTheLastFiveGram", goodFile("\xff\xff\xff\x7f\x01", 1), "out of order"},
        Damage{"MalformedNumber", goodFile("\xff\xff\xff\xff\xff\x01", 1), "malformed number"},
        Damage{"BytesAfterTheFiveGrams", goodFile(everyLetter() + "\x01\x01"),
               "bytes after its 5-grams"},
        Damage{"BytesAfterTheLastVariant", goodFile() + "x", "bytes after its last variant"},
        Damage{"VariantsOutOfOrder",
               fileOf({{0, 26, everyLetter()},
                       {2, 26, everyLetter()},
                       {1, 26, everyLetter()},
                       {3, 26, everyLetter()}}),
               "variants are out of order"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace homophon::solver
