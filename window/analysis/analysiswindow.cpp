/*
 * Shows symbol and code frequencies, their scales and the pair maps, and keeps them in step with
 * the main window. A change marks the counts stale, restarts a short pause and then starts one
 * background count over a copy of the texts; its result replaces counts_ on the window's thread.
 * Everything drawn is derived from counts_ and the option controls, so a new sort order, a
 * language switch and a fresh result all end in showAnalysis(). Both pages have to be built before
 * retranslate() runs, because it writes captions into their widgets.
 */
#include "window/analysis/analysiswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <initializer_list>

#include "window/toolkit/charts.h"
#include "window/toolkit/dialogs.h"
#include "window/toolkit/form.h"
#include "window/toolkit/handlers.h"
#include "window/toolkit/phrases.h"
#include "window/toolkit/savefile.h"

namespace homophon::window {
namespace {

using toolkit::phrase;

// Changes closer together than this are shown as one, so typing does not start a count per key.
constexpr int kPauseMs = 120;

// Exported pictures have this size, whatever size the window has at the time.
const QSize kPictureSize(1200, 700);

// fromStdString() decodes UTF-8, so umlauts in labels, tips and sentences survive the way into the
// widgets.
QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// One colour per symbol, neighbours in the alphabet far apart in hue.
QColor symbolColour(std::size_t k) {
    // The remainder stays below kSymbolCount, so the scaled hue lies between 0 and 359, the range
    // that QColor::fromHsv takes. Symbol 0 gets hue 0; symbol 1 gets 11 * 360 / kSymbolCount as
    // long as there are more than 11 symbols.
    const int hue = static_cast<int>(k * 11 % kSymbolCount * 360 / kSymbolCount);
    // Saturation changes with every second symbol and brightness with every third, which helps to
    // tell similar hues apart: symbol 0 gets 200 and 170, symbol 1 gets 140 and 215, symbol 2 gets
    // 200 and 215.
    return QColor::fromHsv(hue, k % 2 == 0 ? 200 : 140, k % 3 == 0 ? 170 : 215);
}

// For bars with a negative symbol index; a grey cannot be mistaken for one of the saturated symbol
// colours.
const QColor kNoSymbolColour(0xB0, 0xB0, 0xB0);

// Colour follows the symbol index and not the bar's place, so a symbol keeps its colour when the
// sort order changes, and bars with the same index match from chart to chart.
std::vector<toolkit::TBar> barsOf(const lesson::FrequencyColumn& column) {
    std::vector<toolkit::TBar> bars;
    bars.reserve(column.bars.size());
    for (const lesson::FrequencyBar& bar : column.bars) {
        // The sign is tested before the cast, because a negative index turned into std::size_t
        // would become a huge number and give an arbitrary hue.
        bars.push_back(
            {fromUtf8(bar.label), bar.share,
             bar.symbol >= 0 ? symbolColour(static_cast<std::size_t>(bar.symbol)) : kNoSymbolColour,
             bar.expected, fromUtf8(bar.tip)});
    }
    return bars;
}

void showScale(toolkit::TScale* scale, const lesson::FrequencyScale& model) {
    std::vector<toolkit::TScale::Mark> marks;
    for (const lesson::ScaleMark& mark : model.marks) {
        marks.push_back({mark.value, fromUtf8(mark.label)});
    }
    scale->SetScale(model.top, std::move(marks));
    scale->SetValue(model.value, fromUtf8(model.text));
}

QString linesOf(const lesson::FrequencyColumn& column) {
    QStringList lines;
    for (const std::string& line : column.lines) {
        lines << fromUtf8(line);
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList stringList(const std::vector<std::string>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) {
        list << fromUtf8(text);
    }
    return list;
}

// Through the window's one way of saving: a failed write keeps the file that was there and
// names the system's reason.
void writeCsv(const QString& fileName, const std::string& text) {
    // With a byte-order mark, so that a spreadsheet reads the umlauts as UTF-8.
    const std::string utf8 = "\xEF\xBB\xBF" + text;
    toolkit::saveToFile(fileName, utf8);
}

}  // namespace

// counts_ starts as default-made counts and not as null, because retranslate() at the end already
// draws from it, before any text has been counted.
AnalysisWindow::AnalysisWindow(Face& face, QWidget* parent)
    : QWidget(parent, Qt::Window),
      face_(face),
      counts_(std::make_unique<lesson::FrequencyCounts>()) {
    setObjectName(QStringLiteral("AnalysisWindow"));
    toolkit::resizeWithinScreen(this, QSize(1280, 760));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    SortCaption = new QLabel(this);
    top->addWidget(SortCaption);
    SortBox = new QComboBox(this);
    SortBox->setObjectName(QStringLiteral("SortBox"));
    SortCaption->setBuddy(SortBox);
    // Two blank entries for now, so that retranslate() can fill them with setItemText(). Their
    // order matters, since options() reads index 1 as sorting by count.
    SortBox->addItems({QString(), QString()});
    top->addWidget(SortBox);
    top->addSpacing(24);
    ContrastBox = new QCheckBox(this);
    ContrastBox->setObjectName(QStringLiteral("ContrastBox"));
    top->addWidget(ContrastBox);
    NoGapsBox = new QCheckBox(this);
    NoGapsBox->setObjectName(QStringLiteral("NoGapsBox"));
    top->addWidget(NoGapsBox);
    top->addSpacing(24);
    BusyLabel = new QLabel(this);
    BusyLabel->setObjectName(QStringLiteral("BusyLabel"));
    top->addWidget(BusyLabel);
    top->addStretch();
    layout->addLayout(top);

    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("AnalysisTabs"));
    auto* frequencies = new QWidget(Tabs);
    buildFrequencyPage(frequencies);
    Tabs->addTab(frequencies, QString());
    auto* pairs = new QWidget(Tabs);
    buildPairPage(pairs);
    Tabs->addTab(pairs, QString());
    layout->addWidget(Tabs);

