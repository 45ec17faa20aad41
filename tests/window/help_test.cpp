// The "Hilfe" menu: the guide opens once and comes back, F1 opens it, and "Über Homophon" names
// the version and the licence without blocking the window.
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>

#include <gtest/gtest.h>

#include "form_driver.h"
#include "lesson/language.h"
#include "window/help/helpwindow.h"

namespace homophon::test {
namespace {

class Help : public FormTest {};

TEST_F(Help, GuideOpensFromTheMenuAndFromF1AsOneWindow) {
    ui.trigger("Anleitung1");
    auto& guide = ui.get<QTextBrowser>("GuideText");
    EXPECT_TRUE(guide.isVisible());
    EXPECT_TRUE(guide.toPlainText().contains("Von Hand brechen"));
    guide.window()->close();
    ui.focus("Memo1");
    ui.press(Qt::Key_F1);
    EXPECT_TRUE(guide.isVisible()) << "F1 shows the same guide again";
    EXPECT_EQ(window->form->findChildren<QTextBrowser*>("GuideText").size(), 1);
}

// The guide is the lesson room's, with the lesson plan, in the language chosen.
TEST_F(Help, GuideHoldsTheLessonPlanInTheLanguageChosen) {
    ui.trigger("Anleitung1");
    auto& guide = ui.get<QTextBrowser>("GuideText");
    EXPECT_TRUE(guide.toPlainText().contains("Unterrichtsentwurf: 45 Minuten"));
    EXPECT_EQ(guide.document()->rootFrame()->childFrames().size(), 1) << "the plan's table";
    lesson::setCurrentLanguage(lesson::Language::English);
    window::retranslateGuide(guide.window());
    const QString english = guide.toPlainText();
    const QString title = guide.window()->windowTitle();
    lesson::setCurrentLanguage(lesson::Language::German);
    EXPECT_TRUE(english.contains("Lesson plan: 45 minutes"));
    EXPECT_EQ(title, QStringLiteral("Guide – Homophon"));
}

TEST_F(Help, AboutNamesVersionAndLicence) {
    ui.trigger("UeberHomophon1");
    auto& box = ui.get<QMessageBox>("AboutBox");
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(box.isModal());
    EXPECT_TRUE(box.text().startsWith("Homophon 1.")) << box.text().toStdString();
    EXPECT_TRUE(box.text().contains("Lizenz: MIT"));
}

}  // namespace
}  // namespace homophon::test
