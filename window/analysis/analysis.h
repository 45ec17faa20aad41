// What the analysis window shows, computed from the texts of the main window's areas on any
// thread: the symbols of the plaintext side, the codes of the ciphertext side, and what each
// code stands for in the key set.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cipher/cleaning.h"
#include "cipher/state.h"
#include "cipher/statistics.h"

namespace homophon::window {

// The areas' texts at one moment, as written (TMemo::writtenText); they are converted to the
// core's Windows-1252 bytes, as the handlers' Text() does, on the analysing thread.
struct AnalysisTexts {
    // The plaintext: a raw text, cleaned with `cleaning` before it is counted, or symbols
    // already (a cleaned text, its five-letter blocks, the output of a decryption).
    QString plain;
    bool plainIsCleaned = false;
    CleanOptions cleaning;
    QString cipher;
    QString keySet;
};

struct Analysis {
    SymbolTally symbols;
    CodeTally codes;
    // The slot each code stands for in the key set (kNoSlot: none), as decryption reads it.
    std::array<std::uint8_t, kCodeCount> slotOfCode{};
    std::vector<SymbolSpread> spreads;
    // Each code's share under a flat spread of its symbol's share over the symbol's codes;
    // 0 for a code that stands for nothing.
    std::array<double, kCodeCount> expectedShare{};
};

Analysis analyse(const AnalysisTexts& texts);

// The symbol a code stands for, or '\0'.
char symbolOfCode(const Analysis& analysis, std::size_t code);

}  // namespace homophon::window
