#include "window/stepper/stepperwindow.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "cipher/alphabet.h"
#include "cipher/cleaning.h"
#include "cipher/encryption.h"
#include "window/toolkit/buttons.h"
#include "window/toolkit/encoding.h"
#include "window/toolkit/numbers.h"

namespace homophon::window {

namespace {

// The grid's box as the form lays its rows out: 28 rows of 21 pixels, the widest row 8 cells.
constexpr QSize kGridSize(340, 615);
// Beside the grid, for the scroll bar that a window lower than the grid shows.
constexpr int kScrollBarRoom = 24;
// Steps per second: the slider's range and where it starts.
constexpr int kSlowest = 1;
constexpr int kFastest = 50;
constexpr int kStartSpeed = 4;

// A count in the German way, with a dot between thousands.
QString countText(std::size_t count) {
    return toolkit::germanNumber(static_cast<double>(count), 0);
}

// A button whose access letter presses it at once, as the main window's do.
QPushButton* button(const QString& caption, const char* name, QWidget* parent,
                    std::function<void()> onClick) {
    auto* made = new toolkit::TBitBtn(toolkit::TBitBtnKind::bkCustom, caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->OnClick(std::move(onClick));
    return made;
}

QPlainTextEdit* view(const char* name, const QString& accessibleName, QWidget* parent) {
    auto* made = new QPlainTextEdit(parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setAccessibleName(accessibleName);
    made->setReadOnly(true);
    made->setUndoRedoEnabled(false);
    made->setLineWrapMode(QPlainTextEdit::NoWrap);
    made->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    made->setFont(QFont(QStringLiteral("Liberation Mono"), 12));
    return made;
}

QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* made = new QLabel(text, parent);
    made->setBuddy(buddy);
    return made;
}

// Every cell as the key grid shows it after a drawing: each slot's two-digit code.
KeyCellArray cellsOfCodes(const KeyCodeArray& codes) {
    KeyCellArray cells;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        cells[slot] = TwoDigitCode(codes[slot]);
    }
    return cells;
}

QTextEdit::ExtraSelection markOf(QPlainTextEdit* area, std::size_t at, std::size_t length) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(area->document());
    mark.cursor.setPosition(static_cast<int>(at));
    mark.cursor.setPosition(static_cast<int>(at + length), QTextCursor::KeepAnchor);
    mark.format.setBackground(Qt::yellow);
    mark.format.setForeground(Qt::black);
    return mark;
}

// Marks unit `index` of the area's rows and brings it into view; no mark for none.
void markUnit(QPlainTextEdit* area, std::optional<std::size_t> index, std::size_t unit,
              std::size_t length) {
    if (!index) {
        area->setExtraSelections({});
        return;
    }
    const std::size_t at = positionInRows(*index, unit);
    area->setExtraSelections({markOf(area, at, length)});
    QTextCursor cursor(area->document());
    cursor.setPosition(static_cast<int>(at));
    area->setTextCursor(cursor);
    area->ensureCursorVisible();
}

// The bytes as the views show them, one character each, so that the rows' positions hold: a
// control character that a code group read by position may hold (a line break) shows as "·".
std::string visible(std::string_view bytes) {
    std::string shown(bytes);
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; },
        '\xB7');
    return shown;
}

QString shownText(std::string_view bytes) {
    return toolkit::fromWindows1252(visible(bytes));
}

// Units of `unit` characters in the views' rows, the first of them unit `first`.
QString shownRows(std::string_view units, std::size_t unit, std::size_t first) {
    return toolkit::fromWindows1252(inRows(visible(units), unit, first));
}

QString symbolName(char symbol) {
    if (symbol == kWordGap) {
        return QStringLiteral("/ (Wortlücke)");
    }
    if (symbol == kFullStop) {
        return QStringLiteral(". (Punkt)");
    }
    return {QLatin1Char(symbol)};
}

}  // namespace

