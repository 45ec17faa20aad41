// A long text goes into a text area in slices with the event loop served between them: the area
// ends as a fill in one call leaves it, a paste stays one edit that Ctrl+Z takes back, and those
// who follow the area's signals see the text change once, whole.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "form_driver.h"
#include "window/toolkit/memo.h"
#include "window/toolkit/row_paragraphs.h"

namespace homophon::test {
namespace {

// The written text with "\n" for every line break, as it was given.
QString written(const toolkit::TMemo& area) {
    return area.writtenText().replace(QChar::ParagraphSeparator, u'\n');
}

// Slices of this many characters or a little more cut the texts below many times.
constexpr qsizetype kSmallSlice = 100;

// Lines of 1 to 150 characters, empty ones among them, and at the ends of some a character
// outside the Basic Multilingual Plane (two UTF-16 units), so that many slices would end inside
// a line or between the halves of such a character if they did not end at line breaks.
QString lines(int count) {
    QString text;
    for (int line = 0; line < count; ++line) {
        const int length = (line * 37) % 151;
        for (int i = 0; i < length; ++i) {
            text += QChar(u"Grüße aus Köln "[i % 15]);
        }
        if (line % 3 == 1) {
            text += QString::fromUtf8("\xF0\x9F\x98\x80");  // U+1F600
        }
        text += u'\n';
    }
    return text;
}

// One line of two-digit codes long enough to go in as paragraphs of rows.
QString codeLine() {
    QString text;
    for (int i = 0; text.size() < toolkit::kRowParagraphsFrom + 20'000; ++i) {
        text += QString::number(10 + (i * 7) % 90) + u' ';
    }
    return text;
}

struct FillCase {
    const char* name;
    std::function<QString()> text;
    bool rows = false;  // goes in as paragraphs of rows
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

// Two areas alike but for their slices: one takes any text in one call, as Qt would.
class FillAreas : public testing::Test {
  protected:
    FillAreas() {
        for (toolkit::TMemo* area : {&whole_, &sliced_}) {
            // Rows of 45 characters of a fixed-pitch font, as the window's areas have them.
            area->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
            area->SetWrapColumns(45);
            area->resize(420, 300);
            area->show();
        }
        whole_.SetFillSlice(qsizetype{1} << 30);
        sliced_.SetFillSlice(kSmallSlice);
    }

    // Everything of the areas that a fill sets: the text, its paragraphs and rows, the cursor,
    // the scroll position and whether there is an edit to take back.
    void expectSame(bool rows) {
        EXPECT_EQ(sliced_.document()->toRawText(), whole_.document()->toRawText());
        EXPECT_EQ(sliced_.document()->blockCount(), whole_.document()->blockCount());
        EXPECT_EQ(sliced_.Text(), whole_.Text());
        EXPECT_EQ(sliced_.textCursor().anchor(), whole_.textCursor().anchor());
        EXPECT_EQ(sliced_.textCursor().position(), whole_.textCursor().position());
        EXPECT_EQ(sliced_.document()->isUndoAvailable(), whole_.document()->isUndoAvailable());
        // Qt lays out what it has not shown yet only when asked, and then knows how far the
        // scroll bar goes; the paint between two slices has laid out more of the sliced text.
        EXPECT_EQ(rowsOf(sliced_), rowsOf(whole_));
        QApplication::processEvents();
        EXPECT_TRUE(sliced_.viewport()->rect().contains(sliced_.cursorRect()))
            << "the cursor in view";
        // Paragraphs of rows that went in whole leave Qt's scroll bar reaching far beyond the
        // last row (1,974 rows here against more than 5,000), in slices at the last row.
        if (!rows) {
            EXPECT_EQ(sliced_.verticalScrollBar()->maximum(),
                      whole_.verticalScrollBar()->maximum());
            EXPECT_EQ(sliced_.verticalScrollBar()->value(), whole_.verticalScrollBar()->value());
        }
    }

    static void paste(toolkit::TMemo& area, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        area.paste();
    }

