#include "window/toolkit/memo.h"

#include <QAbstractTextDocumentLayout>
#include <QAbstractUndoItem>
#include <QApplication>
#include <QDropEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "text/line_breaks.h"
#include "window/toolkit/dialogs.h"
#include "window/toolkit/encoding.h"
#include "window/toolkit/file_reading.h"
#include "window/toolkit/form.h"
#include "window/toolkit/handlers.h"
#include "window/toolkit/phrases.h"
#include "window/toolkit/row_paragraphs.h"
#include "window/toolkit/worker.h"

namespace homophon::toolkit {
namespace {

// Characters as the program reads them back: one byte each, two for a line break.
std::size_t lengthInBytes(const QString& text) {
    const auto breaks = text.count(QChar(u'\n')) + text.count(QChar::ParagraphSeparator);
    return static_cast<std::size_t>(text.size() + breaks);
}

// Keys that only move the cursor, select or copy leave the text as it is.
bool mayEdit(const QKeyEvent* event) {
    constexpr Qt::Key kReadingKeys[] = {
        Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,    Qt::Key_Home,
        Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Shift,   Qt::Key_Control,
        Qt::Key_Alt,  Qt::Key_Meta,   Qt::Key_Tab,      Qt::Key_Backtab,
    };
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
        return false;
    }
    return std::find(std::begin(kReadingKeys), std::end(kReadingKeys), event->key()) ==
           std::end(kReadingKeys);
}

QString capacityExceeded() {
    return phrase("form.files.capacity");
}

// The text of UTF-8 bytes, without a byte-order mark; nothing when they are not UTF-8.
std::optional<QString> validUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

// The first local file among the dropped items; empty when there is none.
QString droppedFile(const QMimeData* data) {
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return {};
}

// Every colour set explicitly, so that none is taken over from the parent later.
QPalette ownedCopy(const QPalette& palette) {
    QPalette copy = palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            copy.setColor(g, r, palette.color(g, r));
        }
    }
    return copy;
}

// Where a slice of `text` from `from` on ends: after the first line break at least `size`
// characters on, or at the text's end.
qsizetype sliceEnd(const QString& text, qsizetype from, qsizetype size) {
    for (qsizetype at = from + std::max<qsizetype>(size, 1) - 1; at < text.size(); ++at) {
        if (text.at(at) == u'\n' || text.at(at) == QChar::ParagraphSeparator) {
            return at + 1;
        }
    }
    return text.size();
}

QString pastingLabel() {
    return phrase("form.busy.pasting");
}

QString fillingLabel() {
    return phrase("form.busy.filling");
}

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The program's texts run left to right. Left to find out, Qt looks for the first letter of
    // a line on every wrapped row, and a ciphertext of digits has none: scanning the whole line
    // again for each row makes a long line cost the square of its length.
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(option);
    SetVerticalScrollBar(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar keeps the window's colours whatever colours the area is given.
    verticalScrollBar()->setPalette(ownedCopy(QApplication::palette()));
}

std::string TMemo::Text() const {
    return toWindows1252(writtenText());
}

// The raw text keeps no-break spaces, which Qt's toPlainText() turns into blanks.
QString TMemo::writtenText() const {
    QString text = document()->toRawText();
    if (rowParagraphs_) {
        text.remove(QChar::ParagraphSeparator);
    }
    return text;
}

void TMemo::SetText(std::string_view bytes) {
    setWrittenText(fromWindows1252(bytes));
}

void TMemo::setWrittenText(const QString& text) {
    showPrepared(prepareText(text, rowParagraphColumns()));
}

TMemo::PreparedText TMemo::prepareText(const QString& text, qsizetype columns) {
    PreparedText prepared{text, {}, lengthInBytes(text), columns};
    if (columns > 0 && text.size() >= kRowParagraphsFrom && countableInColumns(text)) {
        prepared.shown = inRowParagraphs(text, columns);
    }
    return prepared;
}

void TMemo::showPrepared(const PreparedText& prepared) {
    if (prepared.bytes > capacity_) {
        throw Error(capacityExceeded());
    }
    // The area's rows changed width while the text was prepared elsewhere.
    if (prepared.columns != rowParagraphColumns()) {
        showPrepared(prepareText(prepared.written, rowParagraphColumns()));
        return;
    }
    if (prepared.shown.isEmpty()) {
        showAsWritten(prepared.written);
        return;
    }
    showRows(prepared.shown, prepared.columns);
}

