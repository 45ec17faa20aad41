// What the analysis window shows, computed from the main window's sides on any thread: the
// symbols of the plaintext side, the codes of the ciphertext side, and what each code stands for
// in the key set; and the numbers as the window exports them.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include "cipher/state.h"
#include "cipher/statistics.h"
#include "window/sides.h"

namespace homophon::window {

struct Analysis {
    SymbolTally symbols;
    CodeTally codes;
    // The slot each code stands for in the key set (kNoSlot: none), as decryption reads it.
    std::array<std::uint8_t, kCodeCount> slotOfCode{};
    // Each code's share under a flat spread of its symbol's share over the symbol's codes;
    // 0 for a code that stands for nothing.
    std::array<double, kCodeCount> expectedShare{};
    // The same plaintext under the one-to-one substitution of the key set (of the slot numbers
    // when the key-set area holds no whole key set), for comparison.
    CodeTally oneToOne{Pairs::Skipped};
    // The one code of the word gap in that substitution.
    std::uint8_t oneToOneGap = 0;
};

// The counts with the word gap left out: the symbol "/", the codes that stand for it in the key
// set, or the one-to-one substitution's gap code.
std::array<Count, kSymbolCount> symbolCountsWithoutGaps(const Analysis& analysis);
std::array<Count, kCodeCount> codeCountsWithoutGaps(const Analysis& analysis);
std::array<Count, kCodeCount> oneToOneCountsWithoutGaps(const Analysis& analysis);

// The texts are converted to the core's Windows-1252 bytes here, on the analysing thread. A
// plaintext that is not cleaned yet is counted as its cleaning with the sides' options; a
// cleaned one passes over the blanks between five-letter blocks and the "?" of unmatched groups.
Analysis analyse(const Sides& sides);

// The symbol a code stands for, or '\0'.
char symbolOfCode(const Analysis& analysis, std::size_t code);

// The symbol chart's numbers as CSV: "symbol,count,share", a row per symbol in table order.
QString symbolCsv(const Analysis& analysis);
// The code chart's numbers as CSV: "code,symbol,count,share,expected_share", a row per code;
// the symbol is empty for a code that stands for nothing in the key set.
QString codeCsv(const Analysis& analysis);

}  // namespace homophon::window
