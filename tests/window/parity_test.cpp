// The parity table (tests/parity/workflow.json) in the real window: every scenario clicked,
// chosen and typed as a user does it, in German and, chosen under "Sprache / Language", in
// English; then the switched controls, the status panels and the two-state captions must be
// what the table says, as the lesson model and the page show them.
#include <QAction>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "../parity/scenarios.h"
#include "form_driver.h"
#include "lesson/language.h"
#include "window/toolkit/question.h"
#include "window/toolkit/translations.h"

namespace homophon::parity {

void PrintTo(const ScenarioRun& run, std::ostream* os) {
    *os << runName(run);
}

}  // namespace homophon::parity

namespace homophon::test {
namespace {

using parity::ScenarioRun;

// Does the table's window action ("click BitBtn2", "trigger Neu1", "type Memo1").
void act(const FormDriver& ui, const std::string& action) {
    std::istringstream words(action);
    std::string verb;
    std::string name;
    words >> verb >> name;
    if (verb == "click") {
        ui.click(name);
    } else if (verb == "trigger") {
        ui.trigger(name);
    } else if (verb == "type") {
        ui.type(name, QStringLiteral("x"));
    } else if (verb == "answer") {
        // The answer to the question that the next action asks.
        ASSERT_EQ(name, "Discard");
        toolkit::setNextUnsavedAnswer(toolkit::UnsavedChoice::Discard);
    } else {
        FAIL() << "no such action in the table: " << action;
    }
}

// Where the window shows each field of a scenario's "shows".
QString shown(const FormDriver& ui, const std::string& field) {
    const std::map<std::string, int> panels = {
        {"road", 1}, {"periods", 7}, {"blanks", 9}, {"keySet", 11}, {"notice", 13}};
    if (field == "groups") {
        return ui.text("BitBtn5");
    }
    if (field == "run") {
        return ui.text("BitBtn8");
    }
    return ui.panel(panels.at(field));
}

class WindowParity : public FormTest, public testing::WithParamInterface<ScenarioRun> {
  protected:
    ~WindowParity() override { toolkit::useLanguage(lesson::Language::German); }
};

TEST_P(WindowParity, ShowsTheTablesControlsAndTexts) {
    const ScenarioRun& run = GetParam();
    const parity::Table table = parity::readTable();
    ui.trigger(run.language == "en" ? "English1" : "Deutsch1");
    for (const std::string& step : run.scenario.steps) {
        act(ui, table.windowAction.at(step));
    }
    std::set<std::string> enabled;
    for (const auto& [id, name] : table.windowNames) {
        if (ui.get(name).isEnabled()) {
            enabled.insert(id);
        }
    }
    EXPECT_EQ(parity::joined(enabled), parity::joined(run.scenario.enabled));
    for (const auto& [field, key] : run.scenario.shows) {
        EXPECT_EQ(shown(ui, field).toStdString(), table.text(key, run.language)) << field;
    }
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, WindowParity, testing::ValuesIn(parity::allRuns()),
                         [](const testing::TestParamInfo<ScenarioRun>& info) {
                             return parity::runName(info.param);
                         });

// "Sprache / Language" switches the open window at once, Qt's own texts with it, and back to
// German exactly as it was.
class LanguageSwitch : public FormTest {
  protected:
    ~LanguageSwitch() override { toolkit::useLanguage(lesson::Language::German); }
};

TEST_F(LanguageSwitch, RetranslatesTheOpenWindowAndBackExactly) {
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7"});
    const std::string german = ui.snapshot();
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    const QSignalSpy retranslated(window->form.data(), &window::TForm1::retranslated);
    ui.trigger("English1");
    EXPECT_GE(retranslated.count(), 1) << "the windows beside the form can follow the signal";
    EXPECT_EQ(ui.text("BitBtn2"), "Clean input text");
    EXPECT_EQ(ui.text("GroupBox3"), "Program control");
    EXPECT_EQ(ui.text("Neu1"), "&New");
    EXPECT_EQ(ui.panel(0), "Direction:");
    EXPECT_EQ(ui.panel(11), "YES");
    EXPECT_EQ(ui.get("SpeedButton1").toolTip(), "Save key set");
    EXPECT_TRUE(ui.get<QAction>("English1").isChecked());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel")
        << "Qt's own dialogs speak English too";
    EXPECT_EQ(toolkit::keptLanguage(), lesson::Language::English) << "kept in the settings";
    EXPECT_EQ(ui.enabledSet(), "BitBtn3 BitBtn4 BitBtn5 BitBtn8 RadioGroup1")
        << "the road is where it was";
    ui.trigger("Deutsch1");
    EXPECT_EQ(ui.snapshot(), german);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    EXPECT_EQ(toolkit::keptLanguage(), lesson::Language::German);
}

// A window made while English is chosen (as the program starts when English was kept) is
// English from its first paint, the workflow's texts too.
TEST(LanguageAtStart, AWindowMadeInEnglishStartsInEnglish) {
    toolkit::useLanguage(lesson::Language::English);
    {
        const OpenWindow window;
        EXPECT_EQ(window.ui.text("BitBtn1"), "Clear input text");
        EXPECT_EQ(window.ui.text("Datei1"), "&File");
        EXPECT_EQ(window.ui.panel(1), "Encrypting");
        EXPECT_EQ(window.ui.panel(11), "NO");
        EXPECT_TRUE(window.ui.get<QAction>("English1").isChecked());
    }
    toolkit::useLanguage(lesson::Language::German);
}

}  // namespace
}  // namespace homophon::test
