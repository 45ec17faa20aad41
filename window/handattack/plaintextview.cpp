/*
 * Draws the partial plaintext as a grid of equal cells, one letter a code, and computes only the
 * rows in view. Positions are indexes into codes_, and the scroll bar counts rows; columns() and
 * cell() convert between them and pixels from the present font and viewport width. Mouse and keys
 * both end in setCursorPosition(), which clamps, scrolls, repaints and signals. A change of codes,
 * size or font alters the number of rows, so it must go through updateScrollRange().
 */
#include "window/handattack/plaintextview.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace homophon::window {
namespace {

constexpr int kMargin = 4;  // pixels around the rows, as a text box keeps them
const QColor kMark(255, 230, 120);

}  // namespace

PlaintextView::PlaintextView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setBackgroundRole(QPalette::Base);
    // paintEvent() draws no background of its own, so the viewport must fill itself to wipe out
    // old letters and marks.
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
}

void PlaintextView::setCodes(std::span<const std::uint8_t> codes) {
    // A span does not own its codes: the caller must keep them alive and call this again when they
    // move. The cursor may have to come back to a shorter text, but no signal is sent for that.
    codes_ = codes;
    cursor_ = std::min(cursor_, codes_.size());
    updateScrollRange();
    viewport()->update();
}

void PlaintextView::setLetters(const solver::HandAssignment& letters) {
    letters_ = letters;
    viewport()->update();
}

void PlaintextView::setMarkedCode(std::optional<std::uint8_t> code) {
    marked_ = code;
    viewport()->update();
}

void PlaintextView::setCursorPosition(std::size_t at) {
    cursor_ = std::min(at, codes_.size());
    ensureVisible(cursor_);
    viewport()->update();
    // Sent even when the position is the same, so a second click on a letter selects its row
    // again.
    emit cursorPositionChanged(cursor_);
}

std::string PlaintextView::text() const {
    return solver::partialPlaintext(codes_, letters_);
}

QSize PlaintextView::cell() const {
    const QFontMetrics metrics(font());
    // At least one pixel each way, because columns(), rowsInView() and mousePressEvent() divide by
    // these sizes.
    return {std::max(1, metrics.horizontalAdvance(QLatin1Char('M'))),
            std::max(1, metrics.lineSpacing())};
}

std::size_t PlaintextView::columns() const {
    const int width = viewport()->width() - 2 * kMargin;
    return static_cast<std::size_t>(std::max(1, width / cell().width()));
}

std::size_t PlaintextView::rows() const {
    // Rounds up: 101 codes in 40 columns give 140 / 40 = 3 rows, and no codes give 39 / 40 = 0.
    return (codes_.size() + columns() - 1) / columns();
}

int PlaintextView::rowsInView() const {
    return std::max(1, (viewport()->height() - 2 * kMargin) / cell().height());
}

std::size_t PlaintextView::firstShownPosition() const {
    return static_cast<std::size_t>(verticalScrollBar()->value()) * columns();
}

char PlaintextView::letterAt(std::size_t at) const {
    const char letter = letters_[codes_[at]];
    return letter == '\0' ? solver::kUnknownLetter : letter;
}

void PlaintextView::updateScrollRange() {
    // Signed, since the text may be shorter than the view: 3 rows with room for 20 give -17,
    // clamped to 0. With 250 rows the range is 0 to 230.
    const auto last = static_cast<long long>(rows()) - rowsInView();
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, static_cast<int>(std::clamp<long long>(last, 0, INT_MAX)));
    bar->setPageStep(rowsInView());
    bar->setSingleStep(1);
}

void PlaintextView::ensureVisible(std::size_t at) {
    const auto row = static_cast<int>(at / columns());
    QScrollBar* bar = verticalScrollBar();
    if (row < bar->value()) {
        bar->setValue(row);
    } else if (row >= bar->value() + rowsInView()) {
        // Makes the row the last whole one in view: row 30 with 20 rows in view scrolls to 11,
        // showing 11 to 30. The bar clamps to its range, so updateScrollRange() must have run
        // before.
        bar->setValue(row - rowsInView() + 1);
    }
}

