// Text areas on lines far longer than any sample: the output and key-set areas take such a line in
// paragraphs of whole rows, which must look, copy and edit like the one line it is.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPoint>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "form_driver.h"
#include "lesson/samples.h"
#include "window/toolkit/encoding.h"

namespace homophon::test {
namespace {

// Far beyond the length from which the areas cut a line into paragraphs.
constexpr std::size_t kLong = 90'000;
// Fifteen codes of three characters to an output row; 70 rows down crosses a paragraph.
constexpr std::size_t kRowLength = 45;
constexpr int kRowsDown = 70;
constexpr std::size_t kRowsDownLength = kRowsDown * kRowLength;

std::string codes(std::size_t length) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text;
    while (text.size() < length) {
        text += static_cast<char>('0' + digit(random));
        text += static_cast<char>('0' + digit(random));
        text += ' ';
    }
    return text;
}

// What decryption writes: symbols with "/" between words and "." after sentences.
std::string symbols(std::size_t length) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::uniform_int_distribution<int> wordLength(1, 14);
    std::string text;
    while (text.size() < length) {
        for (int n = wordLength(random); n > 0; --n) {
            text += static_cast<char>(letter(random));
        }
        text += (text.size() % 7 == 0) ? "./" : "/";
    }
    return text;
}

// A word with no place to break it at all.
std::string oneWord(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += static_cast<char>('A' + i % 26);
    }
    return text;
}

// The sample's prose with blanks for its line breaks: umlauts, quotes, hyphens, brackets.
std::string prose(std::size_t length) {
    std::string line;
    while (line.size() < length) {
        for (const char c : lesson::startingSampleBytes()) {
            if (c != '\n') {
                line += c == '\r' ? ' ' : c;
            }
        }
    }
    return line;
}

// Numbers in groups, between which Qt's line-breaking rules allow no break but its layout breaks
// after the blank all the same, and no-break spaces, after which it does not.
std::string numbersAndNoBreakSpaces(std::size_t length) {
    std::mt19937 random(13);
    const std::string pieces[] = {"12 ", "345 ", "6\xA0km ", "Weg-", "a ", "\xA0", "1.5 ", "  "};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::string text;
    while (text.size() < length) {
        text += pieces[pick(random)];
    }
    return text;
}

// What the user sees of a text area: its rows, how far its scroll bar reaches, and the start of
// the row at the top after scrolling halfway down.
struct View {
    std::vector<QString> rows;
    int scrollMaximum = 0;
    QString topRowHalfway;

    bool operator==(const View&) const = default;
};

void PrintTo(const View& v, std::ostream* os) {
    *os << v.rows.size() << " rows, scroll maximum " << v.scrollMaximum << ", halfway \""
        << v.topRowHalfway.toStdString() << '"';
}

// The scroll bar is read before rowsOf() lays out every paragraph, as a user sees it at once.
View viewOf(QPlainTextEdit& area) {
    QApplication::processEvents();
    View view;
    view.scrollMaximum = area.verticalScrollBar()->maximum();
    area.verticalScrollBar()->setValue(view.scrollMaximum / 2);
    QApplication::processEvents();
    const QTextCursor top = area.cursorForPosition(QPoint(4, 4));
    view.topRowHalfway = top.block().text().mid(top.positionInBlock(), 12);
    view.rows = rowsOf(area);
    return view;
}

