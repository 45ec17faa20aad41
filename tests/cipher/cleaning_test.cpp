/*
 * Runs raw input bytes through the cleaning functions and compares the cipher symbols that come
 * out. A table of cases goes through cleanInput and cleanedText, and each expected text is then
 * cleaned once more and must come back unchanged. Fixture tests show what an empty or fully
 * removed input leaves in a CipherState. Seeded random texts check the output alphabet, and the
 * last tests hand a text to appendCleaned in pieces, which must give the same result as the whole.
 */
#include "cipher/cleaning.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "test_support.h"

namespace homophon {
namespace {

using namespace std::string_view_literals;

// The flags are set by position: the first turns gaps into slashes, the second keeps periods.
// Swapping the two fields of CleanOptions would still compile but exchange the meaning of
// kBlanksOnly and kPeriodsOnly.
constexpr CleanOptions kBoth{true, true};
constexpr CleanOptions kNeither{false, false};
constexpr CleanOptions kBlanksOnly{true, false};
constexpr CleanOptions kPeriodsOnly{false, true};

// In the first case "5" becomes FUENF, the CR becomes a slash, the LF vanishes and the umlaut
// becomes OE, so 16 bytes give 20 symbols.
struct CleaningCase {
    const char* name;
    // A view rather than a C string, so that a case can hold a NUL byte; that case needs the sv
    // suffix, because a plain literal would be measured only up to the NUL.
    std::string_view input;  // Windows-1252 bytes
    CleanOptions options;
    std::string_view workText;
    // Counts every input byte, including those that cleaning removes.
    std::size_t rawLength;
    // The size of workText. It can exceed rawLength, since digits are spelled out: the ten digits
    // give 44 letters.
    std::size_t cleanLength;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CleaningCase; without it a failure would print the struct's raw bytes.
void PrintTo(const CleaningCase& c, std::ostream* os) {
    *os << c.name;
}

class Cleaning : public testing::TestWithParam<CleaningCase> {};

TEST_P(Cleaning, GivesTheCleanedTextAndBothCounts) {
    const CleaningCase& c = GetParam();
    CipherState state;
    // Stale text is planted first, so the comparison fails if cleanInput appends instead of
    // replacing.
    state.WorkText = "left over from a decryption";
    EXPECT_TRUE(cleanInput(state, c.input, c.options));
    EXPECT_EQ(state.WorkText, c.workText);
    EXPECT_EQ(state.RawText, c.input);
    EXPECT_EQ(state.RawLength, c.rawLength);
    EXPECT_EQ(state.CleanLength, c.cleanLength);
    EXPECT_EQ(cleanedText(c.input, c.options), c.workText);
}

// Holds for each option set because a slash in the input survives even when blanks are dropped:
// "a/b c" gives "A/BC" under kNeither, and that stays "A/BC".
TEST_P(Cleaning, ChangesNothingInAnAlreadyCleanedText) {
    const CleaningCase& c = GetParam();
    EXPECT_EQ(cleanedText(c.workText, c.options), c.workText);
}

// "\r\n" is the line break of the input area; "\xD6" is "Ö", "\xDF" is "ß", "\xE9" is "é".
INSTANTIATE_TEST_SUITE_P(
    Table, Cleaning,
    testing::Values(
        CleaningCase{"LineBreakDigitAndUmlaut", "Raumfahrt 5.\r\n\xD6l", kBoth,
                     "RAUMFAHRT/FUENF./OEL", 16, 20},
        CleaningCase{"NoBlanksNoPeriods", "Raumfahrt 5.\r\n\xD6l", kNeither, "RAUMFAHRTFUENFOEL",
                     16, 17},
        CleaningCase{"NoPeriods", "Raumfahrt 5.\r\n\xD6l", kBlanksOnly, "RAUMFAHRT/FUENF/OEL", 16,
                     19},
        CleaningCase{"NoBlanks", "Raumfahrt 5.\r\n\xD6l", kPeriodsOnly, "RAUMFAHRTFUENF.OEL", 16,
                     18},
        CleaningCase{"EachDigitOnItsOwn", "12,5 Grad.", kBoth, "EINSZWEIFUENF/GRAD.", 10, 19},
        CleaningCase{"EveryDigit", "0123456789", kBoth,
                     "NULLEINSZWEIDREIVIERFUENFSECHSSIEBENACHTNEUN", 10, 44},
        CleaningCase{"HyphenJoinsWords", "Nord-Ost", kBoth, "NORDOST", 8, 7},
        CleaningCase{"SharpS",
                     "stra\xDF"
                     "e",
                     kBoth, "STRASZE", 6, 7},
        CleaningCase{"CapitalUmlaut",
                     "\xDC"
                     "bel",
                     kBoth, "UEBEL", 4, 5},
        CleaningCase{"EveryUmlautBothCases", "\xC4\xE4\xD6\xF6\xDC\xFC\xDF", kBoth,
                     "AEAEOEOEUEUESZ", 7, 14},
        CleaningCase{"AccentedLetterGoes", "Caf\xE9", kBoth, "CAF", 4, 3},
        CleaningCase{"OtherEightBitLettersGo", "\xC9t\xE8 \x80\xFF\xD0", kBoth, "T/", 7, 2},
        CleaningCase{"OnlyRemovableCharacters", "!?", kBoth, "", 2, 0},
        CleaningCase{"NulByteGoes", "a\0b"sv, kBoth, "AB", 3, 2},
        CleaningCase{"OnlyAsciiLettersAreUpperCased", "@AZ[`az{", kBoth, "AZAZ", 8, 4},
        CleaningCase{"SlashStaysWithBlanks", "a/b", kBoth, "A/B", 3, 3},
        CleaningCase{"SlashStaysWithoutBlanks", "a/b c", kNeither, "A/BC", 5, 4},
        CleaningCase{"PeriodsGoWithoutKeepPeriods", "a.b. c.", kBlanksOnly, "AB/C", 7, 4},
        CleaningCase{"CarriageReturnIsAGap", "a\rb", kBoth, "A/B", 3, 3},
        CleaningCase{"LoneLineFeedJoinsWords", "a\nb", kBoth, "AB", 3, 2},
        CleaningCase{"CrLfIsOneGap", "a\r\nb", kBoth, "A/B", 4, 3},
        CleaningCase{"BlankBeforeLineBreakIsTwoGaps", "a \r\nb", kBoth, "A//B", 5, 4},
        CleaningCase{"LineBreakVanishesWithoutBlanks", "a \r\nb", kPeriodsOnly, "AB", 5, 2},
        CleaningCase{"TabJoinsWords", "a\tb", kBoth, "AB", 3, 2},
        CleaningCase{"PunctuationGoes", "\"Ja\", sagte (er): nein; \xABoh\xBB!", kBoth,
                     "JA/SAGTE/ER/NEIN/OH", 29, 19}),
    [](const testing::TestParamInfo<CleaningCase>& info) { return std::string(info.param.name); });

class CleaningInputArea : public testing::Test {
  protected:
    CipherState state;
};

// "HALLO/WELT" has 10 symbols. The empty input empties RawText and WorkText, yet CleanLength stays
// at 10, so after a false return it does not describe WorkText.
TEST_F(CleaningInputArea, EmptyInputKeepsTheLastCleanLengthAndLeavesTheAreaAlone) {
    ASSERT_TRUE(cleanInput(state, "Hallo Welt", kBoth));
    ASSERT_EQ(state.CleanLength, 10u);
    EXPECT_FALSE(cleanInput(state, "", kBoth));
    EXPECT_EQ(state.RawLength, 0u);
    EXPECT_EQ(state.RawText, "");
    EXPECT_EQ(state.WorkText, "");
    EXPECT_EQ(state.CleanLength, 10u);
}

TEST_F(CleaningInputArea, EmptyInputAtStartLeavesCleanLengthZero) {
    EXPECT_FALSE(cleanInput(state, "", kBoth));
    EXPECT_EQ(state.CleanLength, 0u);
}

// The return value depends on the raw input and not on what is left of it: "!?" cleans to nothing
// and still counts as input.
TEST_F(CleaningInputArea, InputOfRemovableCharactersStillReplacesTheArea) {
    ASSERT_TRUE(cleanInput(state, "Hallo", kBoth));
    EXPECT_TRUE(cleanInput(state, "!?", kBoth));
    EXPECT_EQ(state.WorkText, "");
    EXPECT_EQ(state.CleanLength, 0u);
}

TEST(CleaningRandomTexts, LeavesOnlySymbolsAndIsIdempotent) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        const std::string raw = test::randomPlaintext(seed, 400);
        for (const CleanOptions options : {kBoth, kNeither, kBlanksOnly, kPeriodsOnly}) {
            const std::string cleaned = cleanedText(raw, options);
            for (const char c : cleaned) {
                // The cast prints the character's number, which stays readable for control
                // characters and bytes above 127.
                ASSERT_TRUE(isSymbol(c)) << "seed " << seed << ": " << static_cast<int>(c);
                // Reads as an implication: only when periods are not kept is a full stop a
                // failure. Slashes get no such check, as they may come from the input itself.
                ASSERT_TRUE(options.keepPeriods || c != kFullStop) << "seed " << seed;
            }
            EXPECT_EQ(cleanedText(cleaned, options), cleaned) << "seed " << seed;
        }
    }
}

// Only `out` is passed on from one piece to the next.
std::string cleanedInPieces(std::string_view raw, const std::vector<std::size_t>& cuts,
                            CleanOptions options) {
    std::string out;
    for (const std::string_view piece : test::cutAt(raw, cuts)) {
        appendCleaned(piece, options, out);
    }
    return out;
}

// The cuts include both ends, equal positions and the place between CR and LF. There the CR alone
// gives the gap and the LF nothing, so splitting the pair must not add a second gap.
TEST(CleaningInPieces, EqualsCleaningTheWholeTextWhereverItIsCut) {
    const std::string_view raw =
        "Raumfahrt 5.\r\n\xD6l 12,5 Grad, stra\xDF"
        "e/Caf\xE9 \r\n";
    for (const CleanOptions options : {kBoth, kNeither}) {
        const std::string whole = cleanedText(raw, options);
        for (std::size_t first = 0; first <= raw.size(); ++first) {
            for (std::size_t second = first; second <= raw.size(); ++second) {
                ASSERT_EQ(cleanedInPieces(raw, {first, second}, options), whole)
                    << "cut at " << first << " and " << second;
            }
        }
    }
}

TEST(CleaningInPieces, AppendsToWhatTheTargetAlreadyHolds) {
    std::string out = "ALT/";
    appendCleaned("neu 7", kBoth, out);
    EXPECT_EQ(out, "ALT/NEU/SIEBEN");
}

}  // namespace
}  // namespace homophon
