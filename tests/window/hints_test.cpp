// What the window tells the user and a screen reader: tool-bar hints, and accessible names.
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <string>

#include "form_driver.h"

namespace homophon::test {
namespace {

using Hints = FormTest;

// Holds the controls' tool tips and accessible names against fixed tables of object names and
// German texts. Hints are looked at from two sides: the toolTip property stored on the widget, and
// the text that pops up once a tool tip event is sent to a spot. The second view is needed because
// Qt hands an unanswered tool tip event on to the parent widget, so a control without a hint could
// still show one from its surroundings.
struct Hint {
    const char* name;
    const char* text;
};

// Panel2 is the bar itself. SpeedButton4, SpeedButton8 and the two static texts expect the same
// text as the bar, the other buttons their own.
constexpr Hint kToolBarHints[] = {
    {"SpeedButton1", "Schlüsselsatz Speichern"}, {"SpeedButton2", "Schlüsselsatz öffnen"},
    {"SpeedButton3", "Schlüsselsatz drucken"},   {"SpeedButton4", "Druckereinstellungen"},
    {"SpeedButton5", "Ciphertext laden"},        {"SpeedButton6", "Finaltext speichern ..."},
    {"SpeedButton7", "Ciphertext drucken"},      {"SpeedButton8", "Druckereinstellungen"},
    {"StaticText10", "Druckereinstellungen"},    {"StaticText11", "Druckereinstellungen"},
    {"Panel2", "Druckereinstellungen"},
};

TEST_F(Hints, ToolBarControlsCarryTheirOwnHintOrTheBars) {
    for (const auto& [name, text] : kToolBarHints) {
        EXPECT_EQ(ui.get(name).toolTip(), QString::fromUtf8(text)) << name;
    }
}

TEST_F(Hints, NoControlOutsideTheToolBarHasOne) {
    QWidget& panel1 = ui.get("Panel1");
    EXPECT_EQ(panel1.toolTip(), "");
    // findChildren() goes down through nested widgets but leaves out panel1 itself, hence the
    // separate check before the loop.
    for (const QWidget* w : panel1.findChildren<QWidget*>()) {
        EXPECT_EQ(w->toolTip(), "") << w->objectName().toStdString();
    }
}

// What pointing at `name` (at `at`, or its middle) brings up, as the toolkit delivers it.
QString hintShownAt(QWidget& w, QPoint at) {
    // The tool tip is shared by the whole application and may vanish with a delay, so a hint from
    // an earlier call could otherwise be read as the result of this one.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, kPatienceMs)) {
        ADD_FAILURE() << "an earlier hint stays up";
    }
    // childAt() gives null where no visible child lies under the point; then w itself receives the
    // event, and `at` is already in its coordinates.
    QWidget* target = w.childAt(at);
    const QPoint pos = target != nullptr ? target->mapFrom(&w, at) : at;
    if (target == nullptr) {
        target = &w;
    }
    QHelpEvent event(QEvent::ToolTip, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(Hints, PointingShowsTheBarsHintOnlyOnTheBar) {
    const struct {
        const char* name;
        const char* shown;
    } pointings[] = {
        {"SpeedButton8", "Druckereinstellungen"},
        {"SpeedButton2", "Schlüsselsatz öffnen"},
        {"StaticText10", "Druckereinstellungen"},
        {"Memo1", ""},
        {"BitBtn2", ""},
        {"KeyCell0", ""},
        {"StatusPanel1", ""},
        {"GroupBox5", ""},
    };
    for (const auto& [name, shown] : pointings) {
        QWidget& w = ui.get(name);
        EXPECT_EQ(hintShownAt(w, w.rect().center()), QString::fromUtf8(shown)) << name;
    }
    // The point has to lie clear of the bar's controls, or childAt() would pick one of them and
    // the bar would go untested.
    EXPECT_EQ(hintShownAt(ui.get("Panel2"), {700, 20}), "Druckereinstellungen")
        << "the bar itself, beside its controls";
}

// SpeedButton4 and SpeedButton8 show the same hint, which would not tell them apart by ear; their
// accessible names add what the settings are for.
TEST_F(Hints, ControlsCarryAccessibleNames) {
    const struct {
        const char* name;
        const char* accessible;
    } names[] = {
        {"Memo1", "Eingabetext"},
        {"Memo2", "Keysatz"},
        {"Memo3", "Ausgabetext"},
        {"Edit1", "Eingabezeichenzahl"},
        {"Edit2", "Eingabezeichenzahl bereinigt"},
        {"BitBtn2", "Eingabetext Bereinigen"},
        {"BitBtn3", "Wiederholen"},
        {"BitBtn4", "Schließen"},
        {"BitBtn8", "Encrypt"},
        {"CheckBox1", "Leerzeichen bleiben erhalten"},
        {"RadioGroup1Item1", "Decrypt"},
        // Nested group boxes by their own captions, not their parents'.
        {"GroupBox1", "Eingabeseite"},
        {"GroupBox3", "Programmsteuerung"},
        {"GroupBox4", "Aktuelle Chiffrierungseinstellungen"},
        {"RadioGroup1", "Encrypt/Decrypt"},
        {"GroupBox5", "Keyzuordnung"},
        {"GroupBox2", "Ausgabeseite"},
        // Picture buttons by the hints they show.
        {"SpeedButton1", "Schlüsselsatz Speichern"},
        {"SpeedButton2", "Schlüsselsatz öffnen"},
        {"SpeedButton3", "Schlüsselsatz drucken"},
        {"SpeedButton4", "Druckereinstellungen für den Keysatz"},
        {"SpeedButton5", "Ciphertext laden"},
        {"SpeedButton6", "Finaltext speichern ..."},
        {"SpeedButton7", "Ciphertext drucken"},
        {"SpeedButton8", "Druckereinstellungen für den Ciphertext"},
    };
    for (const auto& [name, accessible] : names) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&ui.get(name));
        ASSERT_NE(face, nullptr) << name;
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(accessible)) << name;
    }
}

}  // namespace
}  // namespace homophon::test
