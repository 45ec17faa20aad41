// What is wrong with a key-set file, in the catalogue's words: the window's warning box, the
// page's message and the tool's warning.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cipher/keyset_check.h"
#include "language.h"

namespace homophon::lesson {

// One sentence a fault ("Er hat 306 Zeichen statt 300."); none for a whole key set.
std::vector<std::string> keySetFaultSentences(const KeySetFaults& faults,
                                              Language language = currentLanguage());

// The warning for a loaded file `fileName` (UTF-8): the name, the faults a line each, and that
// the file is loaded all the same. Empty for a whole key set.
std::string keySetWarning(std::string_view fileName, const KeySetFaults& faults,
                          Language language = currentLanguage());

}  // namespace homophon::lesson
