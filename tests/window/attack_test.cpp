// The attack window: which area it attacks on each road, the cleaning it expects, a seeded solve
// watched to the end with its uncertain letters marked, Stop, taking the recovered key set over
// into the decryption road, and the refusals.
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "../lesson/parity/attack_verdicts.h"
#include "cipher/cleaning.h"
#include "cipher/encryption.h"
#include "cipher/keyset.h"
#include "cipher/state.h"
#include "form_driver.h"
#include "lesson/attack_model.h"
#include "lesson/language.h"
#include "lesson/samples.h"
#include "solver/builtin_model.h"
#include "solver/ciphertext.h"
#include "solver/confidence.h"
#include "solver/solve_run.h"
#include "window/attack/attackwindow.h"

namespace homophon::test {
namespace {

using lesson::startingSampleBytes;
using window::AttackWindow;

// Long enough that a few seeded restarts on two threads recover every symbol; short enough to
// be quick under the sanitizers.
constexpr std::size_t kSampleBytes = 640;
// A search is done in well under a second here; the sanitizers on two cores take many times as
// long, and the wait ends as soon as it is done.
constexpr int kRunTimeoutMs = 180000;

// A ciphertext of `groups` code groups, the codes counting up from `first`.
std::string countingCiphertext(std::size_t groups, std::size_t first) {
    std::string text;
    for (std::size_t group = 0; group < groups; ++group) {
        const std::size_t code = (first + group) % 100;
        text += std::string(code < 10 ? "0" : "") + std::to_string(code) + " ";
    }
    return text;
}

class Attack : public FormTest {
  protected:
    // The first part of the sample, cleaned (without word gaps unless `gaps`), key set drawn
    // and encrypted, all with the mouse and one fixed random seed; returns the cleaned text.
    std::string encryptPartOfTheSample(bool gaps = true) {
        state.Random.seed(2026);
        ui.click("BitBtn1");
        ui.paste("Memo1", QString::fromLatin1(startingSampleBytes().substr(0, kSampleBytes)));
        if (!gaps) {
            ui.click("CheckBox1");
        }
        ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
        return ui.memoText("Memo1");
    }

    // The ciphertext just made, in the input area of the decryption road.
    void decryptionRoadWithTheCiphertext() const {
        const QString ciphertext = ui.copyAll("Memo3");
        ui.clickAll({"RadioGroup1Item1", "BitBtn3"});
        ui.paste("Memo1", ciphertext);
    }

    AttackWindow& openAttack() {
        ui.trigger("Angriff1");
        AttackWindow* attack = window->form->AttackWindow1();
        if (attack == nullptr || !attack->isVisible()) {
            throw std::logic_error("the menu item opened no attack window");
        }
        return *attack;
    }

    // Types a number into one of the attack window's boxes.
    void setNumber(const char* box, int value) const {
        auto& field = ui.get<QSpinBox>(box);
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&field, QString::number(value));
        ASSERT_EQ(field.value(), value) << box;
    }

    // A reproducible search: a seed, a restart budget and two threads.
    void setSeededBudget(int restarts) const {
        setNumber("ThreadsBox", 2);
        setNumber("RestartsBox", restarts);
        setNumber("SeedBox", 7);
    }

    static void waitUntilDone(const AttackWindow& attack) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !attack.Running(); }, kRunTimeoutMs));
    }

    std::string plaintextShown() const {
        return ui.get<QTextEdit>("PlaintextView").toPlainText().toStdString();
    }

    // Per letter of the plaintext view (one paragraph): whether it is underlined.
    std::vector<bool> underlinedShown() const {
        const QTextDocument& shown = *ui.get<QTextEdit>("PlaintextView").document();
        std::vector<bool> underlined(static_cast<std::size_t>(shown.characterCount() - 1));
        for (auto fragment = shown.begin().begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment f = fragment.fragment();
            std::fill_n(underlined.begin() + f.position(), f.length(),
                        f.charFormat().fontUnderline());
        }
        return underlined;
    }

    // The distinct codes of the ciphertext in the main window's area `memo`.
    std::size_t distinctCodes(const char* memo) const {
        const auto codes = solver::readCiphertext(ui.memoText(memo)).codes;
        return std::set<std::uint8_t>(codes.begin(), codes.end()).size();
    }
};