void TMemo::showAsWritten(const QString& text) {
    rowParagraphs_ = false;
    setPlainText(QString());
    // The text goes into the emptied first paragraph, which keeps its layout from the start: a
    // long line is then laid out once, not once for the text and once more for the cursor.
    document()->firstBlock().layout()->setCacheEnabled(true);
    fillWithoutUndo(text);
    moveCursor(QTextCursor::Start);
    keepLongLayouts();
}

// A text set by the program cannot be undone, as with Qt's setPlainText().
void TMemo::fillWithoutUndo(const QString& text) {
    const bool undoRedo = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    insertInSlices(cursor, text, false, fillingLabel());
    document()->setUndoRedoEnabled(undoRedo);
    document()->setModified(false);
}

void TMemo::insertInSlices(QTextCursor& cursor, const QString& text, bool oneEdit,
                           const QString& label) {
    std::atomic<qint64> done{0};
    filling_ = true;
    std::optional<QSignalBlocker> quiet(std::in_place, this);
    const auto slice = [&] {
        const auto from = static_cast<qsizetype>(done.load());
        const qsizetype to = sliceEnd(text, from, fillSlice_);
        if (oneEdit) {
            if (from == 0) {
                cursor.beginEditBlock();
            } else {
                cursor.joinPreviousEditBlock();
            }
        }
        cursor.insertText(text.mid(from, to - from));
        if (oneEdit) {
            cursor.endEditBlock();
        }
        done = to;
        if (to < text.size()) {
            return false;
        }
        // Before the progress dialog goes and gives the focus back, so that who follows the
        // focus finds the new text.
        filling_ = false;
        quiet.reset();
        emit textChanged();
        emit cursorPositionChanged();
        return true;
    };
    try {
        runInSlices(label, this, slice, done, text.size());
    } catch (...) {
        filling_ = false;
        throw;
    }
}

void TMemo::showInRowParagraphs(const QString& line) {
    const qsizetype columns = rowColumns();
    showRows(inRowParagraphs(line, columns), columns);
}

void TMemo::showRows(const QString& paragraphs, qsizetype columns) {
    rowColumns_ = columns;
    setPlainText(QString());
    rowParagraphs_ = true;
    fillWithoutUndo(paragraphs);
    moveCursor(QTextCursor::Start);
    countRows();
    recutRows();  // should the area have changed its width meanwhile
}

// Qt counts a paragraph it has not laid out yet as one row, and sizes the scroll bar by that;
// the rows of each paragraph are known here, so the scroll bar has the line's true length at
// once, as for one paragraph laid out whole.
void TMemo::countRows() {
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.next().isValid()) {
            block.setLineCount(kRowsPerParagraph);
        } else {
            layout->blockBoundingRect(block);  // the last one, of any rows up to a full one
        }
    }
    emit layout->documentSizeChanged(layout->documentSize());
}

// How many characters of the area's fixed-pitch font a row holds; 0 while that is not known.
qsizetype TMemo::rowColumns() const {
    if (wrapColumns_ > 0) {
        return static_cast<qsizetype>(wrapColumns_);
    }
    if (!isVisible() || lineWrapMode() != WidgetWidth || !QFontInfo(font()).fixedPitch()) {
        return 0;
    }
    // As Qt measures a row: the viewport's width less the document's margins, in 1/64 pixels.
    const int width = qRound((viewport()->width() - 2 * document()->documentMargin()) * 64);
    const int advance = qRound(QFontMetricsF(font()).horizontalAdvance(QChar(u'0')) * 64);
    return advance > 0 ? width / advance : 0;
}

qsizetype TMemo::rowParagraphColumns() const {
    return rowParagraphsUsed_ ? rowColumns() : 0;
}

bool TMemo::takesInRows(qsizetype lineLength) const {
    return lineLength >= kRowParagraphsFrom && rowParagraphColumns() > 0;
}

int TMemo::writtenPosition(int shown) const {
    return rowParagraphs_ ? shown - document()->findBlock(shown).blockNumber() : shown;
}

