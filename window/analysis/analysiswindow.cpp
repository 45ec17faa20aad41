#include "window/analysis/analysiswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <numeric>
#include <span>
#include <string_view>

#include "window/toolkit/charts.h"
#include "window/toolkit/dialogs.h"
#include "window/toolkit/form.h"
#include "window/toolkit/handlers.h"
#include "window/toolkit/numbers.h"
#include "window/toolkit/savefile.h"

namespace homophon::window {
namespace {

using toolkit::germanNumber;

// The normalised index of coincidence of German prose cleaned by our rules, with or without
// word gaps (the letters alone: about 0.076 for a pair, times 28), and that of a flat text.
constexpr double kGermanIc = 2.1;
constexpr double kFlatIc = 1.0;
// The same text under a one-to-one substitution keeps its raw index; over 100 codes that is
// 2.1 / 28 * 100 normalised.
constexpr double kOneToOneIc = kGermanIc / kSymbolCount * kCodeCount;

// Changes closer together than this are shown as one, so typing does not start a count per key.
constexpr int kPauseMs = 120;

const QSize kPictureSize(1200, 700);

QString percent(double share) {
    return germanNumber(100 * share, 2) + QStringLiteral(" %");
}

// One colour per symbol, neighbours in the alphabet far apart in hue.
QColor symbolColour(std::size_t k) {
    const int hue = static_cast<int>(k * 11 % kSymbolCount * 360 / kSymbolCount);
    return QColor::fromHsv(hue, k % 2 == 0 ? 200 : 140, k % 3 == 0 ? 170 : 215);
}

const QColor kNoSymbolColour(0xB0, 0xB0, 0xB0);

QString symbolName(std::size_t k) {
    return {QLatin1Char(kAlphabet[k])};
}

QString codeName(std::size_t code) {
    return QString::fromStdString(TwoDigitCode(static_cast<unsigned>(code)));
}

QString figuresText(const FrequencyFigures& f, std::size_t alphabet, const QString& members) {
    return QStringLiteral("Länge: %1   verschieden: %2 von %3 %4")
        .arg(germanNumber(static_cast<double>(f.length), 0))
        .arg(f.distinct)
        .arg(alphabet)
        .arg(members);
}

// What the two indices mean, in one sentence each.
QString icSentences(const FrequencyFigures& f, std::size_t alphabet) {
    return QStringLiteral(
               "Roh %1: so wahrscheinlich zeigen zwei zufällig gewählte Stellen "
               "dasselbe Zeichen.\nNormiert %2: roh mal %3; 1 hieße, alle %3 kämen "
               "gleich oft vor.")
        .arg(germanNumber(f.ic, 4), germanNumber(f.icNormalized, 2))
        .arg(alphabet);
}

// The marks that hold for a side: over the 28 symbols German text; over the 100 codes a
// one-to-one substitution of it; and a flat text on both.
void showIc(toolkit::TScale* scale, const FrequencyFigures& f, std::size_t alphabet) {
    const bool codes = alphabet == kCodeCount;
    const double german = codes ? kOneToOneIc : kGermanIc;
    scale->SetScale(
        std::max(german * 1.15, f.icNormalized * 1.1),
        {{kFlatIc, QStringLiteral("flach")},
         {german, codes ? QStringLiteral("einfache Ersetzung") : QStringLiteral("Deutsch")}});
    scale->SetValue(f.icNormalized,
                    QStringLiteral("Koinzidenzindex normiert: %1 (roh %2)")
                        .arg(germanNumber(f.icNormalized, 3), germanNumber(f.ic, 5)));
}

void showEntropy(toolkit::TScale* scale, const FrequencyFigures& f) {
    scale->SetScale(f.entropyMaxBits, {{f.entropyMaxBits, QStringLiteral("Maximum")}});
    scale->SetValue(f.entropyBits,
                    QStringLiteral("Entropie: %1 bit von höchstens %2 bit")
                        .arg(germanNumber(f.entropyBits, 3), germanNumber(f.entropyMaxBits, 3)));
}

// The members in table order, or by count with the most frequent first.
std::vector<std::size_t> barOrder(std::span<const Count> counts, bool byCount) {
    std::vector<std::size_t> order(counts.size());
    std::iota(order.begin(), order.end(), 0);
    if (byCount) {
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });
    }
    return order;
}

