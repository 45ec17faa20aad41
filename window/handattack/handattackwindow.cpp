/*
 * Lets the user break a ciphertext by hand, code by code, in a table that stays in step with a
 * view of the partial plaintext. ReadClick() takes the sides from face_ and derives ciphertext_
 * from them; showSource() then counts the codes, rebuilds the table and calls showWork(). Edits
 * run from cellChanged() through SetLetter() or SetLocked() into work_, and showWork() writes
 * work_ back to table and view, with updating_ holding off the signals this causes. The view keeps
 * a span into ciphertext_.codes, so a method that replaces ciphertext_ must call showSource()
 * before the view paints again.
 */
#include "handattackwindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "cipher/alphabet.h"
#include "cipher/keyset.h"
#include "cipher/one_to_one.h"
#include "lesson/numbers.h"
#include "window/toolkit/encoding.h"
#include "window/toolkit/handlers.h"
#include "window/toolkit/phrases.h"

namespace homophon::window {

namespace {

// The order must match the header labels that retranslate() sets, and ColumnCount must stay last,
// since build() makes the table that wide.
enum Column { CodeColumn, CountColumn, ShareColumn, LetterColumn, LockColumn, ColumnCount };

// The most code groups the window reads: a hand attack needs no more, and so every change costs
// the same however long the ciphertext (50 MB of it are 16.7 million groups).
constexpr std::size_t kMostGroups = 1'000'000;

// Where a beginning of `text` at least `length` characters long may end without cutting a group,
// a word or a number in two: after the next blank or line break.
qsizetype endAfterGap(const QString& text, qsizetype length) {
    // The search starts at `length` itself: in "12 34 56" with length 3 the next blank is at 5, so
    // the result is 6 and the beginning is "12 34 ". With no gap ahead the whole text is taken.
    for (qsizetype at = length; at < text.size(); ++at) {
        if (text[at].isSpace()) {
            return at + 1;
        }
    }
    return text.size();
}

// How a text may be cut: anywhere (symbols, one a group), or only after a gap.
enum class Cut { Anywhere, AfterGap };

// The codes that `read` finds in a beginning of `text` (given as Windows-1252) holding more than
// kMostGroups of them, or in all of it: a beginning of `charsPerGroup` characters a group, twice
// as long each time it holds too few.
template <class Read>
solver::Ciphertext readBeginning(const QString& text, qsizetype charsPerGroup, Cut cut, Read read) {
    // One group more than kMostGroups is asked for, as only a surplus shows that the text goes on:
    // at 3 characters a group the first try takes 3,000,003 characters.
    qsizetype length = charsPerGroup * static_cast<qsizetype>(kMostGroups + 1);
    for (;;) {
        const qsizetype shortest = std::min(length, text.size());
        const qsizetype end = cut == Cut::Anywhere ? shortest : endAfterGap(text, shortest);
        solver::Ciphertext got = read(toolkit::toWindows1252(text.first(end)));
        // The second condition ends the loop for short texts: once the beginning is the whole
        // text, doubling it can find nothing more.
        if (got.codes.size() > kMostGroups || end == text.size()) {
            return got;
        }
        length *= 2;
    }
}

// Cuts what readBeginning gave to kMostGroups; whether there was more.
bool keepBeginning(solver::Ciphertext& read) {
    // Exactly kMostGroups codes count as the whole text, because readBeginning() stops at that
    // number or below only when the text has ended.
    if (read.codes.size() <= kMostGroups) {
        return false;
    }
    read.codes.resize(kMostGroups);
    return true;
}

// The property that names a button's caption in the catalogue.
constexpr const char* kCaptionId = "captionId";

QString codeText(std::uint8_t code) {
    return QString::fromStdString(TwoDigitCode(code));
}

QString percent(double share) {
    return QString::fromStdString(lesson::formatPercent(share, 1));
}

// '\0' stands for a code without a letter and gives an empty cell.
QString letterText(char letter) {
    return letter == '\0' ? QString() : QString(QChar(letter));
}

// The value is stored as an int so that the table sorts it by size: 9 comes before 10, while as
// text "10" would come first. The table takes ownership of the item in setItem().
QTableWidgetItem* numberItem(int value, const QString& shown) {
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    item->setData(Qt::ToolTipRole, shown);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// A button whose caption is the phrase `captionId`, set by retranslate().
QPushButton* button(const char* captionId, const char* name, QWidget* parent,
                    const std::function<void()>& onClick) {
    // The caption stays empty until retranslate() finds the button by its property. `parent` is
    // also the context of the connection, which ends when the parent is destroyed; `onClick` is
    // copied into the slot, so the caller may pass a temporary.
    auto* made = new QPushButton(parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setProperty(kCaptionId, QString::fromLatin1(captionId));
    QObject::connect(made, &QPushButton::clicked, parent,
                     [onClick] { toolkit::runHandler(onClick); });
    return made;
}

}  // namespace

HandAttackWindow::HandAttackWindow(Face& face, QWidget* parent)
    : QWidget(parent, Qt::Window), face_(face) {
    setObjectName(QStringLiteral("HandAttackWindow"));
    // build() must come first, since retranslate() writes to the widgets it makes. The poll timer
    // gets its interval here but is not started.
    build();
    retranslate();
    poll_.setInterval(100);
    connect(&poll_, &QTimer::timeout, this, [this] { solverTick(); });
    resize(980, 640);
}

HandAttackWindow::~HandAttackWindow() = default;

void HandAttackWindow::build() {
    auto* layout = new QVBoxLayout(this);
    source_ = new QLabel(this);
    source_->setObjectName(QStringLiteral("SourceLabel"));
    source_->setWordWrap(true);
    layout->addWidget(source_);
    oneToOne_ = new QCheckBox(this);
    oneToOne_->setObjectName(QStringLiteral("OneToOneBox"));
    connect(oneToOne_, &QCheckBox::toggled, this, [this] { contrastToggled(); });
    layout->addWidget(oneToOne_);
    auto* middle = new QHBoxLayout;
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(QStringLiteral("CodeTable"));
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSortingEnabled(true);
    table_->setMinimumWidth(360);
    // Qt emits itemChanged for changes made by the program as well as by the user; cellChanged()
    // tells them apart by updating_.
    connect(table_, &QTableWidget::itemChanged, this, &HandAttackWindow::cellChanged);
    // A selected row marks its code in the view, and a cursor move in the view selects a row. The
    // circle ends there, because marking does not move the cursor.
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { markPositions(); });
    middle->addWidget(table_);
    plaintext_ = new PlaintextView(this);
    plaintext_->setObjectName(QStringLiteral("PartialPlaintext"));
    plaintext_->setFont(QFont(QStringLiteral("Liberation Mono"), 12));
    connect(plaintext_, &PlaintextView::cursorPositionChanged, this,
            [this] { plaintextClicked(); });
    middle->addWidget(plaintext_, 1);
    layout->addLayout(middle, 1);
    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("HintText"));
    hint_->setWordWrap(true);
    hint_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    hint_->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(hint_);
    check_ = new QLabel(this);
    check_->setObjectName(QStringLiteral("CheckText"));
    layout->addWidget(check_);
    layout->addWidget(buildButtons());
}

// The layouts move the buttons from the window to `bar`, yet retranslate() still finds them, as
// findChildren() searches all levels. ReadClick() enables checkButton_ and showWrong_ by whether
// there is a true key, hence their fields.
QWidget* HandAttackWindow::buildButtons() {
    auto* bar = new QWidget(this);
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* hints = new QHBoxLayout;
    hints->addWidget(button("hand.button.gap", "GapHintButton", this, [this] { GapHintClick(); }));
    hints->addWidget(button("hand.button.neighbours", "NeighbourHintButton", this,
                            [this] { NeighbourHintClick(); }));
    hints->addWidget(
        button("hand.button.table", "TableHintButton", this, [this] { TableHintClick(); }));
    hints->addWidget(
        button("hand.button.word", "WordHintButton", this, [this] { WordHintClick(); }));
    tip_ = button("hand.button.tip", "TipButton", this, [this] { TipClick(); });
    hints->addWidget(tip_);
    complete_ = button("hand.button.complete", "CompleteButton", this, [this] { CompleteClick(); });
    hints->addWidget(complete_);
    rows->addLayout(hints);
    auto* work = new QHBoxLayout;
    checkButton_ = button("hand.button.check", "CheckButton", this, [this] { CheckClick(); });
    showWrong_ =
        button("hand.button.showWrong", "ShowWrongButton", this, [this] { ShowWrongClick(); });
    work->addWidget(checkButton_);
    work->addWidget(showWrong_);
    work->addStretch(1);
    work->addWidget(button("hand.button.read", "ReadButton", this, [this] { ReadClick(); }));
    work->addWidget(button("hand.button.save", "SaveButton", this, [this] { SaveClick(); }));
    work->addWidget(button("hand.button.load", "LoadButton", this, [this] { LoadClick(); }));
    work->addWidget(
        button("hand.button.takeOver", "TakeOverButton", this, [this] { TakeOverClick(); }));
    rows->addLayout(work);
    return bar;
}

void HandAttackWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored; reading the sides then would replace the ciphertext in the middle of the work.
    if (!event->spontaneous()) {
        ReadClick();
    }
}