    // Single shot, and started anew by each change, so it runs out only after kPauseMs without
    // one: changes at 0, 50 and 100 ms lead to one count at about 220 ms.
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &AnalysisWindow::startUpdate);
    connect(&watcher_, &QFutureWatcher<lesson::FrequencyCounts>::finished, this,
            &AnalysisWindow::updateFinished);
    // Connected only after the pages exist: filling SortBox above moves its index from -1 to 0,
    // which would otherwise call showAnalysis() while the charts are still null.
    connect(SortBox, &QComboBox::currentIndexChanged, this, [this] { showAnalysis(); });
    connect(ContrastBox, &QCheckBox::toggled, this, [this] { showAnalysis(); });
    connect(NoGapsBox, &QCheckBox::toggled, this, [this] { showAnalysis(); });
    connect(&face_, &Face::changed, this, &AnalysisWindow::scheduleUpdate);
    setBusy(false);
    retranslate();
}

AnalysisWindow::~AnalysisWindow() {
    // The worker owns copies of the texts; it may finish on its own.
    watcher_.disconnect(this);
}

// The two lambdas take the member pointers by reference and fill them, one call per grid column.
// Rows 0 and 1 hold the headline; from kChartRow down come chart, figures, the two scales and the
// export buttons, in rows 3 to 7.
void AnalysisWindow::buildFrequencyPage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    buildHeadline(grid);
    constexpr int kChartRow = 3;
    const auto column = [&](int at, toolkit::TBarChart*& chart, const char* chartName,
                            QLabel*& figures, const char* figuresName, toolkit::TScale*& ic,
                            const char* icName, toolkit::TScale*& entropy,
                            const char* entropyName) {
        chart = new toolkit::TBarChart(page);
        chart->setObjectName(QString::fromLatin1(chartName));
        grid->addWidget(chart, kChartRow, at);
        figures = new QLabel(page);
        figures->setObjectName(QString::fromLatin1(figuresName));
        grid->addWidget(figures, kChartRow + 1, at);
        ic = new toolkit::TScale(page);
        ic->setObjectName(QString::fromLatin1(icName));
        grid->addWidget(ic, kChartRow + 2, at);
        entropy = new toolkit::TScale(page);
        entropy->setObjectName(QString::fromLatin1(entropyName));
        grid->addWidget(entropy, kChartRow + 3, at);
    };
    column(0, SymbolChart, "SymbolChart", SymbolFigures, "SymbolFigures", SymbolIc, "SymbolIc",
           SymbolEntropy, "SymbolEntropy");
    column(1, CodeChart, "CodeChart", CodeFigures, "CodeFigures", CodeIc, "CodeIc", CodeEntropy,
           "CodeEntropy");
    column(2, OneToOneChart, "OneToOneChart", OneToOneFigures, "OneToOneFigures", OneToOneIc,
           "OneToOneIc", OneToOneEntropy, "OneToOneEntropy");
    OneToOneChart->SetLabelEvery(10);
    for (QLabel* figures : {SymbolFigures, CodeFigures, OneToOneFigures}) {
        figures->setWordWrap(true);
        figures->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    CodeChart->SetLabelEvery(5);
    grid->setRowStretch(kChartRow, 1);

    // Has to be called after column() for the same chart: the chart's pointer is copied into the
    // click handler here, and a null copied now would stay null.
    const auto buttons = [&](int at, QPushButton*& picture, const char* pictureName,
                             QPushButton*& csvButton, const char* csvName, toolkit::TPicture* chart,
                             Csv csv) {
        auto* row = new QHBoxLayout;
        picture = exportButton(pictureName);
        connect(picture, &QPushButton::clicked, this, [this, chart] { savePicture(*chart); });
        csvButton = exportButton(csvName);
        // saveNumbers() has no runHandler() of its own, unlike savePicture(), so the call is
        // wrapped here.
        connect(csvButton, &QPushButton::clicked, this,
                [this, csv] { toolkit::runHandler([this, csv] { saveNumbers(csv); }); });
        row->addWidget(picture);
        row->addWidget(csvButton);
        row->addStretch();
        grid->addLayout(row, kChartRow + 4, at);
    };
    buttons(0, SymbolChartExport, "SymbolChartExport", SymbolCsvExport, "SymbolCsvExport",
            SymbolChart, &lesson::symbolCsv);
    buttons(1, CodeChartExport, "CodeChartExport", CodeCsvExport, "CodeCsvExport", CodeChart,
            &lesson::codeCsv);
}

