// Telling the cleaning from the ciphertext: ciphertexts of held-out text made both ways.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "cipher/cleaning.h"
#include "model_support.h"
#include "solver/ciphertext.h"
#include "solver/detection.h"

namespace homophon::solver {
namespace {

// The held-out excerpt with its line breaks as the window and the tool read them (CR LF), so
// that a line break is a word gap as it is for every user.
std::string heldOutWithLineBreaks() {
    std::ifstream in(HOMOPHON_HELDOUT_PATH, std::ios::binary);
    std::string text;
    for (std::string line; std::getline(in, line);) {
        text += line + "\r\n";
    }
    return text;
}

struct DetectionCase {
    std::size_t groups;
    std::size_t from;  // the first symbol of the passage in the cleaned excerpt
    CleanOptions cleaning;
};

void PrintTo(const DetectionCase& c, std::ostream* out) {
    *out << c.groups << " groups from " << c.from << (c.cleaning.keepBlanks ? ", gaps" : "")
         << (c.cleaning.keepPeriods ? ", stops" : "");
}

class Detection : public testing::TestWithParam<DetectionCase> {};

TEST_P(Detection, TellsTheWordGapsAndIsNeverSureOfAWrongCall) {
    const DetectionCase c = GetParam();
    const std::string cleaned = cleanedText(heldOutWithLineBreaks(), c.cleaning);
    ASSERT_GE(cleaned.size(), c.from + c.groups);
    const std::string plaintext = cleaned.substr(c.from, c.groups);
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        const CleaningDetection d =
            detectCleaning(readCiphertext(test::encryptedWithSeed(plaintext, seed)).codes);
        EXPECT_EQ(d.cleaning.keepBlanks, c.cleaning.keepBlanks) << "seed " << seed;
        EXPECT_GE(d.blanksSureness, c.groups >= 200 ? kSureWordGapCall : 0.5) << "seed " << seed;
        if (!c.cleaning.keepBlanks) {
            // Without word gaps the full stops cannot be told: kept, and nothing claimed.
            EXPECT_TRUE(d.cleaning.keepPeriods);
            EXPECT_DOUBLE_EQ(d.periodsSureness, 0.5);
        } else if (d.cleaning.keepPeriods != c.cleaning.keepPeriods) {
            // The full stops' trace is faint (a dozen in 1,000 symbols, and some inside numbers
            // such as "25.000"): a wrong call may happen, but never with confidence.
            EXPECT_LT(d.periodsSureness, 0.9) << "seed " << seed;
        }
    }
}

constexpr CleanOptions kBoth{.keepBlanks = true, .keepPeriods = true};
constexpr CleanOptions kGapsOnly{.keepBlanks = true, .keepPeriods = false};
constexpr CleanOptions kStopsOnly{.keepBlanks = false, .keepPeriods = true};
constexpr CleanOptions kNeither{.keepBlanks = false, .keepPeriods = false};

INSTANTIATE_TEST_SUITE_P(
    HeldOut, Detection,
    testing::Values(DetectionCase{100, 0, kBoth}, DetectionCase{100, 700, kGapsOnly},
                    DetectionCase{100, 300, kStopsOnly}, DetectionCase{100, 900, kNeither},
                    DetectionCase{150, 400, kBoth}, DetectionCase{150, 1000, kNeither},
                    DetectionCase{200, 200, kGapsOnly}, DetectionCase{200, 600, kStopsOnly},
                    DetectionCase{400, 0, kBoth}, DetectionCase{400, 800, kNeither},
                    DetectionCase{1000, 0, kBoth}, DetectionCase{1000, 300, kGapsOnly},
                    DetectionCase{1000, 0, kStopsOnly}, DetectionCase{1000, 200, kNeither}));

// Nothing to go on (no codes, or too few distinct ones for prose, such as a thousand times
// "00"): the default cleaning, claimed with no certainty at all.
TEST(Detection, ACiphertextOfTooFewDistinctCodesClaimsNothing) {
    std::vector<std::uint8_t> nineCodes;
    for (std::size_t i = 0; i < 1000; ++i) {
        nineCodes.push_back(static_cast<std::uint8_t>(i * 7 % (kFewestDistinctCodes - 1)));
    }
    for (const std::vector<std::uint8_t>& codes :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>(1000, 0), nineCodes}) {
        const CleaningDetection d = detectCleaning(codes);
        EXPECT_TRUE(d.cleaning.keepBlanks);
        EXPECT_TRUE(d.cleaning.keepPeriods);
        EXPECT_DOUBLE_EQ(d.blanksSureness, 0.5) << codes.size();
        EXPECT_DOUBLE_EQ(d.periodsSureness, 0.5) << codes.size();
    }
}

