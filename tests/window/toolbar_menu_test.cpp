// The tool bar and the menu: picture buttons that never take the focus, the menu's keys and
// shortcuts, and "Beenden".
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "file_helpers.h"
#include "form_driver.h"
#include "window/toolkit/dialogs.h"
#include "window/toolkit/question.h"

namespace homophon::test {
namespace {

using ToolBarAndMenu = FormTest;

// An empty answer is queued for each dialog before the clicks, so the handlers run through without
// a file or printer being chosen. The final check on errors also demands that such a refusal is
// not reported as a failure.
TEST_F(ToolBarAndMenu, PictureButtonsLeaveTheFocusWhereItWas) {
    ui.focus("Memo1");
    toolkit::TSaveDialog::setNextAnswer(std::nullopt);
    toolkit::TOpenDialog::setNextAnswer(std::nullopt);
    toolkit::TPageSetupDialog::setNextAnswer([](QPrinter&) { return false; });
    for (const char* button : {"SpeedButton1", "SpeedButton2", "SpeedButton4"}) {
        // The policy alone would not show a handler that moves the focus itself, so each button is
        // also clicked and the focus read back.
        EXPECT_EQ(ui.get(button).focusPolicy(), Qt::NoFocus) << button;
        ui.click(button);
        EXPECT_EQ(ui.focused(), "Memo1") << button;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(ToolBarAndMenu, BeendenAndCtrlQCloseTheWindowAsSchliessenDoes) {
    ui.trigger("Beenden1");
    // After closing, the form may be gone or merely hidden. The pointer is tested first, so both
    // count as closed and isVisible() is not called through null.
    EXPECT_FALSE(window->form && window->form->isVisible());

    // Ctrl+Q where the platform has a key to quit (Windows has none; Alt+F4 closes there).
    const QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
    // The menu item has been checked by now, so returning here skips just the key. constFirst()
    // below needs a non-empty list.
    if (quit.isEmpty()) {
        return;
    }
    // The first window was closed above, so the key needs a window of its own.
    const OpenWindow other;
    other.ui.focus("Memo1");
    // The key goes to whichever widget has the focus, here the text area, so the shortcut has to
    // work while the user is writing.
    QTest::keySequence(QApplication::focusWidget(), quit.constFirst());
    EXPECT_FALSE(other.form && other.form->isVisible());
}

TEST_F(ToolBarAndMenu, CloseButtonClosesTheWindow) {
    ui.click("BitBtn4");
    EXPECT_FALSE(window->form && window->form->isVisible());
}

// The menu opens from the keyboard: F10, or Alt with its access letter.
TEST_F(ToolBarAndMenu, MenuOpensWithF10AndAltD) {
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::AltModifier)}) {
        // Opening the menu takes the keyboard away from the text area, so each pass sets the focus
        // anew.
        ui.focus("Memo1");
        if (modifiers == Qt::NoModifier) {
            ui.press(Qt::Key_F10);
        } else {
            ui.press(Qt::Key_D, modifiers);
        }
        QMenu& file = *window->form->Datei1;
        // The popup may appear only after further events. The wait processes them and ends as soon
        // as the menu is visible, or fails after kPatienceMs.
        EXPECT_TRUE(QTest::qWaitFor([&] { return file.isVisible(); }, kPatienceMs))
            << (modifiers == Qt::NoModifier ? "F10" : "Alt+D");
        file.close();
        // Closing the popup can leave its title active in the bar. Clearing that lets the Alt+D
        // pass start from the same state as the F10 pass.
        window->form->menuBar()->setActiveAction(nullptr);
    }
}

TEST_F(ToolBarAndMenu, MenuItemsCarryThePlatformsShortcuts) {
    const struct {
        const char* item;
        QKeySequence::StandardKey key;
    } items[] = {
        {"Neu1", QKeySequence::New},        {"ffnen1", QKeySequence::Open},
        {"Speichern1", QKeySequence::Save}, {"Speichernunter2", QKeySequence::SaveAs},
        {"Drucken1", QKeySequence::Print},  {"Beenden1", QKeySequence::Quit},
    };
    for (const auto& [item, key] : items) {
        // The whole list is compared, so a platform's alternative keys count too. Where the
        // platform has no key for an entry, the item must have none either.
        EXPECT_EQ(ui.get<QAction>(item).shortcuts(), QKeySequence::keyBindings(key)) << item;
    }
    // The loop would also pass with two empty lists, so one key is pinned to a literal. value(0)
    // yields an empty sequence for an empty list, which fails the comparison instead of reading
    // out of range.
    EXPECT_EQ(QKeySequence::keyBindings(QKeySequence::Open).value(0),
              QKeySequence(Qt::CTRL | Qt::Key_O));
}

TEST_F(ToolBarAndMenu, CtrlSSavesAndCtrlOOpensFromATextArea) {
    QTemporaryDir dir;
    ui.type("Memo2", "01 02");
    // The answer must be queued before the key is pressed, because the dialog is answered during
    // the press.
    toolkit::TSaveDialog::setNextAnswer(toolkit::TSaveDialog::Answer{dir.filePath("k.txt"), 0});
    ui.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readBytes(dir.filePath("k.txt")), "01 02");