// Names the codes of "/" for what they are: the most frequent symbol on only two codes.
QString gapSentence(const Analysis& analysis, std::vector<std::size_t> gapCodes) {
    if (gapCodes.size() != 2) {
        return {};
    }
    std::sort(gapCodes.begin(), gapCodes.end());
    const auto& counts = analysis.codes.counts();
    const double share =
        shareOf(counts[gapCodes[0]] + counts[gapCodes[1]], analysis.codes.figures().length);
    return QStringLiteral(
               "\nDie Codes %1 und %2 sind die Wortlücke „/“: %3 des Textes auf nur 2 "
               "Codes, darum ragen sie heraus.")
        .arg(codeName(gapCodes[0]), codeName(gapCodes[1]), percent(share));
}

// The pair counts as shares of all pairs, row by row.
std::vector<double> pairShares(std::size_t n, const auto& pairAt) {
    std::vector<double> values(n * n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            values[i * n + j] = static_cast<double>(pairAt(i, j));
        }
    }
    const double all = std::accumulate(values.begin(), values.end(), 0.0);
    if (all > 0) {
        for (double& v : values) {
            v /= all;
        }
    }
    return values;
}

// Through the window's one way of saving: a failed write keeps the file that was there and
// names the system's reason.
void writeCsv(const QString& fileName, const QString& text) {
    // With a byte-order mark, so that a spreadsheet reads the umlauts as UTF-8.
    const QByteArray utf8 = "\xEF\xBB\xBF" + text.toUtf8();
    toolkit::saveToFile(fileName, std::string_view(utf8.constData(), utf8.size()));
}

}  // namespace

AnalysisWindow::AnalysisWindow(Face& face, QWidget* parent)
    : QWidget(parent, Qt::Window), face_(face), analysis_(std::make_unique<Analysis>()) {
    setObjectName(QStringLiteral("AnalysisWindow"));
    setWindowTitle(QStringLiteral("Häufigkeitsanalyse"));
    toolkit::resizeWithinScreen(this, QSize(1280, 760));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* sortCaption = new QLabel(QStringLiteral("Balken &sortiert nach:"), this);
    top->addWidget(sortCaption);
    SortBox = new QComboBox(this);
    SortBox->setObjectName(QStringLiteral("SortBox"));
    SortBox->setAccessibleName(QStringLiteral("Balken sortiert nach"));
    sortCaption->setBuddy(SortBox);
    SortBox->addItems({QStringLiteral("Tabellenreihenfolge"), QStringLiteral("Häufigkeit")});
    top->addWidget(SortBox);
    top->addSpacing(24);
    ContrastBox = new QCheckBox(QStringLiteral("Zum &Vergleich: einfache Ersetzung"), this);
    ContrastBox->setObjectName(QStringLiteral("ContrastBox"));
    top->addWidget(ContrastBox);
    NoGapsBox = new QCheckBox(QStringLiteral("&Ohne Wortlücken"), this);
    NoGapsBox->setObjectName(QStringLiteral("NoGapsBox"));
    top->addWidget(NoGapsBox);
    top->addSpacing(24);
    BusyLabel = new QLabel(QStringLiteral("Wird berechnet …"), this);
    BusyLabel->setObjectName(QStringLiteral("BusyLabel"));
    top->addWidget(BusyLabel);
    top->addStretch();
    layout->addLayout(top);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("AnalysisTabs"));
    auto* frequencies = new QWidget(tabs);
    buildFrequencyPage(frequencies);
    tabs->addTab(frequencies, QStringLiteral("Häufigkeiten"));
    auto* pairs = new QWidget(tabs);
    buildPairPage(pairs);
    tabs->addTab(pairs, QStringLiteral("Paare"));
    layout->addWidget(tabs);

    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &AnalysisWindow::startUpdate);
    connect(&watcher_, &QFutureWatcher<Analysis>::finished, this, &AnalysisWindow::updateFinished);
    connect(SortBox, &QComboBox::currentIndexChanged, this, [this] { showAnalysis(); });
    connect(ContrastBox, &QCheckBox::toggled, this, [this] { showAnalysis(); });
    connect(NoGapsBox, &QCheckBox::toggled, this, [this] { showAnalysis(); });
    connect(&face_, &Face::changed, this, &AnalysisWindow::scheduleUpdate);
    setBusy(false);
    showAnalysis();
}

AnalysisWindow::~AnalysisWindow() {
    // The worker owns copies of the texts; it may finish on its own.
    watcher_.disconnect(this);
}

