// The window under a real window manager (with_window_manager.sh runs this suite on Xvfb with
// openbox): on a projector's 1280x720 every control, the status bar and the whole width of each
// text area are in view without scrolling; a larger screen lets the window grow; the keyboard
// goes on from step to step. Elsewhere (the offscreen platform) the suite skips.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "form_driver.h"
#include "window/analysis/analysiswindow.h"
#include "window/attack/attackwindow.h"
#include "window/stepper/stepperwindow.h"
#include "window/toolkit/form.h"

namespace homophon::test {
namespace {

class WithWindowManager : public FormTest {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "needs a window manager: tests/window/with_window_manager.sh";
        }
        // The frame comes from the window manager after the window showed, and the window fits
        // itself again then.
        TForm1& form = *window->form;
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry() != form.geometry(); }, 10000))
            << "the window manager gave the window no frame";
        // Checked by the tests themselves, with the geometry in the message.
        static_cast<void>(
            QTest::qWaitFor([&] { return screenArea().contains(form.frameGeometry()); }, 5000));
        QTest::qWait(200);
    }

    QRect screenArea() const { return window->form->screen()->availableGeometry(); }

    // Whether `w` shows whole on the screen and inside the form's view.
    bool inSight(const QWidget& w) const {
        const auto& scroller = *window->form->findChild<QScrollArea*>("ScrollBox");
        const QRect onScreen(w.mapToGlobal(QPoint(0, 0)), w.size());
        const QRect view(scroller.viewport()->mapToGlobal(QPoint(0, 0)),
                         scroller.viewport()->size());
        return screenArea().contains(onScreen) && view.contains(onScreen);
    }
};

// Waits until the window manager framed `window` and the window fitted itself to that frame.
void waitForTheFrame(const QWidget& window) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, 10000))
        << "the window manager gave the window no frame";
    QTest::qWait(300);
}

// Every named control of `form` shows whole on the screen and inside the form's view, and the
// view has nothing to scroll.
void expectAllInSight(const TForm1& form, const QRect& screen) {
    EXPECT_TRUE(screen.contains(form.frameGeometry()))
        << testing::PrintToString(form.frameGeometry()) << " on " << testing::PrintToString(screen);
    const auto& scroller = *form.findChild<QScrollArea*>("ScrollBox");
    EXPECT_EQ(scroller.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroller.verticalScrollBar()->maximum(), 0);
    const QRect view(scroller.viewport()->mapToGlobal(QPoint(0, 0)), scroller.viewport()->size());
    for (const QWidget* control : form.Content()->findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && control->isVisibleTo(&form)) {
            const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
            EXPECT_TRUE(screen.contains(onScreen) && view.contains(onScreen))
                << control->objectName().toStdString() << " at "
                << testing::PrintToString(onScreen);
        }
    }
}

// The program started as main.cpp starts it: the window takes what the last start kept.
struct StartedProgram {
    explicit StartedProgram(const QString& name) : form(std::make_unique<TForm1>(state)) {
        form->RememberAs(name);
        form->show();
        form->activateWindow();
    }
    CipherState state;
    std::unique_ptr<TForm1> form;
};

// The window manager frames the window only after it showed, and a kept place comes back before
// that: from the second start on the window fits the screen as at the first.
TEST(WithWindowManagerStarts, TheWindowFitsAtEveryStart) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "needs a window manager: tests/window/with_window_manager.sh";
    }
    const QString name = QStringLiteral("EveryStart");
    QSettings().remove(name);
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        const StartedProgram program(name);
        TForm1& form = *program.form;
        waitForTheFrame(form);
        expectAllInSight(form, form.screen()->availableGeometry());
        // The areas lay their texts out in the font they were scaled to: fifteen codes a row.
        const FormDriver ui(&form);
        ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.memoText("Memo3").empty(); }));
        const std::vector<QString> rows = rowsOf(ui.memo("Memo3"));
        ASSERT_GT(rows.size(), 2U);
        EXPECT_EQ(rows.front().size(), 45) << rows.front().toStdString();
        // Hidden, it keeps its place as a closed one does, without the question for the key set.
        form.hide();
    }
}

TEST_F(WithWindowManager, EveryControlIsInSightWithoutScrolling) {
    expectAllInSight(*window->form, screenArea());
}

// The analysis, attack and stepper windows fit the screen with their frames, too.
TEST_F(WithWindowManager, TheOtherWindowsFitTheScreen) {
    for (const char* item : {"Haeufigkeitsanalyse1", "Angriff1", "SchrittfuerSchritt1"}) {
        ui.trigger(item);
    }
    for (QWidget* other : {static_cast<QWidget*>(window->form->AnalysisWindow1()),
                           static_cast<QWidget*>(window->form->AttackWindow1()),
                           static_cast<QWidget*>(window->form->StepperWindow1())}) {
        ASSERT_NE(other, nullptr);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return other->frameGeometry() != other->geometry(); }, 10000));
        EXPECT_LE(other->frameGeometry().width(), screenArea().width())
            << other->objectName().toStdString();
        EXPECT_LE(other->frameGeometry().height(), screenArea().height())
            << other->objectName().toStdString();
    }
}

// On a screen with room to spare, the maximised window lays its content out larger.
TEST_F(WithWindowManager, AMaximisedWindowGrowsItsContent) {
    TForm1& form = *window->form;
    const int designed = ui.get("Memo3").width();
    form.showMaximized();
    QTest::qWait(500);
    if (screenArea().width() > 1506 * 1.1 && screenArea().height() > 850 * 1.1) {
        EXPECT_GT(form.ContentFactor(), 1.05);
        EXPECT_GT(ui.get("Memo3").width(), designed);
    }
    EXPECT_TRUE(inSight(ui.get("StatusBar1")));
    EXPECT_TRUE(inSight(ui.get("Memo3")));
}

// Behind the progress dialogs and with the window manager's activation, the focus goes on to
// the next step and ends in the ciphertext.
TEST_F(WithWindowManager, TheEncryptionRoadGoesOnByKeyboard) {
    ui.focus("BitBtn2");
    for (const char* next : {"BitBtn6", "BitBtn7", "BitBtn8", "Memo3"}) {
        ui.press(Qt::Key_Space);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ui.focused() == next; })) << next;
    }
    EXPECT_FALSE(ui.memoText("Memo3").empty());
}

}  // namespace
}  // namespace homophon::test
