// How the output and key-set areas break the one line the program writes into them.
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "form_driver.h"

namespace homophon::test {
namespace {

// Characters on each visual line of the area's first block, as the area lays it out now.
std::vector<int> lineLengths(const QPlainTextEdit& area) {
    const QTextBlock block = area.document()->firstBlock();
    area.document()->documentLayout()->blockBoundingRect(block);  // lays the block out
    const QTextLayout* layout = block.layout();
    std::vector<int> lengths;
    for (int i = 0; i < layout->lineCount(); ++i) {
        lengths.push_back(layout->lineAt(i).textLength());
    }
    return lengths;
}

struct WrapCase {
    const char* name;
    const char* input;    // typed into the emptied input area; nullptr: the sample text
    std::size_t symbols;  // that the typed input cleans into
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class OutputWrap : public FormTest, public testing::WithParamInterface<WrapCase> {};

// "xx " per code: a full line is 15 codes, the blank after the fifteenth included.
TEST_P(OutputWrap, PutsFifteenCodesOnEveryFullLine) {
    const WrapCase& c = GetParam();
    if (c.input != nullptr) {
        ui.click("BitBtn1");
        ui.type("Memo1", c.input);
    }
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    const auto& area = ui.memo("Memo3");
    const std::size_t symbols = state.WorkText.size();
    if (c.input != nullptr) {
        ASSERT_EQ(symbols, c.symbols);
    }
    ASSERT_EQ(area.Text().size(), 3 * symbols);
    EXPECT_EQ(area.document()->blockCount(), 1) << "the ciphertext is one line";

    std::vector<int> expected((symbols + 14) / 15, 45);
    if (symbols % 15 != 0) {
        expected.back() = static_cast<int>(3 * (symbols % 15));
    }
    EXPECT_EQ(lineLengths(area), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutputWrap,
    testing::Values(WrapCase{"OneFullLine", "abcdefghijklmno", 15},
                    WrapCase{"OneCodeOver", "abcdefghijklmnop", 16},
                    WrapCase{"TwoFullLines", "abcdefghijklmnopqrstuvwxyzabcd", 30},
                    WrapCase{"TheSampleText", nullptr, 0}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

using KeySetArea = FormTest;

TEST_F(KeySetArea, ShowsTheWholeKeySetAsTenLinesOfTenCodes) {
    ui.clickAll({"BitBtn2", "BitBtn6"});
    const auto& area = ui.memo("Memo2");
    EXPECT_EQ(lineLengths(area), std::vector<int>(10, 30));
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 0) << "all ten lines in view";
    EXPECT_EQ(ui.copyAll("Memo2").toStdString(), area.Text()) << "copied as the one line";
    EXPECT_EQ(area.Text().find('\n'), std::string::npos);
}

}  // namespace
}  // namespace homophon::test