// The three raw indices one under the other on one scale, across the page.
void AnalysisWindow::buildHeadline(QGridLayout* grid) {
    auto* page = grid->parentWidget();
    HeadlineTitle = new QLabel(page);
    HeadlineTitle->setObjectName(QStringLiteral("HeadlineTitle"));
    QFont bold = HeadlineTitle->font();
    bold.setBold(true);
    HeadlineTitle->setFont(bold);
    grid->addWidget(HeadlineTitle, 0, 0, 1, 3);
    auto* rows = new QGridLayout;
    // The order of the names fixes each scale's index in HeadlineRows, and showHeadline() pairs
    // index i with row i of the model, so both orders have to change together.
    for (const char* name : {"HeadlinePlain", "HeadlineOneToOne", "HeadlineCodes"}) {
        auto* row = new toolkit::TScale(page);
        row->setObjectName(QString::fromLatin1(name));
        HeadlineRows.push_back(row);
    }
    // Plaintext and one-to-one on the left, the homophonic codes and the sentence on the right,
    // all on one scale, so that the window keeps its height for the charts.
    rows->addWidget(HeadlineRows[0], 0, 0);
    rows->addWidget(HeadlineRows[1], 1, 0);
    rows->addWidget(HeadlineRows[2], 0, 1);
    HeadlineSentence = new QLabel(page);
    HeadlineSentence->setObjectName(QStringLiteral("HeadlineSentence"));
    HeadlineSentence->setWordWrap(true);
    rows->addWidget(HeadlineSentence, 1, 1);
    grid->addLayout(rows, 1, 0, 1, 3);
}

void AnalysisWindow::buildPairPage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    const auto map = [&](int at, toolkit::THeatMap*& heatMap, const char* name,
                         QPushButton*& button, const char* buttonName) {
        heatMap = new toolkit::THeatMap(page);
        heatMap->setObjectName(QString::fromLatin1(name));
        grid->addWidget(heatMap, 0, at);
        // exportButton() makes the button a child of the window; adding it to the grid moves it to
        // the page.
        button = exportButton(buttonName);
        connect(button, &QPushButton::clicked, this, [this, heatMap] { savePicture(*heatMap); });
        grid->addWidget(button, 1, at, Qt::AlignLeft);
    };
    map(0, SymbolPairs, "SymbolPairs", SymbolPairsExport, "SymbolPairsExport");
    map(1, CodePairs, "CodePairs", CodePairsExport, "CodePairsExport");
    grid->setRowStretch(0, 1);
}

