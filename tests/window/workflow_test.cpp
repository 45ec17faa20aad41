// The roads through the window: encrypting the sample, decrypting it elsewhere, the reset, the
// direction switch, the counts and the five-letter view.
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cipher/cleaning.h"
#include "cipher/decryption.h"
#include "cipher/grouping.h"
#include "cipher/keyset.h"
#include "form_driver.h"
#include "window/toolkit/dialogs.h"
#include "window/toolkit/question.h"

namespace homophon::test {
namespace {

using Workflow = FormTest;

// Matches a window whose two cleaning boxes are still ticked, as they are until a test clicks
// them.
constexpr CleanOptions kBothKept{true, true};

// The cell texts that a key-set text gives: two characters per slot, read by position.
std::vector<std::string> entriesOf(const std::string& keySet) {
    std::vector<std::string> entries;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        // Two digits and a separator make three characters per slot: slot 2 is read at positions 6
        // and 7.
        const std::size_t at = 3 * slot;
        // The bound keeps substr from throwing on a short text. An empty key set gives kSlotCount
        // empty entries, and one of 299 characters still gives its last slot, at 297, both digits.
        entries.push_back(at < keySet.size() ? keySet.substr(at, 2) : std::string());
    }
    return entries;
}

// What the grid shows while no key set stands in it. The numbers have no leading zero, so slot 5
// reads "5" where code 5 of a key set reads "05".
std::vector<std::string> slotNumbers() {
    std::vector<std::string> numbers;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        numbers.push_back(std::to_string(slot));
    }
    return numbers;
}

struct Sent {
    std::string cleaned;
    std::string keySet;
    std::string ciphertext;  // as copied out of the output area
};

// Clean, draw, confirm, encrypt: the encryption road with the mouse.
Sent encryptTheInput(const FormDriver& ui) {
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    // Memo1 is read after the run, when the cleaning has already put its result in place of the
    // raw text. A test that needs the raw text has to take it before calling this.
    return {ui.memoText("Memo1"), ui.memoText("Memo2"), ui.copyAll("Memo3").toStdString()};
}

void checkSent(const Sent& sent, const std::string& sample, const FormDriver& ui) {
    EXPECT_EQ(sent.cleaned, cleanedText(sample, kBothKept));
    // A failure here leaves this helper only; the calling test goes on with its next line.
    ASSERT_EQ(sent.keySet.size(), 300U);
    EXPECT_EQ(ui.keyCells(), entriesOf(sent.keySet));
    // Each symbol of the cleaned text becomes a two-digit code and a separator.
    EXPECT_EQ(sent.ciphertext.size(), 3 * sent.cleaned.size());
    EXPECT_EQ(sent.ciphertext, ui.memoText("Memo3")) << "the copy is the one line written";
}