void PlaintextView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    painter.setFont(font());
    const QSize size = cell();
    const QFontMetrics metrics(font());
    const std::size_t perRow = columns();
    const std::size_t first = firstShownPosition();
    // One row more than fits whole, for the row cut off at the lower edge.
    const std::size_t end = std::min(codes_.size(), first + perRow * (rowsInView() + 1));
    // One letter a cell, so that the marks stand behind their letters in any font.
    for (std::size_t start = first; start < end; start += perRow) {
        const int y = kMargin + static_cast<int>((start - first) / perRow) * size.height();
        for (std::size_t at = start; at < std::min(end, start + perRow); ++at) {
            const int x = kMargin + static_cast<int>(at - start) * size.width();
            if (marked_ && codes_[at] == *marked_) {
                painter.fillRect(x, y, size.width(), size.height(), kMark);
            }
            painter.drawText(x, y + metrics.ascent(), QString(QLatin1Char(letterAt(at))));
        }
    }
    // `end` itself is allowed, so that the cursor shows behind the last letter.
    if (hasFocus() && cursor_ >= first && cursor_ <= end) {
        const std::size_t offset = cursor_ - first;
        const int x = kMargin + static_cast<int>(offset % perRow) * size.width();
        const int y = kMargin + static_cast<int>(offset / perRow) * size.height();
        painter.fillRect(x, y, 2, size.height(), palette().color(QPalette::Text));
    }
}

void PlaintextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    ensureVisible(cursor_);
}

void PlaintextView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateScrollRange();
        ensureVisible(cursor_);
    }
}

void PlaintextView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QSize size = cell();
    const QPoint at = event->position().toPoint() - QPoint(kMargin, kMargin);
    // Tested before dividing, as -3 / 10 is 0 and would count as the first column.
    if (at.x() < 0 || at.y() < 0) {
        return;
    }
    const auto column = static_cast<std::size_t>(at.x() / size.width());
    const auto row = static_cast<std::size_t>(at.y() / size.height());
    // A click right of the last column would otherwise land in the next row. With 40 columns and
    // row 5 on top, row 2 and column 2 give 200 + 80 + 2 = 282.
    if (column < columns()) {
        setCursorPosition(firstShownPosition() + row * columns() + column);
    }
}

void PlaintextView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(QString::fromLatin1(text()));
        return;
    }
    const auto perRow = static_cast<long long>(columns());
    const auto page = perRow * rowsInView();
    // Signed arithmetic lets a move before the start become negative and be clamped to 0 instead
    // of wrapping round.
    const auto at = static_cast<long long>(cursor_);
    // Integer division drops the column: position 95 with 40 columns gives 80.
    const auto rowStart = at / perRow * perRow;
    const auto last = static_cast<long long>(codes_.size());
    const bool whole = event->modifiers().testFlag(Qt::ControlModifier);
    const std::pair<int, long long> moves[] = {
        {Qt::Key_Left, at - 1},
        {Qt::Key_Right, at + 1},
        {Qt::Key_Up, at - perRow},
        {Qt::Key_Down, at + perRow},
        {Qt::Key_PageUp, at - page},
        {Qt::Key_PageDown, at + page},
        {Qt::Key_Home, whole ? 0 : rowStart},
        {Qt::Key_End, whole ? last : std::min(rowStart + perRow, last)},
    };
    for (const auto& [key, target] : moves) {
        if (event->key() == key) {
            setCursorPosition(static_cast<std::size_t>(std::clamp(target, 0LL, last)));
            return;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void PlaintextView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // paintEvent() draws the cursor only with the focus, so gaining or losing it needs a repaint.
    viewport()->update();
}

void PlaintextView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

}  // namespace homophon::window
