// The frequency view on both sides: every scenario of tests/lesson/parity/analysis.json gives
// the figures and sentences written there, from the lesson room's model and in the window
// (tests/web/page_test.mjs holds the page to the same table).
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "form_driver.h"
#include "lesson/frequency_view.h"
#include "lesson/language.h"
#include "window/analysis/analysiswindow.h"
#include "window/toolkit/charts.h"

// A scenario by its name in the test's report.
void PrintTo(const QJsonObject& scenario, std::ostream* os) {
    *os << scenario[QStringLiteral("name")].toString().toStdString();
}

namespace homophon::test {
namespace {

// How many bars of each chart the table names, in the order shown.
constexpr int kNamedBars = 3;

// Reads the table from disk on each call. A file that can't be opened throws, as an empty table
// would leave no scenario to run and so nothing to fail.
QJsonObject table() {
    QFile file(QStringLiteral(HOMOPHON_PARITY_DIR "/analysis.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("no parity table");
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Runs while the test suites are being instantiated, before a fixture exists, so it must not need
// the form or a running test.
std::vector<QJsonObject> scenarios() {
    std::vector<QJsonObject> all;
    for (const QJsonValue& scenario : table()[QStringLiteral("scenarios")].toArray()) {
        all.push_back(scenario.toObject());
    }
    return all;
}

// A scenario holds only the key of its text; the ciphertext, key set and decrypted text stand once
// under "texts", so several scenarios can share them. An unknown key gives an empty object and
// with it empty fields.
QJsonObject textsOf(const QJsonObject& scenario) {
    return table()[QStringLiteral("texts")][scenario[QStringLiteral("text")].toString()].toObject();
}

// A member that is absent or no string reads as "", as an absent one reads as false in flag(), so
// a scenario may leave out what it doesn't use.
QString field(const QJsonObject& object, const char* name) {
    return object[QLatin1String(name)].toString();
}

bool flag(const QJsonObject& object, const char* name) {
    return object[QLatin1String(name)].toBool();
}

// Two roads only: whatever isn't "encrypt" is taken as the decryption road.
bool encrypting(const QJsonObject& scenario) {
    return field(scenario, "road") == QStringLiteral("encrypt");
}

lesson::FrequencyOptions optionsOf(const QJsonObject& scenario) {
    const QJsonObject options = scenario[QStringLiteral("options")].toObject();
    return {.byCount = flag(options, "byCount"),
            .contrast = flag(options, "contrast"),
            .withoutGaps = flag(options, "withoutGaps")};
}

lesson::Language languageOf(const QJsonObject& scenario) {
    return *lesson::languageOfTag(field(scenario, "language").toStdString());
}

// The texts are ASCII, so their bytes are the same in Windows-1252.
lesson::FrequencySides sidesOf(const QJsonObject& scenario) {
    lesson::FrequencySides sides;
    if (encrypting(scenario)) {
        sides.plain = field(scenario, "plain").toStdString();
        sides.cleaning = {.keepBlanks = flag(scenario, "keepBlanks"),
                          .keepPeriods = flag(scenario, "keepPeriods")};
        // Cipher and key set stay empty on this road, matching takeTheRoad(), which fills the
        // input and sets the options but encrypts nothing.
        return sides;
    }
    const QJsonObject texts = textsOf(scenario);
    // Until the text is decrypted there is no plaintext to count, so plain stays empty and only
    // the codes have figures.
    if (flag(scenario, "decrypt")) {
        sides.plain = field(texts, "decrypted").toStdString();
    }
    // The decrypted text comes without need of cleaning, so it is marked as cleaned and no
    // cleaning options are set for it.
    sides.plainIsCleaned = true;
    sides.cipher = field(texts, "cipher").toStdString();
    sides.keySet = field(texts, "keySet").toStdString();
    return sides;
}

QJsonArray strings(const QStringList& texts) {
    return QJsonArray::fromStringList(texts);
}

// The one shape in which the model's and the window's columns are compared with the table. Both
// sides must build it here, or a difference in form would look like a difference in figures. With
// fewer than three bars, mid() gives those there are.
QJsonObject column(const QStringList& lines, const QString& ic, const QString& entropy,
                   const QStringList& tips) {
    return {{"lines", strings(lines)},
            {"ic", ic},
            {"entropy", entropy},
            {"bars", strings(tips.mid(0, kNamedBars))}};
}

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Takes the bars in the model's order, after the options were applied, so the first three tips
// also show whether the sorting is right.
QJsonObject columnOfModel(const lesson::FrequencyColumn& model) {
    QStringList lines;
    for (const std::string& line : model.lines) {
        lines << fromUtf8(line);
    }
    QStringList tips;
    for (const lesson::FrequencyBar& bar : model.bars) {
        tips << fromUtf8(bar.tip);
    }
    return column(lines, fromUtf8(model.ic.text), fromUtf8(model.entropy.text), tips);
}

QJsonObject shownByModel(const lesson::FrequencyView& view) {
    QStringList rows;
    for (const lesson::FrequencyScale& row : view.headline.rows) {
        rows << fromUtf8(row.text);
    }
    // The keys must be those the table uses under "expect". A missing one-to-one column becomes
    // JSON null, not an empty object, since the two don't compare equal.
    return {{"headline",
             QJsonObject{{"rows", strings(rows)}, {"sentence", fromUtf8(view.headline.sentence)}}},
            {"symbols", columnOfModel(view.symbols)},
            {"codes", columnOfModel(view.codes)},
            {"oneToOne", view.oneToOne ? QJsonValue(columnOfModel(*view.oneToOne)) : QJsonValue()}};
}

// On a mismatch the whole of what was shown, as the table would hold it.
void expectAsInTable(const QJsonObject& scenario, const QJsonObject& shown) {
    const QJsonObject expected = scenario[QStringLiteral("expect")].toObject();
    // Section by section, so that a mismatch prints one section and the others are still checked.
    // A null section is printed as {}, because a QJsonDocument is built from an object or an
    // array, not from null.
    for (const char* name : {"headline", "symbols", "codes", "oneToOne"}) {
        const QString key = QString::fromLatin1(name);
        EXPECT_EQ(shown[key], expected[key])
            << key.toStdString() << " shown: "
            << QJsonDocument(shown[key].isObject() ? shown[key].toObject() : QJsonObject())
                   .toJson(QJsonDocument::Compact)
                   .toStdString();
    }
}

// GoogleTest takes this as the suffix of the test's name, so the names in the table must be unique
// and made of letters, digits and underscores.
std::string nameOf(const testing::TestParamInfo<QJsonObject>& info) {
    return field(info.param, "name").toStdString();
}

class FrequencyModel : public testing::TestWithParam<QJsonObject> {
  protected:
    // The current language outlives a test, so German is put back for whatever runs next in the
    // same process.
    void TearDown() override { lesson::setCurrentLanguage(lesson::Language::German); }
};

TEST_P(FrequencyModel, GivesTheTablesFiguresAndSentences) {
    const QJsonObject& scenario = GetParam();
    // Sides, options and language are passed in as arguments, so this half of the comparison needs
    // no form and no event loop.
    const lesson::FrequencyView view = lesson::frequencyView(
        lesson::countFrequencies(sidesOf(scenario)), optionsOf(scenario), languageOf(scenario));
    expectAsInTable(scenario, shownByModel(view));
}

INSTANTIATE_TEST_SUITE_P(Parity, FrequencyModel, testing::ValuesIn(scenarios()), nameOf);

// WithParamInterface and not TestWithParam: FormTest is a test fixture already, and TestWithParam
// would bring in testing::Test a second time.
class FrequencyWindow : public FormTest, public testing::WithParamInterface<QJsonObject> {
  protected:
    void TearDown() override {
        lesson::setCurrentLanguage(lesson::Language::German);
        // This override replaces the form's own TearDown, so it has to be called on here.
        FormTest::TearDown();
    }

    // Looks a part up by its type and object name together. The throw ends the test with the
    // missing name in the report, where a null pointer would crash the whole run.
    template <class W>
    static W& part(const AnalysisWindow& window, const char* name) {
        auto* found = window.findChild<W*>(QString::fromLatin1(name));
        if (found == nullptr) {
            throw std::logic_error(std::string("no part ") + name);
        }
        return *found;
    }

    // The analysis catches up through the event loop, so waiting has to keep that loop running, as
    // qWaitFor does. Running out of patience is recorded as a failure, but the test goes on and
    // shows what the window held.
    static void settle(const AnalysisWindow& window) {
        if (!QTest::qWaitFor([&] { return !window.Busy(); }, kPatienceMs)) {
            ADD_FAILURE() << "the analysis never caught up";
        }
    }

    // The main window's areas as the scenario has them, by the user's own steps.
    void takeTheRoad(const QJsonObject& scenario) {
        if (encrypting(scenario)) {
            ui.memo("Memo1").SetText(field(scenario, "plain").toStdString());
            // A click toggles, so this relies on both boxes being ticked in a fresh form: an
            // option that is to be kept needs no click.
            if (!flag(scenario, "keepBlanks")) {
                ui.click("CheckBox1");
            }
            if (!flag(scenario, "keepPeriods")) {
                ui.click("CheckBox2");
            }
            return;
        }
        const QJsonObject texts = textsOf(scenario);
        // The road is switched before the texts are pasted, so that the ciphertext lands in Memo1
        // as the input of a decryption.
        ui.click("RadioGroup1Item1");
        ui.paste("Memo1", field(texts, "cipher"));
        ui.paste("Memo2", field(texts, "keySet"));
        if (flag(scenario, "decrypt")) {
            ui.clickAll({"BitBtn9", "BitBtn8"});
            // The output area breaks its text into lines while the table holds it unbroken, so the
            // line feeds go first. Checking here tells a wrong decryption from a wrong count of a
            // right one.
            ASSERT_EQ(QString::fromStdString(ui.memoText("Memo3")).remove(QLatin1Char('\n')),
                      field(texts, "decrypted"));
        }
    }

    static QJsonObject columnShown(const AnalysisWindow& window, const char* prefix) {
        // The parts of a column share a prefix: "Symbol" gives SymbolChart, SymbolFigures,
        // SymbolIc and SymbolEntropy.
        const auto name = [&](const char* part) { return (std::string(prefix) + part); };
        // Asks for visibility relative to the window, so a chart switched off in it counts as
        // hidden whatever the state of the window itself. The empty object then stands for "no
        // such column".
        if (!part<toolkit::TBarChart>(window, name("Chart").c_str()).isVisibleTo(&window)) {
            return {};
        }
        QStringList tips;
        for (const toolkit::TBar& bar :
             part<toolkit::TBarChart>(window, name("Chart").c_str()).Bars()) {
            tips << bar.tip;
        }
        // The label holds its lines as one text and the scales carry their sentence as the tool
        // tip; taken apart like this they match the model's lines, ic.text and entropy.text.
        return column(part<QLabel>(window, name("Figures").c_str()).text().split(QLatin1Char('\n')),
                      part<toolkit::TScale>(window, name("Ic").c_str()).toolTip(),
                      part<toolkit::TScale>(window, name("Entropy").c_str()).toolTip(), tips);
    }

    static QJsonObject shownByWindow(const AnalysisWindow& window) {
        QStringList rows;
        // The order of these rows is part of what is compared: plaintext, one-to-one, codes.
        for (const char* row : {"HeadlinePlain", "HeadlineOneToOne", "HeadlineCodes"}) {
            rows << part<toolkit::TScale>(window, row).toolTip();
        }
        const QJsonObject oneToOne = columnShown(window, "OneToOne");
        return {{"headline",
                 QJsonObject{{"rows", strings(rows)},
                             {"sentence", part<QLabel>(window, "HeadlineSentence").text()}}},
                {"symbols", columnShown(window, "Symbol")},
                {"codes", columnShown(window, "Code")},
                {"oneToOne", oneToOne.isEmpty() ? QJsonValue() : QJsonValue(oneToOne)}};
    }
};

TEST_P(FrequencyWindow, ShowsTheTablesFiguresAndSentences) {
    const QJsonObject& scenario = GetParam();
    takeTheRoad(scenario);
    ui.trigger("Haeufigkeitsanalyse1");
    // The new reference already hides the fixture's member of the same name within its own
    // initializer, hence this->window.
    AnalysisWindow& window = *this->window->form->AnalysisWindow1();
    settle(window);
    // The options go in through the controls themselves, index 1 of the sort box being the sorting
    // by count. No second settle() follows, so the test also demands that options and language
    // show at once.
    const lesson::FrequencyOptions options = optionsOf(scenario);
    part<QComboBox>(window, "SortBox").setCurrentIndex(options.byCount ? 1 : 0);
    part<QCheckBox>(window, "ContrastBox").setChecked(options.contrast);
    part<QCheckBox>(window, "NoGapsBox").setChecked(options.withoutGaps);
    // The language switch: the core's language first, then the window reads its texts anew.
    lesson::setCurrentLanguage(languageOf(scenario));
    window.retranslate();
    expectAsInTable(scenario, shownByWindow(window));
    // The table holds figures and sentences but no captions, so two of the window's own texts are
    // checked here.
    if (languageOf(scenario) == lesson::Language::English) {
        EXPECT_EQ(window.windowTitle(), "Frequency analysis");
        EXPECT_EQ(part<QCheckBox>(window, "NoGapsBox").text(), "&Without word gaps");
    }
}

// Both suites draw on the same scenarios: when only this one fails, the model still agrees with
// the table and the difference lies in the window or on the way to it.
INSTANTIATE_TEST_SUITE_P(Parity, FrequencyWindow, testing::ValuesIn(scenarios()), nameOf);

}  // namespace
}  // namespace homophon::test