TEST_F(Workflow, SampleEncryptedHereDecryptsInAFreshWindowWithTheKeySetFile) {
    const std::string sample = ui.memoText("Memo1");
    const Sent sent = encryptTheInput(ui);
    checkSent(sent, sample, ui);

    const QTemporaryDir dir;
    const QString keyFile = dir.filePath("keyset.txt");
    QFile file(keyFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(sent.keySet + "\n"));
    // Closing writes out what QFile still buffers, so that the other window finds the whole key
    // set when it opens the file by name.
    file.close();

    // A second window with a state of its own: it knows nothing of the text or the key set, so
    // what it decrypts comes from the pasted ciphertext and the file.
    const OpenWindow recipient;
    const FormDriver& there = recipient.ui;
    // The switch comes before the paste because changing the direction empties all three areas.
    there.click("RadioGroup1Item1");
    there.paste("Memo1", QString::fromStdString(sent.ciphertext));
    // The answer has to be waiting before the click that asks for the file.
    toolkit::TOpenDialog::setNextAnswer(keyFile);
    there.click("SpeedButton2");
    // The file ends in a bare line feed, which the area gives back as CR LF. That extra line end
    // must not disturb the decryption below.
    EXPECT_EQ(there.memoText("Memo2"), sent.keySet + "\r\n");
    there.clickAll({"BitBtn9", "BitBtn8"});
    EXPECT_EQ(there.memoText("Memo3"), sent.cleaned);
    EXPECT_EQ(there.keyCells(), entriesOf(sent.keySet)) << "the grid shows the key used";
    EXPECT_EQ(recipient.state.WorkText, sent.cleaned);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Workflow, SampleEncryptedHereDecryptsHereAfterTheResetWithTheKeySetTyped) {
    const std::string sample = ui.memoText("Memo1");
    const Sent sent = encryptTheInput(ui);
    checkSent(sent, sample, ui);

    ui.clickAll({"RadioGroup1Item1", "BitBtn3"});
    // With the drawn key set gone from the grid, the entries checked at the end can only come from
    // the typed one.
    EXPECT_EQ(ui.keyCells(), slotNumbers());
    ui.paste("Memo1", QString::fromStdString(sent.ciphertext));
    ui.type("Memo2", QString::fromStdString(sent.keySet));
    ui.clickAll({"BitBtn9", "BitBtn8"});
    EXPECT_EQ(ui.memoText("Memo3"), sent.cleaned);
    EXPECT_EQ(ui.keyCells(), entriesOf(sent.keySet));
    // The encryption left the cleaned text in WorkText and the reset kept it, so the text stands
    // there twice; the fresh window of the test before has it once.
    EXPECT_EQ(state.WorkText, sent.cleaned + sent.cleaned) << "decryption appends to WorkText";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Workflow, ResetEmptiesTheAreasAndTheCountsAndEncryptsNothingUnseen) {
    encryptTheInput(ui);
    // What a reset may change. Both snapshots are taken with this list, so that their comparison
    // covers the rest of the window.
    const std::vector<std::string> resetChanges = {
        "text Memo",          "text KeyCell",      "enabled",
        "text Edit",          "text StatusPanel3", "text StatusPanel5",
        "text StatusPanel11", "text StatusPanel13"};
    const std::string kept = ui.snapshot(resetChanges);
    ui.click("BitBtn3");
    for (const char* area : {"Memo1", "Memo2", "Memo3"}) {
        EXPECT_EQ(ui.memoText(area), "") << area;
    }
    EXPECT_EQ(ui.keyCells(), slotNumbers());
    for (const char* count : {"Edit1", "Edit2"}) {
        EXPECT_EQ(ui.text(count), "") << count;
    }
    for (const int panel : {3, 5}) {
        EXPECT_EQ(ui.panel(panel), "") << panel;
    }
    EXPECT_EQ(ui.panel(11), "NEIN");
    EXPECT_EQ(ui.snapshot(resetChanges), kept) << "panels, ticks, captions and grid rows stay";

    // The kept WorkText is not what the emptied input area shows: no ciphertext of it.
    ui.clickAll({"BitBtn9", "BitBtn8"});
    EXPECT_EQ(ui.memoText("Memo3"), "");
    EXPECT_EQ(ui.panel(13), QString::fromUtf8("Erst den Eingabetext bereinigen"));
    // BitBtn8 is missing from the set, and so are BitBtn5, BitBtn6 and BitBtn7: the road is open
    // at the cleaning again.
    EXPECT_EQ(ui.enabledSet(), "BitBtn1 BitBtn2 BitBtn4 BitBtn9 CheckBox1 CheckBox2 RadioGroup1");
}

// "Neu" after a whole encryption, then a new sentence typed: nothing of the old run is left to
// encrypt, and the road starts as at the start.
TEST_F(Workflow, NeuStartsTheRunAsAtTheStartAndEncryptsOnlyTheNewText) {
    encryptTheInput(ui);
    ui.trigger("Neu1");
    EXPECT_EQ(ui.enabledSet(), "BitBtn1 BitBtn2 BitBtn4 BitBtn9 CheckBox1 CheckBox2 RadioGroup1");
    EXPECT_EQ(ui.focused(), "Memo1");
    for (const char* count : {"Edit1", "Edit2"}) {
        EXPECT_EQ(ui.text(count), "") << count;
    }
    EXPECT_EQ(ui.panel(11), "NEIN");
    // Here "Neu" differs from the reset, which keeps WorkText.
    EXPECT_EQ(state.WorkText, "");
    ui.type("Memo1", "Ein neuer Satz.");
    // First the run without a cleaning, which must give nothing, then the full road.
    ui.clickAll({"BitBtn9", "BitBtn8"});
    EXPECT_EQ(ui.memoText("Memo3"), "") << "no encryption of a text the area does not show";
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    // The cleaned sentence has 15 symbols, so the ciphertext has 45 characters; anything left of
    // the old text would make it longer.
    EXPECT_EQ(ui.memoText("Memo3").size(), 3 * std::string("EIN/NEUER/SATZ.").size());
}