StepperWindow::StepperWindow(Face& face, QWidget* parent)
    : QWidget(parent, Qt::Window), face_(face) {
    setObjectName(QStringLiteral("StepperWindow"));
    setWindowTitle(QStringLiteral("Schritt für Schritt"));
    build();
    connect(&play_, &QTimer::timeout, this, [this] {
        if (!steps_ || !steps_->forward()) {
            PauseClick();
            return;
        }
        showSteps();
    });
    // The main window changed: read it again once the change is over, not at every key.
    reread_.setSingleShot(true);
    reread_.setInterval(300);
    connect(&reread_, &QTimer::timeout, this, [this] { read(); });
    connect(&face_, &Face::changed, this, [this] {
        if (isVisible()) {
            reread_.start();
        }
    });
    setInterval();
    resize(1060, 690);
}

StepperWindow::~StepperWindow() = default;

void StepperWindow::build() {
    // The grid takes the window's whole height on the left, so that all 28 rows stand in view
    // on a 720-pixel screen; the sentences and the texts stand beside it.
    auto* layout = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    gridBox_ = new QWidget;
    gridBox_->setObjectName(QStringLiteral("GridBox"));
    grid_ = std::make_unique<KeyGrid>(gridBox_);
    gridArea_ = new QScrollArea(this);
    gridArea_->setObjectName(QStringLiteral("GridArea"));
    gridArea_->setAccessibleName(QStringLiteral("Keygitter"));
    gridArea_->setFrameShape(QFrame::NoFrame);
    gridArea_->setWidget(gridBox_);
    middle->addWidget(gridArea_);
    // The grid as built is the design that every zoom scales.
    gridScale_.emplace(gridBox_);
    placeGrid(1);
    auto* texts = new QVBoxLayout;
    explanation_ = new QLabel(this);
    explanation_->setObjectName(QStringLiteral("ExplanationText"));
    explanation_->setWordWrap(true);
    texts->addWidget(explanation_);
    input_ = view("InputView", QStringLiteral("Gelesener Text"), this);
    output_ = view("OutputView", QStringLiteral("Geschriebener Text"), this);
    inputCaption_ = caption({}, input_, this);
    outputCaption_ = caption({}, output_, this);
    texts->addWidget(inputCaption_);
    texts->addWidget(input_, 1);
    texts->addWidget(outputCaption_);
    texts->addWidget(output_, 1);
    // What the last step did is the lesson: it stands out, and the keyboard reaches it.
    stepText_ = new QLabel(this);
    stepText_->setObjectName(QStringLiteral("StepText"));
    stepText_->setWordWrap(true);
    QFont stepFont = stepText_->font();
    stepFont.setBold(true);
    stepFont.setPointSizeF(stepFont.pointSizeF() * 1.2);
    stepText_->setFont(stepFont);
    stepText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    stepText_->setFocusPolicy(Qt::StrongFocus);
    texts->addWidget(stepText_);
    source_ = new QLabel(this);
    source_->setObjectName(QStringLiteral("SourceText"));
    source_->setWordWrap(true);
    texts->addWidget(source_);
    middle->addLayout(texts, 1);
    layout->addLayout(middle, 1);
    layout->addWidget(buildControls());
    QWidget* const order[] = {forward_, back_,     playButton_, pause_,  speed_,   end_,
                              start_,   stepText_, input_,      output_, gridArea_};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void StepperWindow::zoomPlacedPart(double factor) {
    widenBy(placeGrid(factor));
}

int StepperWindow::placeGrid(double factor) {
    gridScale_->apply(factor);
    const QSize box(static_cast<int>(std::ceil(kGridSize.width() * factor)),
                    static_cast<int>(std::ceil(kGridSize.height() * factor)));
    gridBox_->setFixedSize(box);
    const int grown = box.width() + kScrollBarRoom - gridArea_->width();
    gridArea_->setFixedWidth(box.width() + kScrollBarRoom);
    return grown;
}

// The texts beside the grid keep their room as the grid grows, as far as the screen has it; the
// width is kept unbounded, so that zooming back gives the width from before.
void StepperWindow::widenBy(int grown) {
    if (grown == 0 || isMaximized() || isFullScreen()) {
        return;
    }
    if (width() != widthSet_) {
        wantedWidth_ = width();  // the user resized the window since
    }
    wantedWidth_ += grown;
    const QRect screenArea = screen()->availableGeometry();
    const int frame = frameGeometry().width() - width();
    const int room = screenArea.width() - frame;
    // Growing never narrows it, shrinking gives the wanted width back.
    resize(std::max(std::min(wantedWidth_, room), std::min(width(), wantedWidth_)), height());
    widthSet_ = width();
    const int overshoot = frameGeometry().right() - screenArea.right();
    if (isVisible() && overshoot > 0) {
        move(std::max(screenArea.left(), x() - overshoot), y());
    }
}

QWidget* StepperWindow::buildControls() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    forward_ =
        button(QStringLiteral("&Schritt"), "ForwardButton", this, [this] { ForwardClick(); });
    back_ = button(QStringLiteral("&Zurück"), "BackButton", this, [this] { BackClick(); });
    playButton_ = button(QStringLiteral("&Abspielen"), "PlayButton", this, [this] { PlayClick(); });
    pause_ = button(QStringLiteral("&Pause"), "PauseButton", this, [this] { PauseClick(); });
    end_ = button(QStringLiteral("Zum &Ende"), "EndButton", this, [this] { EndClick(); });
    start_ = button(QStringLiteral("Von &vorn"), "StartButton", this, [this] { StartClick(); });
    speed_ = new QSlider(Qt::Horizontal, this);
    speed_->setObjectName(QStringLiteral("SpeedSlider"));
    speed_->setAccessibleName(QStringLiteral("Tempo in Schritten pro Sekunde"));
    speed_->setRange(kSlowest, kFastest);
    speed_->setValue(kStartSpeed);
    speed_->setMinimumWidth(160);
    speedText_ = new QLabel(this);
    speedText_->setObjectName(QStringLiteral("SpeedText"));
    speedText_->setMinimumWidth(
        speedText_->fontMetrics().horizontalAdvance(QStringLiteral("50 Schritte/s")));
    connect(speed_, &QSlider::valueChanged, this, [this] { setInterval(); });
    for (QWidget* control : {static_cast<QWidget*>(back_), static_cast<QWidget*>(forward_),
                             static_cast<QWidget*>(playButton_), static_cast<QWidget*>(pause_)}) {
        row->addWidget(control);
    }
    row->addWidget(caption(QStringLiteral("&Tempo:"), speed_, this));
    row->addWidget(speed_);
    row->addWidget(speedText_);
    row->addStretch(1);
    row->addWidget(end_);
    row->addWidget(start_);
    return bar;
}

void StepperWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        read();
    }
}

void StepperWindow::read() {
    PauseClick();
    const Sides sides = face_.sides();
    steps_.reset();
    if (sides.road == Road::Encryption) {
        readEncryption(sides);
    } else {
        readDecryption(sides);
    }
    pageShown_ = kNoPage;
    showSteps();
    forward_->setFocus(Qt::OtherFocusReason);
}

void StepperWindow::readEncryption(const Sides& sides) {
    explanation_->setText(QStringLiteral(
        "Jedes Zeichen des bereinigten Textes bekommt zufällig einen der Codes seiner Zeile im "
        "Keygitter: häufige Buchstaben haben mehr Codes zur Auswahl."));
    inputTitle_ = QStringLiteral("&Klartext (bereinigt)");
    outputTitle_ = QStringLiteral("&Ciphertext");
    if (sides.keySet.isEmpty()) {
        source_->setText(
            QStringLiteral("Noch kein Keysatz: im Hauptfenster zuerst „Keysatz "
                           "zufällig bestimmen“ drücken."));
        grid_->showCells(slotNumberCells());
        return;
    }
    const std::string raw = toolkit::toWindows1252(sides.plain);
    const std::string plain = sides.plainIsCleaned ? raw : cleanedText(raw, sides.cleaning);
    const std::string shownCipher = toolkit::toWindows1252(sides.cipher);
    // The ciphertext in the output area is stepped through where it is the last "Encrypt"'s.
    const std::optional<EncryptionDraws> last = face_.lastEncryption();
    std::optional<Steps> replay;
    if (last && !shownCipher.empty()) {
        replay = Steps::encryption(plain, last->codes, last->random);
        replay->toEnd();
        if (replay->output() == shownCipher) {
            replay->toStart();
        } else {
            replay.reset();
        }
    }
    const EncryptionDraws draws = replay ? *last : face_.nextEncryption();
    steps_ = replay ? std::move(*replay) : Steps::encryption(plain, draws.codes, draws.random);
    grid_->showCells(cellsOfCodes(draws.codes));
    source_->setText(
        (replay ? QStringLiteral("Die Schritte ergeben den Ciphertext im Ausgabefeld, wie "
                                 "„Encrypt“ ihn gezogen hat.")
                : QStringLiteral("Die Schritte ziehen dieselben Codes, die „Encrypt“ im "
                                 "Hauptfenster als Nächstes zieht.")) +
        QStringLiteral(" %1 Zeichen.").arg(countText(steps_->count())));
}

