// The hand attack: the code table and the partial plaintext pointing at each other, letters
// typed and locked, checking against the true key, the hints on the sample, the file, handing
// the work over, and the solver completing what is not locked.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cipher/alphabet.h"
#include "cipher/keyset.h"
#include "form_driver.h"
#include "lesson/hand_texts.h"
#include "lesson/language.h"
#include "lesson/samples.h"
#include "solver/ciphertext.h"
#include "solver/handwork.h"
#include "window/handattack/handattackwindow.h"
#include "window/handattack/plaintextview.h"
#include "window/toolkit/dialogs.h"

namespace homophon::test {
namespace {

using window::HandAttackWindow;
using window::PlaintextView;

constexpr std::size_t kSampleBytes = 640;
// Upper limit in milliseconds, three minutes, for a background run; the wait ends as soon as the
// run does.
constexpr int kRunTimeoutMs = 180000;

// Brings the main window to a known ciphertext and reaches into the hand attack window. In the
// code table, column 0 holds the code as a number under Qt::UserRole, column 1 its count and
// column 3 its letter.
class HandAttack : public FormTest {
  protected:
    // The first part of the sample encrypted under a seeded key set; returns the ciphertext.
    std::string encryptPartOfTheSample() {
        // Seeded before the key is drawn, so that each run works on the same ciphertext and the
        // hints have the same material.
        state.Random.seed(2026);
        ui.click("BitBtn1");
        ui.paste("Memo1",
                 QString::fromLatin1(lesson::startingSampleBytes().substr(0, kSampleBytes)));
        // Afterwards Memo1 holds the cleaned plaintext, Memo2 the key set and Memo3 the
        // ciphertext; the tests below read all three.
        ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
        return ui.memoText("Memo3");
    }

    HandAttackWindow& open() {
        ui.trigger("VonHand1");
        HandAttackWindow* hand = window->form->HandAttackWindow1();
        if (hand == nullptr || !hand->isVisible()) {
            // Throws because ASSERT_ macros cannot be used in a function that returns a value; the
            // exception fails the test just the same.
            throw std::logic_error("the menu item opened no hand attack window");
        }
        return *hand;
    }

    QTableWidget& table() const { return ui.get<QTableWidget>("CodeTable"); }

    // Rows are ordered by count, not by code, so the row has to be searched for. An absent code
    // gives -1, for which the table has no item, so callers must pass a code that occurs in the
    // ciphertext.
    int rowOf(std::uint8_t code) const {
        for (int row = 0; row < table().rowCount(); ++row) {
            if (table().item(row, 0)->data(Qt::UserRole).toInt() == code) {
                return row;
            }
        }
        return -1;
    }

