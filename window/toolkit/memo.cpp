#include "window/toolkit/memo.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <cmath>

#include "window/toolkit/dialogs.h"
#include "window/toolkit/encoding.h"

namespace toolkit {
namespace {

// Characters as the program reads them back: one byte each, two for a line break.
std::size_t lengthInBytes(const QString& text) {
    const auto breaks = text.count(QChar(u'\n')) + text.count(QChar::ParagraphSeparator);
    return static_cast<std::size_t>(text.size() + breaks);
}

QString capacityExceeded() {
    return QStringLiteral("Text überschreitet Memo-Kapazität.");
}

// Reads at most one byte beyond the capacity, so that an endless file ends the read too.
std::string readUpToCapacity(QFile& file) {
    constexpr qint64 kChunk = 1 << 20;
    std::string bytes;
    while (bytes.size() <= kMemoCapacity) {
        const qint64 wanted =
            std::min<qint64>(kChunk, static_cast<qint64>(kMemoCapacity + 1 - bytes.size()));
        const QByteArray chunk = file.read(wanted);
        if (chunk.isEmpty()) {
            break;
        }
        bytes.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
    }
    return bytes;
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

// The raw text keeps no-break spaces, which toPlainText() turns into blanks.
std::string TMemo::Text() const {
    return toWindows1252(document()->toRawText());
}

void TMemo::SetText(std::string_view bytes) {
    const QString text = fromWindows1252(bytes);
    if (lengthInBytes(text) > kMemoCapacity) {
        throw Error(capacityExceeded());
    }
    setPlainText(QString());
    // The text goes into the emptied first paragraph, which keeps its layout from the start: a
    // long line is then laid out once, not once for the text and once more for the cursor.
    document()->firstBlock().layout()->setCacheEnabled(true);
    const bool undoRedo = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    QTextCursor(document()).insertText(text);
    document()->setUndoRedoEnabled(undoRedo);
    document()->setModified(false);
    moveCursor(QTextCursor::Start);
    keepLongLayouts();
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

void TMemo::LoadFromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Datei %1 kann nicht geöffnet werden.").arg(fileName));
    }
    const std::string bytes = readUpToCapacity(file);
    if (bytes.size() > kMemoCapacity) {
        throw Error(capacityExceeded());
    }
    SetText(withCrLf(bytes));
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
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::insertFromMimeData(const QMimeData* source) {
    // A paste that would take the area beyond its capacity is refused as a whole.
    const std::size_t after = lengthInBytes(toPlainText()) -
                              lengthInBytes(textCursor().selectedText()) +
                              lengthInBytes(source->text());
    if (after > kMemoCapacity) {
        showErrorBox(capacityExceeded());
        return;
    }
    // The paragraph the paste goes into keeps its layout from the first time it is laid out.
    textCursor().block().layout()->setCacheEnabled(true);
    QPlainTextEdit::insertFromMimeData(source);
    keepLongLayouts();
}

// A text area holds plain text, so a copy offers plain text only. Qt's own offers rich text and
// an office document as well, and builds them all when the clipboard is read: on a long text
// that takes many times as long as the copy itself.
QMimeData* TMemo::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QChar(u'\n'));
    data->setText(text);
    return data;
}

void TMemo::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    fitWrapColumns();
}

void TMemo::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        skipShaping();
        fitWrapColumns();
    }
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

}  // namespace toolkit