int TMemo::shownPosition(int written) const {
    if (!rowParagraphs_) {
        return written;
    }
    QTextBlock block = document()->begin();
    for (; block.next().isValid(); block = block.next()) {
        const int end = block.position() - block.blockNumber() + block.length() - 1;
        if (written < end) {
            break;
        }
    }
    return std::min(written + block.blockNumber(), block.position() + block.length() - 1);
}

void TMemo::reshow(bool inRows) {
    const QTextCursor shown = textCursor();
    const int anchor = writtenPosition(shown.anchor());
    const int position = writtenPosition(shown.position());
    const int scrolled = verticalScrollBar()->value();
    const QString text = writtenText();
    if (inRows) {
        showInRowParagraphs(text);
    } else {
        showAsWritten(text);
    }
    QTextCursor cursor = textCursor();
    cursor.setPosition(shownPosition(anchor));
    cursor.setPosition(shownPosition(position), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(scrolled);
}

void TMemo::joinRowParagraphs() {
    if (rowParagraphs_) {
        reshow(false);
    }
}

// A paste that leaves one long line goes in with the rest of the line in paragraphs of rows. It
// cannot be undone, as a text set by the program cannot.
void TMemo::pasteIntoRows(const QString& pasted) {
    const QTextCursor shown = textCursor();
    const int from = writtenPosition(shown.selectionStart());
    const int to = writtenPosition(shown.selectionEnd());
    QString text = writtenText();
    text.replace(from, to - from, pasted);
    // Cutting megabytes into rows takes a while: on a worker, the window painted meanwhile.
    const qsizetype columns = rowColumns();
    QString paragraphs;
    runOnWorker(pastingLabel(), this, {[&] { paragraphs = inRowParagraphs(text, columns); }});
    showRows(paragraphs, columns);
    QTextCursor cursor = textCursor();
    cursor.setPosition(shownPosition(from + static_cast<int>(pasted.size())));
    setTextCursor(cursor);
    ensureCursorVisible();
}

// Qt throws a paragraph's layout data away once it has laid it out and rebuilds all of it to
// place the cursor or a selection in it; on one line of millions of characters that is the
// larger part of every paint. Such lines keep theirs.
void TMemo::keepLongLayouts() {
    constexpr int kLongParagraph = 16 * 1024;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.length() > kLongParagraph && block.layout() != nullptr) {
            block.layout()->setCacheEnabled(true);
        }
    }
}

// Taking back an emptying brings back the paragraphs as they were, rows of one line among them;
// this part of the same edit tells the area which they are.
class TMemo::RowsUndoItem : public QAbstractUndoItem {
  public:
    RowsUndoItem(TMemo& memo, bool rows, qsizetype columns)
        : memo_(memo), rows_(rows), columns_(columns) {}
    void undo() override {
        memo_.rowParagraphs_ = rows_;
        memo_.rowColumns_ = columns_;
    }
    void redo() override { memo_.rowParagraphs_ = false; }

  private:
    TMemo& memo_;
    bool rows_;
    qsizetype columns_;
};

void TMemo::Clear() {
    if (document()->isEmpty()) {
        return;
    }
    // The paragraphs go as they are: joining rows of a long line first would lay it out whole.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    document()->appendUndoItem(new RowsUndoItem(*this, rowParagraphs_, rowColumns_));
    rowParagraphs_ = false;
    cursor.endEditBlock();
}

bool TMemo::LoadFromFile(const QString& fileName, FileText encoding) {
    const FileRead read = readFile(fileName, capacity_, this);
    switch (read.outcome) {
        case FileRead::Outcome::Cancelled:
            return false;
        case FileRead::Outcome::Unreadable:
            throw Error(phrase("form.files.cannotOpen", {fileName, read.reason}));
        case FileRead::Outcome::Read:
            break;
    }
    if (read.bytes.size() > capacity_) {
        throw Error(capacityExceeded());
    }
    if (encoding == FileText::Utf8OrWindows1252) {
        if (const std::optional<QString> text = validUtf8(read.bytes)) {
            std::u16string lines;
            text::appendWithLineBreaks(
                std::u16string_view(reinterpret_cast<const char16_t*>(text->utf16()),
                                    static_cast<std::size_t>(text->size())),
                u"\n", lines);
            setWrittenText(QString::fromStdU16String(lines));
            return true;
        }
    }
    SetText(read.bytes);  // every kind of line break reads as one
    return true;
}

void TMemo::OnFileDrop(std::function<void(const QString& fileName)> handler) {
    fileDrop_ = std::move(handler);
}