// Long compounds and few short words: a passage that a whole-weight evidence called gapless at
// 97.6 % sure under one key. A wrong call may happen at this length, but not a sure one.
TEST(Detection, IsNotSureOfNoGapsInAPassageOfLongWords) {
    const std::string plaintext =
        "DAS/KOMMT/INSBESONDERE/ANWENDERN/ENTGEGEN/DIE/DOKUMENTATION/LIEBER/ONLINE/LESEN/ODER/"
        "ERGOOGLEN/STATT/SICH/DIE/STETS/AKTUELLEN/DOKUMENTATIONSPAKETE/AUS";
    ASSERT_EQ(plaintext.size(), 150U);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const CleaningDetection d =
            detectCleaning(readCiphertext(test::encryptedWithSeed(plaintext, seed)).codes);
        if (!d.cleaning.keepBlanks) {
            EXPECT_LT(d.blanksSureness, 0.9) << "seed " << seed;
        }
    }
}

// Below the sure call the other word-gap choice is searched too, the full stops as given or kept;
// a sure call, or word gaps given, is searched alone.
TEST(Detection, SearchesTheOtherWordGapChoiceOnlyWhereTheCallIsUnsure) {
    struct Case {
        double sureness;
        CleanOptions chosen;
        bool blanksGiven;
        bool periodsGiven;
        std::optional<std::pair<bool, bool>> other;  // gaps, stops
    };
    const CleanOptions gapsNoStops{.keepBlanks = true, .keepPeriods = false};
    const CleanOptions noGapsNoStops{.keepBlanks = false, .keepPeriods = false};
    for (const Case& c : {
             Case{0.8, gapsNoStops, false, false, std::pair{false, true}},
             Case{0.8, gapsNoStops, false, true, std::pair{false, false}},
             Case{0.8, noGapsNoStops, false, false, std::pair{true, true}},
             Case{0.8, noGapsNoStops, true, false, std::nullopt},
             Case{kSureWordGapCall, noGapsNoStops, false, false, std::nullopt},
         }) {
        CleaningDetection d;
        d.blanksSureness = c.sureness;
        const auto other = otherCleaningToSearch(d, c.chosen, c.blanksGiven, c.periodsGiven);
        ASSERT_EQ(other.has_value(), c.other.has_value()) << c.sureness;
        if (other) {
            EXPECT_EQ(other->keepBlanks, c.other->first);
            EXPECT_EQ(other->keepPeriods, c.other->second);
        }
    }
}

// Nothing to go on: the default cleaning, claimed with no certainty at all.
TEST(Detection, AnEmptyCiphertextClaimsNothing) {
    const CleaningDetection d = detectCleaning({});
    EXPECT_TRUE(d.cleaning.keepBlanks);
    EXPECT_TRUE(d.cleaning.keepPeriods);
    EXPECT_DOUBLE_EQ(d.blanksSureness, 0.5);
    EXPECT_DOUBLE_EQ(d.periodsSureness, 0.5);
}

// The word gap's codes are the ones reported, whichever of them the text holds most.
TEST(Detection, NamesTheWordGapsCodes) {
    const std::string plaintext = cleanedText(heldOutWithLineBreaks(), kBoth).substr(0, 400);
    KeyCodeArray key{};
    const Ciphertext ciphertext = readCiphertext(test::encryptedWithSeed(plaintext, 4, &key));
    const CleaningDetection d = detectCleaning(ciphertext.codes);
    const SlotRun gap = *slotRunOfSymbol(kWordGap);
    std::array<std::uint8_t, 2> expected{key[gap.first], key[gap.first + 1]};
    std::array<std::uint8_t, 2> found = d.gapCodes;
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
    EXPECT_NEAR(d.gapShare, 0.15, 0.05);
}

}  // namespace
}  // namespace homophon::solver
