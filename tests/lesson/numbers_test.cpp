// Numbers as each language writes them, and shares that never round to "all" or "none".
#include "lesson/numbers.h"

#include <gtest/gtest.h>

namespace homophon::lesson {
namespace {

struct CountCase {
    std::uint64_t count;
    const char* german;
    const char* english;
};

TEST(Numbers, GroupTheThousands) {
    const CountCase cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {9938, "9.938", "9,938"},
        {1000000, "1.000.000", "1,000,000"},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(formatCount(c.count, Language::German), c.german);
        EXPECT_EQ(formatCount(c.count, Language::English), c.english);
    }
}

// A half rounds away from zero, so -1.25 becomes -1.3. A value that rounds to zero loses its sign:
// -0.01 gives 0.0, not -0.0. With no decimals the separator goes too.
TEST(Numbers, WriteDecimalsWithTheLanguagesSeparators) {
    EXPECT_EQ(formatDecimal(2.1749, 2, Language::German), "2,17");
    EXPECT_EQ(formatDecimal(2.1749, 2, Language::English), "2.17");
    EXPECT_EQ(formatDecimal(0.0774, 4, Language::German), "0,0774");
    EXPECT_EQ(formatDecimal(12345.5, 1, Language::German), "12.345,5");
    EXPECT_EQ(formatDecimal(-1.25, 1, Language::English), "-1.3");
    EXPECT_EQ(formatDecimal(-0.01, 1, Language::English), "0.0");
    EXPECT_EQ(formatDecimal(3.0, 0, Language::German), "3");
}

// Plain rounding would turn 99.96 % into 100.0 and 0.01 % into 0.0. Such shares are held one last
// digit away from the end, at 99.9 and 0.1, so that 100 and 0 stay reserved for the exact values.
TEST(Numbers, ShowAShareAsAllOrNoneOnlyWhenItIs) {
    EXPECT_EQ(formatPercent(0.156, 1, Language::German), "15,6 %");
    EXPECT_EQ(formatPercent(0.156, 1, Language::English), "15.6%");
    EXPECT_EQ(formatPercent(1.0, 1, Language::German), "100,0 %");
    EXPECT_EQ(formatPercent(0.9996, 1, Language::German), "99,9 %");
    EXPECT_EQ(formatPercent(0.0, 0, Language::German), "0 %");
    EXPECT_EQ(formatPercent(0.0001, 1, Language::German), "0,1 %");
}

}  // namespace
}  // namespace homophon::lesson
