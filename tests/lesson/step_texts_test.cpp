// What "Schritt für Schritt" says and offers, in both views: the steps of a seeded encryption are
// those of `homophon-cli encrypt --seed` across a segment border, the last "Encrypt" is stepped
// through only where the output area holds its ciphertext, and the sentences name what each step
// did, in German and in English.
#include "lesson/step_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "cipher/keyset.h"
#include "cipher/segment_encryption.h"
#include "cipher/state.h"
#include "lesson/language.h"

namespace homophon::lesson {
namespace {

// Drawing the key set fills the state's codes, and the tests then encrypt with those codes. The
// destructor restores German because some tests switch the language midway.
class StepTexts : public testing::Test {
  protected:
    StepTexts() {
        state.Random.seed(4711);
        keySet = drawKeySet(state);
    }
    ~StepTexts() override { setCurrentLanguage(Language::German); }

    CipherState state;
    std::string keySet;
};

TEST_F(StepTexts, SeededStepsDrawWhatTheSegmentedEncryptionDrawsAcrossASegmentBorder) {
    std::string text(kSymbolsPerSegment + 500, 'E');
    // The six symbols straddle the border: "AB/" ends the first segment and "C.D" begins the
    // second. A mistake in passing from one segment to the next would show among them.
    text.replace(kSymbolsPerSegment - 3, 6, "AB/C.D");
    std::string expected;
    appendSegmentedCiphertext(text, 0, state.KeyCodes, 17, expected);
    // The third value is an optional seed. It must equal the 17 given to the segmented encryption
    // above, while the random source beside it is left at its default.
    Steps steps = Steps::encryption(text, EncryptionDraws{state.KeyCodes, {}, 17});
    steps.toEnd();
    EXPECT_EQ(steps.output(), expected);
}

TEST_F(StepTexts, TheLastEncryptionIsSteppedOnlyWhereTheOutputAreaHoldsIt) {
    const std::string plain = "DER/HUND/BELLT.";
    const EncryptionDraws last{state.KeyCodes, state.Random, std::nullopt};
    // The steps take their draws from a copy, so state.Random still stands where this encryption
    // began and can serve below as the start of the next one.
    Steps whole = Steps::encryption(plain, last);
    whole.toEnd();
    const std::string cipher(whole.output());
    RandomSource after = state.Random;
    after.word();  // the next encryption draws on from where the last one left the source
    const EncryptionDraws next{state.KeyCodes, after, std::nullopt};

    EncryptionStepsChoice same = encryptionSteps(plain, cipher, last, next);
    EXPECT_EQ(same.source, StepSource::LastEncryption);
    EXPECT_EQ(same.steps.done(), 0u) << "a replay starts at the first step";
    same.steps.toEnd();
    EXPECT_EQ(same.steps.output(), cipher);

    // The second text has the right length, 15 groups, but is shifted by one group. It shows that
    // the output area is compared by content and not just by size.
    for (const std::string& shown : {std::string(), cipher.substr(3) + "07 "}) {
        const EncryptionStepsChoice other = encryptionSteps(plain, shown, last, next);
        EXPECT_EQ(other.source, StepSource::NextEncryption) << shown;
    }
    EXPECT_EQ(encryptionSteps(plain, cipher, std::nullopt, next).source,
              StepSource::NextEncryption);
}

TEST_F(StepTexts, TheSentenceNamesTheSymbolItsCodesAndTheCellDrawn) {
    Steps steps = Steps::encryption("D/E", EncryptionDraws{state.KeyCodes, state.Random, {}});
    EXPECT_EQ(stepSentence(&steps), "Noch kein Schritt: „Schritt“ liest das erste.");
    steps.forward();
    steps.forward();
    const Step gap = steps.step(1);
    const std::string code = TwoDigitCode(state.KeyCodes[*gap.slot]);
    // Slots count through the whole key, so the row's first slot is subtracted, and 1 is added
    // because the sentence counts cells from 1. A gap drawn from the first slot of its row is cell
    // 1.
    const std::string cell = std::to_string(*gap.slot - HomophoneTable[*gap.row].first + 1);
    EXPECT_EQ(stepSentence(&steps),
              "Schritt 2 von 3: / (Wortlücke) hat 2 Codes; gezogen wurde Feld " + cell +
                  " der Zeile, Code " + code + ".");
    // The sentence is put together at each call, so the same steps speak English as soon as the
    // language changes.
    setCurrentLanguage(Language::English);
    EXPECT_EQ(stepSentence(&steps), "Step 2 of 3: / (word gap) has 2 codes; cell " + cell +
                                        " of the row was drawn, code " + code + ".");
}

TEST_F(StepTexts, DecryptionSentencesNameTheCellsRowOrNoCell) {
    const std::string first = keySet.substr(0, 2);  // the first slot: A
    // The first group is taken from the key set and must be found; the second holds a letter and a
    // byte above ASCII, so no cell can match it.
    Steps steps = Steps::decryption(first + " Z\xC4 ", keySet);
    steps.forward();
    EXPECT_EQ(stepSentence(&steps),
              "Schritt 1 von 2: die Gruppe " + first + " steht im Feld der Zeile A, also A.");
    steps.forward();
    EXPECT_EQ(stepSentence(&steps),
              "Schritt 2 von 2: die Gruppe ZÄ steht in keinem Feld, also „?“.")
        << "the group's Windows-1252 byte is said in UTF-8";
}

TEST_F(StepTexts, CaptionsNameThePageOfALongText) {
    Steps shortText = Steps::decryption("12 34", keySet);
    EXPECT_EQ(stepsInputCaption(false, &shortText), "&Ciphertext (Zweiergruppen):");
    // With 12,000 steps a page, 13,200 steps need two pages, the second holding 1,200. The caption
    // follows the current step: page one before any step, page two after the jump to the end. A
    // text that fits on one page names no range.
    Steps steps = Steps::encryption(std::string(kStepsPerPage + 1200, 'E'),
                                    EncryptionDraws{state.KeyCodes, state.Random, {}});
    EXPECT_EQ(stepsOutputCaption(true, &steps), "&Ciphertext, Schritte 1 bis 12.000 von 13.200:");
    steps.toEnd();
    EXPECT_EQ(stepsInputCaption(true, &steps),
              "&Klartext (bereinigt), Schritte 12.001 bis 13.200 von 13.200:");
    setCurrentLanguage(Language::English);
    EXPECT_EQ(stepsInputCaption(true, &steps),
              "&Plaintext (cleaned), steps 12,001 to 13,200 of 13,200:");
}

struct ControlsCase {
    const char* name;
    std::size_t forwards;  // steps done of three
    bool playing;
    StepControls expected;
};

class StepControlsOf : public testing::TestWithParam<ControlsCase> {};

// The state has no key set drawn, since only the position among the three steps and the playing
// flag matter here.
TEST_P(StepControlsOf, EachButtonWorksWhereItHasAStepToGoTo) {
    CipherState state;
    Steps steps = Steps::encryption("ABC", state.KeyCodes, state.Random);
    for (std::size_t i = 0; i < GetParam().forwards; ++i) {
        steps.forward();
    }
    const StepControls got = stepControls(&steps, GetParam().playing);
    const StepControls& want = GetParam().expected;
    EXPECT_EQ(std::tie(got.forward, got.back, got.play, got.pause, got.end, got.start),
              std::tie(want.forward, want.back, want.play, want.pause, want.end, want.start));
}

// Play and pause exclude each other, and at the end neither works because no step is left to play.
INSTANTIATE_TEST_SUITE_P(
    States, StepControlsOf,
    testing::Values(ControlsCase{"AtTheStart", 0, false, {true, false, true, false, true, false}},
                    ControlsCase{"Between", 1, false, {true, true, true, false, true, true}},
                    ControlsCase{"Playing", 1, true, {true, true, false, true, true, true}},
                    ControlsCase{"AtTheEnd", 3, false, {false, true, false, false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StepControlsWithoutSteps, NothingWorks) {
    // A null pointer stands for an empty text: both functions accept it, one with every button off
    // and the other with a sentence of its own.
    const StepControls none = stepControls(nullptr, false);
    EXPECT_FALSE(none.forward || none.back || none.play || none.pause || none.end || none.start);
    EXPECT_EQ(stepSentence(nullptr), "Nichts zu zeigen: der Text ist leer.");
}

TEST(StepSources, NameTheirCountInTheLanguagesWay) {
    EXPECT_NE(stepsSourceText(StepSource::Decryption, 9938).find("9.938 Codegruppen"),
              std::string::npos);
    EXPECT_EQ(stepsSpeedText(1), "1 Schritt/s");
    EXPECT_EQ(stepsSpeedText(50), "50 Schritte/s");
    // This test has no fixture to restore German, so the last line does it. The checks in between
    // must stay non-fatal, or a failure would leave English set for later tests.
    setCurrentLanguage(Language::English);
    EXPECT_NE(stepsSourceText(StepSource::NextEncryption, 9938).find("9,938 symbols"),
              std::string::npos);
    EXPECT_EQ(stepsSpeedText(50), "50 steps/s");
    setCurrentLanguage(Language::German);
}

}  // namespace
}  // namespace homophon::lesson
