// What the prints hold, for the window (a QTextDocument, window/form/printout) and the page (a
// print-only part printed by the browser) alike: the key-set sheet (the key-set text in the rows
// of the key-set area, then the key as a table of each symbol's codes) and the output area's
// text in the rows the area shows, 15 code groups to a row.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "language.h"

namespace homophon::lesson {

// The output area shows 15 code groups of three characters to a row, the key-set area 10.
inline constexpr std::size_t kOutputColumns = 45;
inline constexpr std::size_t kKeySetColumns = 30;

// The rows `text` (Windows-1252, CR LF between lines) shows at `columns` characters to a row: each
// line broken after the last blank that lets the row fit, a blank at the row's end hanging past
// the last column; a run without blanks broken after `columns` characters.
std::vector<std::string> rowsAt(std::string_view text, std::size_t columns);

// A heading (UTF-8, from the catalogue) and its rows (Windows-1252).
struct PrintedText {
    std::string heading;
    std::vector<std::string> rows;
};

// One row of the key's table: a symbol and the cells of its slots (Windows-1252).
struct PrintedKeyRow {
    char symbol = 0;
    std::vector<std::string> cells;
};

struct KeySetSheet {
    PrintedText keySet;
    std::string tableHeading;
    std::vector<PrintedKeyRow> table;  // the 28 symbols in table order
    std::size_t widestRow = 0;         // cells in the longest row
};

// The key-set sheet of a key-set text, its cells read by position as decryption reads them.
KeySetSheet keySetSheet(std::string_view keySetText, Language language = currentLanguage());
// The output area's sheet.
PrintedText outputSheet(std::string_view output, Language language = currentLanguage());

}  // namespace homophon::lesson