// An edit of the cleaned text, at any later step, sends the road back to the cleaning.
TEST_F(Workflow, AnEditAfterCleaningGoesBackToTheCleaningStepAndSaysWhy) {
    // The three rounds stop after the cleaning, the drawing and the confirming of the key set, so
    // the edit is tried at each step before the encryption.
    for (const std::vector<std::string>& steps : {std::vector<std::string>{"BitBtn2"},
                                                  {"BitBtn2", "BitBtn6"},
                                                  {"BitBtn2", "BitBtn6", "BitBtn7"}}) {
        ui.trigger("Neu1");
        ui.type("Memo1", "Hallo Welt");
        ui.clickAll(steps);
        ui.type("Memo1", "x");
        for (const char* offered : {"BitBtn1", "BitBtn2", "CheckBox1", "CheckBox2"}) {
            EXPECT_TRUE(ui.get(offered).isEnabled()) << offered << " after " << steps.back();
        }
        for (const char* later : {"BitBtn5", "BitBtn6", "BitBtn7", "BitBtn8"}) {
            EXPECT_FALSE(ui.get(later).isEnabled()) << later << " after " << steps.back();
        }
        EXPECT_EQ(ui.panel(13), QString::fromUtf8("Eingabe geändert: bitte neu bereinigen"));
        ui.click("BitBtn2");
        EXPECT_EQ(ui.panel(13), "") << "the note goes with the new cleaning";
        // The new cleaning took over the edited text, so the area and WorkText agree again.
        EXPECT_EQ(state.WorkText, ui.memoText("Memo1"));
    }
    // The program's own changes of the area are no edits.
    ui.clickAll({"BitBtn5", "BitBtn5", "BitBtn6", "BitBtn7", "BitBtn8"});
    // BitBtn5 switched the five-letter view on and off again, rewriting Memo1 twice. Had that
    // counted as an edit, the later buttons would be disabled and Memo3 would have stayed empty.
    EXPECT_FALSE(ui.memoText("Memo3").empty());
}

TEST_F(Workflow, CleaningShowsTheRawCountBeforeAndTheCleanedCountAfter) {
    // Read before the click, since the cleaning overwrites Memo1 and the raw count could not be
    // checked afterwards.
    const std::string sample = ui.memoText("Memo1");
    ui.click("BitBtn2");
    const QString raw = QString::number(sample.size());
    const QString cleaned = QString::number(cleanedText(sample, kBothKept).size());
    EXPECT_EQ(ui.text("Edit1"), raw);
    EXPECT_EQ(ui.panel(3), raw);
    EXPECT_EQ(ui.text("Edit2"), cleaned);
    EXPECT_EQ(ui.panel(5), cleaned);
    EXPECT_EQ(ui.panel(11), "NEIN") << "cleaning claims no key set";

    // An empty input after the reset: a raw count of 0, the cleaned count left as the last
    // cleaning had it.
    ui.clickAll({"BitBtn3", "BitBtn2"});
    EXPECT_EQ(ui.text("Edit1"), "0");
    EXPECT_EQ(ui.panel(3), "0");
    EXPECT_EQ(ui.text("Edit2"), "");
    // The reset had blanked this panel, so the cleaning of the empty input wrote the earlier count
    // back into it, while Edit2 stays blank.
    EXPECT_EQ(ui.panel(5), cleaned);
    EXPECT_EQ(ui.memoText("Memo1"), "");
}

TEST_F(Workflow, CleaningAnEmptyInputFirstShowsZeroAndLeavesTheCleanedCountField) {
    // No cleaning has run in this window yet, so panel 5 has no earlier count to show and reads 0,
    // unlike at the end of the test before.
    ui.clickAll({"BitBtn1", "BitBtn2"});
    EXPECT_EQ(ui.text("Edit1"), "0");
    EXPECT_EQ(ui.panel(3), "0");
    EXPECT_EQ(ui.text("Edit2"), "");
    EXPECT_EQ(ui.panel(5), "0");
}

