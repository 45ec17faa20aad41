// Each window's zoom (Ctrl++, Ctrl+-, Ctrl+0) is its own: texts grow, charts (the frequency view's
// bars, the attack window's curve) are drawn larger in their own font, the form's menus grow with
// it, and Ctrl+0 gives the design back exactly. Esc closes the windows beside the form.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "form_driver.h"
#include "window/analysis/analysiswindow.h"
#include "window/attack/attackwindow.h"
#include "window/handattack/handattackwindow.h"
#include "window/stepper/stepperwindow.h"
#include "window/toolkit/charts.h"
#include "window/toolkit/controls.h"
#include "window/toolkit/linechart.h"

namespace homophon::test {
namespace {

class Zoom : public FormTest {
  protected:
    void zoomKey(Qt::Key key) const {
        ui.focus("Memo1");
        ui.press(key, Qt::ControlModifier);
    }

    // Ctrl+`key` pressed `times` times in `window`, which comes in front for it, at the control
    // that has its focus.
    static void zoomKeyIn(QWidget& window, Qt::Key key, int times = 1) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
        for (int i = 0; i < times; ++i) {
            QWidget* focus = window.focusWidget();
            QTest::keyClick(focus != nullptr ? focus : &window, key, Qt::ControlModifier);
        }
    }

