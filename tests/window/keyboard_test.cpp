// The keyboard: Enter and Esc routed to the default and cancel buttons, a focused button taking
// Enter itself, the text areas keeping both keys, access letters, and the tab order.
#include <QKeySequence>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "form_driver.h"

namespace homophon::test {
namespace {

// Presses keys in an open form and judges the outcome by snapshots of the window and by the name
// of the focused control. Table rows give the clicks that bring the window into a state, then the
// action and what it must lead to. The clicks come first and the focus is set after them, because
// a click can disable a button and move the focus. What a key does is compared with a mouse click
// in a second window; where the focus goes is checked by name.
struct KeyCase {
    const char* name;
    std::vector<std::string> clicks;  // how the window got where the key is pressed
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* presses;  // the button whose click the key amounts to; "" for none
};

// GoogleTest finds this by the argument's namespace, so it must stay beside KeyCase; without it a
// failure would print the raw bytes of the row.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyRoutes : public FormTest, public testing::WithParamInterface<KeyCase> {};

// The key must leave the window exactly as a mouse click on the button would, which a second
// window taken along the same clicks shows.
TEST_P(KeyRoutes, AmountToClickingTheirButton) {
    const KeyCase& c = GetParam();
    ui.clickAll(c.clicks);
    ui.focus(c.focus);
    // A control that is disabled after the clicks cannot take the focus. The key would then land
    // elsewhere, and the comparison below could pass without testing the row.
    ASSERT_EQ(ui.focused(), c.focus);
    ui.press(c.key, c.modifiers);
    // Taken before the twin opens, so that a second window cannot influence it.
    const std::string byKey = ui.snapshot();

    const OpenWindow twin;
    twin.ui.clickAll(c.clicks);
    // With no button named, the twin stays as the clicks left it, so the key must have changed
    // nothing. ShiftEnterIsNoPlainEnter has no clicks either: its window must equal a freshly
    // opened one.
    if (*c.presses != '\0') {
        twin.ui.click(c.presses);
    }
    EXPECT_EQ(byKey, twin.ui.snapshot());
}

constexpr auto kPlain = Qt::NoModifier;
constexpr auto kAlt = Qt::AltModifier;

// Enter stands for BitBtn2 only while that button is enabled, so the rows after a click on BitBtn2
// and in the decrypt direction expect nothing. Esc still stands for BitBtn1 in the decrypt
// direction, but not after cleaning. The TabOrder cycles below show the same buttons missing. The
// row names become test names and must be unique, with letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyRoutes,
    testing::Values(
        KeyCase{"EnterOnAnOptionCleans", {}, "CheckBox1", Qt::Key_Return, kPlain, "BitBtn2"},
        KeyCase{"KeypadEnterOnAnOptionCleans",
                {},
                "CheckBox2",
                Qt::Key_Enter,
                Qt::KeypadModifier,
                "BitBtn2"},
        KeyCase{"EscOnAnOptionClears", {}, "CheckBox1", Qt::Key_Escape, kPlain, "BitBtn1"},
        KeyCase{
            "EnterOnTheRadioItemCleans", {}, "RadioGroup1Item0", Qt::Key_Return, kPlain, "BitBtn2"},
        KeyCase{
            "EscOnTheRadioItemClears", {}, "RadioGroup1Item0", Qt::Key_Escape, kPlain, "BitBtn1"},
        KeyCase{"ShiftEnterIsNoPlainEnter", {}, "CheckBox1", Qt::Key_Return, Qt::ShiftModifier, ""},
        KeyCase{
            "CtrlEnterIsNoPlainEnter", {}, "CheckBox1", Qt::Key_Return, Qt::ControlModifier, ""},
        KeyCase{"CtrlEscIsNoPlainEsc", {}, "CheckBox1", Qt::Key_Escape, Qt::ControlModifier, ""},
        KeyCase{"EnterInDecryptDirectionDoesNothing",
                {"RadioGroup1Item1"},
                "RadioGroup1Item1",
                Qt::Key_Return,
                kPlain,
                ""},
        KeyCase{"EnterAfterCleaningDoesNothing",
                {"BitBtn2"},
                "RadioGroup1Item0",
                Qt::Key_Return,
                kPlain,
                ""},
        KeyCase{"EscAfterCleaningDoesNothing", {"BitBtn2"}, "BitBtn3", Qt::Key_Escape, kPlain, ""},
        KeyCase{
            "EnterOnAButtonPressesThatButton", {}, "BitBtn1", Qt::Key_Return, kPlain, "BitBtn1"},
        KeyCase{
            "EnterOnTheLoadedButtonPressesIt", {}, "BitBtn9", Qt::Key_Return, kPlain, "BitBtn9"},
        KeyCase{"EnterOnTheRunButtonPressesIt",
                {"BitBtn9"},
                "BitBtn8",
                Qt::Key_Return,
                kPlain,
                "BitBtn8"},
        KeyCase{"EnterOnTheCloseButtonCloses", {}, "BitBtn4", Qt::Key_Return, kPlain, "BitBtn4"},
        KeyCase{"EscOnAnyButtonClears", {}, "BitBtn9", Qt::Key_Escape, kPlain, "BitBtn1"},
        KeyCase{"EscOnTheCloseButtonClears", {}, "BitBtn4", Qt::Key_Escape, kPlain, "BitBtn1"},
        KeyCase{"AltWResets", {"BitBtn2"}, "Memo1", Qt::Key_W, kAlt, "BitBtn3"},
        KeyCase{"AltWFromAButtonResets", {"BitBtn2"}, "BitBtn9", Qt::Key_W, kAlt, "BitBtn3"},
        KeyCase{"AltWWhileResetIsDisabled", {}, "CheckBox1", Qt::Key_W, kAlt, ""},
        KeyCase{"EscInDecryptDirectionClears",
                {"RadioGroup1Item1"},
                "RadioGroup1Item1",
                Qt::Key_Escape,
                kPlain,
                "BitBtn1"},
        KeyCase{"ArrowKeySelectsTheOtherDirection",
                {},
                "RadioGroup1Item0",
                Qt::Key_Down,
                kPlain,
                "RadioGroup1Item1"},
        KeyCase{"SpaceTogglesAnOption", {}, "CheckBox2", Qt::Key_Space, kPlain, "CheckBox2"},
        KeyCase{"SpaceOnAButtonPressesIt", {}, "BitBtn1", Qt::Key_Space, kPlain, "BitBtn1"},
        KeyCase{"AltCCloses", {}, "Memo1", Qt::Key_C, kAlt, "BitBtn4"},
        KeyCase{"AltCFromTheRadioItemCloses", {}, "RadioGroup1Item0", Qt::Key_C, kAlt, "BitBtn4"}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

struct DisablingClickCase {
    const char* name;
    std::vector<std::string> clicks;
    const char* button;       // clicked with the mouse; its handler disables it
    const char* focusGoesTo;  // the control of the next step
};

void PrintTo(const DisablingClickCase& c, std::ostream* os) {
    *os << c.name;
}

class DisablingClick : public FormTest, public testing::WithParamInterface<DisablingClickCase> {};

// The focus leaves the disabled button for the next step's control, so that the keyboard goes
// on from there and not from nowhere.
TEST_P(DisablingClick, MovesTheFocusToTheNextStep) {
    const DisablingClickCase& c = GetParam();
    ui.clickAll(c.clicks);
    ui.click(c.button);
    // A button that stayed enabled could rightly keep the focus, so the next check has a meaning
    // only after this one.
    ASSERT_FALSE(ui.get(c.button).isEnabled());
    EXPECT_EQ(ui.focused(), c.focusGoesTo);
}

// Clean, Draw, Confirm and Encrypt form a chain: the focus target of one row is the button of the
// next, BitBtn2, BitBtn6, BitBtn7, BitBtn8, and at last Memo3. Clear and Reset lead back to Memo1.
INSTANTIATE_TEST_SUITE_P(
    Table, DisablingClick,
    testing::Values(DisablingClickCase{"Clean", {}, "BitBtn2", "BitBtn6"},
                    DisablingClickCase{"Clear", {}, "BitBtn1", "Memo1"},
                    DisablingClickCase{"Reset", {"BitBtn2"}, "BitBtn3", "Memo1"},
                    DisablingClickCase{"Draw", {"BitBtn2"}, "BitBtn6", "BitBtn7"},
                    DisablingClickCase{"Confirm", {"BitBtn2", "BitBtn6"}, "BitBtn7", "BitBtn8"},
                    DisablingClickCase{
                        "Encrypt", {"BitBtn2", "BitBtn6", "BitBtn7"}, "BitBtn8", "Memo3"}),
    [](const testing::TestParamInfo<DisablingClickCase>& info) {
        return std::string(info.param.name);
    });

using KeyboardRoad = FormTest;

// The whole encryption with Space or Enter alone, once the first step has the focus.
TEST_F(KeyboardRoad, EncryptionGoesOnWithSpaceOrEnterFromStepToStep) {
    // The focus is set only here. Each key goes to the button that the step before handed the
    // focus to, so a single wrong hand-over breaks the rest of the road. No text is entered, so
    // the form must hold some from the start.
    ui.focus("BitBtn2");
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Space, Qt::Key_Return}) {
        ui.press(key);
    }
    EXPECT_EQ(ui.focused(), "Memo3");
    // Each symbol becomes a two-digit code and a separator: 7 symbols give 21 characters. The
    // check for an empty WorkText below keeps this from passing as 0 == 0.
    EXPECT_EQ(ui.memoText("Memo3").size(), 3 * state.WorkText.size());
    EXPECT_FALSE(state.WorkText.empty());
}

class TextAreaKeys : public FormTest, public testing::WithParamInterface<const char*> {};

TEST_P(TextAreaKeys, EnterBreaksTheLineAndEscDoesNothing) {
    const char* area = GetParam();
    ui.focus(area);
    // Ctrl+Home puts the cursor before the first character, so that the line break from Enter is
    // expected exactly in front of the old text.
    ui.press(Qt::Key_Home, Qt::ControlModifier);
    // The snapshot entry to leave out, since Enter is meant to change this one.
    const std::vector<std::string> theArea = {std::string("text ") + area};
    const std::string before = ui.snapshot();
    const std::string beside = ui.snapshot(theArea);
    const std::string text = ui.memoText(area);

    // Esc goes first, while the whole snapshot can still be compared. In this starting state
    // BitBtn1 and BitBtn2 are enabled, so a key that the area passed on would clear or clean the
    // text and show up here.
    ui.press(Qt::Key_Escape);
    EXPECT_EQ(ui.snapshot(), before);
    ui.press(Qt::Key_Return);
    EXPECT_EQ(ui.memoText(area), "\r\n" + text);
    EXPECT_EQ(ui.snapshot(theArea), beside) << "nothing but the area changed";
    EXPECT_EQ(ui.focused(), area);
}

INSTANTIATE_TEST_SUITE_P(Areas, TextAreaKeys, testing::Values("Memo1", "Memo2", "Memo3"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// The cycle lists enabled controls only. Memo1 stands at both ends, so the list also reads as a
// full round when reversed.
struct TabCase {
    const char* name;
    std::vector<std::string> clicks;
    std::vector<std::string> cycle;  // from Memo1 round to Memo1
};

void PrintTo(const TabCase& c, std::ostream* os) {
    *os << c.name;
}

class TabOrder : public FormTest, public testing::WithParamInterface<TabCase> {};

// Returns steps + 1 names, the starting one included. It sets the focus to Memo1 itself, so a
// second walk does not depend on where the first ended.
std::vector<std::string> walk(const FormDriver& ui, std::size_t steps,
                              Qt::KeyboardModifiers modifiers) {
    ui.focus("Memo1");
    std::vector<std::string> visited = {ui.focused()};
    for (std::size_t step = 0; step < steps; ++step) {
        // Qt takes Tab with Shift as a step backwards, so the modifier alone sets the direction. A
        // text area that kept Tab for itself would appear twice in a row.
        ui.press(Qt::Key_Tab, modifiers);
        visited.push_back(ui.focused());
    }
    return visited;
}

TEST_P(TabOrder, VisitsTheEnabledControlsInOrderBothWays) {
    const TabCase& c = GetParam();
    ui.clickAll(c.clicks);
    // One press fewer than there are names: the 12 names of Start take 11 presses.
    const std::size_t steps = c.cycle.size() - 1;
    EXPECT_EQ(walk(ui, steps, Qt::NoModifier), c.cycle);
    std::vector<std::string> backwards(c.cycle.rbegin(), c.cycle.rend());
    EXPECT_EQ(walk(ui, steps, Qt::ShiftModifier), backwards);
}

// The radio group is a single stop, at its selected item, so DecryptSelected has RadioGroup1Item1
// where the others have RadioGroup1Item0. A change in when a button is enabled has to be carried
// over to these cycles.
INSTANTIATE_TEST_SUITE_P(
    Table, TabOrder,
    testing::Values(TabCase{"Start",
                            {},
                            {"Memo1", "BitBtn1", "BitBtn2", "BitBtn4", "RadioGroup1Item0", "Memo2",
                             "BitBtn9", "CheckBox1", "CheckBox2", "Edit3", "Memo3", "Memo1"}},
                    TabCase{"AfterCleaning",
                            {"BitBtn2"},
                            {"Memo1", "BitBtn3", "BitBtn4", "RadioGroup1Item0", "Memo2", "BitBtn9",
                             "BitBtn5", "BitBtn6", "Edit3", "Memo3", "Memo1"}},
                    TabCase{"AfterConfirming",
                            {"BitBtn2", "BitBtn6", "BitBtn7"},
                            {"Memo1", "BitBtn3", "BitBtn4", "RadioGroup1Item0", "Memo2", "BitBtn5",
                             "Edit3", "BitBtn8", "Memo3", "Memo1"}},
                    TabCase{"DecryptSelected",
                            {"RadioGroup1Item1"},
                            {"Memo1", "BitBtn1", "BitBtn4", "RadioGroup1Item1", "Memo2", "BitBtn9",
                             "CheckBox1", "CheckBox2", "Edit3", "Memo3", "Memo1"}}),
    [](const testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace homophon::test