void AnalysisWindow::buildFrequencyPage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    const auto column = [&](int at, toolkit::TBarChart*& chart, const char* chartName,
                            QLabel*& figures, const char* figuresName, toolkit::TScale*& ic,
                            const char* icName, toolkit::TScale*& entropy,
                            const char* entropyName) {
        chart = new toolkit::TBarChart(page);
        chart->setObjectName(QString::fromLatin1(chartName));
        grid->addWidget(chart, 0, at);
        figures = new QLabel(page);
        figures->setObjectName(QString::fromLatin1(figuresName));
        grid->addWidget(figures, 1, at);
        ic = new toolkit::TScale(page);
        ic->setObjectName(QString::fromLatin1(icName));
        grid->addWidget(ic, 2, at);
        entropy = new toolkit::TScale(page);
        entropy->setObjectName(QString::fromLatin1(entropyName));
        grid->addWidget(entropy, 3, at);
    };
    column(0, SymbolChart, "SymbolChart", SymbolFigures, "SymbolFigures", SymbolIc, "SymbolIc",
           SymbolEntropy, "SymbolEntropy");
    column(1, CodeChart, "CodeChart", CodeFigures, "CodeFigures", CodeIc, "CodeIc", CodeEntropy,
           "CodeEntropy");
    column(2, OneToOneChart, "OneToOneChart", OneToOneFigures, "OneToOneFigures", OneToOneIc,
           "OneToOneIc", OneToOneEntropy, "OneToOneEntropy");
    OneToOneChart->SetTitle(QStringLiteral("Einfach ersetzt: ein Code je Zeichen"));
    OneToOneChart->SetLabelEvery(10);
    for (QLabel* figures : {SymbolFigures, CodeFigures, OneToOneFigures}) {
        figures->setWordWrap(true);
        figures->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    SymbolChart->SetTitle(QStringLiteral("Symbole des bereinigten Klartexts"));
    CodeChart->SetTitle(
        QStringLiteral("Codes des Ciphertexts (Farbe: ihr Symbol; Strich: erwarteter Anteil)"));
    CodeChart->SetLabelEvery(5);
    grid->setRowStretch(0, 1);

    // Two buttons of each caption: a screen reader tells them apart by what they save.
    const auto buttons = [&](int at, const char* pictureName, const char* csvName,
                             toolkit::TPicture* chart, QString (*csv)(const Analysis&),
                             const QString& of) {
        auto* row = new QHBoxLayout;
        QPushButton* picture = exportButton(pictureName, QStringLiteral("Diagramm speichern …"));
        picture->setAccessibleName(QStringLiteral("Diagramm der %1 speichern …").arg(of));
        connect(picture, &QPushButton::clicked, this, [this, chart] { savePicture(*chart); });
        QPushButton* csvButton = exportButton(csvName, QStringLiteral("Zahlen als CSV …"));
        csvButton->setAccessibleName(QStringLiteral("Zahlen der %1 als CSV …").arg(of));
        connect(csvButton, &QPushButton::clicked, this,
                [this, csv] { toolkit::runHandler([this, csv] { saveNumbers(csv); }); });
        row->addWidget(picture);
        row->addWidget(csvButton);
        row->addStretch();
        grid->addLayout(row, 4, at);
    };
    buttons(0, "SymbolChartExport", "SymbolCsvExport", SymbolChart, &symbolCsv,
            QStringLiteral("Symbole"));
    buttons(1, "CodeChartExport", "CodeCsvExport", CodeChart, &codeCsv, QStringLiteral("Codes"));
}

void AnalysisWindow::buildPairPage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    const auto map = [&](int at, toolkit::THeatMap*& heatMap, const char* name,
                         const char* buttonName, const QString& title) {
        heatMap = new toolkit::THeatMap(page);
        heatMap->setObjectName(QString::fromLatin1(name));
        heatMap->SetTitle(title);
        grid->addWidget(heatMap, 0, at);
        QPushButton* button = exportButton(buttonName, QStringLiteral("Bild speichern …"));
        button->setAccessibleName(
            QStringLiteral("Bild der %1 speichern …").arg(title.section(u' ', 0, 0)));
        connect(button, &QPushButton::clicked, this, [this, heatMap] { savePicture(*heatMap); });
        grid->addWidget(button, 1, at, Qt::AlignLeft);
    };
    map(0, SymbolPairs, "SymbolPairs", "SymbolPairsExport",
        QStringLiteral("Symbolpaare (Zeile: erstes, Spalte: folgendes Symbol)"));
    map(1, CodePairs, "CodePairs", "CodePairsExport",
        QStringLiteral("Codepaare, nach Symbolen des Keysatzes geordnet"));
    grid->setRowStretch(0, 1);
}

