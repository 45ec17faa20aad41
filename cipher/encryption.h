// Encryption: one randomly chosen code of its slot run per symbol.
#pragma once

#include <string>
#include <string_view>

#include "random_source.h"
#include "state.h"

namespace homophon {

// Appends, for every symbol of `text`, the code of one of its slots (drawn with the slot run's
// slot count as bound) and one blank. Other characters give nothing and draw nothing.
void appendCiphertext(std::string_view text, const KeyCodeArray& codes, RandomSource& random,
                      std::string& out);

// Encrypts WorkText under KeyCodes and returns the ciphertext for the output area. KeyCodes
// are used as the last drawing left them, whatever the key-set area or the grid show.
std::string encryptWorkText(CipherState& state);

}  // namespace homophon