QPushButton* AnalysisWindow::exportButton(const char* name) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Also the constructor's last step: the widgets are made without captions, and this method
// supplies them. It ends in showAnalysis() because titles, figures and tips come from the lesson
// code as finished text and have to be made again.
void AnalysisWindow::retranslate() {
    setWindowTitle(phrase("analysis.title"));
    SortCaption->setText(phrase("analysis.sort"));
    SortBox->setAccessibleName(phrase("analysis.sort.name"));
    SortBox->setItemText(0, phrase("analysis.sort.table"));
    SortBox->setItemText(1, phrase("analysis.sort.count"));
    ContrastBox->setText(phrase("analysis.contrast"));
    NoGapsBox->setText(phrase("analysis.noGaps"));
    BusyLabel->setText(phrase("analysis.busy"));
    Tabs->setTabText(0, phrase("analysis.tab.frequencies"));
    Tabs->setTabText(1, phrase("analysis.tab.pairs"));
    SymbolPairs->SetTitle(phrase("analysis.pairs.symbols"));
    CodePairs->SetTitle(phrase("analysis.pairs.codes"));
    // Two buttons of each caption: a screen reader tells them apart by what they save.
    const struct {
        QPushButton* button;
        const char* caption;
        const char* name;
    } kButtons[] = {
        {SymbolChartExport, "analysis.export.chart", "analysis.export.chart.symbols"},
        {SymbolCsvExport, "analysis.export.csv", "analysis.export.csv.symbols"},
        {CodeChartExport, "analysis.export.chart", "analysis.export.chart.codes"},
        {CodeCsvExport, "analysis.export.csv", "analysis.export.csv.codes"},
        {SymbolPairsExport, "analysis.export.picture", "analysis.export.picture.symbols"},
        {CodePairsExport, "analysis.export.picture", "analysis.export.picture.codes"},
    };
    for (const auto& [button, caption, name] : kButtons) {
        button->setText(phrase(caption));
        button->setAccessibleName(phrase(name));
    }
    showAnalysis();
}

void AnalysisWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
}

// Covers the whole way of a change: the pause before counting, the count itself, and a change
// noted in a visible window but not yet picked up. For a hidden window stale_ alone does not count
// as busy, as nothing is computed for it until it is shown.
bool AnalysisWindow::Busy() const {
    return pause_.isActive() || computing_ || (stale_ && isVisible());
}

void AnalysisWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // stale_ starts as true, so the first showing starts the first count; later ones count again
    // only if a change is still waiting.
    if (stale_) {
        scheduleUpdate();
    }
}

// While the window is hidden only the mark is set, and showEvent() makes up for it. While it is
// visible, start() on a running timer begins the pause again from zero.
void AnalysisWindow::scheduleUpdate() {
    stale_ = true;
    if (isVisible()) {
        setBusy(true);
        pause_.start();
    }
}

void AnalysisWindow::startUpdate() {
    // At most one count runs at a time. However many pauses end during it, they leave one mark,
    // and updateFinished() then starts a single further count with the newest texts.
    if (computing_) {
        changedMeanwhile_ = true;
        return;
    }
    // Cleared before the texts are read, so a change that comes later sets it again and is not
    // lost.
    stale_ = false;
    computing_ = true;
    setBusy(true);
    // face_.sides() is evaluated in the capture, on the window's thread, and the worker sees just
    // that copy. Inside the body it would be called on the main window from the worker thread.
    watcher_.setFuture(QtConcurrent::run([sides = face_.sides()] { return analyse(sides); }));
}

void AnalysisWindow::updateFinished() {
    // Has to fall before startUpdate() is called below, which would otherwise take its early
    // return and start nothing.
    computing_ = false;
    // The finished result belongs to texts that have changed since, so it is dropped unseen; the
    // old figures stay on show until the next count ends.
    if (changedMeanwhile_) {
        changedMeanwhile_ = false;
        startUpdate();
        return;
    }
    counts_ = std::make_unique<lesson::FrequencyCounts>(watcher_.result());
    showAnalysis();
    // Not simply false: a change during this count may have started a pause that is still running,
    // and then the label has to stay.
    setBusy(Busy());
}

