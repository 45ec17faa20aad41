/*
 * Brings file bytes to the core's Windows-1252 with CR LF breaks, then to UTF-8 through pageText;
 * the key-set check goes the other way, through coreText.
 */
#include "page_files.h"

#include "bridge.h"
#include "cipher/keyset_check.h"
#include "json_writer.h"
#include "text/line_breaks.h"
#include "text/utf8.h"

namespace homophon::web {

namespace {

// Whether all of `bytes` is well-formed UTF-8.
bool isUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t length = text::wellFormedLength(bytes);
        // Zero must end the loop: removing an empty prefix would repeat forever.
        if (length == 0) {
            return false;
        }
        bytes.remove_prefix(length);
    }
    return true;
}

}  // namespace

std::string inputFileText(std::string_view bytes) {
    // One malformed sequence sends the whole file down the Windows-1252 branch: bytes C3 A9 become
    // E9, while a lone E9 stays as it is.
    const std::string text = isUtf8(bytes) ? text::windows1252OfUtf8(bytes) : std::string(bytes);
    return pageText(text::withCrLf(text));
}

std::string keyFileText(std::string_view bytes) {
    return pageText(text::withCrLf(bytes));
}

std::string keyCellsJson(const KeyCellArray& cells) {
    JsonWriter json;
    json.open('[');
    for (const std::string& cell : cells) {
        json.string(pageText(cell));
    }
    json.close(']');
    return std::move(json.text());
}

std::string keySetWarningOf(std::string_view fileName, std::string_view keySetText) {
    // Faults are sought in the core's form of the text, not in the page's UTF-8.
    const auto faults = keySetFaults(coreText(keySetText));
    return faults.empty() ? std::string() : keySetWarning(fileName, faults);
}

}  // namespace homophon::web
