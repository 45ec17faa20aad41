// The window as it opens: captions, enabled states, status bar, sample text, places and the grid.
#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "cipher/alphabet.h"
#include "form_driver.h"

namespace homophon::test {
namespace {

using StartState = FormTest;

// One expected caption: `name` is the key handed to ui.text, `text` is UTF-8. The whole string is
// compared, so the ampersand that marks an access key counts: "&Neu" and "Neu" differ.
struct Caption {
    const char* name;
    const char* text;
};

// A deliberate golden copy of the window's captions, written out rather than taken from the code:
// a caption changed by mistake in Unit1.cpp must fail here.
constexpr Caption kCaptions[] = {
    {"GroupBox1", "Eingabeseite"},
    {"GroupBox2", "Ausgabeseite"},
    {"GroupBox3", "Programmsteuerung"},
    {"GroupBox4", "Aktuelle Chiffrierungseinstellungen"},
    {"GroupBox5", "Keyzuordnung"},
    {"RadioGroup1", "Encrypt/Decrypt"},
    {"RadioGroup1Item0", "Encrypt"},
    {"RadioGroup1Item1", "Decrypt"},
    {"BitBtn1", "Eingabetext löschen"},
    {"BitBtn2", "Eingabetext Bereinigen"},
    {"BitBtn3", "&Wiederholen"},
    {"BitBtn4", "S&chließen"},
    {"BitBtn5", "Fünfer-Gruppen schalten"},
    {"BitBtn6", "Keysatz zufällig bestimmen"},
    {"BitBtn7", "Alles korrekt eingestellt?"},
    {"BitBtn8", "Encrypt"},
    {"BitBtn9", "Keysatz von Datei geladen"},
    {"CheckBox1", "Leerzeichen bleiben erhalten"},
    {"CheckBox2", "Punkte bleiben erhalten"},
    {"StaticText1", "Begonnen am:"},
    {"StaticText2", "10.2.2020"},
    {"StaticText3", "Aktueller Arbeitsstand:"},
    {"StaticText4", "19.2.2020"},
    {"StaticText5", "Eingabezeichenzahl"},
    {"StaticText6", "Eingabezeichenzahl bereinigt"},
    {"StaticText7", "Keysatz vollständig von 00 bis 99"},
    {"StaticText8", "... wird aber gerade jetzt nicht so auch benutzt!!!"},
    {"StaticText9", "immer 15 Zeichen pro Zeile, damit man sich möglichst wenig verzählt!!!"},
    {"StaticText10", "Dateimanagement Keyword"},
    {"StaticText11", "Dateimanagement Finaltext:"},
    {"StaticText12", "... arbeitet widerspruchsfrei seit: "},
    {"StaticText13", "19.2.2020"},
    {"StaticText14", "16:03 Uhr"},
    {"Edit1", ""},
    {"Edit2", ""},
    {"Memo2", ""},
    {"Memo3", ""},
    {"Datei1", "&Datei"},
    {"Neu1", "&Neu"},
    {"ffnen1", "Ö&ffnen..."},
    {"Speichern1", "&Speichern"},
    {"Speichernunter2", "Speichern &unter..."},
    {"Drucken1", "&Drucken..."},
    {"Druckereinrichtung1", "Drucker&einrichtung..."},
    {"Beenden1", "&Beenden"},
};

// EXPECT rather than ASSERT lets the loop run on after a mismatch, so one run reports each caption
// that differs, labelled with its control's name.
TEST_F(StartState, ShowsEveryCaptionAsGiven) {
    for (const auto& [name, caption] : kCaptions) {
        EXPECT_EQ(ui.text(name), QString::fromUtf8(caption)) << name;
    }
    // The title's wording is left open here; it just must not be empty.
    EXPECT_FALSE(window->form->windowTitle().isEmpty());
}

// The enabled controls are compared as one string, so a control enabled too many fails just like
// one missing, and the order of the names counts. Memo1 has the focus yet does not appear in that
// string, so the set does not speak for the text fields; the two count fields are therefore
// checked one by one.
TEST_F(StartState, EnablesOnlyTheFirstStepsWithBothOptionsTickedAndEncryptSelected) {
    EXPECT_EQ(ui.enabledSet(), "BitBtn1 BitBtn2 BitBtn4 BitBtn9 CheckBox1 CheckBox2 RadioGroup1");
    // QAbstractButton is the common base of check boxes and radio buttons, so one loop can ask
    // both kinds for isChecked().
    for (const char* ticked : {"CheckBox1", "CheckBox2", "RadioGroup1Item0"}) {
        EXPECT_TRUE(ui.get<QAbstractButton>(ticked).isChecked()) << ticked;
    }
    EXPECT_FALSE(ui.get<QAbstractButton>("RadioGroup1Item1").isChecked());
    EXPECT_FALSE(ui.get("Edit1").isEnabled());
    EXPECT_FALSE(ui.get("Edit2").isEnabled());
    EXPECT_FALSE(ui.shown("StaticText8"));
    EXPECT_EQ(ui.focused(), "Memo1");
}

// The expected text (UTF-8) and width in pixels of one panel. The position in the table is the
// number in the panel's object name. For the last entry the width is a lower bound, not the exact
// value.
struct StatusPanel {
    const char* text;
    int width;
};

// A deliberate golden copy of the status bar's panels, for the same reason as the captions.
constexpr StatusPanel kStatusPanels[14] = {
    {"Arbeitsrichtung:", 120},
    {"Verschlüsseln", 150},
    {"Eingabezeichenzahl:", 140},
    {"", 50},
    {"Zeichenzahl bereinigt:", 150},
    {"", 50},
    {"Punkte zugelassen:", 120},
    {"JA", 40},
    {"Leerzeichen zugelassen:", 135},
    {"JA", 50},
    {"Keysatz vorhanden:", 120},
    {"NEIN", 50},
    {"", 110},
    {"", 50},
};

// The last panel, which carries the notes on the road, takes the rest of the bar.
TEST_F(StartState, StatusBarHoldsFourteenPanelsOfFixedWidth) {
    for (int index = 0; index < 14; ++index) {
        const auto& expected = kStatusPanels[index];
        EXPECT_EQ(ui.panel(index), QString::fromUtf8(expected.text)) << "panel " << index;
        const QWidget& panel = ui.get("StatusPanel" + std::to_string(index));
        // Panels 0 to 12 must have the table's width; panel 13 must reach the bar's right edge.
        // The widths of the first thirteen add up to 1285, so if they stand edge to edge from 0 in
        // a bar 1479 wide, 194 remain for the last.
        const int width = index < 13 ? expected.width : ui.get("StatusBar1").width() - panel.x();
        EXPECT_EQ(panel.width(), width) << "panel " << index;
    }
    // The check in the loop would also hold for a last panel that merely happened to end at the
    // edge with its 50 pixels; this one requires that it has really grown.
    EXPECT_GT(ui.get("StatusPanel13").width(), kStatusPanels[13].width);
}

// The sample is a German report with everything cleaning has to deal with.
TEST_F(StartState, InputAreaHoldsTheGermanSampleText) {
    // The text arrives as bytes in a single-byte encoding, as the umlaut bytes below show, so
    // sample.size() counts characters.
    const std::string sample = ui.memoText("Memo1");
    // Counts line feeds and adds one for the line after the last break; `lines - 1` further down
    // is thus the number of line feeds again, which the number of carriage returns must equal.
    const auto lines = std::count(sample.begin(), sample.end(), '\n') + 1;
    EXPECT_GE(lines, 180);
    EXPECT_LE(lines, 220);
    EXPECT_GE(sample.size(), 9000U);
    EXPECT_LE(sample.size(), 10000U);
    EXPECT_EQ(std::count(sample.begin(), sample.end(), '\r'), lines - 1) << "CR LF line breaks";
    // True as soon as one of the given bytes occurs, so "()[]" is satisfied by a single bracket.
    // The non-ASCII characters are written as hex escapes because in a UTF-8 source each would be
    // several bytes, and find_first_of would look for those separately.
    const auto holds = [&](std::string_view bytes) {
        return sample.find_first_of(bytes) != std::string::npos;
    };
    EXPECT_TRUE(holds("\xE4\xF6\xFC\xC4\xD6\xDC")) << "an umlaut";
    EXPECT_TRUE(holds("\xDF")) << "sharp s";
    EXPECT_TRUE(holds("\xE0\xE1\xE2\xE8\xE9\xEA\xC9\xE7\xF3")) << "an accented letter";
    EXPECT_TRUE(holds("0123456789"));
    EXPECT_TRUE(holds("\"\x84\x93\x94")) << "quotes";
    EXPECT_TRUE(holds("-"));
    EXPECT_TRUE(holds("()[]"));
    EXPECT_TRUE(holds("."));
}

// `geometry` is in the parent's coordinates. `parent` is the parent's object name, or null where
// the test does not look it up by name.
struct Place {
    const char* name;
    const char* parent;
    QRect geometry;
};

// Places add up through the parents: Memo1 at (16, 24) in GroupBox1 at (8, 8) in Panel1 at (0, 40)
// stands at (24, 72) in the content. Moving a container therefore leaves its children's entries as
// they are.
const Place kPlaces[] = {
    {"Panel2", nullptr, {0, 0, 1481, 41}},
    {"Panel1", nullptr, {0, 40, 1481, 705}},
    {"StatusBar1", "Panel1", {1, 684, 1479, 20}},
    {"GroupBox1", "Panel1", {8, 8, 617, 665}},
    {"Memo1", "GroupBox1", {16, 24, 593, 121}},
    {"GroupBox3", "GroupBox1", {16, 200, 585, 457}},
    {"BitBtn1", "GroupBox3", {16, 24, 185, 25}},
    {"BitBtn8", "GroupBox3", {16, 232, 185, 25}},
    {"BitBtn4", "GroupBox3", {16, 272, 185, 25}},
    {"CheckBox2", "GroupBox3", {16, 344, 169, 17}},
    {"GroupBox4", "GroupBox3", {216, 16, 353, 433}},
    {"RadioGroup1", "GroupBox4", {16, 32, 313, 81}},
    {"BitBtn9", "GroupBox4", {24, 144, 185, 25}},
    {"Memo2", "GroupBox4", {16, 208, 313, 193}},
    {"StaticText8", "GroupBox3", {232, 424, 0, 17}},
    {"Edit1", "GroupBox1", {128, 168, 57, 26}},
    {"Edit2", "GroupBox1", {544, 168, 57, 26}},
    {"GroupBox5", "Panel1", {648, 48, 321, 625}},
    {"GroupBox2", "Panel1", {976, 48, 497, 625}},
    {"Memo3", "GroupBox2", {8, 16, 481, 577}},
    {"StaticText9", "GroupBox2", {8, 600, 0, 17}},
    {"StaticText14", "Panel1", {1416, 16, 0, 18}},
    {"SpeedButton1", "Panel2", {160, 8, 23, 22}},
    {"SpeedButton8", "Panel2", {504, 8, 23, 22}},
    {"StaticText11", "Panel2", {288, 8, 0, 17}},
    {"RowPanel1", "GroupBox5", {20, 20, 30, 20}},
    {"RowPanel28", "GroupBox5", {20, 587, 30, 20}},
};

// Width 0 in the table: the control sizes itself to its text (static texts and cells), so only
// its place is fixed.
TEST_F(StartState, PlacesControlsWhereTheLayoutPutsThem) {
    for (const auto& [name, parent, expected] : kPlaces) {
        const QWidget& w = ui.get(name);
        QRect actual = w.geometry();
        // Setting the copy's width to 0 keeps its left, top and height, so these three are still
        // compared for controls that size themselves.
        if (expected.width() == 0) {
            actual.setWidth(0);
        }
        EXPECT_EQ(actual, expected) << name;
        if (parent != nullptr) {
            EXPECT_EQ(w.parentWidget()->objectName(), parent) << name;
        }
    }
    const QWidget& panel1 = ui.get("Panel1");
    // Makes up for the null parents of the two panels in the table: whatever their parent is
    // called, it must be the same widget.
    EXPECT_EQ(ui.get("Panel2").parentWidget(), panel1.parentWidget()) << "one content widget";
    EXPECT_EQ(panel1.parentWidget()->size(), QSize(1506, 806)) << "the fixed content";
}

TEST_F(StartState, SmallerWindowScrollsOverTheFixedContent) {
    QWidget& content = *ui.get("Panel1").parentWidget();
    auto* scroller = window->form->findChild<QScrollArea*>();
    // ASSERT ends the test here, since the pointer is dereferenced below.
    ASSERT_NE(scroller, nullptr);
    window->form->resize(800, 500);
    // Lets pending resize and layout events run first; the scroll bars' ranges are read right
    // after and could otherwise still be those of the old size.
    QApplication::processEvents();
    EXPECT_GT(scroller->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(content.size(), QSize(1506, 806));
    EXPECT_EQ(ui.get("Memo3").geometry(), QRect(8, 16, 481, 577));
}

// The expected look of one text area. `scrollsVertically` false means that the vertical bar is
// switched off for good; true accepts either of the other two policies.
struct AreaLook {
    const char* name;
    QColor background;
    QColor text;
    bool scrollsVertically;
};

TEST_F(StartState, TextAreasShowBoldCourierInTheirColoursAndCountsPlainCourier) {
    const AreaLook looks[] = {
        {"Memo1", QColor(0, 0, 128), QColor(255, 255, 0), true},
        {"Memo2", QColor(0, 0, 0), QColor(255, 255, 255), false},
        {"Memo3", QColor(128, 0, 0), QColor(255, 255, 0), true},
    };
    for (const auto& [name, background, text, scrolls] : looks) {
        const auto& area = ui.memo(name);
        EXPECT_EQ(area.palette().color(QPalette::Base), background) << name;
        EXPECT_EQ(area.palette().color(QPalette::Text), text) << name;
        // QFont::family() gives the family asked for, not the one the system substitutes, so this
        // holds on machines without Courier New too.
        EXPECT_EQ(area.font().family(), "Courier New") << name;
        EXPECT_TRUE(area.font().bold()) << name;
        // pixelSize() is -1 for a font set in points, so this also requires that the size was set
        // in pixels.
        EXPECT_EQ(area.font().pixelSize(), 16) << name;
        EXPECT_EQ(area.lineWrapMode(), QPlainTextEdit::WidgetWidth) << name;
        EXPECT_EQ(area.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff, scrolls) << name;
        EXPECT_EQ(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << name;
    }
    for (const char* count : {"Edit1", "Edit2"}) {
        const QFont font = ui.get(count).font();
        EXPECT_EQ(font.family(), "Courier New") << count;
        EXPECT_FALSE(font.bold()) << count;
        EXPECT_EQ(font.pixelSize(), 16) << count;
    }
}

// Row top of the cells of symbol row k: the step from the second to the third row is one more.
int cellTop(std::size_t row) {
    // Rows 0 and 1 give 22 and 43, row 2 gives 65 (a step of 22), and row 27 gives 65 + 21 * 25 =
    // 590. The row's header stands at 20 + 21 * row, so the cells lie 2 pixels below its top in
    // the first two rows and 3 from the third on.
    constexpr int kRowStep = 21;
    // `row` is unsigned: `row - 2` would wrap around for rows 0 and 1, so the case must be decided
    // before subtracting.
    return row < 2 ? 22 + kRowStep * static_cast<int>(row)
                   : 65 + kRowStep * static_cast<int>(row - 2);
}

// Walks the cipher's own tables and looks for a header per symbol and a cell per slot, so a change
// to the slot table moves the expectations with it. The two literal positions at the end do not
// move along.
TEST_F(StartState, GridShowsEverySymbolRowWithItsSlotNumbers) {
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        // Symbols count from 0, the header panels' names from 1: symbol 27 belongs to RowPanel28,
        // at y = 20 + 21 * 27 = 587.
        const auto& header = ui.get("RowPanel" + std::to_string(k + 1));
        EXPECT_EQ(header.accessibleName(), QString(QChar::fromLatin1(kAlphabet[k]))) << k;
        EXPECT_EQ(header.y(), 20 + 21 * static_cast<int>(k)) << k;
        // A symbol's slots are consecutive numbers, `count` of them from `first`; the j-th stands
        // 30 * j pixels right of x = 90.
        const SlotRun run = HomophoneTable[k];
        for (int j = 0; j < run.count; ++j) {
            const int slot = run.first + j;
            const auto& cell = ui.get("KeyCell" + std::to_string(slot));
            EXPECT_EQ(cell.parentWidget()->objectName(), "GroupBox5");
            // Neither the object name nor the shown number is padded: slot 7 is KeyCell7 and reads
            // "7", not "07".
            EXPECT_EQ(ui.text(cell.objectName().toStdString()), QString::number(slot));
            EXPECT_EQ(cell.pos(), QPoint(90 + 30 * j, cellTop(k))) << "slot " << slot;
        }
    }
    // 300 = 90 + 30 * 7, so slot 25 is the eighth cell of its row and the row starts at slot 18.
    EXPECT_EQ(ui.get("KeyCell25").x(), 300) << "the last cell of the widest row, E";
    // 590 is cellTop(27), which puts slot 99 in the row of RowPanel28.
    EXPECT_EQ(ui.get("KeyCell99").y(), 590);
}

}  // namespace
}  // namespace homophon::test