void AnalysisWindow::setBusy(bool busy) {
    BusyLabel->setVisible(busy);
}

lesson::FrequencyOptions AnalysisWindow::options() const {
    return {.byCount = SortBox->currentIndex() == 1,
            .contrast = ContrastBox->isChecked(),
            .withoutGaps = NoGapsBox->isChecked()};
}

// Makes the whole view anew from counts_ and the present options, without counting the texts
// again.
void AnalysisWindow::showAnalysis() {
    const lesson::FrequencyView view = lesson::frequencyView(*counts_, options());
    showHeadline(view.headline);
    // The table holds pointers into `view` and must not outlive it. A null column means that the
    // view has no one-to-one comparison.
    const struct {
        const lesson::FrequencyColumn* column;
        toolkit::TBarChart* chart;
        QLabel* figures;
        toolkit::TScale* ic;
        toolkit::TScale* entropy;
    } columns[] = {
        {&view.symbols, SymbolChart, SymbolFigures, SymbolIc, SymbolEntropy},
        {&view.codes, CodeChart, CodeFigures, CodeIc, CodeEntropy},
        {view.oneToOne ? &*view.oneToOne : nullptr, OneToOneChart, OneToOneFigures, OneToOneIc,
         OneToOneEntropy},
    };
    for (const auto& [column, chart, figures, ic, entropy] : columns) {
        // The parts of a missing column are hidden together and come back as soon as the view has
        // it. The list names QWidget* because the pointers differ in type, so that no common
        // element type could be deduced.
        for (QWidget* part : std::initializer_list<QWidget*>{chart, figures, ic, entropy}) {
            part->setVisible(column != nullptr);
        }
        if (column == nullptr) {
            continue;
        }
        chart->SetTitle(fromUtf8(column->title));
        chart->SetBars(barsOf(*column));
        // Each column gets the same shareTop, so that bar heights can be compared from chart to
        // chart.
        chart->SetScaleAtLeast(view.shareTop);
        figures->setText(linesOf(*column));
        showScale(ic, column->ic);
        showScale(entropy, column->entropy);
    }
    showPairs();
}

void AnalysisWindow::showHeadline(const lesson::FrequencyHeadline& headline) {
    HeadlineTitle->setText(fromUtf8(headline.title));
    for (std::size_t i = 0; i < HeadlineRows.size(); ++i) {
        // at() checks the index, so a model with fewer rows than the window has scales throws and
        // is not read past its end.
        showScale(HeadlineRows[i], headline.rows.at(i));
    }
    HeadlineSentence->setText(fromUtf8(headline.sentence));
}

// Made from counts_ alone: sort order, contrast and the gap option do not reach the maps, although
// a change of these redraws them through showAnalysis().
void AnalysisWindow::showPairs() {
    const lesson::PairMap symbols = lesson::symbolPairs(*counts_, true);
    SymbolPairs->SetCells(symbols.shares, stringList(symbols.labels), stringList(symbols.tips));
    const lesson::PairMap codes = lesson::codePairs(*counts_, true);
    CodePairs->SetCells(codes.shares, stringList(codes.labels), stringList(codes.tips));
}

void AnalysisWindow::savePicture(const toolkit::TPicture& picture) {
    toolkit::runHandler([&] {
        toolkit::TSaveDialog dialog(this);
        dialog.Filter = phrase("analysis.filter.picture");
        if (dialog.Execute()) {
            toolkit::SavePicture(picture, dialog.FileName(), kPictureSize);
        }
    });
}

void AnalysisWindow::saveNumbers(Csv csv) {
    toolkit::TSaveDialog dialog(this);
    dialog.Filter = phrase("analysis.filter.csv");
    if (dialog.Execute()) {
        // The text is made after the dialog has closed, so the file holds the counts as they stand
        // then, even if a new result came in meanwhile. The options are not passed on, so sort
        // order and contrast do not affect the file.
        writeCsv(dialog.FileName(), csv(*counts_, lesson::currentLanguage()));
    }
}

}  // namespace homophon::window
