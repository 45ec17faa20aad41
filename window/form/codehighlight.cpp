#include "window/form/codehighlight.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <utility>

#include "cipher/code_groups.h"
#include "cipher/statistics.h"
#include "window/form/Unit1.h"
#include "window/keygrid/keygrid.h"
#include "window/toolkit/encoding.h"

namespace homophon::window {
namespace {

// The written text's characters that stand for CR LF, two bytes of the ciphertext.
bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A character that is one byte of the Windows-1252 text on its own: no line break, and not the
// first half of a character outside the code page's plane.
bool isOneByte(QChar c) {
    return !isLineBreak(c) && !c.isHighSurrogate();
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Characters beyond the part in view that are marked as well, so that a small scroll shows marks
// at once.
constexpr int kMarginCharacters = 4096;

const QColor kOccurrenceBackground(0x00, 0xE0, 0xFF);

}  // namespace

CodeHighlighter::CodeHighlighter(TForm1& form, KeyGrid& grid)
    : QObject(&form), form_(form), grid_(grid) {
    for (toolkit::TMemo* area : {form_.Memo1, form_.Memo3}) {
        connect(area, &QPlainTextEdit::cursorPositionChanged, this,
                [this, area] { cursorMoved(area); });
        connect(area, &QPlainTextEdit::textChanged, this, [this, area] {
            // Not through indexOf(), which would first build the stale index only to drop it.
            storedIndexOf(area).stale = true;
            if (markedCode_ && area == form_.cipherArea()) {
                markOccurrences();
            }
        });
        connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, area] {
            if (markedCode_ && area == form_.cipherArea()) {
                markOccurrences();
            }
        });
    }
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        grid_.CellLabel(slot)->installEventFilter(this);
    }
    // A click into an area whose cursor stands where it lands moves nothing, yet selects.
    form_.Memo1->installEventFilter(this);
    form_.Memo3->installEventFilter(this);
}

CodeHighlighter::GroupIndex& CodeHighlighter::storedIndexOf(const toolkit::TMemo* area) {
    return area == form_.Memo1 ? inputIndex_ : outputIndex_;
}

CodeHighlighter::GroupIndex& CodeHighlighter::indexOf(toolkit::TMemo* area) {
    GroupIndex& index = storedIndexOf(area);
    if (index.stale) {
        index = indexOfText(area->writtenText());
    }
    return index;
}

void CodeHighlighter::useIndex(const toolkit::TMemo* area, GroupIndex index) {
    index.stale = false;
    storedIndexOf(area) = std::move(index);
}

void CodeHighlighter::keyChanged() {
    grid_.highlight(std::nullopt);
    clearOccurrences(form_.Memo1);
    clearOccurrences(form_.Memo3);
    markedCode_.reset();
    for (toolkit::TMemo* area : {form_.Memo1, form_.Memo3}) {
        cursorMoved(area);
    }
}

CodeHighlighter::GroupIndex CodeHighlighter::indexOfText(const QString& text) {
    GroupIndex index;
    index.stale = false;
    // A ciphertext is all groups; grown step by step, vectors of millions of them would be
    // copied many times over.
    const auto groups = static_cast<std::size_t>(text.size() / 3 + 1);
    index.starts.reserve(groups);
    index.numbers.reserve(groups);
    index.codes.reserve(groups);
    // Groups start at every third place of the Windows-1252 text as decryption reads it: a
    // line break is two bytes there (one place where it stands for a separator), and a
    // character outside the code page one.
    const qsizetype size = text.size();
    std::size_t place = 0;
    for (qsizetype i = 0; i < size;) {
        const QChar c = text[i];
        if (place % 3 == 0 && i + 1 < size && isDigit(c) && isDigit(text[i + 1])) {
            index.starts.push_back(static_cast<int>(i));
            index.numbers.push_back(static_cast<std::uint32_t>(place / 3));
            index.codes.push_back(static_cast<std::uint8_t>((c.unicode() - u'0') * 10 +
                                                            (text[i + 1].unicode() - u'0')));
            // Most groups are two digits and a character of one place: the next group starts
            // right after them (a third of the steps on a ciphertext of millions of groups).
            if (i + 2 < size && isOneByte(text[i + 2])) {
                i += 3;
                place += 3;
                continue;
            }
        }
        if (c.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            ++i;
        }
        place += isLineBreak(c) ? placesOfLineBreak(place) : 1;
        ++i;
    }
    return index;
}

