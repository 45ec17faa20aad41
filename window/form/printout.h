// What the window prints, on numbered pages: the sheets of lesson/printout.h (the key-set sheet,
// the output area's text in the rows the area shows) laid out as a document.
#pragma once

#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <string_view>

#include "lesson/printout.h"

class QPrinter;

namespace homophon::window {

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
    void addHeading(const std::string& heading, bool newPage);
    void addText(const lesson::PrintedText& text, bool newPage);
    void addTable(const lesson::KeySetSheet& sheet);

    QTextDocument document_;
    QTextCursor cursor_;
    bool empty_ = true;
};

}  // namespace homophon::window
