/*
 * Shows the cipher at work step by step, marking what a step read, what it wrote and the key
 * grid's row and cell between them. read() takes the main window's sides through Face and builds
 * steps_, which keeps the place reached; the buttons and the play timer move it and then call
 * showSteps(). The views hold one page of steps at a time, so pageShown_ and outputShown_ must
 * agree with the texts in them. A change in the main window starts the whole again from the first
 * step.
 */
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
#include "window/toolkit/phrases.h"

namespace homophon::window {

namespace {

// The grid's box as the form lays its rows out: 28 rows of 21 pixels, the widest row 8 cells.
constexpr QSize kGridSize(340, 615);
// Beside the grid, for the scroll bar that a window lower than the grid shows.
constexpr int kScrollBarRoom = 24;

QString shownSentence(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A button whose access letter presses it at once, as the main window's do.
QPushButton* button(const char* name, QWidget* parent, std::function<void()> onClick) {
    auto* made = new toolkit::TBitBtn(toolkit::TBitBtnKind::bkCustom, QString(), parent);
    made->setObjectName(QString::fromLatin1(name));
    made->OnClick(std::move(onClick));
    return made;
}

QPlainTextEdit* view(const char* name, QWidget* parent) {
    auto* made = new QPlainTextEdit(parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setReadOnly(true);
    // The output view is edited at each step by the program; an undo history would grow with it
    // for nothing.
    made->setUndoRedoEnabled(false);
    // The rows come ready broken from shownRows(), and wrapping would break them a second time.
    made->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Must follow setReadOnly(), which sets flags of its own that leave out selecting by keyboard.
    made->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    made->setFont(QFont(QStringLiteral("Liberation Mono"), 12));
    return made;
}

QLabel* caption(QWidget* buddy, QWidget* parent) {
    auto* made = new QLabel(parent);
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

// An extra selection colours the text without being the user's selection or changing the document.
// The cursor's anchor stands at `at` and its position behind the last character marked.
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
    const std::size_t at = lesson::positionInRows(*index, unit);
    area->setExtraSelections({markOf(area, at, length)});
    // An extra selection does not scroll, so the view's own cursor is moved to the unit too. This
    // drops whatever the user had selected there.
    QTextCursor cursor(area->document());
    cursor.setPosition(static_cast<int>(at));
    area->setTextCursor(cursor);
    area->ensureCursorVisible();
}

// Units of `unit` characters in the views' rows, the first of them unit `first`.
QString shownRows(std::string_view units, std::size_t unit, std::size_t first) {
    return toolkit::fromWindows1252(lesson::inRows(lesson::visibleUnits(units), unit, first));
}

}  // namespace

StepperWindow::StepperWindow(Face& face, QWidget* parent)
    : QWidget(parent, Qt::Window), face_(face) {
    setObjectName(QStringLiteral("StepperWindow"));
    build();
    // Needs the widgets that build() makes; steps_ is still empty here, so the sentences are those
    // for no key set.
    retranslate();
    connect(&play_, &QTimer::timeout, this, [this] {
        // When no step is left, the tick that finds this out stops the timer through PauseClick(),
        // which also brings the buttons up to date.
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
    // start() on a running timer begins the wait anew: changes at 0, 100 and 200 ms give one
    // reading at 500 ms. A hidden window skips this, since showEvent() reads when it is shown.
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
    // The headers and cells are children of gridBox_; the KeyGrid object holds plain pointers to
    // them. It must be built before gridScale_ takes the box's contents as its design.
    grid_ = std::make_unique<KeyGrid>(gridBox_);
    gridArea_ = new QScrollArea(this);
    gridArea_->setObjectName(QStringLiteral("GridArea"));
    gridArea_->setFrameShape(QFrame::NoFrame);
    gridArea_->setWidget(gridBox_);
    middle->addWidget(gridArea_);
    // The grid as built is the design that every zoom scales.
    gridScale_.emplace(gridBox_);
    // The growth returned is dropped here: the constructor sets the window's first size itself.
    placeGrid(1);
    auto* texts = new QVBoxLayout;
    explanation_ = new QLabel(this);
    explanation_->setObjectName(QStringLiteral("ExplanationText"));
    explanation_->setWordWrap(true);
    texts->addWidget(explanation_);
    input_ = view("InputView", this);
    output_ = view("OutputView", this);
    inputCaption_ = caption(input_, this);
    outputCaption_ = caption(output_, this);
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
    sourceText_ = new QLabel(this);
    sourceText_->setObjectName(QStringLiteral("SourceText"));
    sourceText_->setWordWrap(true);
    texts->addWidget(sourceText_);
    middle->addLayout(texts, 1);
    layout->addLayout(middle, 1);
    layout->addWidget(buildControls());
    // Forward comes first, where read() puts the focus too. The list needs the controls made, so
    // it stands after buildControls().
    QWidget* const order[] = {forward_, back_,     playButton_, pause_,  speed_,   end_,
                              start_,   stepText_, input_,      output_, gridArea_};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

// The grid's scroll area has a fixed width, so without widening the window a larger grid would
// take its room from the texts.
void StepperWindow::zoomPlacedPart(double factor) {
    widenBy(placeGrid(factor));
}

int StepperWindow::placeGrid(double factor) {
    gridScale_->apply(factor);
    // Rounded up so that no part of a pixel is cut off. Factor 1.5 gives a box of 510 by 923 and
    // an area 534 wide; coming from factor 1 (364 wide), 170 is returned. Zooming out gives a
    // negative number.
    const QSize box(static_cast<int>(std::ceil(kGridSize.width() * factor)),
                    static_cast<int>(std::ceil(kGridSize.height() * factor)));
    gridBox_->setFixedSize(box);
    // Taken before setFixedWidth(), which changes the width it is measured against.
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
    // widthSet_ starts at 0, so the first zoom also takes the window's present width as its base.
    if (width() != widthSet_) {
        wantedWidth_ = width();  // the user resized the window since
    }
    wantedWidth_ += grown;
    const QRect screenArea = screen()->availableGeometry();
    const int frame = frameGeometry().width() - width();
    const int room = screenArea.width() - frame;
    // Growing never narrows it, shrinking gives the wanted width back.
    resize(std::max(std::min(wantedWidth_, room), std::min(width(), wantedWidth_)), height());
    // Read back, not taken from the sum above: the layout's minimum width may have held the window
    // wider, and that must not pass for a resize by the user.
    widthSet_ = width();
    const int overshoot = frameGeometry().right() - screenArea.right();
    // Moves the window left by what sticks out on the right, but not past the screen's left edge.
    if (isVisible() && overshoot > 0) {
        move(std::max(screenArea.left(), x() - overshoot), y());
    }
}

QWidget* StepperWindow::buildControls() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    forward_ = button("ForwardButton", this, [this] { ForwardClick(); });
    back_ = button("BackButton", this, [this] { BackClick(); });
    playButton_ = button("PlayButton", this, [this] { PlayClick(); });
    pause_ = button("PauseButton", this, [this] { PauseClick(); });
    end_ = button("EndButton", this, [this] { EndClick(); });
    start_ = button("StartButton", this, [this] { StartClick(); });
    speed_ = new QSlider(Qt::Horizontal, this);
    speed_->setObjectName(QStringLiteral("SpeedSlider"));
    speed_->setRange(lesson::kSlowestSteps, lesson::kFastestSteps);
    speed_->setValue(lesson::kStartSteps);
    speed_->setMinimumWidth(160);
    speedText_ = new QLabel(this);
    speedText_->setObjectName(QStringLiteral("SpeedText"));
    speedCaption_ = caption(speed_, this);
    // Connected after the start value is set and speedText_ is made, because setInterval() writes
    // to that label.
    connect(speed_, &QSlider::valueChanged, this, [this] { setInterval(); });
    for (QWidget* control : {static_cast<QWidget*>(back_), static_cast<QWidget*>(forward_),
                             static_cast<QWidget*>(playButton_), static_cast<QWidget*>(pause_)}) {
        row->addWidget(control);
    }
    row->addWidget(speedCaption_);
    row->addWidget(speed_);
    row->addWidget(speedText_);
    row->addStretch(1);
    row->addWidget(end_);
    row->addWidget(start_);
    return bar;
}

void StepperWindow::retranslate() {
    setWindowTitle(toolkit::phrase("steps.title"));
    gridArea_->setAccessibleName(toolkit::phrase("steps.grid"));
    input_->setAccessibleName(toolkit::phrase("steps.view.read"));
    output_->setAccessibleName(toolkit::phrase("steps.view.written"));
    const std::pair<QPushButton*, const char*> captions[] = {
        {forward_, "steps.forward"}, {back_, "steps.back"}, {playButton_, "steps.play"},
        {pause_, "steps.pause"},     {end_, "steps.end"},   {start_, "steps.start"},
    };
    for (const auto& [control, id] : captions) {
        control->setText(toolkit::phrase(id));
    }
    speedCaption_->setText(toolkit::phrase("steps.speed"));
    speed_->setAccessibleName(toolkit::phrase("steps.speed.name"));
    // Keeps room for the fastest speed's text, so that the controls need not shift as the slider
    // moves.
    speedText_->setMinimumWidth(speedText_->fontMetrics().horizontalAdvance(
        shownSentence(lesson::stepsSpeedText(lesson::kFastestSteps))));
    setInterval();
    showSentences();
    if (isVisible()) {
        // The captions name the page: the views are filled again with the new words.
        pageShown_ = kNoPage;
        // Page, output and marks are rebuilt at the step reached; a change of language does not
        // start the steps again.
        showSteps();
    }
}

void StepperWindow::showSentences() {
    explanation_->setText(shownSentence(lesson::stepsExplanation(encrypting_)));
    // Reads encrypting_, source_ and steps_, so the two readers set all three before calling this.
    // Without a key set or steps the count is given as 0.
    sourceText_->setText(shownSentence(lesson::stepsSourceText(
        source_, source_ == lesson::StepSource::NoKeySet || !steps_ ? 0 : steps_->count())));
}

void StepperWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored;
    // the steps then stay where they were.
    if (!event->spontaneous()) {
        read();
    }
}

void StepperWindow::read() {
    // Stops the timer while the old steps and the page shown still belong together, before steps_
    // is emptied.
    PauseClick();
    const Sides sides = face_.sides();
    steps_.reset();
    if (sides.road == Road::Encryption) {
        readEncryption(sides);
    } else {
        readDecryption(sides);
    }
    // The new steps start on the first page, which may be the number already shown; without this
    // showPage() would keep the old texts.
    pageShown_ = kNoPage;
    showSteps();
    // While another window is active, this just chooses who gets the focus when this one is
    // activated, so typing in the main window goes on undisturbed.
    forward_->setFocus(Qt::OtherFocusReason);
}

void StepperWindow::readEncryption(const Sides& sides) {
    encrypting_ = true;
    // Without a key set there are no codes to draw: steps_ stays empty and the grid shows its slot
    // numbers.
    if (sides.keySet.isEmpty()) {
        source_ = lesson::StepSource::NoKeySet;
        grid_->showCells(slotNumberCells());
        showSentences();
        return;
    }
    const std::string raw = toolkit::toWindows1252(sides.plain);
    // Text that is symbols already is not cleaned again.
    const std::string plain = sides.plainIsCleaned ? raw : cleanedText(raw, sides.cleaning);
    // The ciphertext in the output area is stepped through where it is the last "Encrypt"'s.
    lesson::EncryptionStepsChoice choice =
        lesson::encryptionSteps(plain, toolkit::toWindows1252(sides.cipher), face_.lastEncryption(),
                                face_.nextEncryption());
    steps_ = std::move(choice.steps);
    source_ = choice.source;
    grid_->showCells(cellsOfCodes(choice.codes));
    showSentences();
}

void StepperWindow::readDecryption(const Sides& sides) {
    encrypting_ = false;
    source_ = lesson::StepSource::Decryption;
    const std::string keySet = toolkit::toWindows1252(sides.keySet);
    // An empty key set is not set apart here as it is for encryption: steps are made from whatever
    // the two areas hold.
    steps_ = lesson::Steps::decryption(toolkit::toWindows1252(sides.cipher), keySet);
    grid_->showCells(keyCellsFromText(keySet));
    showSentences();
}

void StepperWindow::ForwardClick() {
    // Unlike the other moves this one does not pause, so a call during play adds a step and the
    // timer runs on.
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
        // The timer starts before showSteps(), which enables Pause by asking whether it runs; a
        // disabled button could not take the focus next. The first step follows after one
        // interval, not at once.
        play_.start();
        showSteps();
        pause_->setFocus(Qt::OtherFocusReason);
    }
}

void StepperWindow::PauseClick() {
    // Asked before stop(), as the focus goes to Play just where something was playing.
    // BackClick(), EndClick(), StartClick() and read() call this too, and with nothing playing it
    // must not move the focus.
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
    // Whole milliseconds: 3 steps a second give 333. The slider's lowest value must be at least 1,
    // or this divides by zero.
    play_.setInterval(1000 / speed_->value());
    speedText_->setText(shownSentence(lesson::stepsSpeedText(speed_->value())));
}

void StepperWindow::showSteps() {
    const lesson::StepControls controls = lesson::stepControls(CurrentSteps(), play_.isActive());
    back_->setEnabled(controls.back);
    start_->setEnabled(controls.start);
    forward_->setEnabled(controls.forward);
    end_->setEnabled(controls.end);
    playButton_->setEnabled(controls.play);
    pause_->setEnabled(controls.pause);
    // The order matters: showPage() sets pageShown_ and empties the output on a new page,
    // showOutput() fills it up to the step reached, and markStep() then marks text that has to be
    // there.
    showPage();
    showOutput();
    markStep();
}

void StepperWindow::showPage() {
    const std::size_t done = steps_ ? steps_->done() : 0;
    const std::size_t first = lesson::pageStart(done);
    if (first == pageShown_) {
        return;
    }
    pageShown_ = first;
    // The emptied output holds no step of this page, so showOutput() writes from the page's first
    // step on, also after a jump to the end.
    outputShown_ = first;
    output_->clear();
    const std::size_t count = steps_ ? steps_->count() : 0;
    // The last page may be short: with 250 steps, a page of 100 starting at 200 would end at 250,
    // not 300.
    const std::size_t end = std::min(count, first + lesson::kStepsPerPage);
    if (steps_) {
        const std::size_t unit = steps_->inputUnit();
        // The input view gets its whole page at once, steps still to come included, while the
        // output view grows with the steps done.
        input_->setPlainText(
            shownRows(steps_->input().substr(first * unit, (end - first) * unit), unit, 0));
    } else {
        input_->clear();
    }
    inputCaption_->setText(shownSentence(lesson::stepsInputCaption(encrypting_, CurrentSteps())));
    outputCaption_->setText(shownSentence(lesson::stepsOutputCaption(encrypting_, CurrentSteps())));
}

void StepperWindow::showOutput() {
    const std::size_t done = steps_ ? steps_->done() : 0;
    const std::size_t unit = steps_ ? steps_->outputUnit() : 1;
    // Going back cuts off everything behind the last unit kept. From 5 steps to 3 on a first page,
    // with units of 2, the cut starts 2 characters after the place of unit 2, the third. With no
    // step left on the page it starts at 0, since done - 1 - pageShown_ would wrap round.
    if (done < outputShown_) {
        QTextCursor cursor(output_->document());
        cursor.setPosition(
            done == pageShown_
                ? 0
                : static_cast<int>(lesson::positionInRows(done - 1 - pageShown_, unit) + unit));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else if (done > outputShown_) {
        // Takes all of output() from the first step not yet shown, so output() must end with the
        // last step done. The last argument says how many units the page holds already, so that
        // the new ones carry on its rows.
        const QString rows = shownRows(steps_->output().substr(outputShown_ * unit), unit,
                                       outputShown_ - pageShown_);
        if (outputShown_ == pageShown_) {
            output_->setPlainText(rows);
        } else {
            // Adds the new units alone, so that a step does not cost a new layout of the whole
            // page.
            QTextCursor cursor(output_->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(rows);
        }
    }
    outputShown_ = done;
}

void StepperWindow::markStep() {
    const std::size_t done = steps_ ? steps_->done() : 0;
    stepText_->setText(shownSentence(lesson::stepSentence(CurrentSteps())));
    // Also the case of an empty steps_, for which done is 0; below this point steps_ is used
    // unchecked and done - 1 cannot wrap.
    if (done == 0) {
        markUnit(input_, std::nullopt, 1, 0);
        markUnit(output_, std::nullopt, 1, 0);
        grid_->lightRun(std::nullopt);
        grid_->highlight(std::nullopt);
        return;
    }
    const lesson::Step step = steps_->step(done - 1);
    // The views count units from the start of their page. The step must lie on the page shown or
    // this would wrap, which is why the page follows the last step done and not the next one.
    const std::size_t inPage = step.index - pageShown_;
    markUnit(input_, inPage, steps_->inputUnit(), step.read.size());
    // The mark covers two characters at most, however long the text written is; a step that wrote
    // nothing gets a mark of no width.
    markUnit(output_, inPage, steps_->outputUnit(), std::min<std::size_t>(step.written.size(), 2));
    grid_->lightRun(step.row);
    grid_->highlight(step.slot);
}

}  // namespace homophon::window
