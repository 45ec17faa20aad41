// Cleaning a German plaintext into the 28-symbol cipher alphabet.
#pragma once

#include <string>
#include <string_view>

#include "state.h"

namespace homophon {

struct CleanOptions {
    bool keepBlanks = true;   // blanks and line breaks become "/"
    bool keepPeriods = true;  // full stops stay
};

// Appends the cleaned form of `raw` to `out`. Every input byte is cleaned on its own, so a text
// may be cleaned in pieces cut anywhere and the pieces' results simply joined.
void appendCleaned(std::string_view raw, CleanOptions options, std::string& out);

std::string cleanedText(std::string_view raw, CleanOptions options);

// The cleaning step of the window: sets RawLength, RawText and WorkText and, for a non-empty
// input, CleanLength. Returns whether the input area is to show WorkText now (it is left
// alone when the input was empty).
bool cleanInput(CipherState& state, std::string_view input, CleanOptions options);

}  // namespace homophon