void HandAttackWindow::retranslate() {
    setWindowTitle(toolkit::phrase("hand.title"));
    oneToOne_->setText(toolkit::phrase("hand.oneToOne"));
    table_->setAccessibleName(toolkit::phrase("hand.table.name"));
    table_->setHorizontalHeaderLabels(
        {toolkit::phrase("hand.column.code"), toolkit::phrase("hand.column.count"),
         toolkit::phrase("hand.column.share"), toolkit::phrase("hand.column.letter"),
         toolkit::phrase("hand.column.lock")});
    plaintext_->setAccessibleName(toolkit::phrase("hand.plaintext.name"));
    for (auto* made : findChildren<QPushButton*>()) {
        if (const QVariant id = made->property(kCaptionId); id.isValid()) {
            made->setText(toolkit::phrase(id.toString().toStdString()));
        }
    }
    // A hint or a check said before names codes of the text in the old language; the class asks
    // again, so the window says what it says at its start.
    hint_->setText(toolkit::phrase("hand.hintNone"));
    hint_->setAccessibleDescription({});
    // In the constructor and while the window is hidden this can wait: the next showing calls
    // ReadClick(), which sets these sentences in the current language.
    if (isVisible()) {
        check_->setText(trueKey_ ? QString() : QString::fromStdString(lesson::noTrueKeySentence()));
        showSource();
    }
}

void HandAttackWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // table_ is null until build() has made it, so an event that comes earlier is passed over.
    if (event->type() == QEvent::LanguageChange && table_ != nullptr) {
        retranslate();
    }
    if (event->type() == QEvent::FontChange && table_ != nullptr) {
        table_->resizeColumnsToContents();
    }
}

// Rebuilds what is derived from the sides, in a fixed order: ciphertextOf() needs sides_ and
// trueKey_, and other_ must go because it belongs to the old sides. work_ is kept, so letters and
// locks already given apply to the new ciphertext as well.
void HandAttackWindow::ReadClick() {
    sides_ = face_.sides();
    trueKey_.reset();
    if (sides_.road == Road::Encryption) {
        trueKey_ = parseKeySet(toolkit::toWindows1252(sides_.keySet)).codes;
    }
    // Disabling the box does not uncheck it, so it can be checked while there is no key;
    // ciphertextOf() and showSource() therefore test trueKey_ too.
    oneToOne_->setEnabled(trueKey_.has_value());
    cleaning_ = sides_.cleaning;
    other_.reset();
    ciphertext_ = ciphertextOf(oneToOne_->isChecked());
    sampled_ = keepBeginning(ciphertext_);
    checkButton_->setEnabled(trueKey_.has_value());
    showWrong_->setEnabled(trueKey_.has_value());
    check_->setText(trueKey_ ? QString() : QString::fromStdString(lesson::noTrueKeySentence()));
    showSource();
}

void HandAttackWindow::contrastToggled() {
    // The same code can stand for different letters in the two ciphertexts, so letters and locks
    // are not carried over.
    work_ = {};
    if (other_) {
        std::swap(ciphertext_, other_->ciphertext);
        std::swap(sampled_, other_->sampled);
    } else {
        // Braced initialisers run from left to right and sampled_ changes only in the next
        // statement, so the old ciphertext is stored with its own flag. The first switch reads the
        // second ciphertext; later ones only swap the two, until ReadClick() drops other_.
        other_ = Read{std::exchange(ciphertext_, ciphertextOf(oneToOne_->isChecked())), sampled_};
        sampled_ = keepBeginning(ciphertext_);
    }
    showSource();
}

