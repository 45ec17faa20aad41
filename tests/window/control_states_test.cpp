// Which controls each sequence of clicks leaves enabled, and what the key-set panel then says.
#include <QAccessible>
#include <QAccessibleActionInterface>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "form_driver.h"

namespace homophon::test {
namespace {

// Short names for the clicks of a sequence.
const std::string kClear = "BitBtn1";
// Cleaning moves the window on: against the "Start" row, BitBtn1, BitBtn2 and both check boxes go
// off, while BitBtn3, BitBtn5 and BitBtn6 come on.
const std::string kClean = "BitBtn2";
// Gives back BitBtn1 and the check boxes in both directions, but BitBtn2 only when encrypting.
// When decrypting, BitBtn6 stays as it was before the reset, so two rows below cover it off and
// on.
const std::string kReset = "BitBtn3";
const std::string kGroups = "BitBtn5";
// Drawing turns BitBtn6 and BitBtn9 off and BitBtn7 on. BitBtn8 comes on only once BitBtn7
// confirms the drawn key set.
const std::string kDraw = "BitBtn6";
const std::string kConfirm = "BitBtn7";
// One button for both directions. It goes off after its run; in "LoadedThenEncrypt" the set is
// then the one of "Start" again.
const std::string kRun = "BitBtn8";
// Enables BitBtn8 without a confirming click, even while the key-set area is empty.
const std::string kLoaded = "BitBtn9";
// Already selected at the start, so a click on it matters only after kToDecrypt; that way back
// also turns BitBtn6 on.
const std::string kToEncrypt = "RadioGroup1Item0";
// Turns BitBtn2 off and leaves an enabled BitBtn8 on; BitBtn9, off after drawing, is on again.
const std::string kToDecrypt = "RadioGroup1Item1";

// One row is a whole path from the starting window. Only the state after the last click is
// compared, so the workflow's steps are checked by rows that each go one click further: "Clean",
// "CleanDraw", "CleanDrawConfirm", "CleanDrawConfirmEncrypt".
struct StatesCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Clicked from left to right; empty for the window as it opens.
    std::vector<std::string> clicks;
    // Names parted by single blanks, in the order enabledSet() gives them. The radio group stands
    // here as one name, although clicks name its items.
    const char* enabled;
    const char* keySetPanel;  // panel 11, "Keysatz vorhanden:"
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of StatesCase;
// without it a failure would show the struct as raw bytes.
void PrintTo(const StatesCase& c, std::ostream* os) {
    *os << c.name;
}

class ControlStates : public FormTest, public testing::WithParamInterface<StatesCase> {};

// Traced for {kClean, kDraw, kConfirm}: cleaning enables BitBtn6, drawing puts BitBtn7 in its
// place and sets the panel to "JA", confirming puts BitBtn8 in place of BitBtn7.
TEST_P(ControlStates, FollowTheWorkflow) {
    const StatesCase& c = GetParam();
    // A sequence may name a button that is off by then: {kClean, kClear} clicks the disabled
    // BitBtn1 and must end exactly where {kClean} does.
    ui.clickAll(c.clicks);
    // The whole list is compared, so a control wrongly left on fails the row just as a missing one
    // does.
    EXPECT_EQ(ui.enabledSet(), c.enabled);
    EXPECT_EQ(ui.panel(11), c.keySetPanel);
    // No sequence may raise an error box, not even one that runs with an empty key-set area.
    EXPECT_TRUE(errors.empty());
}

// BitBtn4 and RadioGroup1 are never switched; every row lists them. "Keysatz von Datei geladen"
// on an empty key-set area claims no key set.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlStates,
    testing::Values(
        StatesCase{
            "Start", {}, "BitBtn1 BitBtn2 BitBtn4 BitBtn9 CheckBox1 CheckBox2 RadioGroup1", "NEIN"},
        StatesCase{
            "Clean", {kClean}, "BitBtn3 BitBtn4 BitBtn5 BitBtn6 BitBtn9 RadioGroup1", "NEIN"},
        StatesCase{"CleanGroups",
                   {kClean, kGroups},
                   "BitBtn3 BitBtn4 BitBtn5 BitBtn6 BitBtn9 RadioGroup1",
                   "NEIN"},
        StatesCase{
            "CleanDraw", {kClean, kDraw}, "BitBtn3 BitBtn4 BitBtn5 BitBtn7 RadioGroup1", "JA"},
        StatesCase{"CleanDrawConfirm",
                   {kClean, kDraw, kConfirm},
                   "BitBtn3 BitBtn4 BitBtn5 BitBtn8 RadioGroup1",
                   "JA"},
        StatesCase{"CleanDrawConfirmEncrypt",
                   {kClean, kDraw, kConfirm, kRun},
                   "BitBtn3 BitBtn4 BitBtn5 RadioGroup1",
                   "JA"},
        StatesCase{"DrawnKeyKeepsLoadedButtonDisabled",
                   {kClean, kDraw, kLoaded},
                   "BitBtn3 BitBtn4 BitBtn5 BitBtn7 RadioGroup1",
                   "JA"},
        // The switch emptied the key-set area, the drawn key set with it: a loaded one is taken.
        StatesCase{"SwitchAfterDrawingTakesALoadedKey",
                   {kClean, kDraw, kToDecrypt, kLoaded},
                   "BitBtn3 BitBtn4 BitBtn5 BitBtn8 BitBtn9 RadioGroup1",
                   "NEIN"},
        StatesCase{
            "Clear", {kClear}, "BitBtn2 BitBtn4 BitBtn9 CheckBox1 CheckBox2 RadioGroup1", "NEIN"},
        StatesCase{"ClearClean",
                   {kClear, kClean},
                   "BitBtn3 BitBtn4 BitBtn5 BitBtn6 BitBtn9 RadioGroup1",
                   "NEIN"},
        StatesCase{"ClearStaysDisabledAfterCleaning",
                   {kClean, kClear},
                   "BitBtn3 BitBtn4 BitBtn5 BitBtn6 BitBtn9 RadioGroup1",
                   "NEIN"},
        StatesCase{"LoadedInEncrypt",
                   {kLoaded},
                   "BitBtn1 BitBtn2 BitBtn4 BitBtn8 BitBtn9 CheckBox1 CheckBox2 RadioGroup1",
                   "NEIN"},
        StatesCase{"LoadedThenEncrypt",
                   {kLoaded, kRun},
                   "BitBtn1 BitBtn2 BitBtn4 BitBtn9 CheckBox1 CheckBox2 RadioGroup1",
                   "NEIN"},
        StatesCase{"SelectedItemAgainRaisesNothing",
                   {kToEncrypt},
                   "BitBtn1 BitBtn2 BitBtn4 BitBtn9 CheckBox1 CheckBox2 RadioGroup1",
                   "NEIN"},
        StatesCase{"SwitchToDecrypt",
                   {kToDecrypt},
                   "BitBtn1 BitBtn4 BitBtn9 CheckBox1 CheckBox2 RadioGroup1",
                   "NEIN"},
        StatesCase{"SwitchTwiceEnablesKeyDrawing",
                   {kToDecrypt, kToEncrypt},
                   "BitBtn1 BitBtn2 BitBtn4 BitBtn6 BitBtn9 CheckBox1 CheckBox2 RadioGroup1",
                   "NEIN"},
        StatesCase{"DecryptLoaded",
                   {kToDecrypt, kLoaded},
                   "BitBtn1 BitBtn4 BitBtn8 BitBtn9 CheckBox1 CheckBox2 RadioGroup1",
                   "NEIN"},
        StatesCase{"DecryptLoadedDecrypt",
                   {kToDecrypt, kLoaded, kRun},
                   "BitBtn1 BitBtn4 BitBtn9 CheckBox1 CheckBox2 RadioGroup1",
                   "NEIN"},
        StatesCase{"ClearInDecryptEnablesCleaning",
                   {kToDecrypt, kClear},
                   "BitBtn2 BitBtn4 BitBtn9 CheckBox1 CheckBox2 RadioGroup1",
                   "NEIN"},
        StatesCase{"CleanInDecryptEnablesKeyDrawing",
                   {kToDecrypt, kClear, kClean},
                   "BitBtn3 BitBtn4 BitBtn5 BitBtn6 BitBtn9 RadioGroup1",
                   "NEIN"},
        StatesCase{"SwitchKeepsRunEnabled",
                   {kClean, kDraw, kConfirm, kToDecrypt},
                   "BitBtn3 BitBtn4 BitBtn5 BitBtn8 BitBtn9 RadioGroup1",
                   "NEIN"},
        StatesCase{"ResetInEncrypt",
                   {kClean, kDraw, kConfirm, kReset},
                   "BitBtn1 BitBtn2 BitBtn4 BitBtn6 BitBtn9 CheckBox1 CheckBox2 RadioGroup1",
                   "NEIN"},
        StatesCase{"ResetInEncryptAfterEncrypting",
                   {kClean, kDraw, kConfirm, kRun, kReset},
                   "BitBtn1 BitBtn2 BitBtn4 BitBtn6 BitBtn9 CheckBox1 CheckBox2 RadioGroup1",
                   "NEIN"},
        StatesCase{"ResetInDecryptLeavesKeyDrawingOff",
                   {kClean, kDraw, kToDecrypt, kReset},
                   "BitBtn1 BitBtn4 BitBtn9 CheckBox1 CheckBox2 RadioGroup1",
                   "NEIN"},
        StatesCase{"ResetInDecryptLeavesKeyDrawingOn",
                   {kToDecrypt, kClear, kClean, kReset},
                   "BitBtn1 BitBtn4 BitBtn6 BitBtn9 CheckBox1 CheckBox2 RadioGroup1",
                   "NEIN"},
        StatesCase{"ResetThenLoaded",
                   {kClean, kDraw, kReset, kLoaded},
                   "BitBtn1 BitBtn2 BitBtn4 BitBtn6 BitBtn8 BitBtn9 CheckBox1 CheckBox2 "
                   "RadioGroup1",
                   "NEIN"}),
    [](const testing::TestParamInfo<StatesCase>& info) { return std::string(info.param.name); });

// A screen reader's "Toggle" changes a choice's state without a click; the window follows it as
// it follows a click: the same direction, panels and enabled controls.
class ScreenReaderToggle : public FormTest, public testing::WithParamInterface<const char*> {};

// Two windows start alike; one gets the click, the other the toggle, and their snapshots must
// agree. Nothing is spelled out as expected, so the test holds when the effect of a click changes.
TEST_P(ScreenReaderToggle, ActsAsAClick) {
    const char* choice = GetParam();
    // A second window beside the fixture's own, with its own driver; `ui` alone still means the
    // fixture's.
    OpenWindow clicked;
    clicked.ui.click(choice);
    // Qt owns the interface and keeps it in its cache, so it is not deleted here.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&ui.get(choice));
    ASSERT_NE(face, nullptr);
    // An accessible interface may offer no actions and return null here; the test must stop before
    // the call below.
    ASSERT_NE(face->actionInterface(), nullptr);
    // Toggling a Qt button emits toggled() but not clicked(), so a handler tied to clicked() alone
    // would leave the two snapshots different.
    face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(ui.snapshot(), clicked.ui.snapshot());
    EXPECT_TRUE(errors.empty());
}

// RadioGroup1Item0 is left out because it is selected from the start. With no name function given,
// the tests are numbered by position, from 0 to 2.
INSTANTIATE_TEST_SUITE_P(Choices, ScreenReaderToggle,
                         testing::Values("RadioGroup1Item1", "CheckBox1", "CheckBox2"));

}  // namespace
}  // namespace homophon::test
