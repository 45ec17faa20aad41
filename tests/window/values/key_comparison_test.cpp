// A recovered key against the true one: per position and per distinct code, where homophones of
// one symbol may be exchanged freely and codes that the ciphertext lacks do not count.
#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cipher/alphabet.h"
#include "lesson/attack_model.h"

namespace homophon::test {
namespace {

// Slot i holds code i, so a ciphertext value in the table below is also its slot number in the
// true key.
KeyCodeArray identityKey() {
    KeyCodeArray codes{};
    std::iota(codes.begin(), codes.end(), 0);
    return codes;
}

struct ComparisonCase {
    const char* name;
    std::vector<std::uint8_t> ciphertext;
    std::vector<std::pair<std::size_t, std::size_t>> swappedSlots;  // in the recovered key
    std::vector<bool> rightPositions;
    // Distinct codes, not positions: {0, 6, 1, 0} has four positions but three codes.
    std::size_t rightCodes;
    std::size_t codes;
};

void PrintTo(const ComparisonCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyComparison : public testing::TestWithParam<ComparisonCase> {};

TEST_P(KeyComparison, CountsWhatTheRecoveredKeyGetsRight) {
    // Slots 0 to 5 are A's, 6 to 8 B's, 9 to 12 C's, 13 the first of D's.
    ASSERT_EQ(symbolOfSlot(5), 'A');
    // The swaps in the table rest on these borders: {0, 5} stays among A's slots, {0, 6} crosses
    // from A to B and {9, 13} from C to D. If the alphabet's layout moves, the test stops here
    // instead of failing case by case.
    ASSERT_EQ(symbolOfSlot(6), 'B');
    ASSERT_EQ(symbolOfSlot(8), 'B');
    ASSERT_EQ(symbolOfSlot(9), 'C');
    ASSERT_EQ(symbolOfSlot(13), 'D');
    const ComparisonCase& c = GetParam();
    KeyCodeArray recovered = identityKey();
    for (const auto& [a, b] : c.swappedSlots) {
        std::swap(recovered[a], recovered[b]);
    }
    const lesson::KeyComparison result =
        lesson::compareKeys(c.ciphertext, identityKey(), recovered);
    EXPECT_EQ(result.rightPositions, c.rightPositions);
    const auto right = static_cast<std::size_t>(
        std::count(c.rightPositions.begin(), c.rightPositions.end(), true));
    EXPECT_EQ(result.rightSymbols, right);
    EXPECT_EQ(result.rightCodes, c.rightCodes);
    EXPECT_EQ(result.codes, c.codes);
    // Without ciphertext the share must be 0, not the NaN of 0.0 / 0.0.
    EXPECT_DOUBLE_EQ(result.shareRight(),
                     c.ciphertext.empty() ? 0.0 : double(right) / double(c.ciphertext.size()));
}

// In TwoSymbolsExchanged code 0 lands in slot 6 and reads B, while code 6 lands in slot 0 and
// reads A. Positions 0, 1 and 3 are then wrong and code 1 alone is right: one code of three, a
// share of 1/4.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyComparison,
    testing::Values(
        ComparisonCase{"TheTrueKey", {0, 6, 1, 0}, {}, {true, true, true, true}, 3, 3},
        ComparisonCase{
            "HomophonesExchanged", {0, 6, 1, 0}, {{0, 5}, {6, 7}}, {true, true, true, true}, 3, 3},
        ComparisonCase{
            "TwoSymbolsExchanged", {0, 6, 1, 0}, {{0, 6}}, {false, false, true, false}, 1, 3},
        ComparisonCase{
            "AWrongCodeThatDoesNotOccur", {0, 6, 1, 0}, {{9, 13}}, {true, true, true, true}, 3, 3},
        ComparisonCase{"EveryCodeWrong", {0, 6, 9}, {{0, 6}, {9, 13}}, {false, false, false}, 0, 3},
        ComparisonCase{"NoCiphertext", {}, {{0, 6}}, {}, 0, 0}),
    [](const testing::TestParamInfo<ComparisonCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace homophon::test
