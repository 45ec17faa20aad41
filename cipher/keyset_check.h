// Whether a key-set text is a whole key set, and if not, what is wrong with it in words for the
// user. Decryption reads any text by position; this check is what tells the user that a file was
// no key set. The window's warning box, the page's message and the tool's warning all say it in
// these words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace homophon {

// The faults of `text` (Windows-1252, CR LF between lines), one German sentence each (ASCII):
// a whole key set has 300 characters (one line break after them aside), a two-digit code at the
// place of each of the 100 entries, and every code once. Empty for a whole key set.
std::vector<std::string> keySetFaults(std::string_view text);

// The warning for a loaded file `fileName` (UTF-8) with these faults, in UTF-8: the name, the
// faults a line each, and that the file is loaded all the same.
std::string keySetWarning(std::string_view fileName, const std::vector<std::string>& faults);

}  // namespace homophon