TEST_F(Attack, TakesTheOutputAreaOnTheEncryptionRoadWithTheKeySetAsTheTruth) {
    const std::string cleaned = encryptPartOfTheSample();
    openAttack();
    const QString source = ui.text("SourceLabel");
    EXPECT_TRUE(source.contains("Ausgabefeld (Verschlüsseln)")) << source.toStdString();
    EXPECT_TRUE(source.contains(QString("%1 Codegruppen").arg(cleaned.size())));
    EXPECT_TRUE(source.contains("wahre Keysatz steht im Keysatzfeld"));
    EXPECT_FALSE(ui.shown("MessageLabel"));
}

TEST_F(Attack, TakesTheInputAreaOnTheDecryptionRoadWithoutATruth) {
    ui.click("RadioGroup1Item1");
    ui.paste("Memo1", QString::fromStdString(countingCiphertext(170, 0) + "x9 7"));
    ui.paste("Memo3", "11 22 33");
    openAttack();
    const QString source = ui.text("SourceLabel");
    EXPECT_TRUE(source.contains("Eingabefeld (Entschlüsseln): 170 Codegruppen"))
        << source.toStdString();
    EXPECT_TRUE(source.contains("Ohne wahren Keysatz"));
    EXPECT_EQ(ui.text("MessageLabel"),
              "2 Gruppen sind keine zweistelligen Codes und werden übersprungen (die erste: "
              "„x9“).");
}

TEST_F(Attack, SolvesACiphertextMadeHereAndColoursEverySymbolRight) {
    const std::string cleaned = encryptPartOfTheSample();
    AttackWindow& attack = openAttack();
    setSeededBudget(2);
    const std::string mainWindow = ui.snapshot();
    ui.click("StartButton");
    EXPECT_TRUE(attack.Running());
    EXPECT_FALSE(ui.get("StartButton").isEnabled());
    EXPECT_TRUE(ui.get("StopButton").isEnabled());
    waitUntilDone(attack);

    EXPECT_EQ(plaintextShown(), cleaned);
    EXPECT_TRUE(ui.text("RightLabel").startsWith("100,0 % der Zeichen"))
        << ui.text("RightLabel").toStdString();
    // Two restarts can never be the three that must agree: right, and still not sure.
    EXPECT_EQ(ui.text("StateLabel"),
              "Nicht sicher gelöst: alle Neustarts sind gelaufen, doch zu wenige stimmten "
              "überein.");
    EXPECT_EQ(ui.text("RestartsLabel"), "2");
    EXPECT_EQ(underlinedShown(), std::vector<bool>(cleaned.size(), true))
        << "every letter is uncertain";
    const std::size_t codes = distinctCodes("Memo3");
    EXPECT_TRUE(ui.shown("ConfidenceLabel"));
    EXPECT_TRUE(
        ui.text("ConfidenceLabel")
            .startsWith(QString("Unterstrichen sind die Zeichen von %1 der %1 Codes").arg(codes)))
        << ui.text("ConfidenceLabel").toStdString();
    const QTextDocument& shown = *ui.get<QTextEdit>("PlaintextView").document();
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            EXPECT_EQ(fragment.fragment().charFormat().foreground().color(), QColor(0, 0x80, 0))
                << "a wrong symbol in " << fragment.fragment().text().toStdString();
        }
    }
    EXPECT_FALSE(ui.get<toolkit::TLineChart>("ScoreChart").Points().empty());
    EXPECT_FALSE(ui.get("TakeOverButton").isEnabled()) << "the encryption road keeps its key set";
    EXPECT_EQ(ui.snapshot(), mainWindow) << "the attack changed the main window";
}

