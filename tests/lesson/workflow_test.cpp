// The form's workflow beyond the parity table (tests/parity): where the focus goes, the counts
// a cleaning leaves, steps that are not offered, the cleaning of a five-letter view, the check of
// a whole key set, and the page's JSON.
#include "lesson/workflow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cipher/grouping.h"
#include "lesson/language.h"
#include "lesson/texts.h"

namespace homophon::lesson {
namespace {

Workflow walk(const std::vector<Step>& steps, Workflow from = {}) {
    for (const Step step : steps) {
        from = after(from, {.step = step, .rawCount = 12, .cleanCount = 10});
    }
    return from;
}

struct FocusCase {
    const char* name;
    std::vector<Step> steps;
    Control focus;
};

class Focus : public testing::TestWithParam<FocusCase> {};

// After each step the focus goes on to the next step's control, after the run to the output; a
// step that leads nowhere leaves it where it is.
TEST_P(Focus, GoesOnToTheNextStep) {
    EXPECT_EQ(controls(walk(GetParam().steps)).focus, GetParam().focus);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Focus,
    testing::Values(
        FocusCase{"Clear", {Step::ClearInput}, Control::Input},
        FocusCase{"Clean", {Step::Clean}, Control::DrawKey},
        FocusCase{"Draw", {Step::Clean, Step::DrawKey}, Control::Check},
        FocusCase{"Check", {Step::Clean, Step::DrawKey, Step::Check}, Control::Run},
        FocusCase{"Run", {Step::Clean, Step::DrawKey, Step::Check, Step::Run}, Control::Output},
        FocusCase{"RunUncleaned", {Step::ConfirmLoadedKey, Step::Run}, Control::Clean},
        FocusCase{"Repeat", {Step::Clean, Step::Repeat}, Control::Input},
        FocusCase{"Groups", {Step::Clean, Step::ToggleGroups}, Control::None},
        FocusCase{"Loaded", {Step::ConfirmLoadedKey}, Control::None},
        FocusCase{"NotOffered", {Step::Check}, Control::None}),
    [](const testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

// A step whose control is disabled (a screen reader's action, Esc after cleaning) is no step.
TEST(Workflow, AStepNotOfferedChangesNothing) {
    const Workflow start;
    for (const Step step : {Step::ToggleGroups, Step::DrawKey, Step::Check, Step::Run, Step::Repeat,
                            Step::ToEncryption}) {
        EXPECT_EQ(walk({step}), start) << static_cast<int>(step);
    }
    Workflow cleaned = walk({Step::Clean});
    cleaned.focus = Control::None;  // the focus stays where the last step put it
    for (const Step step : {Step::ClearInput, Step::Clean, Step::KeepBlanks}) {
        EXPECT_EQ(walk({step}, cleaned), cleaned) << static_cast<int>(step);
    }
}

// The cleaned count's field keeps its value when an empty input was cleaned; its panel shows
// what the core kept; "Wiederholen" empties both and the raw count.
TEST(Workflow, CountsOfTheCleaningAndTheirEmptying) {
    Workflow w = after({}, {.step = Step::Clean, .rawCount = 12, .cleanCount = 10});
    EXPECT_EQ(controls(w).rawCountField, "12");
    EXPECT_EQ(controls(w).cleanCountField, "10");
    w = walk({Step::Repeat}, w);
    EXPECT_EQ(controls(w).rawCount, "");
    EXPECT_EQ(controls(w).cleanCountField, "");
    w = after(w, {.step = Step::Clean, .rawCount = 0, .cleanCount = 10, .shown = false});
    EXPECT_EQ(controls(w).rawCount, "0");
    EXPECT_EQ(controls(w).cleanCount, "10");
    EXPECT_EQ(controls(w).cleanCountField, "");
}

TEST(Workflow, EncryptionRunsOnlyOnTheCleaningTheInputShows) {
    EXPECT_FALSE(runs({}));
    EXPECT_TRUE(runs(walk({Step::Clean})));
    EXPECT_FALSE(runs(walk({Step::Clean, Step::InputEdited})));
    EXPECT_TRUE(runs(walk({Step::ToDecryption})));
}

// The blanks between five-letter blocks are the view's: cleaning the view gives the text it
// stood for, not one with word gaps.
TEST(CleanStep, ReadsAFiveLetterViewBackIntoItsLetters) {
    CipherState state;
    const CleanOptions both{.keepBlanks = true, .keepPeriods = true};
    ASSERT_TRUE(cleanStep(state, "Hallo Welt, wie geht es?", false, both).shown);
    const std::string cleaned = state.WorkText;
    const std::string view = fiveLetterBlocks(cleaned);
    const Cleaning again = cleanStep(state, view, true, both);
    EXPECT_TRUE(again.shown);
    EXPECT_EQ(state.WorkText, cleaned);
    EXPECT_EQ(again.before, cleaned);
    cleanStep(state, view, false, both);
    EXPECT_NE(state.WorkText, cleaned) << "a view taken for a text has gaps of its blanks";
    EXPECT_FALSE(cleanStep(state, "", false, both).shown);
}

std::string wholeKeySet() {
    std::string text;
    for (int code = 0; code < 100; ++code) {
        text += std::to_string(code / 10) + std::to_string(code % 10) + ' ';
    }
    return text;
}

TEST(WholeKeySet, TellsAWholeKeySetFromOtherTexts) {
    const std::string whole = wholeKeySet();
    EXPECT_TRUE(isWholeKeySet(whole));
    EXPECT_TRUE(isWholeKeySet(whole + "\r\n")) << "a final line break of another program";
    EXPECT_FALSE(isWholeKeySet(whole.substr(0, 299)));
    EXPECT_FALSE(isWholeKeySet(whole + "\r\n\r\n"));
    std::string twice = whole;
    twice[4] = '0';  // entry 2 holds "00", which entry 1 holds
    EXPECT_FALSE(isWholeKeySet(twice));
    std::string letter = whole;
    letter[0] = 'A';
    EXPECT_FALSE(isWholeKeySet(letter));
    EXPECT_FALSE(isWholeKeySet(""));
}

// The page reads the notice from JSON: its quotation marks must not end the string.
TEST(ControlsJson, EscapesTheNoticesQuotes) {
    setCurrentLanguage(Language::English);
    const Workflow w = after(walk({Step::ToDecryption, Step::ConfirmLoadedKey}),
                             {.step = Step::Run, .unmatched = 1200});
    const std::string json = controlsJson(controls(w));
    setCurrentLanguage(Language::German);
    EXPECT_NE(json.find(R"("notice":"1,200 code groups match no entry of the key set (\"?\").")"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("road":"decryption")"), std::string::npos) << json;
}

// A drawn key set that was never saved is asked about before every step that empties its area,
// and only then; a save lets it go.
TEST(Workflow, AsksAboutAnUnsavedKeySetBeforeEmptyingIt) {
    const Workflow drawn = walk({Step::Clean, Step::DrawKey});
    for (const Step step : {Step::Repeat, Step::New, Step::ToDecryption}) {
        EXPECT_TRUE(asksFirst(drawn, step));
        EXPECT_FALSE(asksFirst(walk({Step::KeySetSaved}, drawn), step));
    }
    EXPECT_FALSE(asksFirst(drawn, Step::ToEncryption));  // the road chosen already: no step
    EXPECT_FALSE(asksFirst(drawn, Step::Check));
    EXPECT_FALSE(asksFirst(walk({Step::Clean}), Step::Repeat));
    EXPECT_TRUE(effectsOf(Step::ToDecryption).resetsKeyCells);  // no stale key set in the grid
}

// On the decryption road the status bar names "Keysatz von Datei geladen" until "Decrypt" is
// offered, and the focus goes there after the switch.
TEST(Workflow, DecryptionRoadNamesTheNextStep) {
    const Workflow switched = walk({Step::ToDecryption});
    EXPECT_EQ(controls(switched).focus, Control::LoadedKey);
    EXPECT_EQ(controls(switched).notice, text("form.notice.nextLoadedKey"));
    const Workflow confirmed = walk({Step::ConfirmLoadedKey}, switched);
    EXPECT_EQ(controls(confirmed).notice, "");
    EXPECT_EQ(controls(walk({Step::Run}, confirmed)).notice, "");  // a decryption was done
    EXPECT_EQ(controls(walk({Step::Run, Step::New}, confirmed)).notice,
              text("form.notice.nextLoadedKey"));
    EXPECT_EQ(controls(walk({})).notice, "");  // nothing of the kind on the encryption road
}

// A ciphertext typed or loaded on the encryption road is noticed, the notice going with it; on
// the decryption road a ciphertext is what belongs there.
TEST(Workflow, NoticesACiphertextOnTheEncryptionRoad) {
    const Event ciphertext{.step = Step::InputEdited, .looksLikeCiphertext = true};
    const Workflow noticed = after({}, ciphertext);
    EXPECT_EQ(noticed.notice, Notice::LooksLikeCiphertext);
    EXPECT_EQ(after(noticed, {.step = Step::InputEdited}).notice, Notice::None);
    EXPECT_NE(after(walk({Step::ToDecryption}), ciphertext).notice, Notice::LooksLikeCiphertext);
}

TEST(LooksLikeCiphertext, MostWordsTwoDigitGroups) {
    const struct {
        const char* text;
        bool ciphertext;
    } cases[] = {
        {"05 17 93 41 00 88", true},
        {"05 17\r\n93 41\n00", true},
        {"05 17 93 41 und ein Wort", true},  // four of seven
        {"05 17 93 und ein Wort", false},    // half is not most
        {"05 17 93", false},                 // too few groups to tell
        {"Im Jahre 1990 kamen 12 Leute", false},
        {"051 793 410 088 123", false},  // groups of three are no code groups
        {"", false},
    };
    for (const auto& [text, ciphertext] : cases) {
        EXPECT_EQ(looksLikeCiphertext(text), ciphertext) << text;
    }
    // Only the start is looked at: a plaintext after a long ciphertext does not change the verdict.
    std::string longText;
    while (longText.size() < kCiphertextProbe) {
        longText += "42 ";
    }
    EXPECT_TRUE(looksLikeCiphertext(longText + std::string(2 * kCiphertextProbe, 'a') + " b c d"));
}

}  // namespace
}  // namespace homophon::lesson
