// The key grid: the "/" and "." rows that the options hide and show, the warning beneath the
// key-set area and the yes/no panels, and the cells as key sets are drawn.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "form_driver.h"

namespace homophon::test {
namespace {

// One click sequence on a fresh window and what must show after its last click. The name also
// becomes the test's suffix, so it has to be unique and made of letters and digits.
struct OptionsCase {
    const char* name;
    std::vector<std::string> clicks;
    bool gapRowShown;          // "/" header with cells 96 and 97
    bool stopRowShown;         // "." header with cells 98 and 99
    bool warningShown;         // StaticText8
    const char* periodsPanel;  // 7, "Punkte zugelassen:"
    const char* blanksPanel;   // 9, "Leerzeichen zugelassen:"
};

// Lets a failing case be reported by its name; without it googletest would dump the bytes of the
// struct.
void PrintTo(const OptionsCase& c, std::ostream* os) {
    *os << c.name;
}

class Options : public FormTest, public testing::WithParamInterface<OptionsCase> {};

TEST_P(Options, HideAndShowTheirRowsAndReportInTheStatusBar) {
    const OptionsCase& c = GetParam();
    ui.clickAll(c.clicks);
    for (const char* part : {"RowPanel27", "KeyCell96", "KeyCell97"}) {
        EXPECT_EQ(ui.shown(part), c.gapRowShown) << part;
    }
    for (const char* part : {"RowPanel28", "KeyCell98", "KeyCell99"}) {
        EXPECT_EQ(ui.shown(part), c.stopRowShown) << part;
    }
    // The rows next to the hidden ones and the very first row must stay, which shows that hiding
    // does not spread beyond its own row.
    for (const char* part : {"RowPanel26", "KeyCell95", "RowPanel1", "KeyCell0"}) {
        EXPECT_TRUE(ui.shown(part)) << part;
    }
    EXPECT_EQ(ui.shown("StaticText8"), c.warningShown);
    EXPECT_EQ(ui.panel(7), c.periodsPanel);
    EXPECT_EQ(ui.panel(9), c.blanksPanel);
}

// Each appearance in a click list flips the box once, so a second one restores the start.
const std::string kBlanks = "CheckBox1";
const std::string kPeriods = "CheckBox2";

// The order of clicks carries the meaning. After "BitBtn2" a click on kBlanks changes nothing, but
// with "BitBtn3" in between it counts again and brings row 27 back. In the case with three clicks,
// blanks go off, periods go off and blanks come on: only row 28 stays hidden, and the warning is
// already gone.
INSTANTIATE_TEST_SUITE_P(
    Table, Options,
    testing::Values(
        OptionsCase{"Start", {}, true, true, false, "JA", "JA"},
        OptionsCase{"BlanksOff", {kBlanks}, false, true, true, "JA", "NEIN"},
        OptionsCase{"PeriodsOff", {kPeriods}, true, false, true, "NEIN", "JA"},
        OptionsCase{"BothOff", {kBlanks, kPeriods}, false, false, true, "NEIN", "NEIN"},
        OptionsCase{"BlanksOffAndOnAgain", {kBlanks, kBlanks}, true, true, false, "JA", "JA"},
        OptionsCase{"OneOptionOnHidesTheWarningWhileTheOtherIsOff",
                    {kBlanks, kPeriods, kBlanks},
                    true,
                    false,
                    false,
                    "NEIN",
                    "JA"},
        OptionsCase{"CleaningFixesTheOptions", {"BitBtn2", kBlanks}, true, true, false, "JA", "JA"},
        OptionsCase{"KeyDrawingLeavesTheBlanksPanel",
                    {kBlanks, "BitBtn2", "BitBtn6"},
                    false,
                    true,
                    true,
                    "JA",
                    "NEIN"},
        OptionsCase{"HiddenRowsStayHiddenAfterTheReset",
                    {kBlanks, kPeriods, "BitBtn2", "BitBtn3"},
                    false,
                    false,
                    true,
                    "NEIN",
                    "NEIN"},
        OptionsCase{"ResetClaimsNothingAboutBlanks",
                    {kPeriods, "BitBtn2", "BitBtn6", "BitBtn3"},
                    true,
                    false,
                    true,
                    "NEIN",
                    "JA"},
        OptionsCase{"OptionsWorkAgainAfterTheReset",
                    {kBlanks, "BitBtn2", "BitBtn3", kBlanks},
                    true,
                    true,
                    false,
                    "JA",
                    "JA"}),
    [](const testing::TestParamInfo<OptionsCase>& info) { return std::string(info.param.name); });

using Grid = FormTest;

TEST_F(Grid, DrawnKeyShowsTwoDigitCodesWithLeftEdgesKeptAndTheResetTakesThemBack) {
    // Taken before the first click, as the reference for both the drawn key and the reset.
    std::vector<QRect> before;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        before.push_back(ui.get("KeyCell" + std::to_string(slot)).geometry());
    }
    // The option has to be clicked first, because it no longer responds once BitBtn2 has run.
    ui.clickAll({"CheckBox1", "BitBtn2", "BitBtn6"});
    const std::string keySet = ui.memoText("Memo2");
    // Fatal on purpose: each slot takes three characters, the first two being its code, so slot 4
    // starts at position 12. A shorter text would make the substr() calls below throw.
    ASSERT_EQ(keySet.size(), 300U);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const QWidget& cell = ui.get("KeyCell" + std::to_string(slot));
        EXPECT_EQ(ui.text(cell.objectName().toStdString()).toStdString(),
                  keySet.substr(3 * slot, 2))
            << "slot " << slot << ", hidden or not";
        // Only the width may change; a moved left or top edge would break the grid's columns or
        // rows.
        EXPECT_EQ(cell.x(), before[slot].x()) << slot;
        EXPECT_EQ(cell.y(), before[slot].y()) << slot;
        // Slots 0 to 9 showed a single digit before. From slot 10 on the number already had two,
        // so no growth is demanded there.
        if (slot < 10) {
            EXPECT_GT(cell.width(), before[slot].width()) << "one digit grew to two: " << slot;
        }
    }

    ui.click("BitBtn3");
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const std::string cell = "KeyCell" + std::to_string(slot);
        EXPECT_EQ(ui.text(cell), QString::number(slot));
        // Compares the whole rectangle, so width and height must return as well as the position.
        EXPECT_EQ(ui.get(cell).geometry(), before[slot]) << "sized to the slot number again";
    }
}

}  // namespace
}  // namespace homophon::test
