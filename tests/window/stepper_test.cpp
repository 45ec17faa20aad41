// "Schritt für Schritt" on the main window's real texts: opened from the menu and by F9, stepped
// by its buttons and keys, it ends at the ciphertext that "Encrypt" writes with the same random
// source (before and after "Encrypt") and at the plaintext that "Decrypt" writes, and it changes
// none of the main window's texts.
#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cipher/segment_encryption.h"
#include "form_driver.h"
#include "lesson/language.h"
#include "lesson/step_texts.h"
#include "window/stepper/stepperwindow.h"

namespace homophon::test {
namespace {

using window::StepperWindow;

constexpr int kRereadTimeoutMs = 5000;
const QString kPlaintext = QStringLiteral("Der Hund bellt. Die Katze nicht.");

class Stepper : public FormTest {
  protected:
    StepperWindow& open() {
        ui.trigger("SchrittfuerSchritt1");
        StepperWindow* stepper = window->form->StepperWindow1();
        if (stepper == nullptr || !stepper->isVisible()) {
            throw std::logic_error("the menu item opened no stepper window");
        }
        return *stepper;
    }

    // The main window's three text areas as they stand.
    std::array<QString, 3> mainTexts() const {
        return {ui.memoText("Memo1").c_str(), ui.memoText("Memo2").c_str(),
                ui.memoText("Memo3").c_str()};
    }

    QString stepperText(const char* name) const { return ui.get<QLabel>(name).text(); }

    // The caption whose access key leads to a view.
    QString captionOf(const char* view) const {
        const QWidget& target = ui.get(view);
        for (const QLabel* label : target.window()->findChildren<QLabel*>()) {
            if (label->buddy() == &target) {
                return label->text();
            }
        }
        return {};
    }

    // The output view's text without the breaks between its rows.
    QString stepperOutput() const {
        return ui.get<QPlainTextEdit>("OutputView").toPlainText().remove(QLatin1Char('\n'));
    }

    void prepareEncryption() {
        state.Random.seed(2026);
        ui.click("BitBtn1");
        ui.paste("Memo1", kPlaintext);
        ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7"});
    }
};

TEST_F(Stepper, EndsAtTheCiphertextThatEncryptWritesAndChangesNoText) {
    prepareEncryption();
    const auto before = mainTexts();
    StepperWindow& stepper = open();
    EXPECT_TRUE(stepperText("SourceText").contains("als Nächstes"));
    ASSERT_NE(stepper.CurrentSteps(), nullptr);
    EXPECT_EQ(stepper.CurrentSteps()->count(), 32u);  // "DER/HUND/BELLT./DIE/KATZE/NICHT."
    ui.click("ForwardButton");
    ui.click("ForwardButton");
    EXPECT_TRUE(stepperText("StepText").startsWith("Schritt 2 von 32: E hat 8 Codes"))
        << stepperText("StepText").toStdString();
    ui.click("EndButton");
    const QString stepped = stepperOutput();
    EXPECT_EQ(mainTexts(), before) << "the stepper changed a text of the main window";
    ui.click("BitBtn8");
    const QString encrypted = QString::fromStdString(ui.memoText("Memo3"));
    EXPECT_EQ(stepped, encrypted) << "the steps drew other codes than Encrypt";
    // Now the output area holds that ciphertext, and the stepper steps through it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stepperText("SourceText").contains("im Ausgabefeld"); }, kRereadTimeoutMs));
    EXPECT_EQ(stepper.CurrentSteps()->done(), 0u);
    ui.click("EndButton");
    EXPECT_EQ(stepperOutput(), encrypted);
}

TEST_F(Stepper, KeysStepBackAndOnAndTheOutputFollows) {
    prepareEncryption();
    ui.focus("Memo1");
    ui.press(Qt::Key_F9);
    StepperWindow* stepper = window->form->StepperWindow1();
    ASSERT_NE(stepper, nullptr);
    stepper->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == stepper; }));
    // Keys go where the user's go: to the control with the focus, the first step's button.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    ASSERT_EQ(QApplication::focusWidget(), &ui.get<QPushButton>("ForwardButton"));
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Space);
    }
    EXPECT_EQ(stepper->CurrentSteps()->done(), 3u);
    const QString three = stepperOutput();
    EXPECT_EQ(three.size(), 9);
    press(Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(stepperOutput(), three.left(6));
    press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(stepperOutput(), three) << "back and on again must draw the same code";
    press(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(stepper->CurrentSteps()->done(), 32u);
    EXPECT_FALSE(ui.get<QPushButton>("ForwardButton").isEnabled());
    press(Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(stepperOutput().isEmpty());
    ui.click("PlayButton");
    EXPECT_TRUE(stepper->Playing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stepper->CurrentSteps()->done() >= 2; }, 5000));
    ui.click("PauseButton");
    EXPECT_FALSE(stepper->Playing());
}

