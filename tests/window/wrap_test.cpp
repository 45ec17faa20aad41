// How the output and key-set areas break the one line the program writes into them.
#include <QScrollBar>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "form_driver.h"

namespace homophon::test {
namespace {

// Characters on each row the area shows, as it lays its text out now.
std::vector<int> rowLengths(const QPlainTextEdit& area) {
    std::vector<int> lengths;
    for (const QString& row : rowsOf(area)) {
        lengths.push_back(static_cast<int>(row.size()));
    }
    return lengths;
}

struct WrapCase {
    const char* name;
    QString input;        // pasted into the emptied input area; empty: the sample text
    std::size_t symbols;  // that the pasted input cleans into
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class OutputWrap : public FormTest, public testing::WithParamInterface<WrapCase> {};

// "xx " per code: a full row is 15 codes, the blank after the fifteenth included.
TEST_P(OutputWrap, PutsFifteenCodesOnEveryFullRow) {
    const WrapCase& c = GetParam();
    if (!c.input.isEmpty()) {
        ui.click("BitBtn1");
        ui.paste("Memo1", c.input);
    }
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    const std::size_t symbols = state.WorkText.size();
    if (!c.input.isEmpty()) {
        ASSERT_EQ(symbols, c.symbols);
    }
    const std::string ciphertext = ui.memoText("Memo3");
    ASSERT_EQ(ciphertext.size(), 3 * symbols);
    EXPECT_EQ(ciphertext.find('\n'), std::string::npos) << "the ciphertext is one line";
    EXPECT_TRUE(ui.copyAll("Memo3").toStdString() == ciphertext) << "and is copied as one line";

    std::vector<int> expected((symbols + 14) / 15, 45);
    if (symbols % 15 != 0) {
        expected.back() = static_cast<int>(3 * (symbols % 15));
    }
    EXPECT_EQ(rowLengths(ui.memo("Memo3")), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutputWrap,
    testing::Values(WrapCase{"OneFullRow", "abcdefghijklmno", 15},
                    WrapCase{"OneCodeOver", "abcdefghijklmnop", 16},
                    WrapCase{"TwoFullRows", "abcdefghijklmnopqrstuvwxyzabcd", 30},
                    WrapCase{"TheSampleText", "", 0},
                    // Far beyond what the area takes as one paragraph.
                    WrapCase{"AVeryLongCiphertext", QString(50'000, u'e'), 50'000}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

using LongCiphertext = FormTest;

// However the area holds a long line, what the user types goes into that line, and only the
// user's own line breaks come back as CR LF.
TEST_F(LongCiphertext, TakesTypingLikeAnyLine) {
    ui.click("BitBtn1");
    ui.paste("Memo1", QString(50'000, u'e'));
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    const std::string ciphertext = ui.memoText("Memo3");
    ASSERT_EQ(ciphertext.size(), 150'000U);

    ui.focus("Memo3");
    ui.press(Qt::Key_End, Qt::ControlModifier);
    ui.type("Memo3", "x");
    ui.press(Qt::Key_Return);
    ui.type("Memo3", "y");
    EXPECT_TRUE(ui.memoText("Memo3") == ciphertext + "x\r\ny");
    ui.press(Qt::Key_Home, Qt::ControlModifier);
    ui.type("Memo3", "z");
    EXPECT_TRUE(ui.memoText("Memo3") == "z" + ciphertext + "x\r\ny");
    ui.press(Qt::Key_A, Qt::ControlModifier);
    ui.press(Qt::Key_Delete);
    EXPECT_EQ(ui.memoText("Memo3"), "");
}

using KeySetArea = FormTest;

TEST_F(KeySetArea, ShowsTheWholeKeySetAsTenLinesOfTenCodes) {
    ui.clickAll({"BitBtn2", "BitBtn6"});
    const auto& area = ui.memo("Memo2");
    EXPECT_EQ(rowLengths(area), std::vector<int>(10, 30));
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 0) << "all ten lines in view";
    EXPECT_EQ(ui.copyAll("Memo2").toStdString(), area.Text()) << "copied as the one line";
    EXPECT_EQ(area.Text().find('\n'), std::string::npos);
}

}  // namespace
}  // namespace homophon::test
