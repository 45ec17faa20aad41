// The main window's zoom (Ctrl++, Ctrl+-, Ctrl+0) reaches the windows beside it: their texts grow,
// their charts (the frequency view's bars, the attack window's curve) are drawn larger in their
// own font, and Ctrl+0 gives the design back exactly.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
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

    template <class W>
    static W& part(const QWidget& window, const char* name) {
        auto* found = window.findChild<W*>(QString::fromLatin1(name));
        if (found == nullptr) {
            throw std::logic_error(std::string("no part ") + name);
        }
        return *found;
    }
};

TEST_F(Zoom, ReachesTheTextsAndChartsOfTheWindowsBesideTheForm) {
    ui.trigger("Haeufigkeitsanalyse1");
    const QWidget& analysis = *window->form->AnalysisWindow1();
    const auto& chart = part<toolkit::TBarChart>(analysis, "SymbolChart");
    const QFont design = analysis.font();
    const QFont figuresDesign = part<QLabel>(analysis, "SymbolFigures").font();
    const QFont chartDesign = chart.font();
    const QSize chartRoom = chart.minimumSize();

    zoomKey(Qt::Key_Plus);
    zoomKey(Qt::Key_Plus);
    const double zoom = 1.1 * 1.1;
    EXPECT_NEAR(analysis.font().pointSizeF(), design.pointSizeF() * zoom, 0.01);
    EXPECT_NEAR(part<QLabel>(analysis, "SymbolFigures").font().pointSizeF(),
                figuresDesign.pointSizeF() * zoom, 0.01);
    EXPECT_DOUBLE_EQ(chart.Zoom(), zoom);
    EXPECT_EQ(chart.font(), chartDesign) << "the chart scales its drawing, not its font too";
    EXPECT_EQ(chart.minimumSize(), chartRoom * zoom) << "the drawing keeps the room it needs";

    // A window opened after the zoom takes it as it shows, a font of its own as well.
    ui.trigger("Angriff1");
    const QWidget& attack = *window->form->AttackWindow1();
    const auto& plaintext = part<QTextEdit>(attack, "PlaintextView");
    EXPECT_EQ(plaintext.font().pixelSize(), std::lround(16 * zoom));
    const auto& curve = part<toolkit::TLineChart>(attack, "ScoreChart");
    EXPECT_DOUBLE_EQ(curve.Zoom(), zoom);

    zoomKey(Qt::Key_0);
    EXPECT_EQ(analysis.font(), design);
    EXPECT_EQ(part<QLabel>(analysis, "SymbolFigures").font(), figuresDesign);
    EXPECT_DOUBLE_EQ(chart.Zoom(), 1.0);
    EXPECT_EQ(chart.minimumSize(), chartRoom);
    EXPECT_EQ(plaintext.font().pixelSize(), 16);
    EXPECT_DOUBLE_EQ(curve.Zoom(), 1.0);
}

// At the projector the window in front is often not the form: its zoom keys work there too.
TEST_F(Zoom, TheKeysWorkInTheWindowInFront) {
    ui.trigger("Haeufigkeitsanalyse1");
    QWidget& analysis = *window->form->AnalysisWindow1();
    const QFont design = analysis.font();
    analysis.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&analysis));
    auto* inFront = analysis.findChild<QComboBox*>();  // the keys go to a control of its own
    ASSERT_NE(inFront, nullptr);
    QTest::keyClick(inFront, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_NEAR(analysis.font().pointSizeF(), design.pointSizeF() * 1.1, 0.01);
    QTest::keyClick(inFront, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(analysis.font(), design);
}

// The hand-attack table fitted its columns to their texts at the design's font; zoomed, every
// column still shows its head in full.
TEST_F(Zoom, TheHandAttackTableFitsItsColumnsToTheZoomedTexts) {
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    ui.trigger("VonHand1");
    auto& table = part<QTableWidget>(*window->form->HandAttackWindow1(), "CodeTable");
    zoomKey(Qt::Key_Plus);
    zoomKey(Qt::Key_Plus);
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
    const QWidget& stepper = *window->form->StepperWindow1();
    const auto& box = part<QWidget>(stepper, "GridBox");
    const auto& area = part<QWidget>(stepper, "GridArea");
    const QSize design = box.size();
    const int designWidth = stepper.width();
    const QFont cellDesign = part<QLabel>(stepper, "KeyCell7").font();
    // As far as a projector needs it: the cells outgrew their fixed places from about 1.5 on.
    constexpr int kPresses = 7;
    for (int i = 0; i < kPresses; ++i) {
        zoomKey(Qt::Key_Plus);
    }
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
    zoomKey(Qt::Key_0);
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