// A new encryption in the main window makes the last result that of another text: the window
// shows the new source and forgets the old figures and plaintext.
TEST_F(Attack, ForgetsTheResultOfTheOldTextWhenTheMainWindowEncryptsANewOne) {
    encryptPartOfTheSample();
    AttackWindow& attack = openAttack();
    setSeededBudget(1);
    ui.click("StartButton");
    waitUntilDone(attack);
    ASSERT_TRUE(ui.text("RightLabel").startsWith("100,0 %"));

    ui.trigger("Neu1");
    ui.type("Memo1", "Ein ganz anderer Satz.");
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    const QString groups = QStringLiteral("%1 Codegruppen").arg(state.WorkText.size());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui.text("SourceLabel").contains(groups); }))
        << ui.text("SourceLabel").toStdString();
    EXPECT_EQ(ui.text("RightLabel"), "–");
    EXPECT_EQ(ui.text("ScoreLabel"), "–");
    EXPECT_EQ(plaintextShown(), "");
    EXPECT_EQ(ui.text("StateLabel"), "Bereit.");
}

// The number fields are known to a screen reader by their captions.
TEST_F(Attack, NumberFieldsCarryTheirCaptionsAsNames) {
    openAttack();
    const std::pair<const char*, const char*> fields[] = {
        {"ThreadsBox", "Threads"}, {"RestartsBox", "Neustarts"}, {"SeedBox", "Startwert"}};
    for (const auto& [field, name] : fields) {
        EXPECT_EQ(ui.get(field).accessibleName(), name) << field;
    }
}

// While restarts climb, the view shows the best of them whole and coloured; the end shows the
// best finished key again.
TEST_F(Attack, ShowsTheClimbInProgressUntilTheSearchEnds) {
    const std::string cleaned = encryptPartOfTheSample();
    AttackWindow& attack = openAttack();
    setSeededBudget(1000000);
    ui.click("StartButton");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ui.text("PlaintextCaption") == "Klartext des besten laufenden Neustarts:"; },
        kRunTimeoutMs));
    EXPECT_EQ(plaintextShown().size(), cleaned.size());
    EXPECT_TRUE(ui.text("RightLabel").contains("% der Zeichen"));
    ui.click("StopButton");
    waitUntilDone(attack);
    EXPECT_EQ(ui.text("PlaintextCaption"), "Bester Klartext bisher:");
    EXPECT_TRUE(ui.text("StateLabel").startsWith("Angehalten"));
}

// Ways to end a search before its budget is spent.
struct Ending {
    const char* name;
    void (*end)(const FormDriver& ui, AttackWindow& attack);
};

void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

class EndingTheSearch : public Attack, public testing::WithParamInterface<Ending> {};

