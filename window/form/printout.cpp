#include "window/form/printout.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextTable>
#include <QTextTableFormat>

#include <algorithm>

#include "cipher/alphabet.h"
#include "cipher/decryption.h"
#include "window/toolkit/dialogs.h"
#include "window/toolkit/encoding.h"
#include "window/toolkit/handlers.h"
#include "window/toolkit/phrases.h"
#include "window/toolkit/savefile.h"
#include "window/toolkit/style.h"

namespace homophon::window {
namespace {

constexpr int kTextPoints = 11;
constexpr int kHeadingPoints = 14;

QFont printFont(const QString& family, int points, bool bold) {
    QFont font =
        toolkit::makeFont(family, 1, bold ? toolkit::FontStyle::Bold : toolkit::FontStyle::Plain);
    font.setPointSize(points);
    return font;
}

QTextCharFormat textFormat() {
    QTextCharFormat format;
    format.setFont(printFont(QStringLiteral("Courier New"), kTextPoints, false));
    return format;
}

QTextCharFormat headingFormat() {
    QTextCharFormat format;
    format.setFont(printFont(QStringLiteral("Times New Roman"), kHeadingPoints, true));
    return format;
}

QString shown(std::string_view bytes) {
    return toolkit::fromWindows1252(bytes);
}

[[noreturn]] void printFailed(const QString& target, const QString& reason = {}) {
    const QString message = reason.isEmpty()
                                ? toolkit::phrase("form.print.failed", {target})
                                : toolkit::phrase("form.print.failedBecause", {target, reason});
    throw toolkit::Error(message);
}

// Qt's PDF writer reports no failed write: a file cut short (a full disk) lacks the trailer
// that closes every whole PDF.
bool isWholePdf(const QByteArray& bytes) {
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

}  // namespace

std::vector<std::string> rowsAt(std::string_view text, std::size_t columns) {
    std::vector<std::string> rows;
    while (true) {
        const std::size_t lineEnd = text.find("\r\n");
        std::string_view line = text.substr(0, lineEnd);
        while (line.size() > columns) {
            const std::size_t blank = line.rfind(' ', columns);
            const bool atBlank = blank != std::string_view::npos && blank > 0;
            const std::size_t cut = atBlank ? blank : columns;
            rows.emplace_back(line.substr(0, cut));
            line.remove_prefix(cut);
            while (atBlank && !line.empty() && line.front() == ' ') {
                line.remove_prefix(1);
            }
        }
        rows.emplace_back(line);
        if (lineEnd == std::string_view::npos) {
            return rows;
        }
        text.remove_prefix(lineEnd + 2);
    }
}

Printout::Printout() : cursor_(&document_) {
    document_.setDefaultFont(textFormat().font());  // also for the page numbers
}

void Printout::addHeading(const QString& heading, bool newPage) {
    QTextBlockFormat block;
    block.setTopMargin(empty_ ? 0 : 12);
    block.setBottomMargin(6);
    if (newPage) {
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    }
    if (empty_) {
        cursor_.setBlockFormat(block);
        cursor_.setBlockCharFormat(headingFormat());
    } else {
        cursor_.insertBlock(block, headingFormat());
    }
    cursor_.insertText(heading, headingFormat());
    empty_ = false;
}

void Printout::addRows(const std::vector<std::string>& rows) {
    for (const std::string& row : rows) {
        cursor_.insertBlock(QTextBlockFormat(), textFormat());
        cursor_.insertText(shown(row), textFormat());
    }
}

void Printout::addKeySet(std::string_view keySetText) {
    addHeading(toolkit::phrase("form.keyText.caption"), !empty_);
    addRows(rowsAt(keySetText, kKeySetColumns));
    addHeading(toolkit::phrase("form.keyGrid"), false);
    // One row per symbol: the symbol, then the codes of its slots.
    const KeyCellArray cells = keyCellsFromText(keySetText);
    int widest = 0;
    for (const SlotRun& run : HomophoneTable) {
        widest = std::max<int>(widest, run.count);
    }
    QTextTableFormat table;
    table.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    table.setBorder(1);
    table.setCellPadding(3);
    table.setCellSpacing(0);
    table.setTopMargin(4);
    QTextTable* grid = cursor_.insertTable(static_cast<int>(kSymbolCount), 1 + widest, table);
    QTextCharFormat symbolFormat = textFormat();
    symbolFormat.setFontWeight(QFont::Bold);
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        const int row = static_cast<int>(k);
        grid->cellAt(row, 0).firstCursorPosition().insertText(
            QString(QChar::fromLatin1(kAlphabet[k])), symbolFormat);
        const SlotRun run = HomophoneTable[k];
        for (int j = 0; j < run.count; ++j) {
            grid->cellAt(row, 1 + j)
                .firstCursorPosition()
                .insertText(shown(cells[std::size_t{run.first} + static_cast<std::size_t>(j)]),
                            textFormat());
        }
    }
    cursor_.movePosition(QTextCursor::End);
}

void Printout::addOutput(std::string_view output) {
    addHeading(toolkit::phrase("form.outputSide"), !empty_);
    addRows(rowsAt(output, kOutputColumns));
}

void Printout::print(QPrinter& printer) {
    const QString target = printer.outputFileName();
    if (target.isEmpty()) {
        printOn(printer);
        if (printer.printerState() == QPrinter::Error) {
            printFailed(printer.printerName());
        }
        return;
    }
    printIntoFile(printer, target);
}

// A document without a page size of its own is printed in pages of the printer's, with the
// page's number at its foot.
void Printout::printOn(QPrinter& printer) const {
    document_.print(&printer);
}

// Into a draft in the temporary folder first, which takes the target's place only once it is
// whole, as a save does: a print that fails on the way leaves the old file, and a device or
// FIFO of that name is refused, not replaced.
void Printout::printIntoFile(QPrinter& printer, const QString& target) const {
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        printFailed(target, scratch.errorString());
    }
    const QString draft = scratch.filePath(QStringLiteral("druck.pdf"));
    printer.setOutputFileName(draft);
    printOn(printer);
    const bool failed = printer.printerState() == QPrinter::Error;
    printer.setOutputFileName(target);  // the print dialog offers the name the user chose
    QFile file(draft);
    if (failed || !file.open(QIODevice::ReadOnly)) {
        printFailed(target);
    }
    const QByteArray bytes = file.readAll();
    if (!isWholePdf(bytes)) {
        printFailed(target, toolkit::phrase("form.print.cutShort"));
    }
    toolkit::saveToFile(target, std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace homophon::window
