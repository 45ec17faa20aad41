// The page's guide and prints, from the lesson room as the window's: the guide's HTML
// (lesson/help.h) and the sheets that the desktop lays out as a document (lesson/printout.h),
// which the page lays out as print-only HTML for the browser's printing.
#include <emscripten/emscripten.h>

#include <string>

#include "bridge.h"
#include "json_writer.h"
#include "lesson/help.h"
#include "lesson/printout.h"

namespace homophon::web {

namespace {

void writeRows(JsonWriter& json, const std::vector<std::string>& rows) {
    json.key("rows").open('[');
    for (const std::string& row : rows) {
        json.string(pageText(row));
    }
    json.close(']');
}

void writeText(JsonWriter& json, const lesson::PrintedText& text) {
    json.open('{').key("kind").string("text").key("heading").string(text.heading);
    writeRows(json, text.rows);
    json.close('}');
}

void writeTable(JsonWriter& json, const lesson::KeySetSheet& sheet) {
    json.open('{').key("kind").string("table").key("heading").string(sheet.tableHeading);
    json.key("width").number(static_cast<double>(sheet.widestRow));
    json.key("rows").open('[');
    for (const lesson::PrintedKeyRow& row : sheet.table) {
        json.open('[').string(std::string(1, row.symbol));
        for (const std::string& cell : row.cells) {
            json.string(pageText(cell));
        }
        json.close(']');
    }
    json.close(']').close('}');
}

}  // namespace

}  // namespace homophon::web

extern "C" {

// The guide with the lesson plan in the core's current language.
EMSCRIPTEN_KEEPALIVE void hp_guide_html() {
    homophon::web::setResult(std::string(homophon::lesson::guideHtml()));
}

// The sheets to print, as a JSON array of parts in order, each {"kind":"text", "heading",
// "rows"} or {"kind":"table", "heading", "width", "rows": [[symbol, cell, ...], ...]}; a part
// whose heading opens a sheet starts a new page. With `keySet` the key-set sheet of argument 0
// (the key-set area), with `output` the sheet of argument 1 (the output area).
EMSCRIPTEN_KEEPALIVE void hp_print_sheets(int keySet, int output) {
    homophon::web::JsonWriter json;
    json.open('[');
    if (keySet != 0) {
        const auto sheet =
            homophon::lesson::keySetSheet(homophon::web::coreText(homophon::web::argument(0)));
        homophon::web::writeText(json, sheet.keySet);
        homophon::web::writeTable(json, sheet);
    }
    if (output != 0) {
        homophon::web::writeText(json, homophon::lesson::outputSheet(
                                           homophon::web::coreText(homophon::web::argument(1))));
    }
    json.close(']');
    homophon::web::setResult(std::move(json.text()));
}

}  // extern "C"