// What Qt itself shows of `text`, each of its lines one paragraph, in an area like `area`.
View qtViewOf(const toolkit::TMemo& area, double wrapColumns, const QString& text) {
    toolkit::TMemo reference(area.parentWidget());
    reference.setFont(area.font());
    reference.document()->setDocumentMargin(area.document()->documentMargin());
    reference.SetVerticalScrollBar(area.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
    reference.setGeometry(area.geometry());
    reference.SetWrapColumns(wrapColumns);
    reference.show();
    QApplication::processEvents();  // the area takes its size and wrap column
    reference.setPlainText(text);
    return viewOf(reference);
}

std::vector<QString> qtRowsOf(const toolkit::TMemo& area, double wrapColumns, const QString& text) {
    return qtViewOf(area, wrapColumns, text).rows;
}

struct LongLine {
    const char* name;
    const char* area;
    double wrapColumns;  // the area's, as the window sets it; 0: wraps at its width
    std::function<std::string(std::size_t)> make;
};

void PrintTo(const LongLine& c, std::ostream* os) {
    *os << c.name;
}

class LongLineArea : public FormTest, public testing::WithParamInterface<LongLine> {};

TEST_P(LongLineArea, ShowsWhatQtShowsOfTheLineAndGivesItBack) {
    const LongLine& c = GetParam();
    const std::string line = c.make(kLong);
    auto& area = ui.memo(c.area);
    area.SetText(line);

    ASSERT_GT(area.document()->blockCount(), 1) << "the long line should go in as paragraphs";
    const View expected = qtViewOf(area, c.wrapColumns, toolkit::fromWindows1252(line));
    EXPECT_EQ(viewOf(area), expected);
    EXPECT_EQ(area.Text(), line);
    EXPECT_EQ(area.writtenText(), toolkit::fromWindows1252(line));
    EXPECT_EQ(ui.copyAll(c.area), toolkit::fromWindows1252(line));
}

INSTANTIATE_TEST_SUITE_P(Table, LongLineArea,
                         testing::Values(LongLine{"OutputCodes", "Memo3", 45.5, codes},
                                         LongLine{"OutputSymbols", "Memo3", 45.5, symbols},
                                         LongLine{"OutputOneWord", "Memo3", 45.5, oneWord},
                                         LongLine{"OutputProse", "Memo3", 45.5, prose},
                                         LongLine{"OutputNumbersAndNoBreakSpaces", "Memo3", 45.5,
                                                  numbersAndNoBreakSpaces},
                                         LongLine{"InputCodes", "Memo1", 0, codes},
                                         LongLine{"InputSymbols", "Memo1", 0, symbols},
                                         LongLine{"InputOneWord", "Memo1", 0, oneWord},
                                         LongLine{"InputProse", "Memo1", 0, prose},
                                         LongLine{"KeySetCodes", "Memo2", 30.5, codes},
                                         LongLine{"KeySetProse", "Memo2", 30.5, prose}),
                         [](const testing::TestParamInfo<LongLine>& info) {
                             return std::string(info.param.name);
                         });

using RowParagraphs = FormTest;

// A tab widens to the next tab stop and a character from outside the code page comes from
// another font: rows of such a line cannot be counted out, so it stays one paragraph.
TEST_F(RowParagraphs, LeaveLinesOfUncountedWidthsToQt) {
    QString withTab = toolkit::fromWindows1252(codes(kLong));
    withTab[100] = u'\t';
    QString withForeign = toolkit::fromWindows1252(codes(kLong));
    withForeign[100] = QChar(0x4E2D);
    for (const QString& line : {withTab, withForeign}) {
        ui.memo("Memo1").Clear();
        ui.paste("Memo1", line);
        EXPECT_EQ(ui.memo("Memo1").document()->blockCount(), 1);
        EXPECT_EQ(ui.memo("Memo1").writtenText(), line);
        ui.memo("Memo3").SetText(toolkit::toWindows1252(line));
        EXPECT_EQ(ui.memo("Memo3").document()->blockCount(), 1);
    }
}

// The input area wraps at its width; at another width the rows are cut anew.
TEST_F(RowParagraphs, FollowTheAreasWidth) {
    const std::string line = prose(kLong);
    auto& area = ui.memo("Memo1");
    area.SetText(line);
    area.resize(400, area.height());
    QApplication::processEvents();
    EXPECT_EQ(rowsOf(area), qtRowsOf(area, 0, toolkit::fromWindows1252(line)));
    EXPECT_EQ(area.Text(), line);
}

TEST_F(RowParagraphs, CopiesASelectionAcrossParagraphsAsPartOfTheLine) {
    const std::string line = codes(kLong);
    ui.memo("Memo3").SetText(line);
    ui.focus("Memo3");
    ui.press(Qt::Key_Home, Qt::ControlModifier);
    for (int row = 0; row < kRowsDown; ++row) {
        ui.press(Qt::Key_Down, Qt::ShiftModifier);
    }
    ui.press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), line.substr(0, kRowsDownLength));
}

struct Edit {
    const char* name;
    std::function<void(const FormDriver&)> keys;
    std::function<std::string(std::string)> expected;  // of the line before
};

void PrintTo(const Edit& e, std::ostream* os) {
    *os << e.name;
}

class EditedLongOutput : public FormTest, public testing::WithParamInterface<Edit> {};