void StepperWindow::readDecryption(const Sides& sides) {
    explanation_->setText(QStringLiteral(
        "Jede Zweiergruppe des Ciphertexts wird im Keygitter gesucht: die Zeile ihres Feldes "
        "nennt das Zeichen des Klartextes."));
    inputTitle_ = QStringLiteral("&Ciphertext (Zweiergruppen)");
    outputTitle_ = QStringLiteral("&Klartext");
    const std::string keySet = toolkit::toWindows1252(sides.keySet);
    steps_ = Steps::decryption(toolkit::toWindows1252(sides.cipher), keySet);
    grid_->showCells(keyCellsFromText(keySet));
    source_->setText(
        QStringLiteral("Der Ciphertext des Eingabefelds mit dem Keysatz des Keysatzfelds, wie "
                       "„Decrypt“ ihn liest: %1 Codegruppen. Eine Gruppe, die in keinem Feld "
                       "steht, ergibt „?“.")
            .arg(countText(steps_->count())));
}

void StepperWindow::ForwardClick() {
    if (steps_ && steps_->forward()) {
        showSteps();
    }
}

void StepperWindow::BackClick() {
    PauseClick();
    if (steps_ && steps_->back()) {
        showSteps();
    }
}

void StepperWindow::PlayClick() {
    if (steps_ && steps_->done() < steps_->count()) {
        play_.start();
        showSteps();
        pause_->setFocus(Qt::OtherFocusReason);
    }
}

void StepperWindow::PauseClick() {
    const bool wasPlaying = play_.isActive();
    play_.stop();
    if (steps_) {
        showSteps();
    }
    if (wasPlaying) {
        playButton_->setFocus(Qt::OtherFocusReason);
    }
}

void StepperWindow::EndClick() {
    PauseClick();
    if (steps_) {
        steps_->toEnd();
        showSteps();
    }
}

void StepperWindow::StartClick() {
    PauseClick();
    if (steps_) {
        steps_->toStart();
        showSteps();
    }
}

void StepperWindow::setInterval() {
    play_.setInterval(1000 / speed_->value());
    speedText_->setText(speed_->value() == 1
                            ? QStringLiteral("1 Schritt/s")
                            : QStringLiteral("%1 Schritte/s").arg(speed_->value()));
}

void StepperWindow::showSteps() {
    const bool any = steps_.has_value();
    const std::size_t done = any ? steps_->done() : 0;
    const bool atEnd = !any || done == steps_->count();
    back_->setEnabled(done > 0);
    start_->setEnabled(done > 0);
    forward_->setEnabled(!atEnd);
    end_->setEnabled(!atEnd);
    playButton_->setEnabled(!atEnd && !play_.isActive());
    pause_->setEnabled(play_.isActive());
    showPage();
    showOutput();
    markStep();
}

