// Drawing a random key set, and the key-set text that carries it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state.h"

namespace homophon {

// Draws a fresh permutation of the codes 0..99 into KeyCodes, writes every code into KeyCells
// and returns the key-set text for the key-set area. Nothing of the previous key survives.
std::string drawKeySet(CipherState& state);

// The 300-character key-set text: each slot's two-digit code followed by one blank.
std::string keySetText(const KeyCodeArray& codes);

// Every code in the slot of its own number: a whole key set where none is drawn or found yet.
KeyCodeArray identityKeyCodes();

// Reading a key-set text strictly, for tools that must not encrypt under a broken key.
struct KeySetParse {
    std::optional<KeyCodeArray> codes;  // set when the text is a whole key set
    std::string fault;                  // otherwise what is wrong with it, in one sentence
};

// A whole key set has, for every slot k, two digits at positions 3k+1 and 3k+2 (1-based), and
// every code once. Separators and anything past position 299 are not looked at.
KeySetParse parseKeySet(std::string_view text);

}  // namespace homophon
