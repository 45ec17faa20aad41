#include "text/line_breaks.h"

#include <gtest/gtest.h>

#include <string>

namespace homophon::text {
namespace {

struct Case {
    const char* name;
    std::string_view input;
    std::string_view crLf;       // every line break CR LF
    std::string_view lastChunk;  // as the tool reads a text's last piece: the final break dropped
};

class LineBreaks : public testing::TestWithParam<Case> {};

std::string withBreaks(std::string_view text, std::string_view lineBreak) {
    std::string out = "prefix:";  // appended, after what is there
    appendWithLineBreaks(text, lineBreak, out);
    return out.substr(7);
}

std::u16string utf16Of(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

TEST_P(LineBreaks, BecomeOneKindInBytesAndInUtf16) {
    const Case& c = GetParam();
    EXPECT_EQ(withBreaks(c.input, "\r\n"), c.crLf);
    EXPECT_EQ(withCrLf(c.input), c.crLf);
    EXPECT_EQ(withBreaks(withoutFinalLineBreak(c.input), "\r\n"), c.lastChunk);
    std::u16string utf16;
    appendWithLineBreaks(utf16Of(c.input), u"\r\n", utf16);
    EXPECT_EQ(utf16, utf16Of(c.crLf));
    // A break of any other form: the same lines.
    std::string newlines = withBreaks(c.input, "\n");
    EXPECT_EQ(withCrLf(newlines), c.crLf);
}

// Cut anywhere but inside a CR LF, the pieces normalise on their own as the whole does.
TEST_P(LineBreaks, PiecesNotSplittingCrLfGiveTheWhole) {
    const std::string_view in = GetParam().input;
    for (std::size_t cut = 0; cut <= in.size(); ++cut) {
        if (cut > 0 && cut < in.size() && in[cut - 1] == '\r' && in[cut] == '\n') {
            continue;
        }
        EXPECT_EQ(withCrLf(in.substr(0, cut)) + withCrLf(in.substr(cut)), GetParam().crLf)
            << "cut after " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Normalizing, LineBreaks,
    testing::Values(Case{"Empty", "", "", ""}, Case{"NoBreak", "Ol", "Ol", "Ol"},
                    Case{"EachKindBecomesCrLf", "a\nb\rc\r\nd", "a\r\nb\r\nc\r\nd",
                         "a\r\nb\r\nc\r\nd"},
                    Case{"LfCrIsTwoBreaks", "a\n\rb", "a\r\n\r\nb", "a\r\n\r\nb"},
                    Case{"FinalLf", "a\n", "a\r\n", "a"}, Case{"FinalCr", "a\r", "a\r\n", "a"},
                    Case{"FinalCrLf", "a\r\n", "a\r\n", "a"},
                    Case{"OnlyOneFinalBreakGoes", "a\n\n", "a\r\n\r\n", "a\r\n"},
                    Case{"FinalCrLfAfterCr", "a\r\r\n", "a\r\n\r\n", "a\r\n"},
                    Case{"BreakAlone", "\n", "\r\n", ""},
                    Case{"TwoBreaksAlone", "\r\n\r\n", "\r\n\r\n", "\r\n"},
                    Case{"LeadingBreaks", "\n\rx", "\r\n\r\nx", "\r\n\r\nx"},
                    Case{"LongLineAcrossWords", "Raumfahrt 5.\nOl und Wasser\r\n",
                         "Raumfahrt 5.\r\nOl und Wasser\r\n", "Raumfahrt 5.\r\nOl und Wasser"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty view may carry a null pointer (an empty text area's text does), which the C library's
// search functions must not be given.
TEST(LineBreaks, EmptyViewWithoutData) {
    EXPECT_FALSE(holdsLineBreak(std::string_view()));
    std::string out = "x";
    appendWithLineBreaks(std::string_view(), "\r\n", out);
    EXPECT_EQ(out, "x");
    EXPECT_FALSE(holdsLineBreak(std::u16string_view()));
}

TEST(LineBreaksInUtf16, SeparatorsOfRichTextBreakLinesToo) {
    const std::u16string text = {u'a', 0x2028, u'b', 0x2029, u'c', u'\r', 0x2029, u'd'};
    std::u16string out;
    appendWithLineBreaks(text, u"\n", out);
    EXPECT_EQ(out, u"a\nb\nc\n\nd");
}

}  // namespace
}  // namespace homophon::text