// The window and the page show one sequence of steps: with the random source where the page's
// "Startwert" 7 puts it (the key set drawn from the seed, the codes from the seed's first
// segment), every step's sentence is the lesson room's, which the page's browser tests hold the
// page to for the same text and seed (tests/web/pieces_test.mjs), and the steps end at
// homophon-cli's `encrypt --seed 7`.
TEST_F(Stepper, ShowsTheStepsThatThePageShowsForTheSameSeed) {
    constexpr std::uint32_t kSeed = 7;
    state.Random.seed(kSeed);
    ui.click("BitBtn1");
    ui.paste("Memo1", QString::fromUtf8("Der Hund bellt. Die Katze nicht.\nÖl und Äpfel!"));
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7"});
    state.Random = randomSourceOfSegment(kSeed, 0);
    lesson::Steps model = lesson::Steps::encryption(
        state.WorkText, lesson::EncryptionDraws{state.KeyCodes, {}, kSeed});
    StepperWindow& stepper = open();
    ASSERT_EQ(stepper.CurrentSteps()->count(), model.count());
    while (model.forward()) {
        ui.click("ForwardButton");
        ASSERT_EQ(stepperText("StepText").toStdString(), lesson::stepSentence(&model));
    }
    std::string segmented;
    appendSegmentedCiphertext(state.WorkText, 0, state.KeyCodes, kSeed, segmented);
    EXPECT_EQ(stepperOutput().toStdString(), segmented);
}

TEST_F(Stepper, EndsAtThePlaintextThatDecryptWrites) {
    prepareEncryption();
    ui.click("BitBtn8");
    const std::string ciphertext = ui.memoText("Memo3");
    const std::string keySet = ui.memoText("Memo2");
    ui.clickAll({"RadioGroup1Item1", "BitBtn3"});
    // One group in no cell, then the closing line break, which is no group.
    ui.paste("Memo1", QString::fromStdString(ciphertext + "ZZ \n"));
    ui.paste("Memo2", QString::fromStdString(keySet));
    const auto before = mainTexts();
    StepperWindow& stepper = open();
    ui.click("EndButton");
    EXPECT_TRUE(stepperText("StepText").contains("in keinem Feld"));
    const QString stepped = stepperOutput();
    EXPECT_EQ(mainTexts(), before);
    ui.clickAll({"BitBtn9", "BitBtn8"});
    EXPECT_EQ(stepped, QString::fromStdString(ui.memoText("Memo3")));
    EXPECT_EQ(stepper.CurrentSteps()->count(), 33u);
}

