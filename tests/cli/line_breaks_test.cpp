#include "line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace homophon::cli {
namespace {

// As the tool does it: a piece that comes out unchanged is passed on as it stands.
std::string normalized(const std::vector<std::string_view>& pieces) {
    LineBreakNormalizer normalizer;
    std::string out;
    for (const std::string_view piece : pieces) {
        if (normalizer.takeUnchanged(piece)) {
            out.append(piece);
        } else {
            normalizer.append(piece, out);
        }
    }
    normalizer.finish();
    return out;
}

struct Case {
    const char* name;
    std::string_view input;
    std::string_view expected;
};

class LineBreaks : public testing::TestWithParam<Case> {};

// Cut into two and into three pieces at every pair of places, so that every CR, LF and final
// line break lands on a border somewhere.
TEST_P(LineBreaks, SameWholeAndCutAnywhere) {
    const Case& c = GetParam();
    const std::string_view in = c.input;
    EXPECT_EQ(normalized({in}), c.expected);
    for (std::size_t first = 0; first <= in.size(); ++first) {
        for (std::size_t second = first; second <= in.size(); ++second) {
            ASSERT_EQ(normalized({in.substr(0, first), in.substr(first, second - first),
                                  in.substr(second)}),
                      c.expected)
                << "cut after " << first << " and " << second;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Normalizing, LineBreaks,
    testing::Values(Case{"Empty", "", ""}, Case{"NoBreak", "Ol", "Ol"},
                    Case{"EachKindBecomesCrLf", "a\nb\rc\r\nd", "a\r\nb\r\nc\r\nd"},
                    Case{"LfCrIsTwoBreaks", "a\n\rb", "a\r\n\r\nb"}, Case{"FinalLf", "a\n", "a"},
                    Case{"FinalCr", "a\r", "a"}, Case{"FinalCrLf", "a\r\n", "a"},
                    Case{"OnlyOneFinalBreakGoes", "a\n\n", "a\r\n"},
                    Case{"FinalCrLfAfterCr", "a\r\r\n", "a\r\n"}, Case{"BreakAlone", "\n", ""},
                    Case{"TwoBreaksAlone", "\r\n\r\n", "\r\n"},
                    Case{"LeadingBreaks", "\n\rx", "\r\n\r\nx"},
                    Case{"LongLineAcrossWords", "Raumfahrt 5.\nOl und Wasser\r\n",
                         "Raumfahrt 5.\r\nOl und Wasser"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace homophon::cli