QPushButton* AnalysisWindow::exportButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

bool AnalysisWindow::Busy() const {
    return pause_.isActive() || computing_ || (stale_ && isVisible());
}

void AnalysisWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_) {
        scheduleUpdate();
    }
}

void AnalysisWindow::scheduleUpdate() {
    stale_ = true;
    if (isVisible()) {
        setBusy(true);
        pause_.start();
    }
}

void AnalysisWindow::startUpdate() {
    if (computing_) {
        changedMeanwhile_ = true;
        return;
    }
    stale_ = false;
    computing_ = true;
    setBusy(true);
    watcher_.setFuture(QtConcurrent::run([sides = face_.sides()] { return analyse(sides); }));
}

void AnalysisWindow::updateFinished() {
    computing_ = false;
    if (changedMeanwhile_) {
        changedMeanwhile_ = false;
        startUpdate();
        return;
    }
    analysis_ = std::make_unique<Analysis>(watcher_.result());
    showAnalysis();
    setBusy(Busy());
}

void AnalysisWindow::setBusy(bool busy) {
    BusyLabel->setVisible(busy);
}

void AnalysisWindow::showAnalysis() {
    showSymbols();
    showCodes();
    showOneToOne();
    shareScale();
    showPairs();
}

void AnalysisWindow::shareScale() {
    const bool contrast = ContrastBox->isChecked();
    for (QWidget* part : std::initializer_list<QWidget*>{OneToOneChart, OneToOneFigures, OneToOneIc,
                                                         OneToOneEntropy}) {
        part->setVisible(contrast);
    }
    double top = std::max(SymbolChart->LargestValue(), CodeChart->LargestValue());
    if (contrast) {
        top = std::max(top, OneToOneChart->LargestValue());
    }
    for (toolkit::TBarChart* chart : {SymbolChart, CodeChart, OneToOneChart}) {
        chart->SetScaleAtLeast(top);
    }
}

void AnalysisWindow::showSymbols() {
    const auto counts =
        NoGapsBox->isChecked() ? symbolCountsWithoutGaps(*analysis_) : analysis_->symbols.counts();
    const FrequencyFigures f = frequencyFigures(counts);
    std::vector<toolkit::TBar> bars;
    for (const std::size_t k :
         barOrder(std::span<const Count>(counts), SortBox->currentIndex() == 1)) {
        const Count n = counts[k];
        const double share = shareOf(n, f.length);
        bars.push_back(
            {symbolName(k), share, symbolColour(k), std::nullopt,
             QStringLiteral("%1: %2 (%3)").arg(symbolName(k)).arg(n).arg(percent(share))});
    }
    SymbolChart->SetBars(std::move(bars));
    SymbolFigures->setText(figuresText(f, kSymbolCount, QStringLiteral("Symbolen")) +
                           QStringLiteral("\n") + icSentences(f, kSymbolCount));
    showIc(SymbolIc, f, kSymbolCount);
    showEntropy(SymbolEntropy, f);
}

void AnalysisWindow::showCodes() {
    const CodeTally& tally = analysis_->codes;
    const auto counts = NoGapsBox->isChecked() ? codeCountsWithoutGaps(*analysis_) : tally.counts();
    const FrequencyFigures f = frequencyFigures(counts);
    std::vector<toolkit::TBar> bars;
    std::vector<std::size_t> gapCodes;
    for (const std::size_t code :
         barOrder(std::span<const Count>(counts), SortBox->currentIndex() == 1)) {
        const Count n = counts[code];
        const double share = shareOf(n, f.length);
        const char symbol = symbolOfCode(*analysis_, code);
        const double expected = analysis_->expectedShare[code];
        QString tip = QStringLiteral("%1: %2 (%3)").arg(codeName(code)).arg(n).arg(percent(share));
        if (symbol != '\0') {
            tip += QStringLiteral(", steht für %1, erwartet %2")
                       .arg(QLatin1Char(symbol))
                       .arg(percent(expected));
        }
        if (symbol == kWordGap) {
            gapCodes.push_back(code);
        }
        bars.push_back({codeName(code), share,
                        symbol != '\0' ? symbolColour(*symbolIndex(symbol)) : kNoSymbolColour,
                        symbol != '\0' ? std::optional<double>(expected) : std::nullopt, tip});
    }
    CodeChart->SetBars(std::move(bars));
    QString members = QStringLiteral("Codes");
    if (tally.otherGroups() > 0) {
        members += QStringLiteral("   andere Gruppen: %1").arg(tally.otherGroups());
    }
    CodeFigures->setText(figuresText(f, kCodeCount, members) + QStringLiteral("\n") +
                         icSentences(f, kCodeCount) + gapSentence(*analysis_, gapCodes));
    showIc(CodeIc, f, kCodeCount);
    showEntropy(CodeEntropy, f);
}