void StepperWindow::showPage() {
    const std::size_t done = steps_ ? steps_->done() : 0;
    const std::size_t first = pageStart(done);
    if (first == pageShown_) {
        return;
    }
    pageShown_ = first;
    outputShown_ = first;
    output_->clear();
    const std::size_t count = steps_ ? steps_->count() : 0;
    const std::size_t end = std::min(count, first + kStepsPerPage);
    QString page;
    if (steps_) {
        const std::size_t unit = steps_->inputUnit();
        input_->setPlainText(
            shownRows(steps_->input().substr(first * unit, (end - first) * unit), unit, 0));
    } else {
        input_->clear();
    }
    if (count > kStepsPerPage) {
        page = QStringLiteral(", Schritte %1 bis %2 von %3")
                   .arg(countText(first + 1), countText(end), countText(count));
    }
    inputCaption_->setText(inputTitle_ + page + QLatin1Char(':'));
    outputCaption_->setText(outputTitle_ + page + QLatin1Char(':'));
}

void StepperWindow::showOutput() {
    const std::size_t done = steps_ ? steps_->done() : 0;
    const std::size_t unit = steps_ ? steps_->outputUnit() : 1;
    if (done < outputShown_) {
        QTextCursor cursor(output_->document());
        cursor.setPosition(
            done == pageShown_
                ? 0
                : static_cast<int>(positionInRows(done - 1 - pageShown_, unit) + unit));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else if (done > outputShown_) {
        const QString rows = shownRows(steps_->output().substr(outputShown_ * unit), unit,
                                       outputShown_ - pageShown_);
        if (outputShown_ == pageShown_) {
            output_->setPlainText(rows);
        } else {
            QTextCursor cursor(output_->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(rows);
        }
    }
    outputShown_ = done;
}

void StepperWindow::markStep() {
    const std::size_t done = steps_ ? steps_->done() : 0;
    if (done == 0) {
        markUnit(input_, std::nullopt, 1, 0);
        markUnit(output_, std::nullopt, 1, 0);
        grid_->lightRun(std::nullopt);
        grid_->highlight(std::nullopt);
        stepText_->setText(steps_ && steps_->count() > 0
                               ? QStringLiteral("Noch kein Schritt: „Schritt“ liest das erste.")
                               : QStringLiteral("Nichts zu zeigen: der Text ist leer."));
        return;
    }
    const Step step = steps_->step(done - 1);
    const std::size_t inPage = step.index - pageShown_;
    markUnit(input_, inPage, steps_->inputUnit(), step.read.size());
    markUnit(output_, inPage, steps_->outputUnit(), std::min<std::size_t>(step.written.size(), 2));
    grid_->lightRun(step.row);
    grid_->highlight(step.slot);
    const QString read = shownText(step.read);
    const QString written = shownText(step.written).trimmed();
    const QString where =
        QStringLiteral("Schritt %1 von %2: ").arg(countText(done), countText(steps_->count()));
    QString what;
    if (!step.slot) {
        what = QStringLiteral("die Gruppe %1 steht in keinem Feld, also „?“.").arg(read);
    } else if (steps_->inputUnit() == 1) {
        const SlotRun run = HomophoneTable[*step.row];
        what = QStringLiteral("%1 hat %2 Codes; gezogen wurde Feld %3 der Zeile, Code %4.")
                   .arg(symbolName(step.read[0]))
                   .arg(run.count)
                   .arg(*step.slot - run.first + 1)
                   .arg(written);
    } else {
        what = QStringLiteral("die Gruppe %1 steht im Feld der Zeile %2, also %2.")
                   .arg(read, symbolName(kAlphabet[*step.row]));
    }
    stepText_->setText(where + what);
}

}  // namespace homophon::window
