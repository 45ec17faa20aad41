// The parity table against the lesson model itself: the steps applied to the workflow record,
// with the cleaning done by the form's cleaning step on the sample text, as both editions do it.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include <ostream>
#include <string>

#include "cipher/state.h"
#include "lesson/language.h"
#include "lesson/samples.h"
#include "lesson/texts.h"
#include "lesson/workflow.h"
#include "scenarios.h"

namespace homophon::parity {

void PrintTo(const ScenarioRun& run, std::ostream* os) {
    *os << runName(run);
}

namespace {

using lesson::Control;
using lesson::Step;

// The workflow with the work of each step that its record depends on: the input area's text
// and the core's cleaning of it.
// The table's answer "Verwerfen" to the question about an unsaved key set, no step of its own.
constexpr std::string_view kDiscardKey = "discardKey";

class ModelDriver {
  public:
    void step(const std::string& id) {
        if (id == kDiscardKey) {
            answered_ = true;  // the answer to the question that the next step asks
            return;
        }
        if (id == "inputEdited") {
            input_ += 'x';
        }
        const auto step = lesson::stepOfId(id);
        ASSERT_TRUE(step.has_value()) << id;
        // The table answers exactly the questions the model has the views ask.
        const bool asks = lesson::asksFirst(workflow_, *step);
        ASSERT_EQ(asks, std::exchange(answered_, false)) << id;
        if (asks) {
            workflow_ = lesson::after(workflow_, {.step = Step::KeySetSaved});  // let go
        }
        lesson::Event event{.step = *step};
        const lesson::StepEffects effects = lesson::effectsOf(*step);
        if (effects.emptiesInput) {
            input_.clear();
        }
        if (*step == Step::Clean) {
            const lesson::Cleaning done = lesson::cleanStep(
                state_, input_, workflow_.groupsShown,
                {.keepBlanks = workflow_.keepBlanks, .keepPeriods = workflow_.keepPeriods});
            event.rawCount = state_.RawLength;
            event.cleanCount = state_.CleanLength;
            event.shown = done.shown;
        }
        if (*step == Step::KeepBlanks) {
            event.on = !workflow_.keepBlanks;
        }
        workflow_ = lesson::after(workflow_, event);
    }

    const lesson::Workflow& workflow() const { return workflow_; }

  private:
    lesson::Workflow workflow_;
    bool answered_ = false;
    CipherState state_;
    std::string input_ = lesson::startingSampleBytes();
};

std::string shownText(const lesson::Controls& shown, const std::string& field) {
    if (field == "groups") {
        return std::string(lesson::text(shown.groupsCaption));
    }
    if (field == "run") {
        return std::string(lesson::text(shown.runCaption));
    }
    const std::map<std::string, const std::string*> status = {
        {"road", &shown.road},       {"keySet", &shown.keySet}, {"blanks", &shown.blanks},
        {"periods", &shown.periods}, {"notice", &shown.notice},
    };
    return *status.at(field);
}

class ModelParity : public testing::TestWithParam<ScenarioRun> {
  protected:
    void TearDown() override { lesson::setCurrentLanguage(lesson::Language::German); }
};

TEST_P(ModelParity, ShowsTheTablesControlsAndTexts) {
    const ScenarioRun& run = GetParam();
    const Table table = readTable();
    lesson::setCurrentLanguage(*lesson::languageOfTag(run.language));
    ModelDriver model;
    for (const std::string& step : run.scenario.steps) {
        model.step(step);
    }
    const lesson::Controls shown = lesson::controls(model.workflow());
    std::set<std::string> enabled;
    for (const Control control : lesson::switchedControls()) {
        if (shown.isEnabled(control)) {
            enabled.insert(std::string(lesson::controlId(control)));
        }
    }
    EXPECT_EQ(joined(enabled), joined(run.scenario.enabled));
    for (const auto& [field, key] : run.scenario.shows) {
        EXPECT_EQ(shownText(shown, field), table.text(key, run.language)) << field;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ModelParity, testing::ValuesIn(allRuns()),
                         [](const testing::TestParamInfo<ScenarioRun>& info) {
                             return runName(info.param);
                         });

// Every step of the table is a step of the model, and every control it names is one the model
// switches: a misspelt id in the table would otherwise test nothing.
TEST(ParityTable, NamesOnlyTheModelsStepsAndControls) {
    const Table table = readTable();
    for (const auto& [id, action] : table.windowAction) {
        EXPECT_TRUE(id == kDiscardKey || lesson::stepOfId(id).has_value()) << id;
    }
    EXPECT_EQ(table.windowNames.size(), lesson::switchedControls().size());
    for (const auto& [id, name] : table.windowNames) {
        EXPECT_TRUE(lesson::controlOfId(id).has_value()) << id;
    }
    for (const Scenario& scenario : table.scenarios) {
        for (const std::string& id : scenario.enabled) {
            EXPECT_TRUE(table.windowNames.contains(id)) << scenario.name << ": " << id;
        }
        for (const std::string& step : scenario.steps) {
            EXPECT_TRUE(table.windowAction.contains(step)) << scenario.name << ": " << step;
        }
        for (const auto& [field, key] : scenario.shows) {
            EXPECT_TRUE(table.texts.contains(key)) << scenario.name << ": " << key;
        }
    }
}

}  // namespace
}  // namespace homophon::parity
