// A multi-line text area whose text the program reads and writes as Windows-1252 bytes.
#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace homophon::toolkit {

// Filling a document with a long text is work for the window's thread; it goes in in slices of
// about this many characters, each ending after a line break, the event loop served between
// them. Qt takes about a million characters in 15 to 30 ms.
inline constexpr qsizetype kFillSliceCharacters = qsizetype{1} << 20;

// The most characters a text area holds unless it is given another capacity; far beyond any real
// text, and a guard against loading something like a device that never ends.
inline constexpr std::size_t kDefaultMemoCapacity = std::size_t{64} * 1024 * 1024;

class TMemo : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TMemo(QWidget* parent);

    // Windows-1252 bytes with CR LF line breaks.
    std::string Text() const;
    // Throws Error beyond the capacity and then leaves the text as it was.
    void SetText(std::string_view bytes);
    // Shows `text` (Unicode, "\n" between lines, as writtenText() gives it) as SetText() shows
    // its bytes, for a text converted elsewhere.
    void setWrittenText(const QString& text);

    // A text made ready for the area by prepareText(), which may run on a worker thread: the
    // costly part of setWrittenText() (counting it, cutting a long line into paragraphs of rows)
    // off the window's thread; showPrepared() then hands it to Qt.
    struct PreparedText {
        QString written;
        QString shown;          // cut into paragraphs of rows; empty when it shows as written
        std::size_t bytes = 0;  // as Text() would give it
        qsizetype columns = 0;  // the rowParagraphColumns() it was prepared for
    };
    // How many columns the area cuts a long line's rows for; 0 when it does not. Window thread.
    qsizetype rowParagraphColumns() const;
    static PreparedText prepareText(const QString& text, qsizetype columns);
    // As setWrittenText(prepared.written); throws Error beyond the capacity.
    void showPrepared(const PreparedText& prepared);
    // Empties the area as one edit that Ctrl+Z (or "Rückgängig") takes back.
    void Clear();

    // How a file's bytes become the area's text.
    enum class FileText {
        Windows1252,        // byte for byte
        Utf8OrWindows1252,  // UTF-8 where the file is valid UTF-8 (a byte-order mark or not)
    };
    // The whole file, every line break made CR LF. Throws Error when the file cannot be opened or
    // read, or is beyond the capacity; the text stays as it was then. Returns once the text is
    // there (true), or when the user cancelled a read that took long (false, the text as it was):
    // the file is read on a worker thread behind a progress dialog (readFile, file_reading.h).
    bool LoadFromFile(const QString& fileName, FileText encoding = FileText::Windows1252);

    // Files dropped onto the area go to `handler`, run as an event handler, instead of their
    // names going into the text.
    void OnFileDrop(std::function<void(const QString& fileName)> handler);

    // The text as written, with "\n" or a paragraph separator for each line break, no-break
    // spaces kept: Text() before its conversion to Windows-1252, cheap enough to take on the way
    // to another thread. Also while a long line is shown in paragraphs of rows, which Qt's own
    // toPlainText() gives back as separate lines.
    QString writtenText() const;
    // Positions in the written text (as Text() and writtenText() give it, one character per line
    // break) and in the document, which has a paragraph break more at each row paragraph's end.
    int writtenPosition(int shown) const;
    int shownPosition(int written) const;

    // The most characters the area takes, a line break counted as two (as Text() has it); texts,
    // pastes and files beyond it are refused with "Text überschreitet Memo-Kapazität.".
    std::size_t Capacity() const { return capacity_; }
    void SetCapacity(std::size_t characters) { capacity_ = characters; }

    // Whether a line of kRowParagraphsFrom characters or more goes in as paragraphs of rows (on
    // by default; switched off to measure what they save).
    void SetRowParagraphs(bool used) { rowParagraphsUsed_ = used; }
    // How many characters at least the area takes into its document at a time when it is
    // filled with a long text, the window repainting between two such slices (see
    // kFillSliceCharacters); smaller for a test that needs many slices.
    void SetFillSlice(qsizetype characters) { fillSlice_ = characters; }

    void SetVerticalScrollBar(bool shown);
    // Breaks lines so that `columns` characters of the font fit, but not `columns` + 2; a line of
    // blank-separated groups then wraps at the same place whatever the font measures.
    void SetWrapColumns(double columns);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    class RowsUndoItem;

    void fitWrapColumns();
    void skipShaping();
    void keepLongLayouts();
    // Shows `text` with its own paragraphs, each long one laid out only once.
    void showAsWritten(const QString& text);
    // Puts `text` into the emptied document, which the user cannot take back.
    void fillWithoutUndo(const QString& text);
    // Shows `line` in paragraphs of the rows that the area wraps it into.
    void showInRowParagraphs(const QString& line);
    // Shows a line already cut into paragraphs of rows of `columns` characters.
    void showRows(const QString& paragraphs, qsizetype columns);
    // Makes the shown line one paragraph again, so that an edit reflows it as Qt does.
    void joinRowParagraphs();
    // Inserts `text` at `cursor` in slices, each but the last ending after a line break, so
    // that no paragraph is inserted into twice (Qt lays out a changed paragraph whole at once);
    // the window repaints between two slices, and a progress dialog with `label` shows once it
    // takes longer than a moment. With `oneEdit`, the whole insertion is one edit that Ctrl+Z
    // takes back. Who follows the area's signals sees the text and the cursor change once, when
    // all of it is there.
    void insertInSlices(QTextCursor& cursor, const QString& text, bool oneEdit,
                        const QString& label);
    void pasteIntoRows(const QString& pasted);
    void recutRows();
    void countRows();
    // Shows the written text again, in paragraphs of rows or as written, with the cursor and
    // the selection where they were in the text.
    void reshow(bool inRows);
    qsizetype rowColumns() const;
    // Whether a line of `lineLength` characters is long enough to go in as paragraphs of rows,
    // and the area knows its rows.
    bool takesInRows(qsizetype lineLength) const;

    double wrapColumns_ = 0;  // 0: wrap at the area's width
    // Whether the paragraphs are pieces of one line of text (with a wrap column, a line too long
    // for Qt to lay out quickly as one paragraph).
    bool rowParagraphs_ = false;
    qsizetype rowColumns_ = 0;  // that the row paragraphs were cut for
    std::function<void(const QString&)> fileDrop_;
    std::size_t capacity_ = kDefaultMemoCapacity;
    bool rowParagraphsUsed_ = true;
    qsizetype fillSlice_ = kFillSliceCharacters;
    // While a long text goes in, a change of width or font recuts the rows only afterwards.
    bool filling_ = false;
};

}  // namespace homophon::toolkit
