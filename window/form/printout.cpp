#include "window/form/printout.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextTable>
#include <QTextTableFormat>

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
    throw toolkit::Error(reason.isEmpty()
                             ? toolkit::phrase("print.failed", {target})
                             : toolkit::phrase("print.failed.reason", {target, reason}));
}

// Qt's PDF writer reports no failed write: a file cut short (a full disk) lacks the trailer
// that closes every whole PDF.
bool isWholePdf(const QByteArray& bytes) {
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

}  // namespace

Printout::Printout() : cursor_(&document_) {
    document_.setDefaultFont(textFormat().font());  // also for the page numbers
}

void Printout::addHeading(const std::string& heading, bool newPage) {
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
    cursor_.insertText(QString::fromStdString(heading), headingFormat());
    empty_ = false;
}

void Printout::addText(const lesson::PrintedText& text, bool newPage) {
    addHeading(text.heading, newPage);
    for (const std::string& row : text.rows) {
        cursor_.insertBlock(QTextBlockFormat(), textFormat());
        cursor_.insertText(shown(row), textFormat());
    }
}

// One row per symbol: the symbol, then the codes of its slots.
void Printout::addTable(const lesson::KeySetSheet& sheet) {
    addHeading(sheet.tableHeading, false);
    QTextTableFormat table;
    table.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    table.setBorder(1);
    table.setCellPadding(3);
    table.setCellSpacing(0);
    table.setTopMargin(4);
    QTextTable* grid = cursor_.insertTable(static_cast<int>(sheet.table.size()),
                                           1 + static_cast<int>(sheet.widestRow), table);
    QTextCharFormat symbolFormat = textFormat();
    symbolFormat.setFontWeight(QFont::Bold);
    for (std::size_t k = 0; k < sheet.table.size(); ++k) {
        const int row = static_cast<int>(k);
        const lesson::PrintedKeyRow& printed = sheet.table[k];
        grid->cellAt(row, 0).firstCursorPosition().insertText(
            QString(QChar::fromLatin1(printed.symbol)), symbolFormat);
        for (std::size_t j = 0; j < printed.cells.size(); ++j) {
            grid->cellAt(row, 1 + static_cast<int>(j))
                .firstCursorPosition()
                .insertText(shown(printed.cells[j]), textFormat());
        }
    }
    cursor_.movePosition(QTextCursor::End);
}

void Printout::addKeySet(std::string_view keySetText) {
    const lesson::KeySetSheet sheet = lesson::keySetSheet(keySetText);
    addText(sheet.keySet, !empty_);
    addTable(sheet);
}

void Printout::addOutput(std::string_view output) {
    addText(lesson::outputSheet(output), !empty_);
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
        printFailed(target, toolkit::phrase("print.incomplete"));
    }
    toolkit::saveToFile(target, std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace homophon::window