    toolkit::TMemo whole_{nullptr};
    toolkit::TMemo sliced_{nullptr};
};

class SlicedFill : public FillAreas, public testing::WithParamInterface<FillCase> {};

TEST_P(SlicedFill, SetsTheTextAsOneCallDoes) {
    const QString text = GetParam().text();
    whole_.setWrittenText(text);
    sliced_.setWrittenText(text);
    EXPECT_EQ(written(sliced_), text);
    expectSame(GetParam().rows);
    EXPECT_FALSE(sliced_.document()->isUndoAvailable()) << "a text set by the program";
}

// Into the middle of a line, over a selection.
TEST_P(SlicedFill, PastesAsOneCallDoes) {
    const QString text = GetParam().text();
    for (toolkit::TMemo* area : {&whole_, &sliced_}) {
        area->setWrittenText(QStringLiteral("Anfang XX Ende"));
        QTextCursor cursor = area->textCursor();
        cursor.setPosition(7);
        cursor.setPosition(9, QTextCursor::KeepAnchor);
        area->setTextCursor(cursor);
        paste(*area, text);
    }
    EXPECT_EQ(written(sliced_), QStringLiteral("Anfang ") + text + QStringLiteral(" Ende"));
    expectSame(GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SlicedFill,
    testing::Values(
        FillCase{"Lines", [] { return lines(400); }},
        FillCase{"EndsWithoutLineBreak", [] { return lines(60) + QStringLiteral("Schluss"); }},
        FillCase{"EmptyLinesAtTheEnds",
                 [] { return QStringLiteral("\n\n") + lines(60) + QStringLiteral("\n\n"); }},
        FillCase{"LongLineInRows", codeLine, true},
        // Not countable in columns: one paragraph, which goes in in one slice.
        FillCase{"LongLineWithATab", [] { return codeLine() + QStringLiteral("\t"); }},
        FillCase{"LinesAfterALongLine",
                 [] { return codeLine() + QStringLiteral("\n") + lines(60); }}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(FillAreas, PasteIsOneEditThatCtrlZTakesBack) {
    sliced_.setWrittenText(QStringLiteral("Anfang Ende"));
    QTextCursor cursor = sliced_.textCursor();
    cursor.setPosition(7);
    sliced_.setTextCursor(cursor);
    paste(sliced_, lines(400));
    ASSERT_NE(sliced_.writtenText(), QStringLiteral("Anfang Ende"));
    QTest::keyClick(&sliced_, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sliced_.writtenText(), QStringLiteral("Anfang Ende"));
    EXPECT_FALSE(sliced_.document()->isUndoAvailable()) << "nothing left of the paste to undo";
    QTest::keyClick(&sliced_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(written(sliced_), QStringLiteral("Anfang ") + lines(400) + QStringLiteral("Ende"));
}

// A zero timer started before the fill fires while it goes on, and finds part of the text; a
// follower of textChanged only ever finds all of it (or the emptied area before it).
TEST_F(FillAreas, ServesTheEventLoopBetweenSlicesAndShowsFollowersTheWholeText) {
    const QString text = lines(400);
    std::vector<int> seenByTimer;
    QTimer::singleShot(0, &sliced_,
                       [&] { seenByTimer.push_back(sliced_.document()->characterCount() - 1); });
    std::vector<qsizetype> seenByFollower;
    QObject::connect(&sliced_, &QPlainTextEdit::textChanged,
                     [&] { seenByFollower.push_back(sliced_.writtenText().size()); });
    sliced_.setWrittenText(text);
    ASSERT_EQ(seenByTimer.size(), 1U) << "the timer fired during the fill";
    EXPECT_GT(seenByTimer[0], 0);
    EXPECT_LT(seenByTimer[0], text.size());
    ASSERT_FALSE(seenByFollower.empty());
    EXPECT_EQ(seenByFollower.back(), text.size());
    for (const qsizetype seen : seenByFollower) {
        EXPECT_TRUE(seen == 0 || seen == text.size()) << seen;
    }
}

// A fill that takes longer than a moment (here: the event loop held up once between two slices)
// shows the progress dialog, its bar at how far the text is in.
TEST_F(FillAreas, ShowsHowFarItIsOnceItTakesLong) {
    sliced_.SetFillSlice(1);  // a slice a line
    QTimer::singleShot(0, &sliced_,
                       [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
    std::vector<int> values;
    QString label;
    int maximum = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isVisible()) {
            label = dialog->labelText();
            maximum = dialog->maximum();
            values.push_back(dialog->value());
        }
    });
    watch.start(0);
    const QString text = lines(600);
    sliced_.setWrittenText(text);
    ASSERT_FALSE(values.empty()) << "no progress dialog";
    EXPECT_EQ(label, "Text wird angezeigt ...");
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GT(values.back(), 0);
    EXPECT_LT(values.front(), maximum) << "seen while the text went in";
    EXPECT_EQ(written(sliced_), text);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is gone";
}

}  // namespace
}  // namespace homophon::test