TEST_F(Workflow, DirectionSwitchEmptiesTheAreasBothWaysAndRelabelsTheRunButton) {
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    const std::string workText = state.WorkText;
    struct Switch {
        const char* item;
        const char* panel1;
        const char* runCaption;
    };
    for (const auto& [item, panel1, runCaption] :
         {Switch{"RadioGroup1Item1", "Entschlüsseln", "Decrypt"},
          Switch{"RadioGroup1Item0", "Verschlüsseln", "Encrypt"}}) {
        // The first switch leaves the areas empty, so each round types something first; otherwise
        // the way back would have nothing to empty in Memo2.
        ui.type("Memo2", "vom Benutzer getippt");
        ui.click(item);
        for (const char* area : {"Memo1", "Memo2", "Memo3"}) {
            EXPECT_EQ(ui.memoText(area), "") << area << " after " << item;
        }
        EXPECT_EQ(ui.panel(1), QString::fromUtf8(panel1));
        EXPECT_EQ(ui.text("BitBtn8"), runCaption);
        // The switch clears what is shown, not the text kept in the state.
        EXPECT_EQ(state.WorkText, workText);
        // The counts were those of the texts that went: none stays on the other road.
        EXPECT_EQ(ui.text("Edit1").toStdString() + "/" + ui.text("Edit2").toStdString(), "/");
        // The joined text is empty only if both panels are.
        EXPECT_EQ(ui.panel(3) + ui.panel(5), "");
    }
}

TEST_F(Workflow, RunButtonLeftEnabledBySwitchingRunsTheNewDirection) {
    // The road stops just before the encryption, with BitBtn8 enabled, and the switch then leaves
    // it enabled over empty areas.
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "RadioGroup1Item1"});
    const std::string workText = state.WorkText;
    EXPECT_EQ(ui.text("BitBtn8"), "Decrypt");
    ui.click("BitBtn8");
    EXPECT_EQ(ui.memoText("Memo3"), "");
    EXPECT_EQ(ui.keyCells(), std::vector<std::string>(kSlotCount))
        << "the decryption read the emptied key-set area into the grid";
    // An empty ciphertext yields no symbols, so the decryption has nothing to append.
    EXPECT_EQ(state.WorkText, workText);
}

struct DecryptCase {
    const char* name;
    const char* ciphertext;
    // A std::string, unlike its neighbours, because the table passes key sets computed at run
    // time.
    std::string keySet;
    const char* output;
};

