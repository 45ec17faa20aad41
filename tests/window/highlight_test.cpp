// The key grid and the ciphertext point at each other: a code group under the text cursor marks
// its cell and its symbol's row, a click on a cell marks the code's occurrences; neither changes
// what the form holds.
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <string>

#include "cipher/alphabet.h"
#include "cipher/decryption.h"
#include "cipher/keyset.h"
#include "form_driver.h"
#include "window/form/codehighlight.h"

namespace homophon::test {
namespace {

class Highlight : public FormTest {
  protected:
    void encrypt(const std::string& text) {
        ui.memo("Memo1").SetText(text);
        state.Random.seed(3);
        ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    }

    // Clicks into a text area just after its `position`-th character.
    void clickAt(std::string_view area, int position) {
        toolkit::TMemo& memo = ui.memo(area);
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(memo.shownPosition(position));
        const QPoint point = memo.cursorRect(cursor).center();
        QTest::mouseClick(memo.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }

    bool cellMarked(std::size_t slot) const {
        const QWidget& cell = ui.get("KeyCell" + std::to_string(slot));
        return cell.autoFillBackground() &&
               cell.palette().color(QPalette::Window) == QColor(Qt::yellow);
    }

    bool rowMarked(char symbol) const {
        const QWidget& header = ui.get("RowPanel" + std::to_string(*symbolIndex(symbol) + 1));
        return header.palette().color(QPalette::Window) == QColor(Qt::red);
    }

    // The written positions of the marked occurrences in an area.
    std::vector<int> marks(std::string_view area) const {
        const toolkit::TMemo& memo = ui.memo(area);
        std::vector<int> at;
        for (const QTextEdit::ExtraSelection& mark : memo.extraSelections()) {
            at.push_back(memo.writtenPosition(mark.cursor.selectionStart()));
            EXPECT_EQ(mark.cursor.selectedText().size(), 2);
        }
        return at;
    }

    // Where a code stands in a ciphertext written by the encryption: every third position.
    static std::vector<int> occurrences(const std::string& ciphertext, unsigned code) {
        std::vector<int> at;
        for (std::size_t i = 0; i + 1 < ciphertext.size(); i += 3) {
            if (ciphertext.substr(i, 2) == TwoDigitCode(code)) {
                at.push_back(static_cast<int>(i));
            }
        }
        return at;
    }
};

TEST_F(Highlight, AGroupUnderTheCursorMarksItsCellAndRowAndNothingElseChanges) {
    encrypt("Abba a.");  // ABBA/A.
    const std::string before = ui.snapshot();
    // The fourth group is the second A's, its code in one of A's slots 0..5.
    clickAt("Memo3", 3 * 3 + 1);
    std::size_t markedSlot = kSlotCount;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (cellMarked(slot)) {
            EXPECT_EQ(markedSlot, kSlotCount) << "one cell only";
            markedSlot = slot;
        }
    }
    ASSERT_LT(markedSlot, 6U);
    EXPECT_EQ(ui.memoText("Memo3").substr(9, 2), TwoDigitCode(state.KeyCodes[markedSlot]));
    EXPECT_TRUE(rowMarked('A'));
    EXPECT_FALSE(rowMarked('B'));
    EXPECT_EQ(ui.snapshot(), before);

    clickAt("Memo3", 1 * 3 + 2);  // just after B's code: B's row now
    EXPECT_TRUE(rowMarked('B'));
    EXPECT_FALSE(rowMarked('A'));
    EXPECT_FALSE(cellMarked(markedSlot));
    EXPECT_EQ(ui.snapshot(), before);
}

TEST_F(Highlight, ACellMarksEveryOccurrenceOfItsCodeInTheCiphertext) {
    encrypt("Abba abba abba. Aaa bab.");
    const std::string ciphertext = ui.memoText("Memo3");
    const std::string before = ui.snapshot();
    for (const std::size_t slot : {std::size_t{0}, std::size_t{7}, std::size_t{50}}) {
        ui.click("KeyCell" + std::to_string(slot));
        EXPECT_TRUE(cellMarked(slot));
        EXPECT_EQ(marks("Memo3"), occurrences(ciphertext, state.KeyCodes[slot])) << "slot " << slot;
        EXPECT_TRUE(marks("Memo1").empty());
    }
    EXPECT_EQ(ui.snapshot(), before);
}

TEST_F(Highlight, OnTheDecryptionRoadTheInputAreaHoldsTheCodes) {
    encrypt("Abba a.");
    const QString ciphertext = ui.copyAll("Memo3");
    const QString keySet = QString::fromStdString(ui.memoText("Memo2"));
    ui.clickAll({"BitBtn3", "RadioGroup1Item1"});
    // A line break in front: two bytes for decryption, one character in the area.
    ui.paste("Memo1", "x\n" + ciphertext);
    ui.paste("Memo2", keySet);
    ui.clickAll({"BitBtn9", "BitBtn8"});
    const std::string before = ui.snapshot();

    ui.click("KeyCell0");
    const std::string input = ui.memoText("Memo1");  // with CR LF
    std::vector<int> expected;
    for (const int byte : occurrences(input, state.KeyCodes[0])) {
        expected.push_back(byte - 1);  // the CR LF is one character in the area
    }
    EXPECT_EQ(marks("Memo1"), expected);
    EXPECT_TRUE(marks("Memo3").empty());

    clickAt("Memo1", 2 + 3 + 1);  // the second group after "x" and the line break: a B
    std::size_t markedSlot = kSlotCount;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        markedSlot = cellMarked(slot) ? slot : markedSlot;
    }
    EXPECT_TRUE(rowMarked('B'));
    EXPECT_EQ(TwoDigitCode(state.KeyCodes.at(markedSlot)), input.substr(3 + 3, 2));