    template <class W>
    static W& part(const QWidget& window, const char* name) {
        auto* found = window.findChild<W*>(QString::fromLatin1(name));
        if (found == nullptr) {
            throw std::logic_error(std::string("no part ") + name);
        }
        return *found;
    }
};

// At the projector each window is zoomed to what it shows: the keys in the frequency view grow
// its texts and charts (drawn larger in their own font) and leave the form as it is, the form's
// keys leave the frequency view; a window opened later starts at the form's zoom. Ctrl+0 gives
// each its design back exactly.
TEST_F(Zoom, EachWindowZoomsItselfAndANewOneStartsAtTheForms) {
    ui.trigger("Haeufigkeitsanalyse1");
    QWidget& analysis = *window->form->AnalysisWindow1();
    const auto& chart = part<toolkit::TBarChart>(analysis, "SymbolChart");
    const QFont design = analysis.font();
    const QFont figuresDesign = part<QLabel>(analysis, "SymbolFigures").font();
    const QFont chartDesign = chart.font();
    const QSize chartRoom = chart.minimumSize();
    const QRect memoDesign = ui.get("Memo3").geometry();

    zoomKeyIn(analysis, Qt::Key_Plus, 2);
    const double zoom = 1.1 * 1.1;
    EXPECT_NEAR(analysis.font().pointSizeF(), design.pointSizeF() * zoom, 0.01);
    EXPECT_NEAR(part<QLabel>(analysis, "SymbolFigures").font().pointSizeF(),
                figuresDesign.pointSizeF() * zoom, 0.01);
    EXPECT_DOUBLE_EQ(chart.Zoom(), zoom);
    EXPECT_EQ(chart.font(), chartDesign) << "the chart scales its drawing, not its font too";
    EXPECT_EQ(chart.minimumSize(), chartRoom * zoom) << "the drawing keeps the room it needs";
    EXPECT_DOUBLE_EQ(window->form->Zoom(), 1.0) << "the form keeps its own zoom";
    EXPECT_EQ(ui.get("Memo3").geometry(), memoDesign);

    zoomKeyIn(*window->form, Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(window->form->Zoom(), 1 / 1.1);
    EXPECT_DOUBLE_EQ(chart.Zoom(), zoom) << "nor does the form's zoom reach the frequency view";

    // A window opened after the form's zoom takes it as it shows, a font of its own as well.
    ui.trigger("Angriff1");
    QWidget& attack = *window->form->AttackWindow1();
    const auto& plaintext = part<QTextEdit>(attack, "PlaintextView");
    EXPECT_EQ(plaintext.font().pixelSize(), std::lround(16 / 1.1));
    const auto& curve = part<toolkit::TLineChart>(attack, "ScoreChart");
    EXPECT_DOUBLE_EQ(curve.Zoom(), 1 / 1.1);

    for (QWidget* each : {&analysis, &attack, static_cast<QWidget*>(window->form)}) {
        zoomKeyIn(*each, Qt::Key_0);
    }
    EXPECT_EQ(analysis.font(), design);
    EXPECT_EQ(part<QLabel>(analysis, "SymbolFigures").font(), figuresDesign);
    EXPECT_DOUBLE_EQ(chart.Zoom(), 1.0);
    EXPECT_EQ(chart.minimumSize(), chartRoom);
    EXPECT_EQ(plaintext.font().pixelSize(), 16);
    EXPECT_DOUBLE_EQ(curve.Zoom(), 1.0);
    EXPECT_EQ(ui.get("Memo3").geometry(), memoDesign);
}

// A font's size in its own unit, pixels or points.
double sizeOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

// The menus grow with the form, and come back to their design at Ctrl+0.
TEST_F(Zoom, TheMenusGrowWithTheForm) {
    QMenuBar& bar = *window->form->menuBar();
    const QFont design = bar.font();
    const int height = bar.sizeHint().height();
    auto* files = bar.findChild<QMenu*>();
    ASSERT_NE(files, nullptr);
    const QFont menuDesign = files->font();
    zoomKey(Qt::Key_Plus);
    zoomKey(Qt::Key_Plus);
    zoomKey(Qt::Key_Plus);
    EXPECT_NEAR(sizeOf(bar.font()), sizeOf(design) * 1.331, 0.5);
    EXPECT_NEAR(sizeOf(files->font()), sizeOf(menuDesign) * 1.331, 0.5);
    EXPECT_GT(bar.sizeHint().height(), height);
    zoomKey(Qt::Key_0);
    EXPECT_EQ(bar.font(), design);
    EXPECT_EQ(files->font(), menuDesign);
    EXPECT_EQ(bar.sizeHint().height(), height);
}

// Esc closes every window beside the form that has no use for the key itself.
TEST_F(Zoom, EscapeClosesEveryWindowBesideTheForm) {
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    const auto windows = [this] {
        return std::vector<QWidget*>{window->form->AnalysisWindow1(), window->form->AttackWindow1(),
                                     window->form->HandAttackWindow1(),
                                     window->form->StepperWindow1(),
                                     window->form->findChild<QWidget*>("GuideWindow")};
    };
    for (const char* item :
         {"Haeufigkeitsanalyse1", "Angriff1", "VonHand1", "SchrittfuerSchritt1", "Anleitung1"}) {
        ui.trigger(item);
    }
    for (QWidget* beside : windows()) {
        ASSERT_NE(beside, nullptr);
        SCOPED_TRACE(beside->objectName().toStdString());
        ASSERT_TRUE(beside->isVisible());
        beside->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == beside; }));
        QWidget* focus = beside->focusWidget();
        QTest::keyClick(focus != nullptr ? focus : beside, Qt::Key_Escape);
        EXPECT_FALSE(beside->isVisible());
    }
    EXPECT_TRUE(window->form->isVisible());
}

// The hand-attack table fitted its columns to their texts at the design's font; zoomed, every
// column still shows its head in full.
TEST_F(Zoom, TheHandAttackTableFitsItsColumnsToTheZoomedTexts) {
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    ui.trigger("VonHand1");
    QWidget& handAttack = *window->form->HandAttackWindow1();
    auto& table = part<QTableWidget>(handAttack, "CodeTable");
    zoomKeyIn(handAttack, Qt::Key_Plus, 2);
    for (int column = 0; column < table.columnCount(); ++column) {
        EXPECT_GE(table.columnWidth(column), table.horizontalHeader()->sectionSizeHint(column))
            << table.horizontalHeaderItem(column)->text().toStdString();
    }
}

// The key cells took their design showing the slot numbers, "0" to "99"; a drawn key set puts two
// digits in every cell, which a zoom and its undoing must leave in full view.
TEST_F(Zoom, KeepsEveryKeyCellWideEnoughForItsCode) {
    ui.clickAll({"BitBtn2", "BitBtn6"});
    for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_0}) {
        zoomKey(key);
        for (int slot = 0; slot < 100; ++slot) {
            const auto& cell = ui.get<QLabel>("KeyCell" + std::to_string(slot));
            EXPECT_GE(cell.width(), cell.sizeHint().width())
                << "cell " << slot << " \"" << cell.text().toStdString() << "\" after Ctrl+"
                << QKeySequence(key).toString().toStdString();
        }
    }
}

