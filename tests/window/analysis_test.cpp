// The analysis window: its numbers for a known text and key set, following the main window
// after every step on both roads, and the export of its charts and numbers.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>

#include "cipher/cleaning.h"
#include "cipher/statistics.h"
#include "file_helpers.h"
#include "form_driver.h"
#include "lesson/language.h"
#include "window/analysis/analysiswindow.h"
#include "window/toolkit/charts.h"
#include "window/toolkit/dialogs.h"
#include "window/toolkit/phrases.h"

namespace homophon::test {
namespace {

// Shared steps for driving the main form and reading the analysis window beside it. The window
// follows the form with a delay, so a figure may be read only after settle(); open() and step() do
// that themselves, while a direct paste or click needs it called.
class Analysis : public FormTest {
  protected:
    // Opens the window from the menu, as a user does.
    AnalysisWindow& open() {
        ui.trigger("Haeufigkeitsanalyse1");
        // The member is named through this-> because the local pointer hides it from its own
        // initializer onwards.
        AnalysisWindow* window = this->window->form->AnalysisWindow1();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        settle(*window);
        return *window;
    }

    // Keeps the event loop running until the window has caught up. A timeout fails the test
    // without stopping it, so the expectations that follow still report what was shown.
    static void settle(const AnalysisWindow& window) {
        if (!QTest::qWaitFor([&] { return !window.Busy(); }, kPatienceMs)) {
            ADD_FAILURE() << "the analysis never caught up";
        }
    }

    // Finds a part by type and object name. A renamed or missing part throws and fails this one
    // test with its name, instead of crashing on a null pointer.
    template <class W>
    static W& part(const AnalysisWindow& window, const char* name) {
        auto* found = window.findChild<W*>(QString::fromLatin1(name));
        if (found == nullptr) {
            throw std::logic_error(std::string("no part ") + name);
        }
        return *found;
    }

    // The index is the bar's place as shown. It equals the symbol's or code's own index only while
    // the chart isn't sorted by frequency.
    static double barValue(const AnalysisWindow& window, const char* chart, std::size_t i) {
        return part<toolkit::TBarChart>(window, chart).Bars().at(i).value;
    }

    static QString figures(const AnalysisWindow& window, const char* name) {
        return part<QLabel>(window, name).text();
    }

