/*
 * Lets the user run a key search on the main window's ciphertext and watch it. The text, its true
 * key where there is one and the cleaning are read into a Source, cached in read_ until the main
 * window or the detect box changes. Starting copies that source into attacked_, to which the later
 * figures refer, and a timer then polls the run: tick() draws a snapshot, and after the last one
 * finish() writes the outcome and marks the uncertain symbols. showButtons() has to follow each
 * step that starts, stops or drops a run.
 */
#include "window/attack/attackwindow.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <span>

#include "cipher/keyset.h"
#include "lesson/attack_limits.h"
#include "lesson/attack_texts.h"
#include "lesson/attack_verdict.h"
#include "lesson/hand_texts.h"
#include "solver/builtin_model.h"
#include "window/app_icon.h"
#include "window/toolkit/encoding.h"
#include "window/toolkit/form.h"
#include "window/toolkit/handlers.h"
#include "window/toolkit/numbers.h"
#include "window/toolkit/phrases.h"
#include "window/toolkit/style.h"

namespace homophon::window {

namespace {

// Often enough for a live picture, seldom enough that a snapshot (which copies the best
// plaintext) costs nothing the window would notice.
constexpr std::chrono::milliseconds kTickInterval(100);

// While a search runs, the view holds the beginning of a long text only: laying out megabytes
// on the window's thread at every update would stand it still. The whole text follows at the end.
constexpr std::size_t kLiveSymbols = 20'000;
// Once it ends, the view holds the answer up to this many symbols: laying out 16.9 million
// symbols as rich text stood the window still for seconds after Stop, and the whole answer is the
// main window's (the input area's plaintext on the encryption road; on the decryption road the
// key set taken over decrypts it there).
constexpr std::size_t kShownSymbols = 200'000;

// The second phrase of each pair is for a shortened view and takes two numbers, the symbols shown
// and the symbols in all.
constexpr PlaintextCaption kBestCaption{"attack.caption.best", "attack.caption.bestBeginning"};
constexpr PlaintextCaption kClimbCaption{"attack.caption.climb", "attack.caption.climbBeginning"};

const QColor kRight = toolkit::clGreen;
const QColor kWrong = toolkit::clRed;

// The figures, with one decimal unless told otherwise.
QString decimal(double value, int decimals = 1) {
    return toolkit::decimalText(value, decimals);
}

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

QString number(std::uint64_t count) {
    return QString::number(count);
}

// A count with its thousands marked, for the long lengths of a caption.
QString countOf(std::uint64_t count) {
    return toolkit::countText(count);
}

// The plaintext as rich text: each run of right or wrong symbols in its colour, where `right`
// tells, and the uncertain ones underlined, where `uncertain` tells.
QString markedText(const std::string& plaintext, const std::vector<bool>& right,
                   const std::vector<bool>& uncertain) {
    // An empty vector switches its kind of marking off; otherwise it has to be at least as long as
    // the plaintext, as the index is not checked.
    const auto rightAt = [&](std::size_t at) { return !right.empty() && right[at]; };
    const auto uncertainAt = [&](std::size_t at) { return !uncertain.empty() && uncertain[at]; };
    // pre-wrap keeps runs of spaces and line breaks, which HTML would otherwise fold into one
    // space.
    QString html = QStringLiteral("<span style=\"white-space: pre-wrap\">");
    std::size_t at = 0;
    while (at < plaintext.size()) {
        // Extends the run while both marks stay the same, which keeps the number of spans low:
        // with `right` as true, true, false and nothing uncertain, "ABC" becomes one span for AB
        // and one for C.
        std::size_t end = at;
        while (end < plaintext.size() && rightAt(end) == rightAt(at) &&
               uncertainAt(end) == uncertainAt(at)) {
            ++end;
        }
        QString style;
        if (!right.empty()) {
            style += QStringLiteral("color: %1;").arg((rightAt(at) ? kRight : kWrong).name());
        }
        if (uncertainAt(at)) {
            style += QStringLiteral("text-decoration: underline;");
        }
        // Both values go into one arg() call, which replaces the markers in a single pass, so a %1
        // in the plaintext is left alone. Escaping keeps characters such as < and & from being
        // read as markup.
        html +=
            QStringLiteral("<span style=\"%1\">%2</span>")
                .arg(style, QString::fromLatin1(plaintext.substr(at, end - at)).toHtmlEscaped());
        at = end;
    }
    return html + QStringLiteral("</span>");
}

QSpinBox* numberBox(const char* name, int low, int high, int value) {
    auto* box = new QSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

// The time limit in a sentence, as the window shows it.
QString timeLimitText() {
    return decimal(lesson::kAttackLimits.timeLimit.count(), 0);
}

}  // namespace

// Only notes the caption; retranslate() puts the words in, at construction and after a language
// switch. One widget may be noted several times with different parts, such as text and tool tip.
void AttackWindow::caption(QWidget* widget, std::string_view id, Part part) {
    captions_.push_back({widget, id, part});
}

QLabel* AttackWindow::figure(QFormLayout* layout, const char* name, std::string_view captionId,
                             std::string_view tipId) {
    // The dash stands for a figure not yet known, and forgetResult() puts the same sign back. The
    // new labels get their parent once the form layout is set on a widget.
    auto* value = new QLabel(QStringLiteral("–"));
    value->setObjectName(QString::fromLatin1(name));
    auto* label = new QLabel;
    caption(label, captionId, Part::Text);
    if (!tipId.empty()) {
        caption(value, tipId, Part::ToolTip);
    }
    layout->addRow(label, value);
    return value;
}

void AttackWindow::retranslate() {
    setWindowTitle(toolkit::phrase("attack.title"));
    for (const Caption& c : captions_) {
        const QString text = toolkit::phrase(c.id, {timeLimitText()});
        switch (c.part) {
            case Part::Text:
                // Part::Text fits labels and buttons; on another kind of widget both casts give
                // null and nothing is set.
                if (auto* label = qobject_cast<QLabel*>(c.widget)) {
                    label->setText(text);
                } else if (auto* button = qobject_cast<QAbstractButton*>(c.widget)) {
                    button->setText(text);
                }
                break;
            case Part::ToolTip:
                c.widget->setToolTip(text);
                break;
            case Part::SpecialValue:
                // The cast is unchecked, so Part::SpecialValue may be noted for spin boxes only.
                static_cast<QSpinBox*>(c.widget)->setSpecialValueText(text);
                break;
            case Part::AccessibleName:
                // The visible caption serves as the accessible name too, without its shortcut mark
                // and colon: "&Seed:" becomes "Seed".
                c.widget->setAccessibleName(
                    QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
                break;
        }
    }
    chart_->setLocale(toolkit::numberLocale());
    chart_->SetTitle(toolkit::phrase("attack.chart.title"));
    chart_->SetAxisTitles(toolkit::phrase("attack.chart.seconds"),
                          toolkit::phrase("attack.chart.score"));
    plaintext_->setAccessibleName(toolkit::phrase("attack.caption.found"));
    if (!Running() && run_ == nullptr) {
        runState_->setText(toolkit::phrase("attack.state.ready"));
    }
    // A hidden window does not read the source here, so the call from the constructor costs no
    // reading; showEvent() catches up.
    if (isVisible() && !Running()) {
        showSource(currentSource());
    }
}

QString scoreText(double score, std::size_t symbols) {
    // Without symbols there is nothing to divide by, and the sum stands alone. Otherwise the mean
    // comes first, which lets texts of different length be compared: -250 over 100 symbols gives
    // -2.5 and -250.
    if (symbols == 0) {
        return decimal(score);
    }
    return toolkit::phrase("attack.figure.score",
                           {decimal(score / static_cast<double>(symbols), 2), decimal(score)});
}

QString agreementText(std::uint64_t agreeing, std::uint64_t needed) {
    return toolkit::phrase("attack.figure.agreement", {number(agreeing), number(needed)});
}

QString verdictText(const solver::Ciphertext& ciphertext) {
    const auto groups = static_cast<qulonglong>(ciphertext.codes.size());
    switch (solver::verdictFor(ciphertext)) {
        case solver::Verdict::Refused:
            return QString::fromStdString(lesson::refusalSentence(ciphertext));
        case solver::Verdict::Unreliable:
            return toolkit::phrase("attack.source.unreliable",
                                   {number(groups), number(solver::kReliableGroups)});
        case solver::Verdict::Fine:
            break;
    }
    // Empty for a fine text; showSource() removes such empty entries before it joins its messages.
    return {};
}

AttackWindow::AttackWindow(Face& face, QWidget* parent) : QWidget(parent, Qt::Window), face_(face) {
    setObjectName(QStringLiteral("AttackWindow"));
    setWindowIcon(applicationIcon());
    // Has to come first, as retranslate() and showButtons() work on the widgets made here.
    build();
    retranslate();
    timer_.setInterval(kTickInterval);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    // The key can only be taken over on the decryption road, which the main window may leave.
    connect(&face_, &Face::changed, this, [this] {
        // The cached source is dropped at once and not after the pause below, so a Start within
        // those 100 ms already reads the new text.
        read_.reset();
        showButtons();
    });
    // A new text in the main window makes the header and the last result stale; the source is
    // read again once the changes rest, as reading a long ciphertext takes a moment.
    sourceChanged_.setSingleShot(true);
    sourceChanged_.setInterval(kTickInterval);
    connect(&sourceChanged_, &QTimer::timeout, this, [this] { followSource(); });
    // qOverload<>() picks the start() without arguments, which begins a running interval again
    // from zero.
    connect(&face_, &Face::changed, &sourceChanged_, qOverload<>(&QTimer::start));
    showButtons();
}

AttackWindow::~AttackWindow() = default;

void AttackWindow::build() {
    auto* layout = new QVBoxLayout(this);
    source_ = new QLabel;
    source_->setObjectName(QStringLiteral("SourceLabel"));
    source_->setWordWrap(true);
    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("MessageLabel"));
    message_->setWordWrap(true);
    toolkit::setColours(message_, toolkit::clRed);
    message_->hide();
    layout->addWidget(source_);
    layout->addWidget(message_);

    buildCleaning(layout);

    auto* controls = new QWidget;
    buildOptions(controls);
    layout->addWidget(controls);

    auto* middle = new QHBoxLayout;
    auto* figures = new QFormLayout;
    runState_ = figure(figures, "StateLabel", "attack.label.state", {});
    runState_->setWordWrap(true);
    elapsed_ = figure(figures, "ElapsedLabel", "attack.label.elapsed", {});
    restartCount_ =
        figure(figures, "RestartsLabel", "attack.label.restarts", "attack.tip.restarts");
    rate_ = figure(figures, "RateLabel", "attack.label.rate", {});
    score_ = figure(figures, "ScoreLabel", "attack.label.score", "attack.tip.score");
    agreement_ =
        figure(figures, "AgreementLabel", "attack.label.agreement", "attack.tip.agreement");
    right_ = figure(figures, "RightLabel", "attack.label.right", "attack.tip.right");
    right_->setWordWrap(true);
    auto* figureBox = new QWidget;
    figureBox->setLayout(figures);
    figureBox->setMinimumWidth(330);
    middle->addWidget(figureBox);
    chart_ = new toolkit::TLineChart(this);
    chart_->setObjectName(QStringLiteral("ScoreChart"));
    middle->addWidget(chart_, 1);
    layout->addLayout(middle);

    plaintext_ = new QTextEdit;
    plaintext_->setObjectName(QStringLiteral("PlaintextView"));
    plaintext_->setReadOnly(true);
    // Concerns input by the user only; setHtml() still shows the coloured spans.
    plaintext_->setAcceptRichText(false);
    // Breaks at any character, since a plaintext without word gaps would offer no place to wrap.
    plaintext_->setWordWrapMode(QTextOption::WrapAnywhere);
    plaintext_->setFont(
        toolkit::makeFont(QStringLiteral("Courier New"), 16, toolkit::FontStyle::Bold));
    // Worded here and not noted through caption(), because showPlaintext() changes the phrase with
    // what is on view.
    plaintextCaption_ = new QLabel(toolkit::phrase("attack.caption.best"));
    plaintextCaption_->setObjectName(QStringLiteral("PlaintextCaption"));
    layout->addWidget(plaintextCaption_);
    layout->addWidget(plaintext_, 1);
    confidenceNote_ = new QLabel;
    confidenceNote_->setObjectName(QStringLiteral("ConfidenceLabel"));
    confidenceNote_->setWordWrap(true);
    confidenceNote_->hide();
    layout->addWidget(confidenceNote_);
    toolkit::resizeWithinScreen(this, QSize(900, 680));
}

void AttackWindow::buildCleaning(QVBoxLayout* layout) {
    cleaning_ = new QLabel;
    cleaning_->setObjectName(QStringLiteral("CleaningLabel"));
    cleaning_->setWordWrap(true);
    layout->addWidget(cleaning_);
    mismatch_ = new QLabel;
    mismatch_->setObjectName(QStringLiteral("CleaningMismatchLabel"));
    mismatch_->setWordWrap(true);
    toolkit::setColours(mismatch_, toolkit::clRed);
    mismatch_->hide();
    layout->addWidget(mismatch_);
}

void AttackWindow::buildOptions(QWidget* parent) {
    auto* row = new QHBoxLayout(parent);
    row->setContentsMargins(0, 0, 0, 0);
    const lesson::AttackLimits& limits = lesson::kAttackLimits;
    // The smaller of the machine's cores and the limit, so that the start value does not exceed
    // the box's range: 16 cores under a limit of 8 would give 8.
    const int cores = static_cast<int>(std::min(solver::availableCores(), limits.mostThreads));
    threads_ = numberBox("ThreadsBox", 1, static_cast<int>(limits.mostThreads), cores);
    caption(threads_, "attack.tip.threads", Part::ToolTip);
    // 0, the lowest value, is shown as the words of the SpecialValue caption and means no fixed
    // number of restarts; solveOptions() then sets the time limit.
    restarts_ = numberBox("RestartsBox", 0, static_cast<int>(limits.mostRestarts), 0);
    caption(restarts_, "attack.restartBudget.stopRule", Part::SpecialValue);
    caption(restarts_, "attack.tip.restartBudget", Part::ToolTip);
    // The upper end is that of int, the type a QSpinBox holds. 0 again appears as words and lets
    // solveOptions() draw a random seed.
    seed_ = numberBox("SeedBox", 0, std::numeric_limits<int>::max(), 0);
    caption(seed_, "attack.seed.random", Part::SpecialValue);
    caption(seed_, "attack.tip.seed", Part::ToolTip);
    detect_ = new QCheckBox;
    detect_->setObjectName(QStringLiteral("DetectBox"));
    // Checked before the signal is connected, so the handler, which reads the source, does not run
    // during construction.
    detect_->setChecked(true);
    caption(detect_, "attack.detect", Part::Text);
    caption(detect_, "attack.tip.detect", Part::ToolTip);
    connect(detect_, &QCheckBox::toggled, this, [this] {
        // The cached source holds a cleaning choice made with the old state of the box, so it has
        // to be read anew.
        read_.reset();
        if (!Running()) {
            showSource(currentSource());
        }
    });
    start_ = new QPushButton;
    start_->setObjectName(QStringLiteral("StartButton"));
    caption(start_, "attack.button.start", Part::Text);
    stop_ = new QPushButton;
    stop_->setObjectName(QStringLiteral("StopButton"));
    caption(stop_, "attack.button.stop", Part::Text);
    takeOver_ = new QPushButton;
    takeOver_->setObjectName(QStringLiteral("TakeOverButton"));
    caption(takeOver_, "attack.button.takeOver", Part::Text);
    caption(takeOver_, "attack.tip.takeOver", Part::ToolTip);
    connect(start_, &QPushButton::clicked, this,
            [this] { toolkit::runHandler([this] { StartClick(); }); });
    connect(stop_, &QPushButton::clicked, this,
            [this] { toolkit::runHandler([this] { StopClick(); }); });
    connect(takeOver_, &QPushButton::clicked, this,
            [this] { toolkit::runHandler([this] { TakeOverClick(); }); });
    // Labels a control and names it for screen readers from one caption id, so the two cannot
    // drift apart. The buddy lets a shortcut in the label lead to the box.
    const auto captioned = [this, row](std::string_view id, QWidget* box) {
        auto* label = new QLabel;
        label->setBuddy(box);
        row->addWidget(label);
        row->addWidget(box);
        caption(label, id, Part::Text);
        caption(box, id, Part::AccessibleName);
    };
    captioned("attack.label.threads", threads_);
    captioned("attack.label.restartBudget", restarts_);
    captioned("attack.label.seed", seed_);
    row->addWidget(detect_);
    row->addStretch(1);
    row->addWidget(start_);
    row->addWidget(stop_);
    row->addWidget(takeOver_);
}

// A long text is read once per change. The reference leads into read_ and is good only until the
// next read_.reset(), so code that needs the source for longer copies it, as StartClick() and
// followSource() do.
const AttackWindow::Source& AttackWindow::currentSource() const {
    if (!read_) {
        read_ = readSource();
    }
    return *read_;
}

AttackWindow::Source AttackWindow::readSource() const {
    const Sides sides = face_.sides();
    Source source;
    source.road = sides.road;
    source.ciphertext = solver::readCiphertext(toolkit::toWindows1252(sides.cipher));
    // Only on the encryption road is the main window's key set read as the truth. While
    // decrypting, trueKey stays empty and no share of right symbols is given.
    if (sides.road == Road::Encryption) {
        source.trueKey = parseKeySet(toolkit::toWindows1252(sides.keySet)).codes;
    }
    source.cleaning = sides.cleaning;
    // Detection looks at the codes alone; how its finding weighs against the main window's setting
    // is left to chooseCleaning(), which also gets the state of the box.
    source.choice = lesson::chooseCleaning(
        source.cleaning, solver::detectCleaning(source.ciphertext.codes), detect_->isChecked());
    return source;
}

void AttackWindow::showSource(const Source& source) {
    const QString area = toolkit::phrase(source.road == Road::Decryption ? "attack.source.input"
                                                                         : "attack.source.output");
    const QString truth =
        toolkit::phrase(source.trueKey ? "attack.source.truth" : "attack.source.noTruth");
    source_->setText(toolkit::phrase("attack.source.read",
                                     {area, number(source.ciphertext.codes.size()), truth}));
    showCleaning(source.choice);
    QStringList messages;
    const solver::Ciphertext& read = source.ciphertext;
    const QString firstSkipped = QString::fromLatin1(read.firstSkipped);
    // One skipped group has a sentence of its own, two or more share one that gives their number,
    // and with none there is no message.
    if (read.skippedGroups == 1) {
        messages << toolkit::phrase("attack.source.skippedOne", {firstSkipped});
    } else if (read.skippedGroups > 1) {
        messages << toolkit::phrase("attack.source.skipped",
                                    {number(read.skippedGroups), firstSkipped});
    }
    if (source.ciphertext.codes.empty()) {
        messages << toolkit::phrase("attack.source.empty", {area});
    } else {
        messages << verdictText(source.ciphertext);
    }
    // verdictText() gives an empty string for a fine text; without this step the list would not be
    // empty and a blank label would show.
    messages.removeAll(QString());
    message_->setText(messages.join(QLatin1Char(' ')));
    message_->setVisible(!messages.isEmpty());
}

void AttackWindow::showCleaning(const lesson::CleaningChoice& choice) {
    cleaning_->setText(qText(lesson::cleaningText(choice)));
    const QString mismatch = qText(lesson::mismatchText(choice, detect_->isChecked()));
    mismatch_->setText(mismatch);
    mismatch_->setVisible(!mismatch.isEmpty());
}

// Turns the boxes into a run: with both restarts and seed at 0 the search gets the time limit and
// a random seed, while 50 and 7 give 50 restarts from seed 7 without a time limit.
solver::SolveOptions AttackWindow::solveOptions() const {
    solver::SolveOptions options;
    options.threads = static_cast<unsigned>(threads_->value());
    if (restarts_->value() > 0) {
        // Every restart runs; Stop ends the run at any time.
        options.restarts = static_cast<std::uint64_t>(restarts_->value());
        options.timeLimit.reset();
    } else {
        options.timeLimit = lesson::kAttackLimits.timeLimit;
    }
    options.seed =
        seed_->value() > 0 ? static_cast<std::uint32_t>(seed_->value()) : solver::randomSeed();
    return options;
}

void AttackWindow::StartClick() {
    if (Running()) {
        return;
    }
    // A copy, because it has to stay the same if read_ is dropped, and it is kept as attacked_
    // below.
    const Source source = currentSource();
    showSource(source);
    // Checked before forgetResult(), so a refused text leaves the former result on view.
    if (solver::verdictFor(source.ciphertext) == solver::Verdict::Refused) {
        runState_->setText(toolkit::phrase("attack.state.notStarted"));
        return;
    }
    forgetResult();
    attacked_ = source;
    // Comes after forgetResult(), which would overwrite it with the ready text. It stays until
    // tick() gets a first snapshot.
    runState_->setText(toolkit::phrase("attack.state.loading"));
    // The model callback captures copies of modelSource_ and of the cleaning chosen, and no
    // pointer to this window.
    run_ = std::make_unique<lesson::AttackRun>(
        source.ciphertext,
        [source = modelSource_, cleaning = source.choice.used()] { return source(cleaning); },
        solveOptions());
    // Limits the view to kLiveSymbols until finish() sets it again; forgetResult() has just made
    // it true.
    shownFinished_ = false;
    timer_.start();
    showButtons();
}

void AttackWindow::forgetResult() {
    run_.reset();
    bestKey_.reset();
    // Has to go with the text: if the next search came upon the same key, showPlaintext() would
    // take it for already drawn and leave the view empty.
    shownKey_.reset();
    uncertain_.clear();
    confidenceNote_->hide();
    chart_->Clear();
    plaintext_->clear();
    for (QLabel* label : {elapsed_, restartCount_, rate_, score_, agreement_, right_}) {
        label->setText(QStringLiteral("–"));
    }
    runState_->setText(toolkit::phrase("attack.state.ready"));
    shownFinished_ = true;
}

void AttackWindow::followSource() {
    if (Running() || !isVisible()) {
        return;  // a running search keeps its source; a hidden window reads it when shown
    }
    const Source source = currentSource();
    // Only the codes and the true key decide whether the result still fits; a change of cleaning
    // alone renews the header and keeps the result.
    const bool sameText = source.ciphertext.codes == attacked_.ciphertext.codes &&
                          source.trueKey == attacked_.trueKey;
    showSource(source);
    if (!sameText && run_ != nullptr) {
        forgetResult();  // the result was that of another text
        showButtons();
    }
}

void AttackWindow::StopClick() {
    if (!Running()) {
        return;
    }
    // Only asks the run to end. The timer goes on, and tick() brings the last snapshot and the
    // verdict once the run reports itself finished.
    run_->stop();
    runState_->setText(toolkit::phrase("attack.state.stopping"));
    showButtons();
}

void AttackWindow::TakeOverClick() {
    // The button's state carries the precondition for *bestKey_ below: showButtons() derives it
    // from whether bestKey_ has a value and from the roads.
    if (!takeOver_->isEnabled()) {
        return;
    }
    face_.writeKeySet(keySetText(*bestKey_));
    message_->setText(toolkit::phrase("attack.tookOver"));
    message_->show();
}

void AttackWindow::tick() {
    if (run_ == nullptr) {
        return;
    }
    const bool done = run_->finished();  // before the snapshot, so that it is the final one
    // Until the run has a snapshot to give, nothing is drawn and the loading text stays.
    if (const auto progress = run_->progress()) {
        showProgress(*progress);
        // Leaves the stopping text of StopClick() in place, and the last word to finish().
        if (!done && !run_->stopRequested()) {
            runState_->setText(toolkit::phrase("attack.state.running"));
        }
    }
    if (done) {
        finish();
    }
}

void AttackWindow::showProgress(const solver::Progress& progress) {
    elapsed_->setText(toolkit::phrase("attack.figure.seconds", {decimal(progress.elapsedSeconds)}));
    restartCount_->setText(QString::number(progress.restarts));
    rate_->setText(decimal(progress.restartsPerSecond));
    // Before there is a best key, score, agreement and chart stay as forgetResult() left them.
    if (progress.found) {
        bestKey_ = progress.bestKey;
        score_->setText(scoreText(progress.bestScore, attacked_.ciphertext.codes.size()));
        agreement_->setText(agreementText(progress.agreement, progress.agreementNeeded));
        std::vector<QPointF> points;
        points.reserve(progress.scoreHistory.size());
        for (const auto& [seconds, score] : progress.scoreHistory) {
            points.emplace_back(seconds, score);
        }
        chart_->SetPoints(std::move(points), progress.elapsedSeconds);
    }
    // While restarts climb, the text shows the best of them as it changes, so that the key
    // emerges before the eyes; once the search ends, the best finished key is the answer.
    if (progress.climb) {
        showPlaintext(progress.climb->key, kClimbCaption);
    } else if (progress.found) {
        showPlaintext(progress.bestKey, kBestCaption);
    } else if (progress.finished) {
        plaintextCaption_->setText(toolkit::phrase(kBestCaption.whole));
        // Stopped before any restart ended: a climb cut short is no answer.
        shownKey_.reset();
        plaintext_->clear();
        right_->setText(QStringLiteral("–"));
    }
}

void AttackWindow::showPlaintext(const KeyCodeArray& key, const PlaintextCaption& caption) {
    const std::vector<std::uint8_t>& codes = attacked_.ciphertext.codes;
    // With 50,000 codes, 20,000 are shown during the search under the caption for a beginning, and
    // all of them after it, as the limit is 200,000 then.
    const std::size_t shown = std::min(codes.size(), shownFinished_ ? kShownSymbols : kLiveSymbols);
    plaintextCaption_->setText(
        shown == codes.size()
            ? toolkit::phrase(caption.whole)
            : toolkit::phrase(caption.beginning, {countOf(shown), countOf(codes.size())}));
    // Spares laying out the same text at each tick. The length is compared too, so that an
    // unchanged key is drawn again when more of the text may be shown.
    if (shownKey_ == key && shownSymbols_ >= shown) {
        return;
    }
    shownKey_ = key;
    shownSymbols_ = shown;
    const auto beginning = [shown](std::vector<bool> marks) {
        // min() keeps an empty vector empty, which markedText() takes as no marking; a plain
        // resize(shown) would fill it with false and colour each symbol as wrong.
        marks.resize(std::min(marks.size(), shown));
        return marks;
    };
    const std::string plaintext = solver::plaintextOf(std::span(codes).first(shown), key);
    // Without a true key the symbols get no colour, and only the underlining of uncertain ones
    // remains.
    if (!attacked_.trueKey) {
        plaintext_->setHtml(markedText(plaintext, {}, beginning(uncertain_)));
        right_->setText(toolkit::phrase("attack.figure.noTruth"));
        return;
    }
    // Compares all codes and not just those on view, so the share holds for the whole text.
    const lesson::KeyComparison comparison = lesson::compareKeys(codes, *attacked_.trueKey, key);
    plaintext_->setHtml(
        markedText(plaintext, beginning(comparison.rightPositions), beginning(uncertain_)));
    // 3 right positions of 4 give 75 per cent, followed by the plain counts of positions and of
    // distinct codes.
    right_->setText(
        toolkit::phrase("attack.figure.right",
                        {decimal(100 * comparison.shareRight()), number(comparison.rightSymbols),
                         number(comparison.rightPositions.size()), number(comparison.rightCodes),
                         number(comparison.codes)}));
}

void AttackWindow::finish() {
    // Stopped first, so that no further tick ends the same run again.
    timer_.stop();
    // Set before showConfidence(), whose redrawing is to use the larger limit kShownSymbols.
    shownFinished_ = true;
    const auto& result = run_->result();
    if (!run_->error().empty()) {
        runState_->setText(qText(lesson::failureSentence(run_->error())));
    } else {
        runState_->setText(qText(lesson::verdictSentence(run_->outcome())));
    }
    // Without a result there is no key to rate, so marks and note are left out.
    if (result) {
        showConfidence();
    }
    showButtons();
}

void AttackWindow::showConfidence() {
    if (!shownKey_) {
        return;
    }
    const solver::Confidence& confidence = run_->confidence();
    uncertain_ = lesson::uncertainPositions(attacked_.ciphertext.codes, *shownKey_, confidence);
    // Goes from positions to distinct codes: a code is unsure as soon as one of its positions is.
    // For the codes 3, 5, 3 with only the second marked, 2 codes occur and 1 is unsure.
    std::array<bool, kSlotCount> occurs{};
    std::array<bool, kSlotCount> unsure{};
    for (std::size_t at = 0; at < uncertain_.size(); ++at) {
        occurs[attacked_.ciphertext.codes[at]] = true;
        unsure[attacked_.ciphertext.codes[at]] =
            unsure[attacked_.ciphertext.codes[at]] || uncertain_[at];
    }
    // A copy, since shownKey_ is emptied next, which showPlaintext() needs to get past its early
    // return, and that method takes the key by reference.
    const KeyCodeArray key = *shownKey_;
    shownKey_.reset();  // the same key again, now with its marks
    showPlaintext(key, kBestCaption);
    confidenceNote_->setText(qText(lesson::confidenceNoteText(
        static_cast<std::size_t>(std::count(unsure.begin(), unsure.end(), true)),
        static_cast<std::size_t>(std::count(occurs.begin(), occurs.end(), true)))));
    confidenceNote_->show();
}

void AttackWindow::showButtons() {
    const bool running = Running();
    // run_ is asked about a stop only while Running() holds, as it is null before a search and
    // after forgetResult(). attackControls() gets the road of the attacked text as well as the
    // present one, since the user may have switched in between.
    const lesson::AttackControls controls =
        lesson::attackControls({.running = running,
                                .stopAsked = running && run_->stopRequested(),
                                .keyFound = bestKey_.has_value(),
                                .attackedDecrypting = attacked_.road == Road::Decryption,
                                .decrypting = face_.road() == Road::Decryption});
    // The option boxes are enabled and disabled together with Start.
    toolkit::setEnabled({start_, threads_, restarts_, seed_, detect_}, controls.start);
    stop_->setEnabled(controls.stop);
    takeOver_->setEnabled(controls.takeOver);
}

void AttackWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // followSource() passes over changes while the window is hidden, so the source is looked at
    // again here.
    followSource();
}

// Closing does not wait for the search: StopClick() only asks for the stop and does nothing when
// no search runs. The timer still brings the run to its end as long as the window object lives.
void AttackWindow::closeEvent(QCloseEvent* event) {
    // Nobody watches a closed window: the search ends as with Stop.
    StopClick();
    QWidget::closeEvent(event);
}

}  // namespace homophon::window
