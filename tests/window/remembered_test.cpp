// The window keeps its place, size and zoom in the platform's settings from one start to the next;
// the tests' settings live in a folder of their own run (tests/window/main.cpp).
#include <QDir>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "form_driver.h"
#include "window/toolkit/form.h"

namespace homophon::test {
namespace {

constexpr QRect kLargeScreen(0, 0, 1920, 1200);

class Remembered : public testing::Test {
  protected:
    ~Remembered() override { toolkit::TForm::setAvailableArea(kLargeScreen); }

    // A window that keeps what it remembers under the test's own name.
    static std::unique_ptr<OpenWindow> openRemembering() {
        auto window = std::make_unique<OpenWindow>();
        window->form->RememberAs(name());
        QTest::qWait(20);  // the fit once shown
        return window;
    }

    static QString name() {
        return QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name());
    }
};

TEST_F(Remembered, SettingsLiveOutsideTheUsersOwnFolder) {
    const QString file = QSettings().fileName();
    EXPECT_FALSE(file.startsWith(QDir::homePath())) << file.toStdString();
}

TEST_F(Remembered, PlaceSizeAndZoomComeBackInTheNextWindowAndOnlyThere) {
    const QRect moved(200, 150, 1300, 700);
    {
        const auto window = openRemembering();
        window->form->setGeometry(moved);
        window->ui.focus("Memo1");
        window->ui.press(Qt::Key_Plus, Qt::ControlModifier);
        window->ui.press(Qt::Key_Plus, Qt::ControlModifier);
        window->form->close();
    }
    const auto next = openRemembering();
    EXPECT_EQ(next->form->geometry(), moved);
    EXPECT_DOUBLE_EQ(next->form->Zoom(), 1.1 * 1.1);

    const OpenWindow notRemembering;
    QTest::qWait(20);
    EXPECT_DOUBLE_EQ(notRemembering.form->Zoom(), 1.0);
    EXPECT_EQ(notRemembering.form->width(), 1506) << "as designed";
}

// Kept on a large screen, opened on a projector's: the window still fits the screen with its frame.
TEST_F(Remembered, APlaceKeptOnALargerScreenStillFitsTheSmallerOne) {
    {
        const auto window = openRemembering();
        window->form->setGeometry(QRect(400, 300, 1500, 880));
        window->form->close();
    }
    const QRect projector(0, 0, 1280, 720);
    toolkit::TForm::setAvailableArea(projector);
    const auto next = openRemembering();
    EXPECT_TRUE(projector.contains(next->form->frameGeometry()))
        << testing::PrintToString(next->form->frameGeometry());
}

// A settings file is text that anyone may change: a zoom that is no finite number, or a place
// far off any screen, opens the window as designed, not blank (as "zoom=nan" did until Ctrl+0).
TEST_F(Remembered, AKeptValueThatIsNoUsablePlaceOrZoomGivesTheDesign) {
    const struct {
        QVariant zoom;
        QVariant geometry;
        double zoomTaken;
    } cases[] = {
        {QStringLiteral("nan"), {}, 1.0},
        {QStringLiteral("-inf"), {}, 1.0},
        {QStringLiteral("inf"), {}, 1.0},
        {QStringLiteral("zwei"), {}, 1.0},
        {QStringLiteral("100"), {}, 3.0},
        {QStringLiteral("1.5"), QRect(QPoint(2147483000, 0), QPoint(2147483600, 700)), 1.5},
        {1.0, QRect(-2000000, -2000000, 600, 400), 1.0},
    };
    for (const auto& c : cases) {
        {
            QSettings settings;
            settings.setValue(name() + "/zoom", c.zoom);
            settings.setValue(name() + "/geometry", c.geometry);
        }
        const auto window = openRemembering();
        const std::string what = c.zoom.toString().toStdString();
        EXPECT_DOUBLE_EQ(window->form->Zoom(), c.zoomTaken) << what;
        EXPECT_TRUE(kLargeScreen.contains(window->form->frameGeometry())) << what;
        const QWidget* button = window->form->findChild<QWidget*>(QStringLiteral("BitBtn2"));
        ASSERT_NE(button, nullptr);
        EXPECT_GT(button->width(), 0) << what << ": laid out, not blank";
        window->form->hide();  // keeps its own place again, for the next case to overwrite
    }
}

}  // namespace
}  // namespace homophon::test
