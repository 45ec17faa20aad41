// The text the input area starts with: a German news report of our own.
#pragma once

#include <string>

namespace homophon::window {

// Windows-1252 bytes with CR LF line breaks.
std::string sampleText();

}  // namespace homophon::window