void HandAttackWindow::showSource() {
    counts_ = solver::codeCounts(ciphertext_.codes);
    plaintext_->setCodes(ciphertext_.codes);
    // ReadClick() leaves trueKey_ empty for Road::Decryption, so a box still checked from before
    // does not turn that source into OneToOne.
    const lesson::HandSource source =
        oneToOne_->isChecked() && trueKey_ ? lesson::HandSource::OneToOne
        : sides_.road == Road::Decryption  ? lesson::HandSource::Input
                                           : lesson::HandSource::Output;
    const auto distinct = static_cast<std::size_t>(
        std::count_if(counts_.begin(), counts_.end(), [](auto n) { return n > 0; }));
    std::string sentence = lesson::sourceSentence(source, ciphertext_.codes.size(), distinct);
    if (sampled_) {
        sentence += " " + lesson::sampleSentence(kMostGroups);
    }
    source_->setText(QString::fromStdString(sentence));
    shownWrong_ = {};
    fillTable();
    showWork();
}

solver::Ciphertext HandAttackWindow::ciphertextOf(bool contrast) const {
    // Guards the dereference of trueKey_ below: without a key even the contrast falls back to the
    // main ciphertext.
    if (!contrast || !trueKey_) {
        return readBeginning(sides_.cipher, 3, Cut::AfterGap, [](const std::string& ciphertext) {
            return solver::readCiphertext(ciphertext);
        });
    }
    // Cleaning turns a number or an umlaut into several symbols, which a cut must not split.
    const Cut cut = sides_.plainIsCleaned ? Cut::Anywhere : Cut::AfterGap;
    // The estimate is one character a symbol. Where cleaning drops characters, the beginning
    // yields fewer codes and readBeginning() tries a longer one.
    return readBeginning(sides_.plain, 1, cut, [this](const std::string& plain) {
        const std::string symbols =
            sides_.plainIsCleaned ? plain : cleanedText(plain, sides_.cleaning);
        return solver::Ciphertext{
            .codes = oneToOneCodes(symbols, *trueKey_), .skippedGroups = 0, .firstSkipped = {}};
    });
}

void HandAttackWindow::fillTable() {
    updating_ = true;
    // Sorting must be off while rows are filled: otherwise setItem() could move the row, and the
    // next item would land in the row of another code.
    table_->setSortingEnabled(false);
    table_->setRowCount(0);
    // At least 1, so that the division below is never by zero. A code found 50 times in 1000
    // groups has the share 0.05.
    const auto total = static_cast<double>(std::max<std::size_t>(ciphertext_.codes.size(), 1));
    for (std::size_t code = 0; code < 100; ++code) {
        if (counts_[code] == 0) {
            continue;
        }
        const int row = table_->rowCount();
        table_->insertRow(row);
        // "00" to "99" sort as text in code order.
        auto* codeItem = new QTableWidgetItem(codeText(static_cast<std::uint8_t>(code)));
        codeItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Sorting changes row numbers, so each row carries its code here; rowOfCode(),
        // selectedCode(), showWork() and cellChanged() read it back.
        codeItem->setData(Qt::UserRole, static_cast<int>(code));
        table_->setItem(row, CodeColumn, codeItem);
        table_->setItem(row, CountColumn, numberItem(static_cast<int>(counts_[code]), {}));
        auto* share = numberItem(0, {});
        share->setData(Qt::DisplayRole, percent(static_cast<double>(counts_[code]) / total));
        table_->setItem(row, ShareColumn, share);
        auto* letter = new QTableWidgetItem(letterText(work_.letters[code]));
        table_->setItem(row, LetterColumn, letter);
        auto* lock = new QTableWidgetItem;
        lock->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        lock->setCheckState(work_.locked[code] ? Qt::Checked : Qt::Unchecked);
        table_->setItem(row, LockColumn, lock);
    }
    table_->setSortingEnabled(true);
    table_->sortByColumn(CountColumn, Qt::DescendingOrder);
    table_->resizeColumnsToContents();
    updating_ = false;
}