// After the edit the area holds an ordinary text again and wraps it as Qt does.
TEST_P(EditedLongOutput, EditsTheLineAndReflowsIt) {
    const std::string line = codes(kLong);
    auto& area = ui.memo("Memo3");
    area.SetText(line);
    ui.focus("Memo3");
    GetParam().keys(ui);

    const std::string edited = GetParam().expected(line);
    EXPECT_EQ(area.Text(), edited);
    EXPECT_EQ(rowsOf(area), qtRowsOf(area, 45.5, toolkit::fromWindows1252(edited)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditedLongOutput,
    testing::Values(Edit{"TypedAtTheEnd",
                         [](const FormDriver& ui) {
                             ui.press(Qt::Key_End, Qt::ControlModifier);
                             ui.type("Memo3", "12 ");
                         },
                         [](const std::string& line) { return line + "12 "; }},
                    Edit{"TypedAtTheStart",
                         [](const FormDriver& ui) {
                             ui.press(Qt::Key_Home, Qt::ControlModifier);
                             ui.type("Memo3", "7");
                         },
                         [](const std::string& line) { return "7" + line; }},
                    Edit{"TypedSeventyRowsIn",
                         [](const FormDriver& ui) {
                             ui.press(Qt::Key_Home, Qt::ControlModifier);
                             for (int row = 0; row < kRowsDown; ++row) {
                                 ui.press(Qt::Key_Down);
                             }
                             ui.type("Memo3", "X");
                         },
                         [](std::string line) { return line.insert(kRowsDownLength, "X"); }},
                    Edit{"BackspaceAtTheEnd",
                         [](const FormDriver& ui) {
                             ui.press(Qt::Key_End, Qt::ControlModifier);
                             ui.press(Qt::Key_Backspace);
                         },
                         [](const std::string& line) { return line.substr(0, line.size() - 1); }},
                    Edit{"EnterSeventyRowsIn",
                         [](const FormDriver& ui) {
                             ui.press(Qt::Key_Home, Qt::ControlModifier);
                             for (int row = 0; row < kRowsDown; ++row) {
                                 ui.press(Qt::Key_Down);
                             }
                             ui.press(Qt::Key_Return);
                         },
                         [](std::string line) { return line.insert(kRowsDownLength, "\r\n"); }},
                    Edit{"PastedAtTheStart",
                         [](const FormDriver& ui) { ui.paste("Memo3", "01 02 "); },
                         [](const std::string& line) { return "01 02 " + line; }}),
    [](const testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

using LongInput = FormTest;

// A pasted long line shows in the rows Qt wraps it into; typing then edits the one line.
TEST_F(LongInput, TakesAPastedLongLineAndTypingAfterIt) {
    const std::string line = codes(kLong);
    ui.click("BitBtn1");
    ui.paste("Memo1", toolkit::fromWindows1252(line));
    EXPECT_EQ(rowsOf(ui.memo("Memo1")),
              qtRowsOf(ui.memo("Memo1"), 0, toolkit::fromWindows1252(line)));
    ui.press(Qt::Key_End, Qt::ControlModifier);
    ui.type("Memo1", "Ende");
    EXPECT_EQ(ui.memoText("Memo1"), line + "Ende");
    EXPECT_EQ(ui.memo("Memo1").document()->blockCount(), 1);
}

using LongWorkflow = FormTest;

// Both roads on a text ten times the sample, so that the ciphertext and the decrypted symbols
// both come out in paragraphs of rows, copied and pasted by the keyboard.
TEST_F(LongWorkflow, DecryptsTheCopiedCiphertextToTheCleanedText) {
    std::string input;
    for (int i = 0; i < 10; ++i) {
        input += lesson::startingSampleBytes() + "\r\n";
    }
    ui.memo("Memo1").SetText(input);
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    const std::string cleaned = state.WorkText;
    ASSERT_GE(cleaned.size(), kLong);

    const std::vector<QString> rows = rowsOf(ui.memo("Memo3"));
    ASSERT_EQ(rows.size(), (cleaned.size() + 14) / 15);
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 45) << "row " << i;
    }

    const QString ciphertext = ui.copyAll("Memo3");
    const QString keySet = ui.copyAll("Memo2");
    EXPECT_EQ(ciphertext.size(), static_cast<qsizetype>(3 * cleaned.size()));
    ui.clickAll({"BitBtn3", "RadioGroup1Item1"});
    ui.paste("Memo1", ciphertext);
    ui.paste("Memo2", keySet);
    ui.clickAll({"BitBtn9", "BitBtn8"});
    EXPECT_EQ(ui.memoText("Memo3"), cleaned);
    EXPECT_GT(ui.memo("Memo3").document()->blockCount(), 1);
}

}  // namespace
}  // namespace homophon::test
