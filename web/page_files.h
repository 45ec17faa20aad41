// What the page makes of a file's bytes and of the key cells, apart from the module's plumbing
// (bridge.cpp), so that it builds natively for the tests and the fuzz target: each takes bytes or
// core texts and gives what the page shows, UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "cipher/state.h"

namespace homophon::web {

// A file for the input area: decoded as UTF-8 where all of it is well-formed UTF-8, else taken as
// Windows-1252; every line break CR LF.
std::string inputFileText(std::string_view bytes);

// A key-set file: its bytes as Windows-1252, every line break CR LF (as the window reads one).
std::string keyFileText(std::string_view bytes);

// The key cells as the page's grid takes them: a JSON array of 100 strings. Any character may
// stand in a cell (a NUL of a key file among them), so they cross as JSON, never joined by one.
std::string keyCellsJson(const KeyCellArray& cells);

// The window's warning for a key-set text (the page's, UTF-8) loaded from `fileName` that is no
// whole key set; empty for a whole one.
std::string keySetWarningOf(std::string_view fileName, std::string_view keySetText);

}  // namespace homophon::web