// Searches row by row, because the user may have sorted the table by another column. The result is
// -1 for a code without a row, as when it does not occur in the ciphertext.
int HandAttackWindow::rowOfCode(std::uint8_t code) const {
    for (int row = 0; row < table_->rowCount(); ++row) {
        if (table_->item(row, CodeColumn)->data(Qt::UserRole).toInt() == code) {
            return row;
        }
    }
    return -1;
}

std::optional<std::uint8_t> HandAttackWindow::selectedCode() const {
    const auto rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(
        table_->item(rows.front().row(), CodeColumn)->data(Qt::UserRole).toInt());
}

void HandAttackWindow::showWork() {
    // The setters below emit itemChanged. Without the flag cellChanged() would take them for
    // typing and call SetLetter(), which calls this method again.
    updating_ = true;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const auto code =
            static_cast<std::uint8_t>(table_->item(row, CodeColumn)->data(Qt::UserRole).toInt());
        QTableWidgetItem* letter = table_->item(row, LetterColumn);
        letter->setText(letterText(work_.letters[code]));
        const Qt::ItemFlags editable = work_.locked[code] ? Qt::NoItemFlags : Qt::ItemIsEditable;
        letter->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | editable);
        letter->setBackground(shownWrong_[code] ? QColor(255, 200, 200) : QColor(Qt::transparent));
        table_->item(row, LockColumn)
            ->setCheckState(work_.locked[code] ? Qt::Checked : Qt::Unchecked);
    }
    updating_ = false;
    plaintext_->setLetters(work_.letters);
    markPositions();
}

void HandAttackWindow::SetLetter(std::uint8_t code, char letter) {
    // The range is tested first, so a code of 100 or more never indexes the arrays. A locked code
    // silently keeps its letter.
    if (code >= 100 || work_.locked[code]) {
        return;
    }
    work_.letters[code] = letter;
    // The tint spoke of the former letter and says nothing about the new one.
    shownWrong_[code] = false;
    showWork();
}

void HandAttackWindow::SetLocked(std::uint8_t code, bool locked) {
    if (code < 100) {
        // A code without a letter cannot be locked; showWork() then unticks the box that was just
        // ticked.
        work_.locked[code] = locked && work_.letters[code] != '\0';
        showWork();
    }
}

void HandAttackWindow::cellChanged(QTableWidgetItem* item) {
    if (updating_) {
        return;
    }
    const auto code = static_cast<std::uint8_t>(
        table_->item(item->row(), CodeColumn)->data(Qt::UserRole).toInt());
    if (item->column() == LockColumn) {
        SetLocked(code, item->checkState() == Qt::Checked);
        return;
    }
    if (item->column() != LetterColumn) {
        return;
    }
    const QString typed = item->text().trimmed().toUpper();
    // Typing " e" gives 'E'. An empty cell gives '\0', which takes the letter away; a longer text
    // gives '\0' too, but it is not empty and so has to pass isSymbol().
    const char letter = typed.size() == 1 ? typed.front().toLatin1() : '\0';
    if (!typed.isEmpty() && !isSymbol(letter)) {
        showHint(QString::fromStdString(lesson::notASymbolSentence(typed.toStdString())));
        // work_ is unchanged here, so this puts the former letter back into the cell.
        showWork();
        return;
    }
    SetLetter(code, letter);
}

void HandAttackWindow::plaintextClicked() {
    const std::size_t at = plaintext_->cursorPosition();
    // The cursor may stand behind the last letter, at codes.size(), where there is no code to look
    // up.
    if (at >= ciphertext_.codes.size()) {
        return;
    }
    const int row = rowOfCode(ciphertext_.codes[at]);
    if (row >= 0) {
        table_->selectRow(row);
    }
}

void HandAttackWindow::markPositions() {
    plaintext_->setMarkedCode(selectedCode());
}

void HandAttackWindow::showHint(const QString& sentence) {
    hint_->setText(toolkit::phrase("hand.hintShown", {sentence}));
    hint_->setAccessibleDescription(sentence);
}

}  // namespace homophon::window
