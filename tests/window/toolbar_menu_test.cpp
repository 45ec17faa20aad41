// The picture buttons and menu items that do nothing, and never take the focus.
#include <gtest/gtest.h>

#include <string>

#include "form_driver.h"

namespace homophon::test {
namespace {

using InertControls = FormTest;

TEST_F(InertControls, PictureButtonsChangeNothingAndLeaveTheFocus) {
    ui.click("BitBtn2");  // so that there is more state to keep
    ui.focus("Memo1");
    const std::string before = ui.snapshot();
    for (const char* button : {"SpeedButton1", "SpeedButton3", "SpeedButton4", "SpeedButton5",
                               "SpeedButton6", "SpeedButton7", "SpeedButton8"}) {
        EXPECT_EQ(ui.get(button).focusPolicy(), Qt::NoFocus) << button;
        ui.click(button);
        EXPECT_EQ(ui.snapshot(), before) << button;
        EXPECT_EQ(ui.focused(), "Memo1") << button;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(InertControls, MenuItemsChangeNothingAndBeendenDoesNotClose) {
    const std::string before = ui.snapshot();
    for (const char* item : {"Neu1", "ffnen1", "Speichern1", "Speichernunter2", "Drucken1",
                             "Druckereinrichtung1", "Beenden1"}) {
        ui.trigger(item);
        EXPECT_EQ(ui.snapshot(), before) << item;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(InertControls, CloseButtonClosesTheWindow) {
    ui.click("BitBtn4");
    EXPECT_FALSE(window->form && window->form->isVisible());
}

}  // namespace
}  // namespace homophon::test