    // Types into a code's letter cell as a user does: the cell's editor, the text, Enter.
    void typeLetter(std::uint8_t code, const QString& text) const {
        QTableWidget& codes = table();
        QTableWidgetItem* cell = codes.item(rowOf(code), 3);
        codes.setCurrentItem(cell);
        codes.editItem(cell);
        // The editor is a child of the viewport, and findChild() takes the first it meets. One
        // left over from an earlier edit could be picked up by mistake.
        auto* editor = codes.viewport()->findChild<QLineEdit*>();
        // Leaves only this helper when it fails; the calling test carries on.
        ASSERT_NE(editor, nullptr) << "the cell opened no editor";
        // The typed text then replaces the old letter and is not added to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits and closes on a queued call; the closed editor goes once its
        // deletion is delivered, so that the next edit finds its own.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The symbol that each code stands for in the key-set area.
    std::map<std::uint8_t, char> truth() const {
        const auto key = parseKeySet(ui.memoText("Memo2")).codes;
        std::map<std::uint8_t, char> symbols;
        for (std::size_t slot = 0; key && slot < kSlotCount; ++slot) {
            symbols[(*key)[slot]] = symbolOfSlot(slot);
        }
        return symbols;
    }

    std::string shownPlaintext() const { return ui.get<PlaintextView>("PartialPlaintext").text(); }
};

TEST_F(HandAttack, TableListsTheCodesByCountAndTypedLettersShowInThePlaintext) {
    // Kept in reading order: codes[i] is the group behind character i of the shown plaintext.
    const auto codes = solver::readCiphertext(encryptPartOfTheSample()).codes;
    HandAttackWindow& hand = open();
    std::map<std::uint8_t, int> counts;
    for (const auto code : codes) {
        ++counts[code];
    }
    // One row for each distinct code. Fatal, since the loop below relies on the rows.
    ASSERT_EQ(table().rowCount(), static_cast<int>(counts.size()));
    for (int row = 1; row < table().rowCount(); ++row) {
        EXPECT_GE(table().item(row - 1, 1)->data(Qt::DisplayRole).toInt(),
                  table().item(row, 1)->data(Qt::DisplayRole).toInt())
            << "sorted by count";
    }
    // Before any letter is given, each group shows the placeholder, so the text already has its
    // full length.
    EXPECT_EQ(shownPlaintext(), std::string(codes.size(), solver::kUnknownLetter));

    typeLetter(codes[0], "e");
    EXPECT_EQ(hand.Work().letters[codes[0]], 'E') << "typed in lower case, kept in upper";
    EXPECT_EQ(shownPlaintext()[0], 'E');
    // This needs a code other than codes[0], which has its letter by now; the fixed seed keeps the
    // first two groups the same in each run.
    typeLetter(codes[1], "7");
    EXPECT_EQ(hand.Work().letters[codes[1]], '\0') << "no symbol of the alphabet";
    // The core's UTF-8 sentence, its quotation marks and dash whole in the window.
    EXPECT_EQ(
        ui.text("HintText"),
        QStringLiteral("Hinweis: „7“ ist kein Zeichen des Alphabets: erlaubt sind A–Z, / und ."));

    hand.SetLocked(codes[0], true);
    // The lock works in two places: the cell refuses an editor, and SetLetter() below refuses the
    // change even when called directly.
    EXPECT_FALSE(table().item(rowOf(codes[0]), 3)->flags() & Qt::ItemIsEditable);
    hand.SetLetter(codes[0], 'X');
    EXPECT_EQ(hand.Work().letters[codes[0]], 'E') << "a locked code keeps its letter";
}

// The hand attack in English, as the language switch leaves it: every caption, name, header and
// sentence from the catalogue, none German; back in German after the switch back.
TEST_F(HandAttack, WalksInEnglishWhenEnglishIsChosen) {
    // The language is set for the whole process. The destructor restores it even when an assertion
    // or exception leaves the test early, so later tests still find German captions.
    const struct GermanAfterwards {
        ~GermanAfterwards() { lesson::setCurrentLanguage(lesson::Language::German); }
    } restore;
    const auto codes = solver::readCiphertext(encryptPartOfTheSample()).codes;
    HandAttackWindow& hand = open();
    // The language is switched first, because the window reads its texts while handling the event.
    // sendEvent() delivers at once, so the new captions can be checked on the next line.
    const auto change = [&](lesson::Language language) {
        lesson::setCurrentLanguage(language);
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&hand, &event);
    };
    // The window was opened in German, so this checks that an existing window changes its texts,
    // not merely that a new one starts in English.
    change(lesson::Language::English);
    EXPECT_EQ(hand.windowTitle(), "Break by hand");
    EXPECT_EQ(ui.text("CompleteButton"), "Complete the &rest");
    EXPECT_EQ(ui.text("HintText"), "Hint: none yet.");
    EXPECT_TRUE(ui.text("SourceLabel").startsWith("Ciphertext from the output field: "))
        << ui.text("SourceLabel").toStdString();
    EXPECT_EQ(table().horizontalHeaderItem(3)->text(), "Letter");
    typeLetter(codes[1], "7");
    EXPECT_EQ(ui.text("HintText"),
              QStringLiteral("Hint: “7” is no symbol of the alphabet: allowed are A–Z, / and ."));
    ui.click("GapHintButton");
    EXPECT_TRUE(ui.text("HintText").startsWith("Hint: The code"))
        << ui.text("HintText").toStdString();
    ui.click("NeighbourHintButton");
    // Replaces the neighbour hint of the click before; only the last sentence is compared.
    ui.click("TableHintButton");
    EXPECT_TRUE(ui.text("HintText").endsWith("so most are still missing there."))
        << ui.text("HintText").toStdString();
    ui.click("CheckButton");
    EXPECT_TRUE(ui.text("CheckText").endsWith(" given codes are right."))
        << ui.text("CheckText").toStdString();
    // Looks for characters that English captions do not use: umlauts, the sharp s and the low
    // opening quotation mark. Important captions are also compared word for word above.
    const QRegularExpression german(QStringLiteral("[äöüÄÖÜß„]"));
    QStringList shown = {hand.windowTitle(), table().accessibleName(),
                         ui.get<PlaintextView>("PartialPlaintext").accessibleName()};
    // findChildren() goes through all nesting levels, so the hint and check sentences produced
    // above are included too.
    for (const auto* label : hand.findChildren<QLabel*>()) {
        shown << label->text();
    }
    for (const auto* pushed : hand.findChildren<QAbstractButton*>()) {
        shown << pushed->text();
    }
    for (int column = 0; column < table().columnCount(); ++column) {
        shown << table().horizontalHeaderItem(column)->text();
    }
    for (const QString& text : shown) {
        EXPECT_FALSE(text.contains(german)) << text.toStdString();
    }
    // Switched back explicitly although the guard would do it as well, because the return to
    // German is part of what is tested.
    change(lesson::Language::German);
    EXPECT_EQ(hand.windowTitle(), "Von Hand brechen");
    EXPECT_EQ(ui.text("CompleteButton"), "&Rest ergänzen");
    EXPECT_TRUE(ui.text("SourceLabel").startsWith("Ciphertext aus dem Ausgabefeld: "));
}

TEST_F(HandAttack, APositionSelectsItsCodeAndTheCodeMarksItsPositions) {
    const auto codes = solver::readCiphertext(encryptPartOfTheSample()).codes;
    open();
    auto& text = ui.get<PlaintextView>("PartialPlaintext");
    // Positions count from 0, so this is the sixth group and must select the row of codes[5].
    text.setCursorPosition(5);
    const auto selected = table().selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(table().item(selected.front().row(), 0)->data(Qt::UserRole).toInt(), codes[5]);
    EXPECT_EQ(text.markedCode(), codes[5]) << "its every position marked";
    // Now the other direction: selecting a row marks its positions but leaves the cursor at 5,
    // which is why one Right key leads to 6 below.
    table().selectRow(rowOf(codes[0]));
    EXPECT_EQ(text.markedCode(), codes[0]);
    // By keyboard as in a text box: the arrows move the cursor, and its code is selected.
    text.setFocus();
    QTest::keyClick(&text, Qt::Key_Right);
    EXPECT_EQ(text.cursorPosition(), 6U);
    EXPECT_EQ(text.markedCode(), codes[6]);
    QTest::keyClick(&text, Qt::Key_Down);
    // One row down is columns() positions further, here from 6 to 6 + columns().
    EXPECT_EQ(text.cursorPosition(), 6 + text.columns());
    QTest::keyClick(&text, Qt::Key_End, Qt::ControlModifier);
    // The end position lies behind the last character, so it equals the number of groups and has
    // no code of its own.
    EXPECT_EQ(text.cursorPosition(), codes.size());
    QTest::keyClick(&text, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(text.markedCode(), codes[0]);
}

// A ciphertext longer than a hand attack needs is read in its first million groups, and the
// window says so: every change then costs what it costs at that length, however long the text.
TEST_F(HandAttack, ALongCiphertextIsWorkedOnInItsFirstMillionGroups) {
    constexpr std::size_t kRead = 1'000'000;
    ui.click("RadioGroup1Item1");
    std::string ciphertext;
    // Five groups more than are read, so that a missing limit would show. The remainder by 97
    // gives the codes 00 to 96, hence the 97 different ones in the label.
    for (std::size_t group = 0; group < kRead + 5; ++group) {
        ciphertext += TwoDigitCode(static_cast<unsigned>(group % 97)) + " ";
    }
    // Set directly and not through the clipboard: the text has three characters per group, a
    // little over three million in all.
    window->form->Memo1->SetText(ciphertext);
    open();
    int counted = 0;
    for (int row = 0; row < table().rowCount(); ++row) {
        counted += table().item(row, 1)->data(Qt::DisplayRole).toInt();
    }
    // The counts of all rows add up to the groups actually read, 1,000,000 and not 1,000,005.
    EXPECT_EQ(counted, static_cast<int>(kRead));
    EXPECT_EQ(ui.get<PlaintextView>("PartialPlaintext").text().size(), kRead);
    EXPECT_TRUE(
        ui.text("SourceLabel").endsWith(QString::fromStdString(lesson::sampleSentence(kRead))))
        << ui.text("SourceLabel").toStdString();
    EXPECT_TRUE(ui.text("SourceLabel").contains("1.000.000 Codegruppen, 97 verschiedene"));
}

TEST_F(HandAttack, CheckCountsRightCodesAndShowsTheWrongOnRequest) {
    const auto codes = solver::readCiphertext(encryptPartOfTheSample()).codes;
    HandAttackWindow& hand = open();
    const auto symbols = truth();
    hand.SetLetter(codes[0], symbols.at(codes[0]));
    // The second code must differ from the first, or the second letter would overwrite the right
    // one and only one code would be given.
    const std::uint8_t other = codes[0] == codes[1] ? codes[2] : codes[1];
    // Picks a letter that is certainly wrong: Q, or X when Q happens to be the truth.
    hand.SetLetter(other, symbols.at(other) == 'Q' ? 'X' : 'Q');
    ui.click("CheckButton");
    EXPECT_EQ(ui.text("CheckText"), "1 von 2 vergebenen Codes sind richtig.");
    // The check tells the number only; the colour of the wrong cell must not give it away yet.
    EXPECT_EQ(table().item(rowOf(other), 3)->background().color(), QColor(Qt::transparent))
        << "which one is wrong only on request";
    ui.click("ShowWrongButton");
    EXPECT_EQ(table().item(rowOf(other), 3)->background().color(), QColor(255, 200, 200));
    // The right code stays unmarked, so the colour really separates wrong from right.
    EXPECT_NE(table().item(rowOf(codes[0]), 3)->background().color(), QColor(255, 200, 200));
}

TEST_F(HandAttack, WordGapHintNamesTheTwoCodesOfTheWordGap) {
    encryptPartOfTheSample();
    open();
    const auto symbols = truth();
    ui.click("GapHintButton");
    const QString hint = ui.text("HintText");
    int gapCodes = 0;
    for (const auto& [code, symbol] : symbols) {
        // The hint writes a code as two digits followed by an opening bracket, such as "07 (".
        // Searching with the bracket keeps other numbers in the sentence from counting.
        const bool named = hint.contains(QString::fromStdString(TwoDigitCode(code) + " ("));
        gapCodes += named && symbol == kWordGap ? 1 : 0;
    }
    // The word gap owns two slots, 96 and 97 of the key grid, so both of its codes have to be
    // named.
    EXPECT_EQ(gapCodes, 2) << hint.toStdString();
}

// The contrast: the same plaintext under the one-to-one substitution, broken by hand.
TEST_F(HandAttack, BreaksTheOneToOneSubstitutionOfThePlaintext) {
    encryptPartOfTheSample();
    const std::string cleaned = ui.memoText("Memo1");
    HandAttackWindow& hand = open();
    ui.click("OneToOneBox");
    // One code per symbol at most; symbols that do not occur in the text have no row.
    EXPECT_LE(table().rowCount(), static_cast<int>(kSymbolCount));
    EXPECT_EQ(shownPlaintext().size(), cleaned.size());
    ui.click("GapHintButton");
    const auto symbols = truth();
    // The one-to-one cipher uses the first code of a symbol's run, here the first of the two for
    // the word gap.
    const std::uint8_t gap = state.KeyCodes[slotRunOfSymbol(kWordGap)->first];
    EXPECT_TRUE(ui.text("HintText").contains(QString::fromStdString(TwoDigitCode(gap))))
        << ui.text("HintText").toStdString();
    for (int row = 0; row < table().rowCount(); ++row) {
        const auto code =
            static_cast<std::uint8_t>(table().item(row, 0)->data(Qt::UserRole).toInt());
        // The one-to-one codes are part of the full key set as well, so the map from Memo2 answers
        // for them too.
        hand.SetLetter(code, symbols.at(code));
    }
    EXPECT_EQ(shownPlaintext(), cleaned);
    ui.click("CheckButton");
    EXPECT_EQ(ui.text("CheckText"),
              QString("%1 von %1 vergebenen Codes sind richtig.").arg(table().rowCount()));
    // Back to the homophonic ciphertext, read when the window opened, its work begun afresh.
    const auto codes = solver::readCiphertext(ui.memoText("Memo3")).codes;
    ui.click("OneToOneBox");
    EXPECT_TRUE(ui.text("SourceLabel").startsWith("Ciphertext aus dem Ausgabefeld"));
    EXPECT_EQ(shownPlaintext(), std::string(codes.size(), solver::kUnknownLetter));
    // Going back once more must not revive the solved work: each switch starts with an empty
    // table.
    ui.click("OneToOneBox");
    EXPECT_EQ(shownPlaintext(), std::string(cleaned.size(), solver::kUnknownLetter));
}

// The contrast as the lesson's phase 20 to 28 runs it: "Tipp" on a fresh table names a right
// letter, "fast ein Wort" proposes right letters and never a second code for one, and "Rest
// ergänzen" then makes the whole text right: the machine breaks the easy cipher.
TEST_F(HandAttack, HintsAndTheMachineBreakTheOneToOneSubstitutionRight) {
    encryptPartOfTheSample();
    const std::string cleaned = ui.memoText("Memo1");
    HandAttackWindow& hand = open();
    ui.click("OneToOneBox");
    const auto symbols = truth();
    ui.click("TipButton");
    // The tip is worked out in the background, so its letter can be read only after the run has
    // ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hand.Running(); }, kRunTimeoutMs));
    std::size_t given = 0;
    // Goes through all two-digit codes, 00 to 99; a code without a letter holds '\0'.
    for (std::size_t code = 0; code < 100; ++code) {
        if (const char letter = hand.Work().letters[code]; letter != '\0') {
            EXPECT_EQ(letter, symbols.at(static_cast<std::uint8_t>(code)))
                << ui.text("HintText").toStdString();
            ++given;
        }
    }
    EXPECT_EQ(given, 1u) << "Tipp gives one code";
    // The word gap is filled in from the true key before the word hints are asked for.
    hand.SetLetter(state.KeyCodes[slotRunOfSymbol(kWordGap)->first], kWordGap);
    int proposed = 0;
    // The proposed letter is entered each time, so the next click starts from a fuller table and
    // has to name something new.
    for (int proposal = 0; proposal < 5; ++proposal) {
        ui.click("WordHintButton");
        const QString hint = ui.text("HintText");
        for (const auto& [code, symbol] : symbols) {
            const QString named = QString::fromStdString("Wäre " + TwoDigitCode(code) + " ein ");
            if (hint.contains(named)) {
                // The sentence has the form "Wäre 07 ein E"; the letter after it must be the one
                // from the true key.
                EXPECT_TRUE(hint.contains(named + QChar(symbol))) << hint.toStdString();
                hand.SetLetter(code, symbol);
                ++proposed;
            }
        }
    }
    // Five clicks, five proposals: a hint that names no code from the key set leaves the sum
    // short.
    EXPECT_EQ(proposed, 5);
    ui.click("CompleteButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hand.Running(); }, kRunTimeoutMs));
    EXPECT_EQ(shownPlaintext(), cleaned);
    ui.click("CheckButton");
    EXPECT_EQ(ui.text("CheckText"),
              QString("%1 von %1 vergebenen Codes sind richtig.").arg(table().rowCount()));
}

TEST_F(HandAttack, WorkSurvivesSavingAndLoadingAndABadFileLosesNothing) {
    const auto codes = solver::readCiphertext(encryptPartOfTheSample()).codes;
    HandAttackWindow& hand = open();
    hand.SetLetter(codes[0], 'E');
    hand.SetLocked(codes[0], true);
    QTemporaryDir dir;
    const QString file = dir.filePath("arbeit.txt");
    // The answer is laid down before the click, so the handler receives the file name without a
    // dialog opening.
    toolkit::TSaveDialog::setNextAnswer(toolkit::TSaveDialog::Answer{file, 0});
    ui.click("SaveButton");
    // A copy, against which the work is compared after it has been changed and loaded again.
    const solver::HandWork saved = hand.Work();
    // Unlocked first, since a locked code would refuse to give up its letter.
    hand.SetLocked(codes[0], false);
    hand.SetLetter(codes[0], '\0');

    toolkit::TOpenDialog::setNextAnswer(file);
    ui.click("LoadButton");
    EXPECT_EQ(hand.Work().letters, saved.letters);
    EXPECT_EQ(hand.Work().locked, saved.locked);
    EXPECT_EQ(shownPlaintext()[0], 'E');

    QFile bad(dir.filePath("bad.txt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The second line is valid and only the third is broken, so a loader that applied lines as it
    // read them would be caught by the comparison below.
    bad.write("Homophon Handarbeit 1\n07 E\nkaputt\n");
    // Closing writes the buffered text to disk before the window reads the file.
    bad.close();
    toolkit::TOpenDialog::setNextAnswer(bad.fileName());
    ui.click("LoadButton");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors.front().contains("Zeile 3")) << errors.front().toStdString();
    EXPECT_EQ(hand.Work().letters, saved.letters) << "a bad file leaves the work alone";
}

TEST_F(HandAttack, TakeOverWritesTheLettersAsAKeySetText) {
    const std::string ciphertext = encryptPartOfTheSample();
    ui.click("RadioGroup1Item1");
    // The ciphertext itself becomes the input here, in place of the plaintext it came from.
    ui.paste("Memo1", QString::fromLatin1(ciphertext));
    HandAttackWindow& hand = open();
    const auto codes = solver::readCiphertext(ciphertext).codes;
    hand.SetLetter(codes[0], 'Q');
    ui.click("TakeOverButton");
    const auto key = parseKeySet(ui.memoText("Memo2")).codes;
    ASSERT_TRUE(key.has_value()) << ui.memoText("Memo2");
    // The single given code must land in the first slot of its letter's run.
    EXPECT_EQ((*key)[slotRunOfSymbol('Q')->first], codes[0]);
}

TEST_F(HandAttack, CompletingKeepsLockedCodesAndFillsTheRestWithoutFreezing) {
    const auto codes = solver::readCiphertext(encryptPartOfTheSample()).codes;
    HandAttackWindow& hand = open();
    const std::uint8_t wrongLocked = codes[0];
    hand.SetLetter(wrongLocked, 'Q');
    hand.SetLocked(wrongLocked, true);
    ui.click("CompleteButton");
    // Checked directly after the click: had the handler done the work itself, the run would be
    // over by now and this would fail.
    EXPECT_TRUE(hand.Running());
    // A second run cannot be started while the first goes on; the button comes back at the end.
    EXPECT_FALSE(ui.get("CompleteButton").isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hand.Running(); }, kRunTimeoutMs));
    // The solver has to build around the locked letter, even though it may not fit the text.
    EXPECT_EQ(hand.Work().letters[wrongLocked], 'Q');
    EXPECT_EQ(shownPlaintext().find(solver::kUnknownLetter), std::string::npos)
        << "every code has a letter";
    EXPECT_TRUE(ui.get("CompleteButton").isEnabled());
}

TEST_F(HandAttack, CompletingRefusesALockedWordGapTheCleaningTakesOut) {
    ui.click("CheckBox1");  // cleaned without blanks: the text and the model know no "/"
    const auto codes = solver::readCiphertext(encryptPartOfTheSample()).codes;
    HandAttackWindow& hand = open();
    hand.SetLetter(codes[0], '/');
    hand.SetLocked(codes[0], true);
    ui.click("CompleteButton");
    // No waiting here: the refusal comes within the click itself, before any run is started.
    EXPECT_FALSE(hand.Running());
    EXPECT_EQ(ui.text("HintText"),
              QStringLiteral("Hinweis: Ein fester Code steht für ein Zeichen, "
                             "das die Bereinigung aus dem Text genommen hat."));
}

}  // namespace
}  // namespace homophon::test
