// The one-to-one substitution beside the homophonic one: every symbol always gets the same code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state.h"

namespace homophon {

// The code that stands for a symbol in the one-to-one cipher under a key set: the code of the
// first slot of its run. So a key-set text decrypts both ciphers, and the one-to-one ciphertext
// uses 28 of the 100 codes, one per symbol, each as often as its symbol.
std::uint8_t oneToOneCode(std::size_t symbol, const KeyCodeArray& codes);

// Appends, for every symbol of `text`, its one code and one blank; other characters give nothing.
// Nothing is drawn: the same text gives the same ciphertext under the same key set.
void appendOneToOneCiphertext(std::string_view text, const KeyCodeArray& codes, std::string& out);

// The codes of that ciphertext, without writing it: what reading its groups back gives, for a
// window that shows the codes only.
std::vector<std::uint8_t> oneToOneCodes(std::string_view text, const KeyCodeArray& codes);

}  // namespace homophon
