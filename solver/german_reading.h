// Whether a text of cipher symbols reads as German, by the language model: decryption with the
// wrong key set still matches every code group, and only the text shows that it is wrong.
#pragma once

#include <cstddef>
#include <string_view>

namespace homophon::solver {

// Below this many symbols the score says too little to judge by.
inline constexpr std::size_t kFewestSymbolsToJudge = 100;

// The built-in model's cost of German prose, in nats per symbol: held-out prose scores 1.2 to
// 1.8 (pieces of 100 and 200 symbols, and 1,800 whole, in all four cleanings), the German of
// the README 1.6; English prose 2.7, a decryption with another key set 4.2.
inline constexpr double kGermanProseNatsPerSymbol = 1.5;
// How much more than prose a text may cost and still read as German.
inline constexpr double kGermanMargin = 1.0;

struct GermanReading {
    std::size_t symbols = 0;    // those scored: the text's symbols of the alphabet
    double natsPerSymbol = 0;   // the model's cost per symbol; 0 when not judged
    bool judged = false;        // at least kFewestSymbolsToJudge symbols
    bool readsAsGerman = true;  // also when not judged
};

// Scores the symbols of `text` (other characters, such as "?" for a group that matched no key
// cell, are left out) with the built-in model of the cleaning it shows: word gaps where "/"
// occurs, full stops where "." does.
GermanReading readAsGerman(std::string_view text);

}  // namespace homophon::solver