void CodeHighlighter::cursorMoved(toolkit::TMemo* area) {
    // Only the user's moves: the program setting a text moves the cursor as well.
    if (area->hasFocus()) {
        markCellOf(codeAtCursor(area));
    }
}

std::optional<std::uint8_t> CodeHighlighter::codeAtCursor(toolkit::TMemo* area) {
    toolkit::TMemo* cipher = form_.cipherArea();
    if (area != cipher && form_.road() == Road::Encryption) {
        return std::nullopt;  // the plaintext of an encryption is no decryption's output
    }
    const int at = area->writtenPosition(area->textCursor().position());
    const GroupIndex& index = indexOf(cipher);
    if (area == cipher) {
        const auto next = std::upper_bound(index.starts.begin(), index.starts.end(), at);
        if (next == index.starts.begin() || at - *(next - 1) > 2) {
            return std::nullopt;
        }
        return index.codes[static_cast<std::size_t>(next - index.starts.begin()) - 1];
    }
    // The output of a decryption is one symbol per group, in the groups' order: the symbol
    // after the cursor, or the last one at the end.
    const int length = area->writtenPosition(area->document()->characterCount() - 1);
    const auto number = static_cast<std::uint32_t>(std::max(0, at < length ? at : at - 1));
    const auto found = std::lower_bound(index.numbers.begin(), index.numbers.end(), number);
    if (found == index.numbers.end() || *found != number) {
        return std::nullopt;
    }
    return index.codes[static_cast<std::size_t>(found - index.numbers.begin())];
}

void CodeHighlighter::markCellOf(std::optional<std::uint8_t> code) {
    if (!code) {
        grid_.highlight(std::nullopt);
        return;
    }
    KeyCellArray cells;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        cells[slot] = toolkit::toWindows1252(grid_.CellLabel(slot)->text());
    }
    const std::uint8_t slot = slotsOfCodes(cells)[*code];
    grid_.highlight(slot == kNoSlot ? std::nullopt : std::optional<std::size_t>(slot));
}

bool CodeHighlighter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (toolkit::TMemo* area : {form_.Memo1, form_.Memo3}) {
            if (watched == area) {
                cursorMoved(area);
            }
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
            if (watched == grid_.CellLabel(slot)) {
                cellClicked(slot);
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void CodeHighlighter::cellClicked(std::size_t slot) {
    const QString cell = grid_.CellLabel(slot)->text();
    grid_.highlight(slot);
    clearOccurrences(form_.Memo1);
    clearOccurrences(form_.Memo3);
    markedCode_.reset();
    if (cell.size() == 2 && isDigit(cell[0]) && isDigit(cell[1])) {
        markedCode_ = static_cast<unsigned>(cell.toUInt());
        markOccurrences();
    }
}

void CodeHighlighter::clearOccurrences(toolkit::TMemo* area) {
    area->setExtraSelections({});
}

void CodeHighlighter::markOccurrences() {
    toolkit::TMemo* area = form_.cipherArea();
    const GroupIndex& index = indexOf(area);
    const QRect view = area->viewport()->rect();
    const int from = area->writtenPosition(area->cursorForPosition(view.topLeft()).position());
    const int to = area->writtenPosition(area->cursorForPosition(view.bottomRight()).position());
    QTextCharFormat format;
    format.setBackground(kOccurrenceBackground);
    format.setForeground(Qt::black);
    QList<QTextEdit::ExtraSelection> marks;
    auto group =
        std::lower_bound(index.starts.begin(), index.starts.end(), from - kMarginCharacters);
    for (; group != index.starts.end() && *group <= to + kMarginCharacters; ++group) {
        const auto k = static_cast<std::size_t>(group - index.starts.begin());
        if (index.codes[k] != *markedCode_) {
            continue;
        }
        QTextCursor cursor(area->document());
        cursor.setPosition(area->shownPosition(*group));
        cursor.setPosition(area->shownPosition(*group + 2), QTextCursor::KeepAnchor);
        marks.append({cursor, format});
    }
    area->setExtraSelections(marks);
}

}  // namespace homophon::window
