// Reading the ciphertext to attack, and the length below which the solver refuses or warns.
#include <gtest/gtest.h>

#include <array>

#include "cipher/statistics.h"
#include "solver/ciphertext.h"

namespace homophon::solver {
namespace {

// Runs one table of texts through two readers, readCiphertext on the whole text and CodeTally on
// pieces of it, and expects the same codes and the same number of skipped groups from both. The
// later tests build texts of a chosen length or content and pass what readCiphertext returns to
// verdictFor and distinctCodes.
struct ReadCase {
    const char* name;
    std::string_view text;
    std::vector<std::uint8_t> codes;
    // Counts groups, not characters: "12,34 56-78 90" skips 2.
    std::size_t skipped;
    // Empty when nothing was skipped, and at most 20 characters of a longer group.
    std::string firstSkipped;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class Reading : public testing::TestWithParam<ReadCase> {};

TEST_P(Reading, TakesTwoDigitGroupsAndCountsTheRest) {
    const Ciphertext read = readCiphertext(GetParam().text);
    EXPECT_EQ(read.codes, GetParam().codes);
    EXPECT_EQ(read.skippedGroups, GetParam().skipped);
    EXPECT_EQ(read.firstSkipped, GetParam().firstSkipped);
}

// `stats --codes` and the frequency view count what the solver reads, fed whole or cut anywhere.
TEST_P(Reading, IsWhatTheCodeTallyCountsInAnyPieces) {
    const std::string_view text = GetParam().text;
    std::array<Count, kCodeCount> expected{};
    for (const std::uint8_t code : GetParam().codes) {
        ++expected[code];
    }
    // Both cuts may fall at either end or together, so empty pieces occur too. "78" cut at 1 and 1
    // arrives as "7", "" and "8" and must still count as code 78. A text of 27 characters gives
    // 406 cuts, so long texts make this slow.
    for (std::size_t first = 0; first <= text.size(); ++first) {
        for (std::size_t second = first; second <= text.size(); ++second) {
            for (const Pairs pairs : {Pairs::Counted, Pairs::Skipped}) {
                // A new tally for each cut, as appended pieces add up.
                CodeTally tally(pairs);
                tally.append(text.substr(0, first));
                tally.append(text.substr(first, second - first));
                tally.append(text.substr(second));
                // Read without a closing call, so a last group with no gap after it must already
                // be counted.
                ASSERT_EQ(tally.counts(), expected) << "cut at " << first << ", " << second;
                ASSERT_EQ(tally.otherGroups(), GetParam().skipped)
                    << "cut at " << first << ", " << second;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ciphertexts, Reading,
    testing::Values(
        ReadCase{"AsEncryptWritesIt", "07 99 00 \n", {7, 99, 0}, 0, ""},
        ReadCase{"LineBreaksAndTabs", "12\r\n34\t56\n\n78", {12, 34, 56, 78}, 0, ""},
        ReadCase{"OtherGroupsSkipped", "12 1 345 ab 9x 34", {12, 34}, 4, "1"},
        ReadCase{"DigitsWithoutGapsAreOneGroup", "123456 10", {10}, 1, "123456"},
        ReadCase{"OnlyDigitsWithoutGaps", "123456", {}, 1, "123456"},
        ReadCase{"OtherSeparatorsJoinGroups", "12,34 56-78 90", {90}, 2, "12,34"},
        ReadCase{"LastSingleCharacter", "12 34 5", {12, 34}, 1, "5"},
        ReadCase{"MarkerOfDecryption", "?? 10", {10}, 1, "??"},
        ReadCase{
            "LongGroupShownCut", "123456789012345678901234 10", {10}, 1, "12345678901234567890"},
        ReadCase{"Empty", "", {}, 0, ""}, ReadCase{"OnlyGaps", " \r\n\t ", {}, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

std::string groups(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += "42 ";
    }
    return text;
}

TEST(Verdict, RefusesBelowFiftyAndWarnsBelowHundredFifty) {
    // Each limit is tried on both sides: the limit itself already belongs to the better verdict.
    EXPECT_EQ(verdictFor(readCiphertext(groups(kMinimumGroups - 1))), Verdict::Refused);
    EXPECT_EQ(verdictFor(readCiphertext(groups(kMinimumGroups))), Verdict::Unreliable);
    EXPECT_EQ(verdictFor(readCiphertext(groups(kReliableGroups - 1))), Verdict::Unreliable);
    EXPECT_EQ(verdictFor(readCiphertext(groups(kReliableGroups))), Verdict::Fine);
}

TEST(DistinctCodes, CountsEachCodeOnce) {
    EXPECT_EQ(distinctCodes({}), 0u);
    EXPECT_EQ(distinctCodes(readCiphertext("00 00 00 00").codes), 1u);
    // The groups 5 and 123 are not two digits long and add no code, which leaves 00, 99 and 17.
    EXPECT_EQ(distinctCodes(readCiphertext("00 99 00 17 99 5 123").codes), 3u);
    std::string everyCodeTwice;
    for (std::size_t i = 0; i < 200; ++i) {
        // The first group runs through 10 to 99. The second gives 00 to 09 while i % 100 is below
        // 10, and otherwise a single digit that is skipped: i = 12 writes "22 2 ". Together that
        // makes 90 + 10 codes.
        everyCodeTwice += std::to_string(10 + i % 90) + ' ' + (i % 100 < 10 ? "0" : "") +
                          std::to_string(i % 10) + ' ';
    }
    EXPECT_EQ(distinctCodes(readCiphertext(everyCodeTwice).codes), 100u);
}

}  // namespace
}  // namespace homophon::solver