// A text longer than a page: the views hold the page of the last step done, and the captions say
// which steps those are; across the page's edge, forward and back, the views hold the right rows.
TEST_F(Stepper, ShowsALongTextOnePageAtATime) {
    state.Random.seed(7);
    ui.click("BitBtn1");
    // 22 symbols, which 12,000 is no multiple of: each page starts elsewhere in the sentence.
    ui.paste("Memo1", QStringLiteral("Der Hund bellt nicht. ").repeated(600));
    const QString cleaned = QStringLiteral("DER/HUND/BELLT/NICHT./").repeated(600);
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    const QString ciphertext = QString::fromStdString(ui.memoText("Memo3"));
    ASSERT_EQ(ciphertext.size(), 3 * 13200);
    StepperWindow& stepper = open();
    const auto inputView = [&] {
        return ui.get<QPlainTextEdit>("InputView").toPlainText().remove(QLatin1Char('\n'));
    };
    EXPECT_EQ(inputView(), cleaned.left(12000));
    ui.click("EndButton");
    EXPECT_EQ(inputView(), cleaned.mid(12000));
    EXPECT_EQ(stepperOutput(), ciphertext.mid(3 * 12000));
    const QString lastPage = QStringLiteral("Schritte 12.001 bis 13.200 von 13.200");
    EXPECT_EQ(captionOf("InputView"), QStringLiteral("&Klartext (bereinigt), ") + lastPage + ":");
    for (int i = 0; i < 1200; ++i) {
        stepper.BackClick();
    }
    EXPECT_EQ(stepper.CurrentSteps()->done(), 12000u);
    EXPECT_EQ(stepperOutput(), ciphertext.left(3 * 12000));
    EXPECT_EQ(inputView(), cleaned.left(12000));
    EXPECT_TRUE(captionOf("OutputView").contains("Schritte 1 bis 12.000 von 13.200"));
    ui.click("ForwardButton");
    EXPECT_EQ(stepperOutput(), ciphertext.mid(3 * 12000, 3));
}

// After a change of language every caption and sentence of the window is the other language's,
// the step shown kept.
TEST_F(Stepper, SpeaksEnglishOnceEnglishIsChosen) {
    prepareEncryption();
    StepperWindow& stepper = open();
    ui.click("ForwardButton");
    ui.click("ForwardButton");
    lesson::setCurrentLanguage(lesson::Language::English);
    stepper.retranslate();
    const QString sentence = stepperText("StepText");
    const QString buttons = ui.get<QPushButton>("ForwardButton").text() + QLatin1Char(' ') +
                            ui.get<QPushButton>("StartButton").text();
    const QString caption = captionOf("InputView");
    const QString title = stepper.windowTitle();
    lesson::setCurrentLanguage(lesson::Language::German);
    EXPECT_TRUE(sentence.startsWith("Step 2 of 32: E has 8 codes")) << sentence.toStdString();
    EXPECT_EQ(buttons, QStringLiteral("&Step &From the start"));
    EXPECT_EQ(caption, QStringLiteral("&Plaintext (cleaned):"));
    EXPECT_EQ(title, QStringLiteral("Step by step"));
    EXPECT_EQ(stepper.CurrentSteps()->done(), 2u);
}

// Whatever the keyboard reaches in the window, a screen reader can name.
TEST_F(Stepper, EveryControlTheKeyboardReachesHasAName) {
    prepareEncryption();
    StepperWindow& stepper = open();
    int reached = 0;
    for (QWidget* control : stepper.findChildren<QWidget*>()) {
        if ((control->focusPolicy() & Qt::TabFocus) == 0 || !control->isVisibleTo(&stepper)) {
            continue;
        }
        ++reached;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr) << control->objectName().toStdString();
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
    EXPECT_GE(reached, 10);  // seven controls, the sentence, two texts, the grid
}

TEST_F(Stepper, SaysWhatIsMissingWhereThereIsNothingToStep) {
    StepperWindow& stepper = open();
    EXPECT_TRUE(stepperText("SourceText").startsWith("Noch kein Keysatz"));
    EXPECT_EQ(stepper.CurrentSteps(), nullptr);
    EXPECT_FALSE(ui.get<QPushButton>("ForwardButton").isEnabled());
    EXPECT_FALSE(ui.get<QPushButton>("PlayButton").isEnabled());
    ui.click("RadioGroup1Item1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return stepperText("SourceText").contains("0 Codegruppen"); },
                                kRereadTimeoutMs));
    EXPECT_EQ(stepperText("StepText"), "Nichts zu zeigen: der Text ist leer.");
    EXPECT_FALSE(ui.get<QPushButton>("EndButton").isEnabled());
}

}  // namespace
}  // namespace homophon::test
