// The window on screens of several sizes (the available area through the form's seam), the
// count fields' legibility, and Qt's own texts in German.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "form_driver.h"
#include "window/toolkit/dialogs.h"
#include "window/toolkit/form.h"
#include "window/toolkit/style.h"

namespace homophon::test {
namespace {

constexpr QRect kLargeScreen(0, 0, 1920, 1200);

struct ScreenCase {
    const char* name;
    QRect available;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// Opens the window on a screen whose available area is `available`.
class OnScreen : public testing::TestWithParam<ScreenCase> {
  protected:
    OnScreen() {
        toolkit::TForm::setAvailableArea(GetParam().available);
        window = std::make_unique<OpenWindow>();
    }
    ~OnScreen() override {
        window.reset();
        toolkit::TForm::setAvailableArea(kLargeScreen);
    }

    std::unique_ptr<OpenWindow> window;
};

// Whether `w` shows whole inside the scroll area's view.
bool inView(const QWidget& w, const QScrollArea& scroller) {
    const QRect inViewport(w.mapTo(scroller.viewport(), QPoint(0, 0)), w.size());
    return scroller.viewport()->rect().contains(inViewport);
}

// `r` laid out at `factor`, both edges scaled as the window scales them.
QRect scaled(const QRect& r, double factor) {
    const auto at = [factor](int v) { return static_cast<int>(std::lround(v * factor)); };
    return {at(r.left()), at(r.top()), at(r.left() + r.width()) - at(r.left()),
            at(r.top() + r.height()) - at(r.top())};
}

// Where the designed window fits, it keeps its place, size and layout; where it does not, the
// content is laid out smaller, down to what stays readable, and scrolls below that.
TEST_P(OnScreen, WindowOpensInsideTheAvailableAreaWithBarsInView) {
    const QRect area = GetParam().available;
    QTest::qWait(20);  // the fit once shown
    TForm1& form = *window->form;
    const FormDriver& ui = window->ui;
    EXPECT_TRUE(area.contains(form.frameGeometry()))
        << testing::PrintToString(form.frameGeometry());
    const int menu = form.menuBar()->sizeHint().height();
    const QRect designed(130, 153, 1506, 806 + menu);
    const double factor = form.ContentFactor();
    const QMargins frame = form.windowHandle()->frameMargins();
    const QSize room = area.marginsRemoved(frame).size();
    if (area.contains(designed)) {
        EXPECT_EQ(form.geometry(), designed);
    }
    if (room.width() >= designed.width() && room.height() >= designed.height()) {
        EXPECT_EQ(factor, 1.0);
        EXPECT_EQ(form.size(), designed.size());
    } else {
        EXPECT_LT(factor, 1.0);
        EXPECT_GE(factor, 0.7) << "no smaller than readable";
        EXPECT_LE(form.width(), room.width());
        EXPECT_LE(form.height(), room.height());
    }
    auto& scroller = *form.findChild<QScrollArea*>("ScrollBox");
    if (factor > 0.7) {
        EXPECT_EQ(scroller.horizontalScrollBar()->maximum(), 0) << "all of it in view";
        EXPECT_EQ(scroller.verticalScrollBar()->maximum(), 0) << "all of it in view";
    }
    EXPECT_EQ(ui.get("Memo3").geometry(), scaled(QRect(8, 16, 481, 577), factor));
    // Wherever the form is scrolled, the tool bar and the status bar stay in view.
    QScrollBar& across = *scroller.horizontalScrollBar();
    QScrollBar& down = *scroller.verticalScrollBar();
    for (const double share : {0.0, 0.5, 1.0}) {
        across.setValue(static_cast<int>(across.maximum() * share));
        down.setValue(static_cast<int>(down.maximum() * share));
        EXPECT_TRUE(inView(ui.get("SpeedButton8"), scroller)) << share;
        // The status bar scrolls sideways with the form, so that every panel comes within reach.
        const QWidget& bar = ui.get("StatusBar1");
        const int barTop = bar.mapTo(scroller.viewport(), QPoint(0, 0)).y();
        EXPECT_TRUE(barTop >= 0 && barTop + bar.height() <= scroller.viewport()->height()) << share;
        EXPECT_TRUE(form.menuBar()->isVisible());
    }
    // Scrolled to the end, the last controls show, and the bars stand at their own places.
    across.setValue(across.maximum());
    down.setValue(down.maximum());
    EXPECT_TRUE(inView(ui.get("StaticText9"), scroller));
    EXPECT_TRUE(inView(ui.get("StatusPanel13"), scroller)) << "every panel within reach";
    EXPECT_EQ(ui.get("StatusBar1").geometry(), scaled(QRect(1, 684, 1479, 20), factor));
    // Scrolled so that the input area passes beneath it, the tool bar hides it.
    if (down.maximum() > 0) {
        across.setValue(0);
        down.setValue(std::min(down.maximum(), 80));
        const QPoint beneath = ui.get("Panel2").mapTo(&form, QPoint(300, 30));
        const QColor shown = form.grab(QRect(beneath, QSize(1, 1))).toImage().pixelColor(0, 0);
        EXPECT_EQ(shown, form.palette().color(QPalette::Window));
    }
    across.setValue(0);
    down.setValue(0);
    EXPECT_EQ(ui.get("Panel2").geometry(), scaled(QRect(0, 0, 1481, 41), factor));
}

// Made larger than designed, the window grows its content; Ctrl++, Ctrl+- and Ctrl+0 zoom it.
TEST_P(OnScreen, ContentGrowsWithTheWindowAndZoomsByKey) {
    TForm1& form = *window->form;
    const FormDriver& ui = window->ui;
    QTest::qWait(20);
    form.resize(form.size() * 1.25);
    QTest::qWait(20);
    if (form.width() > 1506 * 1.1 && form.height() > 806 * 1.1) {
        EXPECT_GT(form.ContentFactor(), 1.1);
        EXPECT_GT(ui.get("Memo3").width(), 481 * 1.1);
    }
    const int grown = ui.get("Memo3").width();
    ui.focus("Memo1");
    ui.press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(ui.get("Memo3").width(), grown);
    ui.press(Qt::Key_Minus, Qt::ControlModifier);
    ui.press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(ui.get("Memo3").width(), grown);
    ui.press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(ui.get("Memo3").width(), grown);
    EXPECT_EQ(form.Zoom(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OnScreen,
    testing::Values(ScreenCase{"Projector1280x720", QRect(0, 0, 1280, 720)},
                    ScreenCase{"Laptop1600x900WithPanel", QRect(0, 27, 1600, 873)},
                    ScreenCase{"Small800x600", QRect(0, 0, 800, 600)},
                    ScreenCase{"SecondScreenRightOfTheFirst", QRect(1920, 0, 1920, 1080)},
                    ScreenCase{"Large1920x1200", kLargeScreen}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST(FitInto, KeepsWhatFitsMovesWhatStandsOutAndShrinksWhatIsLarger) {
    const QRect area(0, 0, 1600, 900);
    EXPECT_EQ(toolkit::fitInto(QRect(130, 50, 1000, 800), {}, area), QRect(130, 50, 1000, 800));
    EXPECT_EQ(toolkit::fitInto(QRect(130, 153, 1506, 830), {}, area), QRect(94, 70, 1506, 830));
    EXPECT_EQ(toolkit::fitInto(QRect(130, 153, 1506, 830), {4, 30, 4, 4}, area),
              QRect(90, 66, 1506, 830));
    EXPECT_EQ(toolkit::fitInto(QRect(130, 153, 1506, 830), {}, QRect(0, 0, 1280, 720)),
              QRect(0, 0, 1280, 720));
    EXPECT_EQ(toolkit::fitInto(QRect(-50, -20, 100, 100), {}, area), QRect(0, 0, 100, 100));
}

using Legibility = FormTest;

// The count fields, disabled, show their digits at a contrast of at least 4.5:1: measured on
// what they paint, the darkest text pixel against the field's background.
TEST_F(Legibility, DisabledCountFieldsShowLegibleDigits) {
    ui.click("BitBtn2");
    for (const char* field : {"Edit1", "Edit2"}) {
        auto& edit = ui.get<QLineEdit>(field);
        ASSERT_FALSE(edit.isEnabled());
        ASSERT_FALSE(edit.text().isEmpty());
        const QImage image = edit.grab().toImage();
        const QColor background = image.pixelColor(image.width() - 4, image.height() / 2);
        double best = 1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 2; x < image.width() / 2; ++x) {
                best = std::max(best, toolkit::contrastRatio(image.pixelColor(x, y), background));
            }
        }
        EXPECT_GE(best, toolkit::kLegibleContrast) << field;
        EXPECT_LT(best, 21.0) << field << ": still greyed, not as when enabled";
    }
}

TEST(ContrastRatio, FollowsTheWcagFormula) {
    EXPECT_DOUBLE_EQ(toolkit::contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(toolkit::contrastRatio(Qt::white, Qt::white), 1.0);
    EXPECT_NEAR(toolkit::contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

// Once a modal dialog of class D is up, hands it to `look`, then closes it.
template <class D>
void inspectNextModal(std::function<void(D&)> look) {
    auto* poll = new QTimer(QApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [poll, look = std::move(look)] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            look(*dialog);
            dialog->reject();
        }
    });
    poll->start(10);
}

QStringList buttonTexts(const QWidget& dialog) {
    QStringList texts;
    for (const auto* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (const auto* button : box->buttons()) {
            texts << QString(button->text()).remove(QChar(u'&'));
        }
    }
    return texts;
}

using GermanDialogs = FormTest;

TEST_F(GermanDialogs, SaveDialogSpeaksGermanAndOffersBothFilters) {
    QString title;
    QStringList buttons;
    QStringList filters;
    inspectNextModal<QFileDialog>([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        buttons = buttonTexts(dialog);
        filters = dialog.nameFilters();
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.defaultSuffix(), "txt") << "it starts with \"TXT-Dateien\" chosen";
    });
    ui.click("SpeedButton1");
    EXPECT_EQ(title, "Speichern unter");
    EXPECT_TRUE(buttons.contains("Speichern")) << buttons.join('|').toStdString();
    EXPECT_TRUE(buttons.contains("Abbrechen")) << buttons.join('|').toStdString();
    EXPECT_EQ(filters, (QStringList{"Alle Dateien (*)", "TXT-Dateien (*.txt)"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(GermanDialogs, PrintDialogSpeaksGerman) {
    QString title;
    QStringList buttons;
    inspectNextModal<QPrintDialog>([&](QPrintDialog& dialog) {
        title = dialog.windowTitle();
        buttons = buttonTexts(dialog);
    });
    ui.click("SpeedButton7");
    EXPECT_EQ(title, "Drucken");
    EXPECT_TRUE(buttons.contains("Drucken")) << buttons.join('|').toStdString();
    EXPECT_TRUE(buttons.contains("Abbrechen")) << buttons.join('|').toStdString();
}

}  // namespace
}  // namespace homophon::test