    // Takes the road's steps one by one with the mouse, letting the analysis catch up after each.
    void step(const AnalysisWindow& window, const char* button) {
        ui.click(button);
        settle(window);
    }
};

TEST_F(Analysis, ChartsShowTheNumbersOfAKnownTextAndKeySet) {
    ui.memo("Memo1").SetText("Abba a.");  // cleans to ABBA/A.
    const AnalysisWindow& window = open();
    // A fixed seed makes the drawn key set and the choice of codes the same in each run. The
    // expectations still read the codes from state.KeyCodes and spell none out.
    state.Random.seed(12);
    for (const char* button : {"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"}) {
        step(window, button);
    }
    ASSERT_EQ(ui.memoText("Memo1"), "ABBA/A.");

    const auto at = [](char symbol) { return *symbolIndex(symbol); };
    EXPECT_DOUBLE_EQ(barValue(window, "SymbolChart", at('A')), 3.0 / 7);
    EXPECT_DOUBLE_EQ(barValue(window, "SymbolChart", at('B')), 2.0 / 7);
    EXPECT_DOUBLE_EQ(barValue(window, "SymbolChart", at('C')), 0.0);
    EXPECT_TRUE(figures(window, "SymbolFigures").startsWith("Länge: 7   verschieden: 4 von 28"));
    // A comes 3 times, B twice, gap and full stop once: 3·2 + 2·1 = 8 equal ordered pairs out of
    // 7·6 = 42. The factor 28, the number of symbols, scales the index so that evenly spread
    // symbols would come to about 1.
    EXPECT_DOUBLE_EQ(part<toolkit::TScale>(window, "SymbolIc").Value(), 28 * 8.0 / 42);

    // Every code of A's slots carries A's colour and, as its mark, a sixth of A's share; the
    // code bars of A add up to A's share.
    const auto& codeBars = part<toolkit::TBarChart>(window, "CodeChart").Bars();
    ASSERT_EQ(codeBars.size(), kCodeCount);
    const QColor colourOfA = part<toolkit::TBarChart>(window, "SymbolChart").Bars()[at('A')].colour;
    double sharesOfA = 0;
    for (std::size_t slot = 0; slot < 6; ++slot) {
        // The bars stand in the order of the codes, not of the slots, so the key set has to
        // translate the slot first.
        const toolkit::TBar& bar = codeBars[state.KeyCodes[slot]];
        EXPECT_EQ(bar.colour, colourOfA) << "slot " << slot;
        ASSERT_TRUE(bar.mark.has_value());
        EXPECT_DOUBLE_EQ(*bar.mark, 3.0 / 7 / 6);
        sharesOfA += bar.value;
    }
    // Each of the three A's became one of A's six codes. Which ones depends on the draw, but their
    // shares add up to 3/7 in any case.
    EXPECT_DOUBLE_EQ(sharesOfA, 3.0 / 7);
    EXPECT_TRUE(figures(window, "CodeFigures").startsWith("Länge: 7   verschieden: "));
    EXPECT_EQ(codeBars[state.KeyCodes[18]].tip.left(3),
              QString::fromStdString(TwoDigitCode(state.KeyCodes[18]) + ":"));

    // Sorted by frequency, A leads, then B.
    part<QComboBox>(window, "SortBox").setCurrentIndex(1);
    // Sorted bars are no longer found by symbolIndex(), so from here the chart is read by rank.
    const auto& sorted = part<toolkit::TBarChart>(window, "SymbolChart").Bars();
    EXPECT_EQ(sorted[0].label, "A");
    EXPECT_EQ(sorted[1].label, "B");
    EXPECT_DOUBLE_EQ(sorted[0].value, 3.0 / 7);

    // ABBA/A. has six neighbouring pairs: AB, BB, BA, A/, /A and A. with the full stop. AB is one
    // of the six and AA doesn't occur, as a gap parts the last two A's. The map keeps the table's
    // order though the bars are now sorted.
    const auto& pairs = part<toolkit::THeatMap>(window, "SymbolPairs");
    EXPECT_DOUBLE_EQ(pairs.Value(static_cast<int>(at('A')), static_cast<int>(at('B'))), 1.0 / 6);
    EXPECT_DOUBLE_EQ(pairs.Value(static_cast<int>(at('A')), static_cast<int>(at('A'))), 0.0);
}

// The contrast: the same text under the one-to-one substitution, every chart on one y-scale, the
// word gap's codes named, and the figures without the word gaps.
TEST_F(Analysis, ContrastsTheOneToOneSubstitutionAndLeavesOutTheWordGapsOnRequest) {
    ui.memo("Memo1").SetText("Abba a.");  // cleans to ABBA/A.
    const AnalysisWindow& window = open();
    state.Random.seed(12);
    for (const char* button : {"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"}) {
        step(window, button);
    }
    auto& oneToOne = part<toolkit::TBarChart>(window, "OneToOneChart");
    EXPECT_FALSE(oneToOne.isVisible());
    part<QCheckBox>(window, "ContrastBox").setChecked(true);
    EXPECT_TRUE(oneToOne.isVisible());
    // A has 3 of 7 symbols and one code: the bar of that code is A's whole share.
    const std::uint8_t codeOfA = state.KeyCodes[slotRunOfSymbol('A')->first];
    EXPECT_DOUBLE_EQ(oneToOne.Bars().at(codeOfA).value, 3.0 / 7);
    // The text has four different symbols and each has a single code here, so exactly four bars
    // rise above zero, where the homophonic chart may spread A over several.
    EXPECT_EQ(std::count_if(oneToOne.Bars().begin(), oneToOne.Bars().end(),
                            [](const toolkit::TBar& bar) { return bar.value > 0; }),
              4)
        << "A, B, / and . one code each";
    // With a scale for each chart, A's one tall bar and its several low ones could be drawn
    // equally high and the contrast would be lost.
    for (const char* chart : {"SymbolChart", "CodeChart"}) {
        EXPECT_DOUBLE_EQ(part<toolkit::TBarChart>(window, chart).ScaleTop(), oneToOne.ScaleTop())
            << chart << " has a y-scale of its own";
    }
    EXPECT_TRUE(figures(window, "CodeFigures").contains("Wortlücke „/“"))
        << figures(window, "CodeFigures").toStdString();
    EXPECT_TRUE(figures(window, "SymbolFigures").contains("Roh "));

    // Dropping the one gap leaves six symbols, so A's share rises from 3/7 to 3/6. The gap keeps
    // its bar, at zero, and the other indices stay valid.
    part<QCheckBox>(window, "NoGapsBox").setChecked(true);
    EXPECT_DOUBLE_EQ(barValue(window, "SymbolChart", *symbolIndex('A')), 3.0 / 6);
    EXPECT_DOUBLE_EQ(barValue(window, "SymbolChart", *symbolIndex('/')), 0.0);
    EXPECT_TRUE(figures(window, "SymbolFigures").startsWith("Länge: 6 "));
    EXPECT_TRUE(figures(window, "CodeFigures").startsWith("Länge: 6 "));
    EXPECT_TRUE(figures(window, "OneToOneFigures").startsWith("Länge: 6 "));

    // Sorted by frequency, the code charts lead with their largest bar.
    part<QComboBox>(window, "SortBox").setCurrentIndex(1);
    // A still leads with 3 of 6, now as the single code it has under the one-to-one substitution.
    EXPECT_DOUBLE_EQ(oneToOne.Bars().front().value, 3.0 / 6);
    EXPECT_EQ(oneToOne.Bars().front().label, QString::fromStdString(TwoDigitCode(codeOfA)));
}

TEST_F(Analysis, FollowsEveryStepOfTheEncryptionRoad) {
    const std::string sample = ui.memoText("Memo1");
    // Both lengths come from the core's own cleaning, so the test holds for whatever sample text
    // the form starts with.
    const std::size_t kept = cleanedText(sample, {}).size();
    const std::size_t noBlanks = cleanedText(sample, {.keepBlanks = false}).size();
    const AnalysisWindow& window = open();
    const auto symbols = [&] { return figures(window, "SymbolFigures"); };
    const auto codes = [&] { return figures(window, "CodeFigures"); };
    // The blank at the end matters: without it, "Länge: 7" would also match a length of 70.
    // countText() writes the number as the window does.
    const auto length = [](std::size_t n) {
        return QStringLiteral("Länge: %1 ").arg(toolkit::countText(n));
    };

    EXPECT_TRUE(symbols().startsWith(length(kept))) << "the raw input, cleaned for the count";
    EXPECT_TRUE(codes().startsWith(length(0)));
    // The first click turns the blanks off and the second, below, turns them on again, so the
    // steps that follow count the full length.
    step(window, "CheckBox1");
    EXPECT_TRUE(symbols().startsWith(length(noBlanks))) << "the option counts at once";
    step(window, "CheckBox1");
    step(window, "BitBtn2");
    EXPECT_TRUE(symbols().startsWith(length(kept)));
    step(window, "BitBtn5");
    EXPECT_TRUE(symbols().startsWith(length(kept))) << "the blanks between blocks are no gaps";
    // A second click takes the blocks back before the key set and the encryption follow.
    step(window, "BitBtn5");
    step(window, "BitBtn6");
    step(window, "BitBtn7");
    step(window, "BitBtn8");
    EXPECT_TRUE(codes().startsWith(length(kept))) << "one code per symbol";
    // Above 1 the codes are spread less evenly than chance would have them.
    EXPECT_GT(part<toolkit::TScale>(window, "CodeIc").Value(), 1.0);
    step(window, "BitBtn3");
    EXPECT_TRUE(symbols().startsWith(length(0)));
    EXPECT_TRUE(codes().startsWith(length(0)));
    // With no codes there are no pairs to divide by; the index must then be exactly 0. A NaN would
    // fail this comparison.
    EXPECT_EQ(part<toolkit::TScale>(window, "CodeIc").Value(), 0.0);
}

TEST_F(Analysis, ShowsTheSameSymbolsOnTheDecryptionRoad) {
    const std::string sample = ui.memoText("Memo1");
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    // Ciphertext and key set are taken before the form is cleared further down, since both are
    // needed as the input of the other road.
    const QString ciphertext = ui.copyAll("Memo3");
    const QString keySet = QString::fromStdString(ui.memoText("Memo2"));
    const AnalysisWindow& window = open();
    // Copies of the shown texts, not references to the labels, because the labels change with the
    // steps below.
    const QString encrypted = figures(window, "SymbolFigures");
    const QString codes = figures(window, "CodeFigures");
    const double symbolIc = part<toolkit::TScale>(window, "SymbolIc").Value();

    // The analysis window was opened last, so the main window is made active again before clicks
    // and pastes go to it.
    this->window->form->activateWindow();
    step(window, "BitBtn3");
    step(window, "RadioGroup1Item1");
    ui.paste("Memo1", ciphertext);
    ui.paste("Memo2", keySet);
    settle(window);
    // Nothing has been decrypted yet: the code figures must come from the pasted ciphertext alone.
    EXPECT_EQ(figures(window, "CodeFigures"), codes) << "the codes now come from the input";
    step(window, "BitBtn9");
    step(window, "BitBtn8");
    // Equal figures after the round trip mean that the symbols are counted alike, whether they
    // come from the cleaned input or from the decrypted output.
    EXPECT_EQ(figures(window, "SymbolFigures"), encrypted) << "the symbols from the output";
    EXPECT_DOUBLE_EQ(part<toolkit::TScale>(window, "SymbolIc").Value(), symbolIc);
}

TEST_F(Analysis, ExportsEachChartAsPngOrSvgAndTheNumbersAsCsv) {
    ui.memo("Memo1").SetText("Abba a.");
    const AnalysisWindow& window = open();
    step(window, "BitBtn2");
    const QTemporaryDir dir;
    using Answer = toolkit::TSaveDialog::Answer;

    // The answer is laid down before the click, as the click asks for the file name and would
    // otherwise wait for a user. It holds the path and the index of the chosen filter.
    toolkit::TSaveDialog::setNextAnswer(Answer{dir.filePath("symbols.png"), 0});
    QTest::mouseClick(&part<QPushButton>(window, "SymbolChartExport"), Qt::LeftButton);
    const QImage png(dir.filePath("symbols.png"));
    // The picture has a fixed size, independent of how large the chart is on the screen.
    EXPECT_EQ(png.size(), QSize(1200, 700));

    // A name without an extension takes the chosen filter's.
    toolkit::TSaveDialog::setNextAnswer(Answer{dir.filePath("pairs"), 1});
    QTest::mouseClick(&part<QPushButton>(window, "CodePairsExport"), Qt::LeftButton);
    QFile svg(dir.filePath("pairs.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray picture = svg.readAll();
    EXPECT_TRUE(picture.contains("<svg")) << picture.left(200).toStdString();

    toolkit::TSaveDialog::setNextAnswer(Answer{dir.filePath("symbols.csv"), 0});
    QTest::mouseClick(&part<QPushButton>(window, "SymbolCsvExport"), Qt::LeftButton);
    QFile csv(dir.filePath("symbols.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // For a German spreadsheet: a byte-order mark, ";", decimal commas, shares in per cent, and
    // the summary figures beneath.
    const QByteArray bytes = csv.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split('\n');
    // One heading, 28 symbols, one empty line, six summary figures, and the empty piece that
    // split() leaves after the last line break: 37 in all.
    ASSERT_EQ(lines.size(), 1 + 28 + 1 + 6 + 1);
    EXPECT_EQ(lines[0], "Symbol;Anzahl;Anteil (%)");
    // 3 of 7 is 42.8571 per cent, written with a decimal comma. C, two lines on, shows that unused
    // symbols are listed too.
    EXPECT_EQ(lines[1], "A;3;42,8571");
    EXPECT_EQ(lines[3], "C;0;0,0000");
    EXPECT_EQ(lines[29], "");
    EXPECT_EQ(lines[30], QString::fromUtf8("Länge;7"));
    EXPECT_EQ(lines[31], "verschieden;4");
    // The file holds the unscaled index, 8/42 or about 0.19, and so begins with "0,"; the window's
    // scale shows 28 times that, about 5.33.
    EXPECT_TRUE(lines[32].startsWith("Koinzidenzindex;0,")) << lines[32].toStdString();

    toolkit::TSaveDialog::setNextAnswer(Answer{dir.filePath("codes.csv"), 0});
    QTest::mouseClick(&part<QPushButton>(window, "CodeCsvExport"), Qt::LeftButton);
    QFile codes(dir.filePath("codes.csv"));
    ASSERT_TRUE(codes.open(QIODevice::ReadOnly));
    // The code table has two columns more than the symbol table, the code's symbol and its
    // expected share, and begins with code 00 whether that was used or not.
    EXPECT_TRUE(codes.readAll().mid(3).startsWith(
        "Code;Symbol;Anzahl;Anteil (%);erwarteter Anteil (%)\n00;"));

    // The directory doesn't exist, so writing must fail. Finding exactly one error afterwards also
    // shows that the four exports before it reported none.
    toolkit::TSaveDialog::setNextAnswer(Answer{dir.filePath("no/such/dir/x.png"), 0});
    QTest::mouseClick(&part<QPushButton>(window, "SymbolChartExport"), Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(errors[0].contains("kann nicht gespeichert werden")) << errors[0].toStdString();
}

#if defined(__unix__) || defined(__APPLE__)
// A picture is saved as the key set is: a full disk leaves the picture saved before.
TEST_F(Analysis, AChartExportOnAFullDiskKeepsTheOldPicture) {
    const AnalysisWindow& window = open();
    const QTemporaryDir dir;
    const QString name = dir.filePath("symbols.png");
    writeBytes(name, "altes Bild");
    {
        // A limit of 100 bytes stands in for the full disk, as the picture needs more. The block
        // ends it before the checks, so that the limit can't disturb what they do.
        const FileSizeLimit full(100);
        toolkit::TSaveDialog::setNextAnswer(toolkit::TSaveDialog::Answer{name, 0});
        QTest::mouseClick(&part<QPushButton>(window, "SymbolChartExport"), Qt::LeftButton);
    }
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(errors[0].startsWith(
        QString::fromUtf8("Datei %1 kann nicht gespeichert werden: ").arg(name)))
        << errors[0].toStdString();
    // The old bytes must survive whole, which rules out emptying the file before the new picture
    // is written.
    EXPECT_EQ(readBytes(name), "altes Bild");
    // No half-written helper file may be left beside the picture either.
    EXPECT_EQ(namesIn(dir.path()), QStringList{"symbols.png"});
}
#endif

TEST_F(Analysis, HoveringABarShowsItsOwnCountAndShare) {
    ui.memo("Memo1").SetText("Abba a.");
    const AnalysisWindow& window = open();
    const auto& chart = part<toolkit::TBarChart>(window, "SymbolChart");
    // Across the chart from left to right, every bar comes once, in order.
    std::vector<int> seen;
    // Walks the chart pixel by pixel at half its height. Places between bars give a negative index
    // and are skipped, and repeats of the last bar are folded into one. A bar met again after
    // another would be entered twice and break the comparison.
    for (int x = 0; x < chart.width(); ++x) {
        const int bar = chart.BarAt(QPointF(x, chart.height() / 2.0));
        if (bar >= 0 && (seen.empty() || seen.back() != bar)) {
            seen.push_back(bar);
        }
    }
    std::vector<int> all(kSymbolCount);
    std::iota(all.begin(), all.end(), 0);
    // Symbols that don't occur have bars of no height and are still found here, so a bar answers
    // over its column and not just where it is painted.
    EXPECT_EQ(seen, all);
    EXPECT_EQ(chart.Bars()[0].tip, "A: 3 (42,86 %)");
    EXPECT_EQ(chart.BarAt(QPointF(2, 2)), -1) << "the title is no bar";
}

// A screen reader hears each chart's title and its largest values, and tells the buttons of one
// caption apart.
TEST_F(Analysis, ChartsAndButtonsHaveNamesAScreenReaderTellsApart) {
    ui.memo("Memo1").SetText("Abba a.");  // cleans to ABBA/A.
    const AnalysisWindow& window = open();
    step(window, "BitBtn2");
    // Asks Qt's accessibility interface, as a screen reader does, rather than the widget's
    // properties. The const_cast is needed because the query takes a non-const object.
    const auto read = [](const QWidget& widget, QAccessible::Text text) {
        return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&widget))->text(text);
    };
    const auto& symbols = part<toolkit::TBarChart>(window, "SymbolChart");
    EXPECT_EQ(read(symbols, QAccessible::Name), "Symbole des bereinigten Klartexts");
    // A 3, B 2, then the gap and the full stop once each, a tie in the table's order.
    const auto tip = [&](char symbol) { return symbols.Bars()[*symbolIndex(symbol)].tip; };
    // The gap and the full stop both come once, so the expected order is worked out from the
    // symbol table instead of being written down.
    const bool gapFirst = *symbolIndex('/') < *symbolIndex('.');
    EXPECT_EQ(read(symbols, QAccessible::Description),
              QString("Größte Werte: %1; %2; %3; %4.")
                  .arg(tip('A'), tip('B'), tip(gapFirst ? '/' : '.'), tip(gapFirst ? '.' : '/')));

    std::map<QString, std::string> names;
    for (const QPushButton* control : window.findChildren<QPushButton*>()) {
        const QString name = read(*control, QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
        // When the name is taken, emplace() leaves the map alone and returns the earlier entry, so
        // the message can name both buttons.
        const auto [seen, fresh] = names.emplace(name, control->objectName().toStdString());
        EXPECT_TRUE(fresh) << name.toStdString() << ": " << seen->second << " and "
                           << control->objectName().toStdString();
    }
    // The sort box says its value as its name here; its caption comes as the label that
    // names it.
    auto& sortBox = part<QComboBox>(window, "SortBox");
    const auto labels =
        QAccessible::queryAccessibleInterface(&sortBox)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Balken sortiert nach:");
}

// The language switch sends a LanguageChange: every caption and every shown figure comes anew
// from the catalogue, and back.
TEST_F(Analysis, ReadsItsTextsAnewWhenTheLanguageChanges) {
    // German again for the tests that follow, also after a failed expectation.
    const struct GermanAfterwards {
        // A destructor does this because it also runs when part() throws halfway through the test.
        ~GermanAfterwards() { lesson::setCurrentLanguage(lesson::Language::German); }
    } restore;
    ui.memo("Memo1").SetText("Abba a.");
    AnalysisWindow& window = open();
    const auto change = [&](lesson::Language language) {
        // The language is set before the event, since the window reads its texts while handling
        // it. sendEvent() returns only after that, so no waiting is needed.
        lesson::setCurrentLanguage(language);
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &event);
    };
    change(lesson::Language::English);
    EXPECT_EQ(window.windowTitle(), "Frequency analysis");
    EXPECT_EQ(part<QCheckBox>(window, "ContrastBox").text(), "&Compare: simple substitution");
    EXPECT_EQ(part<QComboBox>(window, "SortBox").itemText(1), "Frequency");
    EXPECT_TRUE(
        figures(window, "SymbolFigures").startsWith("Length: 7   distinct: 4 of 28 symbols"));
    // Not just the words change: English has a decimal point and no blank before the per cent
    // sign, German a comma and a blank.
    EXPECT_EQ(part<toolkit::TBarChart>(window, "SymbolChart").Bars()[0].tip, "A: 3 (42.86%)");
    EXPECT_EQ(part<QLabel>(window, "HeadlineTitle").text().left(22), "Index of coincidence, ");
    // Going back shows that the texts are looked up anew and not translated from those on show.
    change(lesson::Language::German);
    EXPECT_EQ(window.windowTitle(), "Häufigkeitsanalyse");
    EXPECT_TRUE(figures(window, "SymbolFigures").startsWith("Länge: 7 "));
    EXPECT_EQ(part<toolkit::TBarChart>(window, "SymbolChart").Bars()[0].tip, "A: 3 (42,86 %)");
}

TEST_F(Analysis, OpensFromTheToolBarWithoutChangingTheForm) {
    // A snapshot of the main form, compared at the end: opening the analysis must leave the form
    // as it was.
    const std::string before = ui.snapshot();
    ui.click("SpeedButton9");
    // ASSERT and not EXPECT, as the lines below follow this pointer.
    ASSERT_NE(window->form->AnalysisWindow1(), nullptr);
    EXPECT_TRUE(window->form->AnalysisWindow1()->isVisible());
    EXPECT_EQ(window->form->AnalysisWindow1()->windowTitle(), "Häufigkeitsanalyse");
    EXPECT_EQ(ui.text("Analyse1"), "&Analyse");
    EXPECT_EQ(ui.snapshot(), before);
}

}  // namespace
}  // namespace homophon::test