    // The output holds one symbol per group, "?" for the first: its third is that B.
    ASSERT_EQ(ui.memoText("Memo3"), "?ABBA/A.");
    clickAt("Memo3", 0);
    EXPECT_FALSE(cellMarked(markedSlot)) << "\"x\" and the CR are no code";
    clickAt("Memo3", 2);
    EXPECT_TRUE(cellMarked(markedSlot));
    EXPECT_TRUE(rowMarked('B'));
    EXPECT_EQ(ui.snapshot(), before);
}

// A ciphertext in rows: the line break stands where a blank stood, and the groups after it are
// the ones decryption reads.
TEST_F(Highlight, InRowsTheGroupsAfterALineBreakAreTheOnesDecryptionReads) {
    encrypt("Abba abba abba. Aaa bab.");
    const std::string rows = ciphertextInRows(ui.memoText("Memo3"), 15);
    const QString keySet = QString::fromStdString(ui.memoText("Memo2"));
    ui.clickAll({"BitBtn3", "RadioGroup1Item1"});
    ui.paste("Memo1", QString::fromStdString(rows));
    ui.paste("Memo2", keySet);
    ui.clickAll({"BitBtn9", "BitBtn8"});
    ASSERT_EQ(ui.memoText("Memo3"), "ABBA/ABBA/ABBA./AAA/BAB.");

    // In the area a line break is one character, as the blank it stands for: a group every
    // third character.
    std::string shown = rows;
    for (std::size_t at = 0; (at = shown.find("\r\n", at)) != std::string::npos;) {
        shown.erase(at, 1);
    }
    const std::size_t group = 17;  // in the second row
    const unsigned code = std::stoul(shown.substr(3 * group, 2));
    std::size_t slot = 0;
    while (state.KeyCodes.at(slot) != code) {
        ++slot;
    }
    ui.click("KeyCell" + std::to_string(slot));
    EXPECT_EQ(marks("Memo1"), occurrences(shown, code));

    ui.click("KeyCell0");
    clickAt("Memo1", 3 * group + 1);
    EXPECT_TRUE(cellMarked(slot));
    EXPECT_FALSE(cellMarked(0));
}

// A new key in the grid takes the old key's mark with it: what is marked then is the code under
// the cursor of the area with the focus, looked up in the new key.
TEST_F(Highlight, ANewDecryptionMarksOnlyTheCellOfTheNewKey) {
    const auto keyOf = [](auto codeOfSlot) {
        KeyCodeArray codes{};
        for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
            codes[slot] = static_cast<std::uint8_t>(codeOfSlot(slot));
        }
        return QString::fromStdString(keySetText(codes));
    };
    ui.click("RadioGroup1Item1");
    ui.paste("Memo1", "00 96 05 98");
    ui.paste("Memo2", keyOf([](std::size_t slot) { return slot; }));
    ui.clickAll({"BitBtn9", "BitBtn8"});
    clickAt("Memo1", 2 * 3 + 1);  // in "05", slot 5 of this key
    ASSERT_TRUE(cellMarked(5));

    ui.memo("Memo2").selectAll();
    ui.paste("Memo2", keyOf([](std::size_t slot) { return 99 - slot; }));
    ui.clickAll({"BitBtn9", "BitBtn8"});
    ASSERT_EQ(ui.focused(), "Memo3");
    std::vector<std::size_t> marked;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (cellMarked(slot)) {
            marked.push_back(slot);
        }
    }
    // The output's cursor stands before the first symbol, that of code 00: slot 99 now.
    EXPECT_EQ(marked, std::vector<std::size_t>{99});
}

}  // namespace
}  // namespace homophon::test
