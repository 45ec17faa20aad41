// What the window prints: the key-set sheet (the key-set text and the key as a table of symbols
// and codes) and the output area's text in the rows the area shows, on numbered pages.
#pragma once

#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class QPrinter;

namespace homophon::window {

// The output area shows 15 code groups of three characters to a row, the key-set area 10.
inline constexpr std::size_t kOutputColumns = 45;
inline constexpr std::size_t kKeySetColumns = 30;

// The rows `text` (Windows-1252, CR LF between lines) shows at `columns` characters to a row: each
// line broken after the last blank that lets the row fit, a blank at the row's end hanging past
// the last column; a run without blanks broken after `columns` characters.
std::vector<std::string> rowsAt(std::string_view text, std::size_t columns);

class Printout {
  public:
    Printout();

    // Each starts on a new page.
    void addKeySet(std::string_view keySetText);
    void addOutput(std::string_view output);

    // Prints every page, each with its number at the foot. A print into a file replaces the
    // file only once the print is whole, as a save does. Throws toolkit::Error when the printer
    // (or the file it prints into) cannot be written.
    void print(QPrinter& printer);

    const QTextDocument& document() const { return document_; }

  private:
    void printOn(QPrinter& printer) const;
    void printIntoFile(QPrinter& printer, const QString& target) const;
    void addHeading(const QString& heading, bool newPage);
    void addRows(const std::vector<std::string>& rows);

    QTextDocument document_;
    QTextCursor cursor_;
    bool empty_ = true;
};

}  // namespace homophon::window