void AnalysisWindow::showOneToOne() {
    const auto counts = NoGapsBox->isChecked() ? oneToOneCountsWithoutGaps(*analysis_)
                                               : analysis_->oneToOne.counts();
    const FrequencyFigures f = frequencyFigures(counts);
    std::vector<toolkit::TBar> bars;
    for (const std::size_t code :
         barOrder(std::span<const Count>(counts), SortBox->currentIndex() == 1)) {
        const Count n = counts[code];
        const double share = shareOf(n, f.length);
        bars.push_back(
            {codeName(code), share, kNoSymbolColour, std::nullopt,
             QStringLiteral("%1: %2 (%3)").arg(codeName(code)).arg(n).arg(percent(share))});
    }
    OneToOneChart->SetBars(std::move(bars));
    OneToOneFigures->setText(figuresText(f, kCodeCount, QStringLiteral("Codes")) +
                             QStringLiteral("\nJedes Zeichen hat hier genau einen Code: die "
                                            "Häufigkeiten des Deutschen bleiben stehen.\n") +
                             icSentences(f, kCodeCount));
    showIc(OneToOneIc, f, kCodeCount);
    showEntropy(OneToOneEntropy, f);
}

void AnalysisWindow::showPairs() {
    const SymbolTally& symbols = analysis_->symbols;
    QStringList symbolLabels;
    QStringList symbolTips;
    for (std::size_t i = 0; i < kSymbolCount; ++i) {
        symbolLabels << symbolName(i);
    }
    for (std::size_t i = 0; i < kSymbolCount; ++i) {
        for (std::size_t j = 0; j < kSymbolCount; ++j) {
            symbolTips << QStringLiteral("%1%2: %3")
                              .arg(symbolName(i), symbolName(j))
                              .arg(symbols.pair(i, j));
        }
    }
    SymbolPairs->SetCells(
        pairShares(kSymbolCount, [&](std::size_t i, std::size_t j) { return symbols.pair(i, j); }),
        symbolLabels, symbolTips);

    // The codes in the order of the slots they stand for, so that a symbol's codes lie side by
    // side and the pairs of symbols show through; codes of no slot come last.
    std::vector<std::size_t> order(kCodeCount);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return analysis_->slotOfCode[a] < analysis_->slotOfCode[b];
    });
    const CodeTally& codes = analysis_->codes;
    const auto label = [&](std::size_t code) {
        const char symbol = symbolOfCode(*analysis_, code);
        return symbol == '\0'
                   ? codeName(code)
                   : QStringLiteral("%1 (%2)").arg(codeName(code)).arg(QLatin1Char(symbol));
    };
    QStringList codeLabels;
    QStringList codeTips;
    // The axes name each symbol once, where its codes begin.
    char previous = '\0';
    for (const std::size_t a : order) {
        const char symbol = symbolOfCode(*analysis_, a);
        codeLabels << (symbol != previous && symbol != '\0' ? QString(QLatin1Char(symbol))
                                                            : QString());
        previous = symbol;
        for (const std::size_t b : order) {
            codeTips << QStringLiteral("%1 → %2: %3").arg(label(a), label(b)).arg(codes.pair(a, b));
        }
    }
    CodePairs->SetCells(
        pairShares(kCodeCount,
                   [&](std::size_t i, std::size_t j) { return codes.pair(order[i], order[j]); }),
        codeLabels, codeTips);
}

void AnalysisWindow::savePicture(const toolkit::TPicture& picture) {
    toolkit::runHandler([&] {
        toolkit::TSaveDialog dialog(this);
        dialog.Filter = QStringLiteral("PNG-Bilder|*.png|SVG-Grafiken|*.svg");
        if (dialog.Execute()) {
            toolkit::SavePicture(picture, dialog.FileName(), kPictureSize);
        }
    });
}

void AnalysisWindow::saveNumbers(QString (*csv)(const Analysis&)) {
    toolkit::TSaveDialog dialog(this);
    dialog.Filter = QStringLiteral("CSV-Dateien|*.csv");
    if (dialog.Execute()) {
        writeCsv(dialog.FileName(), csv(*analysis_));
    }
}

}  // namespace homophon::window
