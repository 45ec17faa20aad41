/*
 * Lays out two prints as plain data, a heading with rows of text, and leaves the drawing to the
 * views. Both sheets break their text with rowsAt(); the key-set sheet also regroups the key's
 * cells by symbol, using the slot runs of HomophoneTable.
 */
#include "printout.h"

#include <algorithm>

#include "cipher/alphabet.h"
#include "cipher/decryption.h"
#include "texts.h"

namespace homophon::lesson {

// Takes one CR LF line at a time; an empty line, or an empty text, still gives one empty row.
// `columns` must be at least 1, or the cut would not shorten the line.
std::vector<std::string> rowsAt(std::string_view text, std::size_t columns) {
    std::vector<std::string> rows;
    while (true) {
        const std::size_t lineEnd = text.find("\r\n");
        std::string_view line = text.substr(0, lineEnd);
        while (line.size() > columns) {
            // The search includes position `columns`, so a full row may end right before its
            // blank: "07 12 33" at 5 gives "07 12" and "33".
            const std::size_t blank = line.rfind(' ', columns);
            // A blank at position 0 would cut nothing off and loop forever.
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

KeySetSheet keySetSheet(std::string_view keySetText, Language language) {
    KeySetSheet sheet;
    sheet.keySet = {std::string(text("print.keyset", language)),
                    rowsAt(keySetText, kKeySetColumns)};
    sheet.tableHeading = std::string(text("print.keygrid", language));
    const KeyCellArray cells = keyCellsFromText(keySetText);
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        const SlotRun run = HomophoneTable[k];
        PrintedKeyRow row{kAlphabet[k], {}};
        for (std::size_t j = 0; j < run.count; ++j) {
            row.cells.push_back(cells[std::size_t{run.first} + j]);
        }
        sheet.widestRow = std::max(sheet.widestRow, row.cells.size());
        sheet.table.push_back(std::move(row));
    }
    return sheet;
}

PrintedText outputSheet(std::string_view output, Language language) {
    return {std::string(text("print.output", language)), rowsAt(output, kOutputColumns)};
}

}  // namespace homophon::lesson