    writeBytes(dir.filePath("c.txt"), "12 34");
    toolkit::TOpenDialog::setNextAnswer(dir.filePath("c.txt"));
    // The focus is in Memo3, yet the file must arrive in Memo1: the target of Ctrl+O does not
    // depend on the area the user is in.
    ui.focus("Memo3");
    ui.press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(ui.memoText("Memo1"), "12 34");
    EXPECT_TRUE(errors.empty());
}

// A keyboard user reaches every tool-bar button through a menu item with a key of its own.
TEST_F(ToolBarAndMenu, EveryToolBarButtonHasAMenuItemWithAKey) {
    // Nine buttons share eight items, since SpeedButton4 and SpeedButton8 both stand for
    // Druckereinrichtung1.
    const std::pair<const char*, const char*> buttons[] = {
        {"SpeedButton1", "Speichern1"},
        {"SpeedButton2", "Schluesselsatzoeffnen1"},
        {"SpeedButton3", "Schluesselsatzdrucken1"},
        {"SpeedButton4", "Druckereinrichtung1"},
        {"SpeedButton5", "ffnen1"},
        {"SpeedButton6", "Finaltextspeichern1"},
        {"SpeedButton7", "Ciphertextdrucken1"},
        {"SpeedButton8", "Druckereinrichtung1"},
        {"SpeedButton9", "Haeufigkeitsanalyse1"},
    };
    for (const auto& [button, item] : buttons) {
        EXPECT_FALSE(ui.get<QAction>(item).shortcut().isEmpty()) << item << " for " << button;
    }
    // Maps each key's text to the first action that has it, across both menus. emplace keeps an
    // existing entry and returns false, so a second action with the same key is reported.
    std::map<QString, QString> keys;
    for (const QMenu* menu : {window->form->Datei1, window->form->Analyse1}) {
        for (const QAction* action : menu->actions()) {
            // The loop looks at one level only. A submenu's actions would escape the search for
            // duplicates, so none may exist.
            EXPECT_EQ(action->menu(), nullptr) << "no menu inside " << menu->title().toStdString();
            for (const QKeySequence& key : action->shortcuts()) {
                const auto [at, fresh] = keys.emplace(key.toString(), action->objectName());
                EXPECT_TRUE(fresh) << key.toString().toStdString() << " twice";
            }
        }
    }
}

TEST_F(ToolBarAndMenu, KeysSaveTheCiphertextAndOpenAKeySetFile) {
    QTemporaryDir dir;
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    toolkit::TSaveDialog::setNextAnswer(toolkit::TSaveDialog::Answer{dir.filePath("c.txt"), 0});
    ui.focus("Memo1");
    ui.press(Qt::Key_E, Qt::ControlModifier);
    // The file must equal the ciphertext area byte for byte, although the key was pressed in
    // Memo1.
    EXPECT_EQ(readBytes(dir.filePath("c.txt")), ui.memoText("Memo3"));

    writeBytes(dir.filePath("k.txt"), "01 02 03");
    toolkit::TOpenDialog::setNextAnswer(dir.filePath("k.txt"));
    ui.press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    // The three codes of the file replace the whole drawn key set; nothing of it may remain.
    EXPECT_EQ(ui.memoText("Memo2"), "01 02 03");
    EXPECT_TRUE(errors.empty());
}

// Ending with a drawn key set that was never saved asks once; "Abbrechen" goes back to the
// window, "Verwerfen" ends, "Speichern" saves and ends.
TEST_F(ToolBarAndMenu, EndingAsksOnceBeforeAnUnsavedKeySetGoes) {
    ui.clickAll({"BitBtn2", "BitBtn6"});
    toolkit::setNextUnsavedAnswer(toolkit::UnsavedChoice::Cancel);
    ui.trigger("Beenden1");
    // No null test here: after Cancel the form must still exist and be shown.
    EXPECT_TRUE(window->form->isVisible());
    toolkit::setNextUnsavedAnswer(toolkit::UnsavedChoice::Discard);
    // The key set is still unsaved after Cancel, so a second attempt asks again and needs its own
    // answer. It comes through the button, which shows that both ways out ask.
    ui.click("BitBtn4");
    EXPECT_FALSE(window->form && window->form->isVisible());

    QTemporaryDir dir;
    const OpenWindow other;
    other.ui.clickAll({"BitBtn2", "BitBtn6"});
    // Read before closing, to have the text to compare the file with.
    const std::string keySet = other.ui.memoText("Memo2");
    toolkit::setNextUnsavedAnswer(toolkit::UnsavedChoice::Save);
    // Two answers are needed here: Save answers the question, and the file name answers the dialog
    // that saving then opens.
    toolkit::TSaveDialog::setNextAnswer(toolkit::TSaveDialog::Answer{dir.filePath("k.txt"), 0});
    other.form->close();
    EXPECT_FALSE(other.form->isVisible());
    EXPECT_EQ(readBytes(dir.filePath("k.txt")), keySet);

    // Saved once, the key set ends without a question; nothing is queued that could answer it.
    const OpenWindow saved;
    saved.ui.clickAll({"BitBtn2", "BitBtn6"});
    toolkit::TSaveDialog::setNextAnswer(toolkit::TSaveDialog::Answer{dir.filePath("s.txt"), 0});
    saved.ui.click("SpeedButton1");
    saved.form->close();
    EXPECT_FALSE(saved.form->isVisible());
}

}  // namespace
}  // namespace homophon::test
