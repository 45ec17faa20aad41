// Every emptying of a text area by the program ("Eingabetext löschen", Esc, "Wiederholen",
// "Neu", the switch of direction) is one edit of that area, which Ctrl+Z or the area's
// context menu "Rückgängig" takes back: to what the user had, in the input area the text before
// it was cleaned.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "form_driver.h"

namespace homophon::test {
namespace {

struct EmptyingCase {
    const char* name;
    std::function<void(const FormDriver&)> before;  // the steps up to the emptying
    std::function<void(const FormDriver&)> empty;
    std::vector<std::string> areas;  // that it empties
};

void PrintTo(const EmptyingCase& c, std::ostream* os) {
    *os << c.name;
}

void encrypt(const FormDriver& ui) {
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
}

void nothing(const FormDriver& /*ui*/) {}

class Emptying : public FormTest, public testing::WithParamInterface<EmptyingCase> {};

TEST_P(Emptying, IsTakenBackByCtrlZInEachArea) {
    const EmptyingCase& c = GetParam();
    const std::string input = ui.memoText("Memo1");
    c.before(ui);
    ui.type("Memo2", " getippt");  // a text of the user's, not the program's
    std::map<std::string, std::string> texts;
    for (const std::string& area : c.areas) {
        texts[area] = area == "Memo1" ? input : ui.memoText(area);
        ASSERT_FALSE(texts[area].empty()) << area;
    }
    c.empty(ui);
    for (const std::string& area : c.areas) {
        EXPECT_EQ(ui.memoText(area), "") << area;
        ui.focus(area);
        ui.press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(ui.memoText(area), texts[area]) << area << " after Ctrl+Z";
    }
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Emptying,
    testing::Values(EmptyingCase{"EingabetextLoeschen",
                                 nothing,
                                 [](const FormDriver& ui) { ui.click("BitBtn1"); },
                                 {"Memo1"}},
                    EmptyingCase{"Esc",
                                 nothing,
                                 [](const FormDriver& ui) {
                                     ui.focus("BitBtn2");
                                     ui.press(Qt::Key_Escape);
                                 },
                                 {"Memo1"}},
                    EmptyingCase{"Wiederholen",
                                 encrypt,
                                 [](const FormDriver& ui) { ui.click("BitBtn3"); },
                                 {"Memo1", "Memo2", "Memo3"}},
                    EmptyingCase{"Neu",
                                 encrypt,
                                 [](const FormDriver& ui) { ui.trigger("Neu1"); },
                                 {"Memo1", "Memo2", "Memo3"}},
                    EmptyingCase{"DirectionSwitch",
                                 encrypt,
                                 [](const FormDriver& ui) { ui.click("RadioGroup1Item1"); },
                                 {"Memo1", "Memo2", "Memo3"}}),
    [](const testing::TestParamInfo<EmptyingCase>& info) { return std::string(info.param.name); });

// Opens the area's context menu as a right click does and chooses the item `caption`.
void chooseFromContextMenu(QPlainTextEdit& area, const QString& caption) {
    bool chosen = false;
    auto* poll = new QTimer(QApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [&chosen, poll, caption] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        for (QAction* action : menu->actions()) {
            if (action->text().section(QChar(u'\t'), 0, 0) == caption) {  // before the key
                chosen = true;
                menu->close();
                action->trigger();
                return;
            }
        }
        menu->close();
    });
    poll->start(10);
    const QPoint at = area.viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, area.viewport()->mapToGlobal(at));
    QApplication::sendEvent(area.viewport(), &event);
    // The menu pops up without a loop of its own.
    EXPECT_TRUE(QTest::qWaitFor([&chosen] { return chosen; }, kPatienceMs))
        << "no item " << caption.toStdString();
}

TEST_F(Emptying, ContextMenuRueckgaengigBringsTheKeySetBackAfterTheSwitch) {
    ui.clickAll({"BitBtn2", "BitBtn6"});
    const std::string keySet = ui.memoText("Memo2");
    EXPECT_EQ(ui.panel(11), "JA");
    ui.click("RadioGroup1Item1");
    EXPECT_EQ(ui.panel(11), "NEIN") << "the emptied area holds no key set";
    chooseFromContextMenu(ui.memo("Memo2"), QString::fromUtf8("&Rückgängig"));
    EXPECT_EQ(ui.memoText("Memo2"), keySet);
}

// A ciphertext of a few hundred thousand characters is one line that the area holds in
// paragraphs of rows; the emptying takes those paragraphs back as they were.
TEST_F(Emptying, BringsBackALongLineShownInRows) {
    std::string ciphertext;
    for (int i = 0; i < 30000; ++i) {
        ciphertext += std::to_string(10 + i % 90) + " ";
    }
    ui.memo("Memo3").SetText(ciphertext);
    ASSERT_GT(ui.memo("Memo3").document()->blockCount(), 1) << "shown in rows";
    ui.click("RadioGroup1Item1");
    EXPECT_EQ(ui.memoText("Memo3"), "");
    ui.focus("Memo3");
    ui.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ui.memoText("Memo3"), ciphertext);
    EXPECT_EQ(ui.copyAll("Memo3").toStdString(), ciphertext) << "one line, as written";
    ui.press(Qt::Key_End, Qt::ControlModifier);
    ui.press(Qt::Key_9);
    EXPECT_EQ(ui.memoText("Memo3"), ciphertext + "9") << "typing goes on from the line's end";
    EXPECT_EQ(ui.memo("Memo3").document()->blockCount(), 1) << "the edit joined the rows";
}

}  // namespace
}  // namespace homophon::test