// The step-by-step window's key grid is placed by pixels; zoomed, its places grow with its fonts:
// no cell runs into another, none is cut at its box, and the scroll area shows the whole width.
TEST_F(Zoom, TheStepByStepGridGrowsWithItsCells) {
    ui.clickAll({"BitBtn2", "BitBtn6"});
    ui.trigger("SchrittfuerSchritt1");
    QWidget& stepper = *window->form->StepperWindow1();
    const auto& box = part<QWidget>(stepper, "GridBox");
    const auto& area = part<QWidget>(stepper, "GridArea");
    const QSize design = box.size();
    const int designWidth = stepper.width();
    const QFont cellDesign = part<QLabel>(stepper, "KeyCell7").font();
    // As far as a projector needs it: the cells outgrew their fixed places from about 1.5 on.
    constexpr int kPresses = 7;
    zoomKeyIn(stepper, Qt::Key_Plus, kPresses);
    const double zoom = std::pow(1.1, kPresses);
    EXPECT_NEAR(box.width(), design.width() * zoom, 1);
    EXPECT_NEAR(box.height(), design.height() * zoom, 1);
    EXPECT_GE(area.width(), box.width()) << "the scroll area widens with its box";
    EXPECT_GE(stepper.width(), designWidth) << "the texts beside keep their room";
    const long grownPixels = std::lround(cellDesign.pixelSize() * zoom);

    // The headers stand in the same box: none may run into a cell, and their letters grow too.
    std::vector<QRect> parts;
    for (int row = 1; row <= 28; ++row) {
        const auto& header =
            part<toolkit::TPanel>(stepper, ("RowPanel" + std::to_string(row)).c_str());
        EXPECT_EQ(header.CaptionLabel()->font().pixelSize(), grownPixels) << "header " << row;
        parts.push_back(header.geometry());
    }
    for (int slot = 0; slot < 100; ++slot) {
        const auto& cell = part<QLabel>(stepper, ("KeyCell" + std::to_string(slot)).c_str());
        EXPECT_EQ(cell.font().pixelSize(), grownPixels) << "cell " << slot;
        EXPECT_GE(cell.width(), cell.sizeHint().width()) << "cell " << slot;
        parts.push_back(cell.geometry());
    }
    for (std::size_t a = 0; a < parts.size(); ++a) {
        EXPECT_TRUE(box.rect().contains(parts[a])) << "part " << a;
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            EXPECT_FALSE(parts[a].intersects(parts[b])) << "parts " << a << " and " << b;
        }
    }
    zoomKeyIn(stepper, Qt::Key_0);
    EXPECT_EQ(box.size(), design);
    EXPECT_EQ(stepper.width(), designWidth);
    EXPECT_EQ(part<QLabel>(stepper, "KeyCell7").font(), cellDesign);
}

// Drawn at twice its size in a widget of twice the size, a chart is its design enlarged: a point
// finds the bar that half of it finds at the design size.
TEST_F(Zoom, AChartAtTwiceItsSizeFindsItsBarsAtTwiceTheDistance) {
    toolkit::TBarChart chart(nullptr);
    chart.SetTitle(QStringLiteral("Titel"));
    chart.SetBars({{QStringLiteral("A"), 0.5, Qt::red, 0.4, {}},
                   {QStringLiteral("B"), 0.25, Qt::blue, std::nullopt, {}}});
    chart.resize(300, 200);
    std::vector<int> design;
    for (int x = 0; x < 300; x += 5) {
        design.push_back(chart.BarAt(QPointF(x, 100)));
    }
    ASSERT_NE(std::count(design.begin(), design.end(), 1), 0);
    chart.resize(600, 400);
    chart.SetZoom(2);
    for (int x = 0; x < 300; x += 5) {
        EXPECT_EQ(chart.BarAt(QPointF(2 * x, 200)), design[static_cast<std::size_t>(x / 5)])
            << "at " << x;
    }
}

}  // namespace
}  // namespace homophon::test