TEST_P(EndingTheSearch, KeepsTheBestSoFar) {
    encryptPartOfTheSample();
    AttackWindow& attack = openAttack();
    setSeededBudget(1000000);
    ui.click("StartButton");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return ui.text("StateLabel") == "Läuft ..."; }, kRunTimeoutMs));
    GetParam().end(ui, attack);
    EXPECT_FALSE(ui.get("StopButton").isEnabled());
    waitUntilDone(attack);
    // Stopped as soon as it runs: too early for three restarts to agree.
    EXPECT_EQ(ui.text("StateLabel"),
              "Angehalten und nicht sicher gelöst: gezeigt ist der beste Stand bis dahin.");
    EXPECT_EQ(plaintextShown().size(), ui.memoText("Memo1").size())
        << "the best key so far decrypts the whole ciphertext";
    EXPECT_TRUE(ui.text("RightLabel").contains("% der Zeichen"));
    EXPECT_TRUE(ui.get("StartButton").isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Table, EndingTheSearch,
    testing::Values(Ending{"Stop",
                           [](const FormDriver& ui, AttackWindow&) { ui.click("StopButton"); }},
                    Ending{"ClosingTheWindow",
                           [](const FormDriver&, AttackWindow& attack) { attack.close(); }}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST_F(Attack, TakingTheKeySetOverLetsTheDecryptionRoadDecryptToTheRecoveredText) {
    const std::string cleaned = encryptPartOfTheSample();
    const QString ciphertext = ui.copyAll("Memo3");
    ui.clickAll({"RadioGroup1Item1", "BitBtn3"});
    ui.paste("Memo1", ciphertext);
    AttackWindow& attack = openAttack();
    setSeededBudget(2);
    const std::string before = ui.snapshot();
    const std::string beforeButTheKeySet = ui.snapshot({"text Memo2"});
    ui.click("StartButton");
    EXPECT_FALSE(ui.get("TakeOverButton").isEnabled()) << "not while the search runs";
    waitUntilDone(attack);
    EXPECT_EQ(ui.text("RightLabel"), "– (kein wahrer Keysatz bekannt)");
    EXPECT_EQ(ui.snapshot(), before) << "nothing changes the main window before the click";

    ui.click("TakeOverButton");
    const std::string keySet = ui.memoText("Memo2");
    ASSERT_TRUE(parseKeySet(keySet).codes.has_value()) << keySet;
    EXPECT_EQ(ui.snapshot({"text Memo2"}), beforeButTheKeySet) << "only the key-set area changes";
    ui.clickAll({"BitBtn9", "BitBtn8"});
    EXPECT_EQ(ui.memoText("Memo3"), plaintextShown());
    EXPECT_EQ(ui.memoText("Memo3"), cleaned);
    EXPECT_TRUE(errors.empty());
}

// Where enough restarts agree, the search is solved, and where all of them agree on every code
// nothing is marked, and the note says so.
TEST_F(Attack, MarksNothingWhereTheRestartsAgreeOnEveryCode) {
    const std::string cleaned = encryptPartOfTheSample();
    AttackWindow& attack = openAttack();
    setNumber("ThreadsBox", 3);
    setNumber("RestartsBox", 9);
    setNumber("SeedBox", 7);
    ui.click("StartButton");
    waitUntilDone(attack);
    EXPECT_EQ(ui.text("StateLabel"), "Fertig: alle Neustarts sind gelaufen.");
    EXPECT_EQ(plaintextShown(), cleaned);
    EXPECT_EQ(underlinedShown(), std::vector<bool>(cleaned.size(), false));
    EXPECT_EQ(ui.text("ConfidenceLabel"),
              QString("Nichts ist unterstrichen: bei allen %1 Codes fanden mindestens drei Viertel "
                      "der Neustarts nahe dem besten Wert dasselbe Zeichen.")
                  .arg(distinctCodes("Memo3")));
}

// A code is marked at every place it occurs unless the confidence counts it sure for the symbol
// the key shown gives it: codes 0 and 1 stand for A, 2 for B.
TEST(UncertainLetters, AreTheCodesNotSureForTheShownSymbol) {
    KeyCodeArray key{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        key[slot] = static_cast<std::uint8_t>(slot);
    }
    solver::Confidence confidence;
    confidence.restarts = 3;
    confidence.codes = {{.code = 0, .symbol = 'A', .occurrences = 2, .share = 1.0},
                        {.code = 1, .symbol = 'A', .occurrences = 1, .share = 2.0 / 3},
                        {.code = 2, .symbol = 'C', .occurrences = 1, .share = 1.0}};
    // Code 3 is not in the confidence at all (placed after the sample was searched).
    const std::vector<std::uint8_t> codes = {0, 1, 2, 3, 0};
    EXPECT_EQ(lesson::uncertainPositions(codes, key, confidence),
              (std::vector<bool>{false, true, true, true, false}));
}

// On a text longer than its sample, the window's underlined codes are those the solver counts as
// uncertain, which `homophon-cli solve` counts too: every code of the whole text is rated, and
// those the sample lacks are never sure.
TEST(UncertainLetters, AreTheSolversUncertainCodesOfTheWholeText) {
    const std::string sample = cleanedText(startingSampleBytes(), {});
    CipherState state;
    state.Random.seed(5);
    drawKeySet(state);
    std::string text;
    appendCiphertext(sample, state.KeyCodes, state.Random, text);
    solver::Ciphertext ciphertext = solver::readCiphertext(text);
    const std::vector<std::uint8_t> codes = ciphertext.codes;
    const std::span<const std::uint8_t> sampled =
        std::span(codes).first(solver::Tuning{}.sampleCodes);
    const std::set<std::uint8_t> lacked = [&] {
        std::set<std::uint8_t> whole(codes.begin(), codes.end());
        for (const std::uint8_t code : sampled) {
            whole.erase(code);
        }
        return whole;
    }();
    ASSERT_FALSE(lacked.empty()) << "the sample should lack codes of the whole text";
    solver::SolveOptions options;
    options.threads = 3;
    options.restarts = 3;
    options.seed = 7;
    solver::SolveRun run(
        std::move(ciphertext), [] { return solver::builtInModel({}); }, options);
    while (!run.waitFor(std::chrono::milliseconds(100))) {
    }
    ASSERT_TRUE(run.result().has_value()) << run.error();
    const solver::Confidence& confidence = run.confidence();
    EXPECT_EQ(confidence.codes.size(), solver::distinctCodes(codes));
    const std::vector<bool> underlined =
        lesson::uncertainPositions(codes, run.result()->key, confidence);
    std::set<std::uint8_t> unsure;
    for (std::size_t at = 0; at < codes.size(); ++at) {
        if (underlined[at]) {
            unsure.insert(codes[at]);
        }
    }
    EXPECT_EQ(unsure.size(), solver::uncertainCodes(confidence));
    EXPECT_TRUE(std::includes(unsure.begin(), unsure.end(), lacked.begin(), lacked.end()));
}

// Per half of the cleaning, the call wins only where detection is on and the call is sure.
struct ChoiceCase {
    const char* name;
    double sureness;
    bool detect;
    bool followsText;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class CleaningChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(CleaningChoice, FollowsTheCallOnlyWhereItIsSure) {
    const ChoiceCase& c = GetParam();
    solver::CleaningDetection detection;
    detection.cleaning = {.keepBlanks = false, .keepPeriods = false};
    detection.blanksSureness = c.sureness;
    const lesson::CleaningChoice choice = lesson::chooseCleaning({}, detection, c.detect);
    EXPECT_EQ(choice.blanks.followsText, c.followsText);
    EXPECT_EQ(choice.used().keepBlanks, !c.followsText);
    EXPECT_EQ(choice.blanks.differs(), c.sureness > 0.5);
    EXPECT_FALSE(choice.periods.differs()) << "a call at 0.5 says nothing";
    EXPECT_TRUE(choice.used().keepPeriods);
}

INSTANTIATE_TEST_SUITE_P(Table, CleaningChoice,
                         testing::Values(ChoiceCase{"Sure", lesson::kSureDetection, true, true},
                                         ChoiceCase{"NotSureEnough", 0.98, true, false},
                                         ChoiceCase{"SilentText", 0.5, true, false},
                                         ChoiceCase{"DetectionOff", 1.0, false, false}),
                         [](const testing::TestParamInfo<ChoiceCase>& info) {
                             return std::string(info.param.name);
                         });

// Left as it opens, the window ends a search by the stop rule: restarts that agree, or the time
// limit at the latest; either way with a whole key.
TEST_F(Attack, EndsByTheStopRuleWhenNoRestartsAreGiven) {
    const std::string cleaned = encryptPartOfTheSample();
    AttackWindow& attack = openAttack();
    EXPECT_EQ(ui.get<QSpinBox>("RestartsBox").text(), "Stoppregel");
    setNumber("SeedBox", 7);
    ui.click("StartButton");
    waitUntilDone(attack);
    const QString state = ui.text("StateLabel");
    EXPECT_TRUE(state == "Fertig: mehrere Neustarts fanden denselben Klartext." ||
                state ==
                    "Nicht sicher gelöst: das Zeitlimit von 10 s ist erreicht, doch zu wenige "
                    "stimmten überein.")
        << state.toStdString();
    EXPECT_EQ(plaintextShown().size(), cleaned.size());
    EXPECT_TRUE(ui.text("RightLabel").contains("% der Zeichen"));
}

// The attack's scenarios of the parity table, run in the window: its state line says what the
// page and the model say at the same end (tests/lesson/parity/attack_verdicts.tsv).
class AttackParity : public Attack,
                     public testing::WithParamInterface<std::tuple<const char*, lesson::Language>> {
  protected:
    ~AttackParity() override { lesson::setCurrentLanguage(lesson::Language::German); }

    // Codes without a plaintext behind them, the page's too: their restarts never agree.
    static std::string noise(std::size_t groups) {
        std::uint64_t state = 7;
        std::string text;
        for (std::size_t group = 0; group < groups; ++group) {
            state = (state * 1103515245 + 12345) % 2147483648;
            const auto code = (state / 65536) % 100;
            text += (code < 10 ? "0" : "") + std::to_string(code) + " ";
        }
        return text;
    }

    // The window in the case's language, as the language menu leaves it.
    static void speak(AttackWindow& attack) {
        lesson::setCurrentLanguage(std::get<1>(GetParam()));
        attack.retranslate();
    }

    // Two threads and a seed under the stop rule, as the page's runner sets them.
    void startTheStopRule() const {
        setNumber("ThreadsBox", 2);
        setNumber("SeedBox", 7);
        ASSERT_EQ(ui.get<QSpinBox>("RestartsBox").value(), 0) << "the stop rule";
        ui.click("StartButton");
    }

    AttackWindow& attackNoise() {
        ui.click("RadioGroup1Item1");
        ui.paste("Memo1",
                 QString::fromStdString(noise(1000)));  // a restart ends well within the limit
        AttackWindow& attack = openAttack();
        speak(attack);
        startTheStopRule();
        return attack;
    }

  public:
    using Scenario = void (AttackParity::*)();
    void stoppedEarly() {
        AttackWindow& attack = attackNoise();
        // Stopped as soon as a restart ended and the agreement shows a value.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return ui.text("RestartsLabel").toInt() >= 1; }, kRunTimeoutMs));
        ui.click("StopButton");
        waitUntilDone(attack);
    }
    void timeLimit() { waitUntilDone(attackNoise()); }
    void solved() {
        encryptPartOfTheSample();
        AttackWindow& attack = openAttack();
        speak(attack);
        startTheStopRule();
        waitUntilDone(attack);
    }
};

TEST_P(AttackParity, SaysWhatThePageAndTheModelSay) {
    static const std::map<std::string, Scenario> kScenarios{
        {"stoppedEarly", &AttackParity::stoppedEarly},
        {"timeLimit", &AttackParity::timeLimit},
        {"solved", &AttackParity::solved}};
    const auto rows = attackVerdicts(HOMOPHON_ATTACK_VERDICTS);
    const std::string scenario = std::get<0>(GetParam());
    ASSERT_TRUE(rows.contains(scenario) && kScenarios.contains(scenario)) << scenario;
#ifdef HOMOPHON_SANITIZED
    // These two race the 10 s limit, which the sanitizers' slowness on a busy machine decides;
    // the plain build holds them to the table.
    if (scenario != "timeLimit") {
        GTEST_SKIP() << scenario << " races the time limit under the sanitizers";
    }
#endif
    (this->*kScenarios.at(scenario))();
    const VerdictRow& row = rows.at(scenario);
    EXPECT_EQ(ui.text("StateLabel").toStdString(),
              std::get<1>(GetParam()) == lesson::Language::German ? row.german : row.english);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AttackParity,
    testing::Combine(testing::Values("stoppedEarly", "timeLimit", "solved"),
                     testing::Values(lesson::Language::German, lesson::Language::English)),
    [](const testing::TestParamInfo<std::tuple<const char*, lesson::Language>>& info) {
        return std::string(std::get<0>(info.param)) +
               std::string(lesson::languageTag(std::get<1>(info.param)));
    });

// The window speaks the chosen language in its captions as well as its sentences.
TEST_F(Attack, TakesItsCaptionsFromTheCatalogueInTheChosenLanguage) {
    AttackWindow& attack = openAttack();
    EXPECT_EQ(attack.windowTitle(), "Angriff");
    lesson::setCurrentLanguage(lesson::Language::English);
    attack.retranslate();
    EXPECT_EQ(attack.windowTitle(), "Attack");
    EXPECT_EQ(ui.get<QSpinBox>("RestartsBox").text(), "stop rule");
    EXPECT_EQ(ui.get("ThreadsBox").accessibleName(), "Threads");
    EXPECT_EQ(ui.text("StateLabel"), "Ready.");
    EXPECT_TRUE(ui.text("SourceLabel").startsWith("Ciphertext from the output area"))
        << ui.text("SourceLabel").toStdString();
    EXPECT_TRUE(ui.text("CleaningLabel").startsWith("Main window:"));
    lesson::setCurrentLanguage(lesson::Language::German);
    attack.retranslate();
    EXPECT_EQ(ui.get<QSpinBox>("RestartsBox").text(), "Stoppregel");
}

// A long ciphertext's view holds its beginning while the search runs (the whole text at every
// update stood the window still) and the whole text once it ends.
TEST_F(Attack, ShowsTheBeginningOfALongTextWhileItRunsAndTheWholeAtTheEnd) {
    const std::string sample = cleanedText(startingSampleBytes(), {});
    const std::string plain = sample + "/" + sample + "/" + sample;
    CipherState state;
    state.Random.seed(5);
    drawKeySet(state);
    std::string ciphertext;
    appendCiphertext(plain, state.KeyCodes, state.Random, ciphertext);
    ui.click("RadioGroup1Item1");
    ui.paste("Memo1", QString::fromStdString(ciphertext));
    AttackWindow& attack = openAttack();
    setNumber("ThreadsBox", 1);
    setNumber("RestartsBox", 1000000);
    setNumber("SeedBox", 7);
    ui.click("StartButton");
    bool sawLive = false;
    while (attack.Running() && !sawLive) {
        QTest::qWait(20);
        sawLive = attack.Running() && !plaintextShown().empty();
    }
    ASSERT_TRUE(sawLive) << "the run ended before its text was shown";
    EXPECT_EQ(plaintextShown().size(), 20'000u);
    // Once the live view is seen, the search has shown what it is here for.
    ui.click("StopButton");
    waitUntilDone(attack);
    EXPECT_EQ(plaintextShown().size(), plain.size());
}

// Any failure on the search's thread (here the model's loading) ends the run with its reason,
// and the window can start again.
TEST_F(Attack, SaysSoWhenTheModelCannotBeLoaded) {
    ui.clickAll({"RadioGroup1Item1", "CheckBox2"});
    ui.paste("Memo1", QString::fromStdString(countingCiphertext(170, 0)));
    AttackWindow& attack = openAttack();
    setSeededBudget(2);
    attack.setModelSource([](CleanOptions) -> std::shared_ptr<const solver::LanguageModel> {
        throw std::runtime_error("no model here");
    });
    ui.click("StartButton");
    waitUntilDone(attack);
    EXPECT_EQ(ui.text("StateLabel"), "Der Angriff brach ab: no model here")
        << ui.text("StateLabel").toStdString();
    EXPECT_EQ(ui.text("RestartsLabel"), "–");
    EXPECT_TRUE(plaintextShown().empty());
    EXPECT_TRUE(ui.get("StartButton").isEnabled());
    EXPECT_FALSE(ui.get("TakeOverButton").isEnabled());
    EXPECT_TRUE(errors.empty());
}

// A ciphertext made without word gaps, attacked with "Leerzeichen bleiben erhalten" ticked: the
// window says that the two differ and which one the search follows, and the model it loads is
// that one's.
struct CleaningCase {
    const char* name;
    bool detect;       // "Bereinigung am Ciphertext erkennen"
    bool modelBlanks;  // the model's cleaning
    const char* sentence;
};

void PrintTo(const CleaningCase& c, std::ostream* os) {
    *os << c.name;
}

class MismatchedCleaning : public Attack, public testing::WithParamInterface<CleaningCase> {};

TEST_P(MismatchedCleaning, IsToldAndTheSearchFollowsTheWinner) {
    const CleaningCase& c = GetParam();
    const std::string cleaned = encryptPartOfTheSample(false);
    decryptionRoadWithTheCiphertext();
    ui.click("CheckBox1");
    AttackWindow& attack = openAttack();
    if (!c.detect) {
        ui.click("DetectBox");
    }
    const QString cleaning = ui.text("CleaningLabel");
    EXPECT_TRUE(cleaning.contains("„Leerzeichen bleiben erhalten“ ja")) << cleaning.toStdString();
    EXPECT_TRUE(cleaning.contains("Am Ciphertext erkannt: ohne Leerzeichen (99,9 % sicher)"))
        << cleaning.toStdString();
    EXPECT_TRUE(ui.shown("CleaningMismatchLabel"));
    EXPECT_EQ(ui.text("CleaningMismatchLabel"), QString::fromUtf8(c.sentence));

    std::optional<CleanOptions> loaded;
    attack.setModelSource([&loaded](CleanOptions options) {
        loaded = options;
        return solver::builtInModel(options);
    });
    setSeededBudget(2);
    ui.click("StartButton");
    EXPECT_FALSE(ui.get("DetectBox").isEnabled()) << "not while the search runs";
    if (!c.detect) {
        // What this search finds is not looked at: it is stopped at once, its model loaded all
        // the same.
        ui.click("StopButton");
    }
    waitUntilDone(attack);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->keepBlanks, c.modelBlanks);
    EXPECT_TRUE(loaded->keepPeriods) << "without word gaps the full stops follow the option";
    if (c.detect) {
        // Recovered, but for the sample's one "/" (in "dpa/lrs"), which cleaning without word
        // gaps keeps and a model without word gaps never writes.
        const std::string shown = plaintextShown();
        ASSERT_EQ(shown.size(), cleaned.size());
        for (std::size_t at = 0; at < shown.size(); ++at) {
            EXPECT_TRUE(shown[at] == cleaned[at] || cleaned[at] == '/')
                << "at " << at << ": " << shown.substr(0, at + 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MismatchedCleaning,
    testing::Values(
        CleaningCase{"Detected", true, false,
                     "Der Ciphertext sieht nach einem Klartext ohne Leerzeichen (99,9 % sicher) "
                     "aus, anders als im Hauptfenster eingestellt: der Angriff folgt bei den "
                     "Leerzeichen dem Ciphertext."},
        CleaningCase{"DetectionOff", false, true,
                     "Der Ciphertext sieht nach einem Klartext ohne Leerzeichen (99,9 % sicher) "
                     "aus, anders als im Hauptfenster eingestellt: der Angriff folgt bei den "
                     "Leerzeichen dem Hauptfenster (Erkennung ausgeschaltet)."}),
    [](const testing::TestParamInfo<CleaningCase>& info) { return std::string(info.param.name); });

// Where the options and the ciphertext agree, nothing is said about them.
TEST_F(Attack, SaysNothingWhereTheCleaningMatches) {
    encryptPartOfTheSample();
    openAttack();
    EXPECT_TRUE(ui.text("CleaningLabel").contains("Am Ciphertext erkannt: mit Leerzeichen"))
        << ui.text("CleaningLabel").toStdString();
    EXPECT_FALSE(ui.shown("CleaningMismatchLabel"));
}

struct ShortCase {
    const char* name;
    std::size_t groups;
    const char* message;
    bool starts;
};

void PrintTo(const ShortCase& c, std::ostream* os) {
    *os << c.name;
}

class ShortCiphertext : public Attack, public testing::WithParamInterface<ShortCase> {};

TEST_P(ShortCiphertext, IsRefusedOrWarnedAbout) {
    const ShortCase& c = GetParam();
    ui.click("RadioGroup1Item1");
    ui.paste("Memo1", QString::fromStdString(countingCiphertext(c.groups, 10)));
    AttackWindow& attack = openAttack();
    setSeededBudget(1000000);
    ui.click("StartButton");
    EXPECT_EQ(ui.text("MessageLabel"), QString::fromUtf8(c.message));
    EXPECT_TRUE(ui.shown("MessageLabel"));
    EXPECT_EQ(attack.Running(), c.starts);
    if (c.starts) {
        ui.click("StopButton");
        waitUntilDone(attack);
    } else {
        EXPECT_EQ(ui.text("StateLabel"), "Nicht gestartet.");
        EXPECT_EQ(ui.text("RestartsLabel"), "–");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShortCiphertext,
    testing::Values(
        ShortCase{"Empty", 0, "Im Eingabefeld (Entschlüsseln) steht kein Ciphertext.", false},
        ShortCase{"BelowTheLeast", solver::kMinimumGroups - 1,
                  "Zu kurz: nur 49 Codegruppen. Der Angriff braucht mindestens 50, denn so kurze "
                  "Ciphertexte passen zu vielen Klartexten.",
                  false},
        ShortCase{"TheLeast", solver::kMinimumGroups,
                  "Warnung: nur 50 Codegruppen. Unter 150 kann der gefundene Klartext teilweise "
                  "falsch sein.",
                  true}),
    [](const testing::TestParamInfo<ShortCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace homophon::test
