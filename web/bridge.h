// The flat C interface's plumbing: the page writes its arguments into buffers that the module
// hands out, calls a function, and reads the one result back. Texts cross as UTF-8 (what the
// page's strings become through TextEncoder); the core works on Windows-1252 with CR LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace homophon::web {

inline constexpr int kArgumentCount = 4;

// Argument `index` as the page wrote it (bytes).
std::string_view argument(int index);

// The result of the last call, for the page to read.
void setResult(std::string text);

// A text of the page (UTF-8, any line breaks) as the core takes it: Windows-1252 with CR LF.
std::string coreText(std::string_view utf8);

// A core text as the page shows it: UTF-8 (its CR LF stay; a text area makes them LF).
std::string pageText(std::string_view windows1252);

}  // namespace homophon::web