void TMemo::dragEnterEvent(QDragEnterEvent* event) {
    if (fileDrop_ && !droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragEnterEvent(event);
}

void TMemo::dragMoveEvent(QDragMoveEvent* event) {
    if (fileDrop_ && !droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragMoveEvent(event);
}

void TMemo::dropEvent(QDropEvent* event) {
    const QString file = fileDrop_ ? droppedFile(event->mimeData()) : QString();
    if (file.isEmpty()) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    runHandler([this, &file] { fileDrop_(file); });
}

void TMemo::SetVerticalScrollBar(bool shown) {
    setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWrapColumns(double columns) {
    wrapColumns_ = columns;
    fitWrapColumns();
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    // Esc belongs to the area, as Enter does; it must not reach the window's cancel button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (mayEdit(event)) {
        joinRowParagraphs();
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::inputMethodEvent(QInputMethodEvent* event) {
    joinRowParagraphs();
    QPlainTextEdit::inputMethodEvent(event);
}

// Its menu cuts, pastes and deletes.
void TMemo::contextMenuEvent(QContextMenuEvent* event) {
    joinRowParagraphs();
    QPlainTextEdit::contextMenuEvent(event);
}

void TMemo::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // A paste that would take the area beyond its capacity is refused as a whole.
    const QString pasted = source->text();
    const std::size_t after = lengthInBytes(writtenText()) -
                              lengthInBytes(textCursor().selectedText()) + lengthInBytes(pasted);
    if (after > capacity_) {
        showErrorBox(capacityExceeded());
        return;
    }
    const WaitCursor wait;  // a paste of megabytes takes a moment
    const auto countableNow = [this] {
        return rowParagraphs_ ||
               (document()->blockCount() == 1 && countableInColumns(document()->toRawText()));
    };
    if (takesInRows(static_cast<qsizetype>(after)) && countableInColumns(pasted) &&
        countableNow()) {
        pasteIntoRows(pasted);
        return;
    }
    joinRowParagraphs();
    // Qt's own paste builds a document of the text first and lays all of it out once there, only
    // to throw it away; the area takes plain text as it is.
    QTextCursor cursor = textCursor();
    // The paragraph the paste goes into keeps its layout from the first time it is laid out.
    cursor.block().layout()->setCacheEnabled(true);
    insertInSlices(cursor, pasted, true, pastingLabel());
    setTextCursor(cursor);
    ensureCursorVisible();
    keepLongLayouts();
}

// A text area holds plain text, so a copy offers plain text only. Qt's own offers rich text and
// an office document as well, and builds them all when the clipboard is read: on a long text
// that takes many times as long as the copy itself.
QMimeData* TMemo::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, rowParagraphs_ ? QString() : QStringLiteral("\n"));
    data->setText(text);
    return data;
}

void TMemo::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    fitWrapColumns();
    recutRows();
}

void TMemo::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        skipShaping();
        fitWrapColumns();
        recutRows();
    }
}

// Rows of another width need other paragraphs.
void TMemo::recutRows() {
    if (filling_ || !rowParagraphs_ || rowColumns() == rowColumns_) {
        return;
    }
    reshow(rowColumns() > 0);
}

// Western text in a Western font needs no shaping, and on a text of millions of characters
// shaping is the larger part of laying it out; it changes nothing that shows.
void TMemo::skipShaping() {
    if (font().styleStrategy() & QFont::PreferNoShaping) {
        return;
    }
    QFont unshaped = font();
    unshaped.setStyleStrategy(
        QFont::StyleStrategy(unshaped.styleStrategy() | QFont::PreferNoShaping));
    setFont(unshaped);
}

void TMemo::fitWrapColumns() {
    if (wrapColumns_ <= 0) {
        setViewportMargins(0, 0, 0, 0);
        return;
    }
    const double charWidth = QFontMetricsF(font()).horizontalAdvance(QChar(u'0'));
    const double margins = 2 * document()->documentMargin();
    const int wanted = static_cast<int>(std::ceil(wrapColumns_ * charWidth + margins));
    const bool scrollBar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const int available =
        contentsRect().width() - (scrollBar ? verticalScrollBar()->sizeHint().width() : 0);
    setViewportMargins(0, 0, std::max(0, available - wanted), 0);
}

}  // namespace homophon::toolkit
