// Printing into PDF files (the print dialog answered by its seam), read back with poppler's
// pdfinfo and pdftotext: the key-set sheet, the output 15 codes a row on numbered pages, both
// from the menu, the page setup, and a printer that cannot be written.
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cipher/alphabet.h"
#include "cipher/decryption.h"
#include "file_helpers.h"
#include "form_driver.h"
#include "window/form/printout.h"
#include "window/toolkit/dialogs.h"

namespace homophon::test {
namespace {

using lesson::kKeySetColumns;
using lesson::rowsAt;

QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed (poppler-utils installed?): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page, lines without their trailing blanks, empty lines left out.
std::vector<QStringList> pagesOf(const QString& pdf) {
    const QString text = runTool("pdftotext", {"-layout", pdf, "-"});
    std::vector<QStringList> pages;
    for (const QString& page : text.split(QChar(u'\f'))) {
        QStringList lines;
        for (const QString& line : page.split(QChar(u'\n'))) {
            if (!line.trimmed().isEmpty()) {
                lines << line.trimmed();
            }
        }
        if (!lines.isEmpty()) {
            pages.push_back(lines);
        }
    }
    return pages;
}

int pageCount(const QString& pdf) {
    const auto match = QRegularExpression("Pages:\\s+(\\d+)").match(runTool("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Pages as pdfinfo measures them, in points.
QSizeF pageSize(const QString& pdf) {
    const auto match =
        QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(runTool("pdfinfo", {pdf}));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

class Printing : public FormTest {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The next print dialog prints into `pdf`.
    static void printInto(const QString& pdf) {
        toolkit::TPrintDialog::setNextAnswer([pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
    }

    QString pdf() const { return dir.filePath("druck.pdf"); }

    QTemporaryDir dir;
};

// Each page ends with its number.
void expectPageNumbers(const std::vector<QStringList>& pages) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].last(), QString::number(i + 1)) << "page " << i + 1;
    }
}

TEST_F(Printing, KeySetSheetHoldsTheTextAndTheKeyAsATable) {
    ui.clickAll({"BitBtn2", "BitBtn6"});
    const std::string keySet = ui.memoText("Memo2");
    printInto(pdf());
    ui.click("SpeedButton3");
    ASSERT_TRUE(errors.empty());
    EXPECT_EQ(pageCount(pdf()), 1);
    const std::vector<QStringList> pages = pagesOf(pdf());
    ASSERT_EQ(pages.size(), 1U);
    const QStringList& lines = pages[0];
    EXPECT_TRUE(lines.contains(QString::fromUtf8("Keysatz vollständig von 00 bis 99")));
    for (const std::string& row : rowsAt(keySet, kKeySetColumns)) {
        EXPECT_TRUE(lines.contains(QString::fromStdString(row).trimmed())) << row;
    }
    EXPECT_EQ(rowsAt(keySet, kKeySetColumns).size(), 10U) << "10 codes a row";
    EXPECT_TRUE(lines.contains("Keyzuordnung"));
    // One table row per symbol: the symbol and the codes of its slots.
    const KeyCellArray cells = keyCellsFromText(keySet);
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        QStringList row{QString(QChar::fromLatin1(kAlphabet[k]))};
        for (int j = 0; j < HomophoneTable[k].count; ++j) {
            row << QString::fromStdString(cells[HomophoneTable[k].first + std::size_t(j)]);
        }
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return line.split(QRegularExpression("\\s+")) == row;
        });
        EXPECT_TRUE(found) << row.join(' ').toStdString();
    }
    expectPageNumbers(pages);
}

TEST_F(Printing, OutputPrintsFifteenCodesARowOnNumberedPages) {
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    const std::string ciphertext = ui.memoText("Memo3");
    printInto(pdf());
    ui.click("SpeedButton7");
    ASSERT_TRUE(errors.empty());
    const std::vector<QStringList> pages = pagesOf(pdf());
    EXPECT_EQ(pageCount(pdf()), static_cast<int>(pages.size()));
    ASSERT_GT(pages.size(), 2U) << "the sample's ciphertext takes several pages";
    EXPECT_EQ(pages[0].first(), "Ausgabeseite");
    std::string printed;
    for (const QStringList& page : pages) {
        for (qsizetype i = 0; i + 1 < page.size(); ++i) {  // the last line is the number
            if (page[i] == "Ausgabeseite") {
                continue;
            }
            const auto codes = page[i].split(QChar(u' '));
            if (&page != &pages.back() || i + 2 < page.size()) {
                EXPECT_EQ(codes.size(), 15) << page[i].toStdString();
            }
            printed += page[i].toStdString() + " ";
        }
    }
    EXPECT_EQ(printed, ciphertext) << "every code, in order";
    expectPageNumbers(pages);
}

TEST_F(Printing, DruckenPrintsTheKeySetAndThenTheOutputOnANewPage) {
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    printInto(pdf());
    ui.trigger("Drucken1");
    const std::vector<QStringList> pages = pagesOf(pdf());
    ASSERT_GT(pages.size(), 2U);
    EXPECT_EQ(pages[0].first(), QString::fromUtf8("Keysatz vollständig von 00 bis 99"));
    EXPECT_FALSE(pages[0].contains("Ausgabeseite"));
    EXPECT_EQ(pages[1].first(), "Ausgabeseite");
    expectPageNumbers(pages);
}

// After a print into a file, the next print is offered a file of its own, named after what it
// prints, never the last one's.
TEST_F(Printing, EachPrintIsOfferedAFreshFileNamedAfterWhatItPrints) {
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    printInto(pdf());
    ui.click("SpeedButton3");
    std::vector<std::pair<QString, QString>> offered;  // the file and the document name
    for (const char* button : {"SpeedButton7", "SpeedButton7", "SpeedButton3"}) {
        toolkit::TPrintDialog::setNextAnswer([&offered](QPrinter& printer) {
            offered.emplace_back(printer.outputFileName(), printer.docName());
            return true;  // prints into the file offered
        });
        ui.click(button);
    }
    const std::vector<std::pair<QString, QString>> expected = {
        {dir.filePath("Ciphertext.pdf"), "Ciphertext"},
        {dir.filePath("Ciphertext (2).pdf"), "Ciphertext"},
        {dir.filePath("Keysatz.pdf"), "Keysatz"},
    };
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(pageCount(pdf()), 1) << "the key sheet stays as it was printed";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Printing, CancellingPrintsNothing) {
    toolkit::TPrintDialog::setNextAnswer([](QPrinter&) { return false; });
    ui.click("SpeedButton3");
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_TRUE(errors.empty());
}

TEST_F(Printing, AFileThatCannotBeWrittenShowsTheBoxAsASaveDoes) {
    const QString unreachable = dir.filePath("fehlt/druck.pdf");
    printInto(unreachable);
    ui.click("SpeedButton7");
    ASSERT_EQ(errors.size(), 1U);
    const QString prefix =
        QString::fromUtf8("Datei %1 kann nicht gespeichert werden: ").arg(unreachable);
    EXPECT_TRUE(errors[0].startsWith(prefix)) << errors[0].toStdString();
    EXPECT_GT(errors[0].size(), prefix.size() + 2) << "the system's reason follows";
}

#if defined(__unix__) || defined(__APPLE__)
// A full disk cuts the PDF short, which Qt's writer does not report: the box says so, and the
// PDF printed before stays whole, with no draft left beside it.
TEST_F(Printing, AFullDiskShowsTheBoxAndKeepsTheLastPrint) {
    printInto(pdf());
    ui.click("SpeedButton3");
    const std::string lastPrint = readBytes(pdf());
    ASSERT_EQ(pageCount(pdf()), 1);
    {
        const FileSizeLimit full(1000);
        printInto(pdf());
        ui.click("SpeedButton7");
    }
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(
        errors[0].startsWith(QString::fromUtf8("Drucken auf %1 ist fehlgeschlagen: ").arg(pdf())))
        << errors[0].toStdString();
    EXPECT_EQ(readBytes(pdf()), lastPrint);
    EXPECT_EQ(namesIn(dir.path()), QStringList{"druck.pdf"});
}
#endif

// Each of the three page-setup controls sets up the printer that the next print uses.
TEST_F(Printing, PageSetupTurnsThePagesOfTheNextPrint) {
    for (const char* control : {"SpeedButton4", "SpeedButton8", "Druckereinrichtung1"}) {
        const OpenWindow fresh;
        bool asked = false;
        toolkit::TPageSetupDialog::setNextAnswer([&asked](QPrinter& printer) {
            asked = true;
            printer.setPageOrientation(QPageLayout::Landscape);
            return true;
        });
        if (std::string(control).starts_with("SpeedButton")) {
            fresh.ui.click(control);
        } else {
            fresh.ui.trigger(control);
        }
        EXPECT_TRUE(asked) << control;
        printInto(pdf());
        fresh.ui.click("SpeedButton3");
        const QSizeF size = pageSize(pdf());
        EXPECT_GT(size.width(), size.height()) << control;
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace homophon::test