void PrintTo(const DecryptCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds the parameter to a fixture that is already a testing::Test;
// TestWithParam would bring in a second such base.
class Decryption : public FormTest, public testing::WithParamInterface<DecryptCase> {};

// Slot i holds code i: code 00 is "A", 96 is "/", 05 is "A" and 98 is ".".
const std::string kIdentityKey = keySetText([] {
    KeyCodeArray codes{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        codes[slot] = static_cast<std::uint8_t>(slot);
    }
    return codes;
}());

TEST_P(Decryption, ShowsOneSymbolPerCodeGroup) {
    const DecryptCase& c = GetParam();
    // Switching later would wipe both pasted texts.
    ui.click("RadioGroup1Item1");
    ui.paste("Memo1", c.ciphertext);
    ui.paste("Memo2", QString::fromStdString(c.keySet));
    ui.clickAll({"BitBtn9", "BitBtn8"});
    EXPECT_EQ(ui.memoText("Memo3"), c.output);
    EXPECT_EQ(ui.keyCells(), entriesOf(c.keySet));
}

// Groups are read by position, three characters apart, so "30-30" gives codes at 0 and 3 whatever
// separates them, and a final blank adds no symbol. A lone "7" is no full group and shows nothing,
// while "x9" is a group that matches no slot and shows "?".
INSTANTIATE_TEST_SUITE_P(
    Table, Decryption,
    testing::Values(DecryptCase{"SlotsOfA_Gap_A_Stop", "00 96 05 98 ", kIdentityKey, "A/A."},
                    DecryptCase{"HyphenSeparates", "30-30", kIdentityKey, "HH"},
                    DecryptCase{"KeyWithoutFinalBlank", "99 00", kIdentityKey.substr(0, 299), ".A"},
                    DecryptCase{"SingleCharacter", "7", kIdentityKey, ""},
                    DecryptCase{"UnmatchedGroupShowsMarker", "00 x9 99", kIdentityKey, "A?."},
                    DecryptCase{"EmptyKeySetMatchesNothing", "00 01", "", "??"}),
    [](const testing::TestParamInfo<DecryptCase>& info) { return std::string(info.param.name); });

TEST_F(Workflow, DecryptingTwiceShowsTheSameOutputAndAppendsToTheWorkTextEachTime) {
    ui.click("RadioGroup1Item1");
    ui.paste("Memo1", "00 96 05 98");
    ui.paste("Memo2", QString::fromStdString(kIdentityKey));
    ui.clickAll({"BitBtn9", "BitBtn8"});
    EXPECT_EQ(ui.memoText("Memo3"), "A/A.");
    // The second run replaces the four symbols in Memo3 but adds its own to WorkText, which ends
    // with eight.
    ui.clickAll({"BitBtn9", "BitBtn8"});
    EXPECT_EQ(ui.memoText("Memo3"), "A/A.");
    EXPECT_EQ(state.WorkText, "A/A.A/A.");
}

struct OptionsCase {
    const char* name;
    // The boxes to click: both start ticked, so one click takes the tick away.
    std::vector<std::string> unticked;
    const char* cleaned;
};

void PrintTo(const OptionsCase& c, std::ostream* os) {
    *os << c.name;
}

class CleaningOptions : public FormTest, public testing::WithParamInterface<OptionsCase> {};

TEST_P(CleaningOptions, DecideWhatBecomesOfBlanksAndFullStops) {
    const OptionsCase& c = GetParam();
    ui.clickAll(c.unticked);
    ui.click("BitBtn1");
    ui.paste("Memo1", QString::fromUtf8("Raumfahrt 5.\nÖl"));
    ui.click("BitBtn2");
    EXPECT_EQ(ui.memoText("Memo1"), c.cleaned);
    // The first line has 12 characters, the line break counts as two (CR LF) and the second line
    // has 2. The umlaut counts once here, though the cleaning makes two letters of it.
    EXPECT_EQ(ui.text("Edit1"), "16");
    EXPECT_EQ(ui.text("Edit2"), QString::number(std::string(c.cleaned).size()));
}

// The line break follows the same option as the blank: with CheckBox1 ticked both become "/",
// without it both vanish. The digit is spelled out in each case, so BothKept grows from 16 to 20
// characters.
INSTANTIATE_TEST_SUITE_P(
    Table, CleaningOptions,
    testing::Values(OptionsCase{"BothKept", {}, "RAUMFAHRT/FUENF./OEL"},
                    OptionsCase{"BlanksGo", {"CheckBox1"}, "RAUMFAHRTFUENF.OEL"},
                    OptionsCase{"FullStopsGo", {"CheckBox2"}, "RAUMFAHRT/FUENF/OEL"},
                    OptionsCase{"BothGo", {"CheckBox1", "CheckBox2"}, "RAUMFAHRTFUENFOEL"}),
    [](const testing::TestParamInfo<OptionsCase>& info) { return std::string(info.param.name); });

TEST_F(Workflow, FiveLetterViewTogglesWithTheCaptionAndGoesWithTheReset) {
    ui.click("BitBtn2");
    const std::string cleaned = state.WorkText;
    ui.click("BitBtn5");
    EXPECT_EQ(ui.text("BitBtn5"), "Blocktext");
    EXPECT_EQ(ui.memoText("Memo1"), fiveLetterBlocks(cleaned));
    ui.click("BitBtn5");
    EXPECT_EQ(ui.text("BitBtn5"), QString::fromUtf8("Fünfer-Gruppen schalten"));
    EXPECT_EQ(ui.memoText("Memo1"), cleaned);

    // The reset comes while the blocks are on show, so the caption has to go back without a second
    // click on BitBtn5.
    ui.clickAll({"BitBtn5", "BitBtn3"});
    EXPECT_EQ(ui.text("BitBtn5"), QString::fromUtf8("Fünfer-Gruppen schalten"))
        << "the emptied area shows no blocks";
    ui.type("Memo1", "Hallo Welt");
    ui.click("BitBtn2");
    EXPECT_EQ(ui.memoText("Memo1"), "HALLO/WELT") << "the blank is a word gap";
    ui.click("BitBtn5");
    // The gap mark takes a place in its block like a letter: ten symbols make HALLO and /WELT.
    EXPECT_EQ(ui.memoText("Memo1"), "HALLO /WELT");
}

// The blanks of the five-letter view are the view's: cleaning an edited view, or the view that
// Ctrl+Z brought back, makes no word gaps of them.
TEST_F(Workflow, CleaningTheFiveLetterViewMakesNoGapsOfItsBlanks) {
    ui.click("BitBtn1");
    ui.paste("Memo1", QString::fromUtf8("Hallo schöne Welt"));
    ui.clickAll({"BitBtn2", "BitBtn5"});
    // The 18 symbols of HALLO/SCHOENE/WELT in blocks of five, the last one short.
    ASSERT_EQ(ui.memoText("Memo1"), "HALLO /SCHO ENE/W ELT");
    ui.focus("Memo1");
    ui.press(Qt::Key_End, Qt::ControlModifier);
    // Takes the final T away, which makes the area an edited view and no longer the one the
    // program wrote.
    ui.press(Qt::Key_Backspace);
    ui.click("BitBtn2");
    // Had the view's blanks been read as word gaps, a "/" would now split SCHO from ENE.
    EXPECT_EQ(ui.memoText("Memo1"), "HALLO/SCHOENE/WEL");
    EXPECT_EQ(ui.text("BitBtn5"), QString::fromUtf8("Fünfer-Gruppen schalten"));

    // Ctrl+Z after the reset gives back the text that the edited view stood for.
    ui.clickAll({"BitBtn5", "BitBtn3"});
    ui.focus("Memo1");
    ui.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ui.memoText("Memo1"), "HALLO/SCHOENE/WEL");
    ui.click("BitBtn2");
    EXPECT_EQ(ui.memoText("Memo1"), "HALLO/SCHOENE/WEL");
}

// "Wiederholen", "Neu" and the switch of direction ask about a drawn key set never saved, as
// closing does: "Abbrechen" keeps the areas, the grid and the road; "Verwerfen" empties them.
// The decryption road then names its next step, its button focused.
TEST_F(Workflow, StepsThatEmptyAnUnsavedKeySetAskFirst) {
    encryptTheInput(ui);
    // Taken without exceptions: after "Abbrechen" nothing that the snapshot covers may differ, the
    // chosen direction included.
    const std::string before = ui.snapshot();
    for (const char* step : {"BitBtn3", "RadioGroup1Item1"}) {
        // The answer serves the next question only, so it is set anew for each step.
        toolkit::setNextUnsavedAnswer(toolkit::UnsavedChoice::Cancel);
        ui.click(step);
        EXPECT_EQ(ui.snapshot(), before) << step;
    }
    toolkit::setNextUnsavedAnswer(toolkit::UnsavedChoice::Cancel);
    ui.trigger("Neu1");
    EXPECT_EQ(ui.snapshot(), before) << "Neu1";
    toolkit::setNextUnsavedAnswer(toolkit::UnsavedChoice::Discard);
    // The same click as in the loop, now answered with "Verwerfen", so the switch goes through.
    ui.click("RadioGroup1Item1");
    EXPECT_EQ(ui.memoText("Memo2"), "");
    EXPECT_EQ(ui.keyCells(), slotNumbers()) << "no stale key set in the grid";
    EXPECT_EQ(ui.panel(13).toStdString(),
              "Nächster Schritt: Ciphertext und Keysatz laden, dann „Keysatz von Datei geladen“");
}

// A ciphertext pasted on the encryption road is told, with the way to the decryption road.
TEST_F(Workflow, CiphertextOnTheEncryptionRoadIsTold) {
    ui.click("BitBtn1");
    // No button follows the paste: the note has to appear from the text alone, seven two-digit
    // groups, before any cleaning.
    ui.paste("Memo1", QStringLiteral("05 17 93 41 00 88 12"));
    EXPECT_EQ(ui.panel(13).toStdString(),
              "Die Eingabe sieht wie ein Ciphertext aus: zum Entschlüsseln oben „Decrypt“ wählen");
}

}  // namespace
}  // namespace homophon::test
