// What the frequency view "Häufigkeitsanalyse" shows and exports, for the window and the page
// alike: the three texts (the plaintext's symbols, the ciphertext's codes, the plaintext under
// the one-to-one substitution of the key set), their bars, figures, scales and sentences in the
// current language, the pairs, and the numbers as CSV. The views only draw what this gives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cipher/cleaning.h"
#include "cipher/statistics.h"
#include "language.h"

namespace homophon::lesson {

// The main window's sides as the core's bytes (Windows-1252).
struct FrequencySides {
    // A raw text, cleaned with `cleaning` for the count, unless `plainIsCleaned` (the
    // five-letter view, a decryption's output: blanks between blocks and "?" are passed over).
    std::string plain;
    bool plainIsCleaned = false;
    CleanOptions cleaning;
    std::string cipher;
    std::string keySet;
};

// The main window's areas and which road it is on.
struct MainAreas {
    bool encrypting = true;
    std::string input;            // the input area
    bool inputIsCleaned = false;  // the input area holds symbols already (cleaned, in blocks)
    CleanOptions cleaning;
    std::string output;  // the output area
    std::string keySet;
};

// Which area is which side: encrypting, the input is the plaintext and the output the
// ciphertext; decrypting, the input is the ciphertext and the output the decrypted symbols.
FrequencySides frequencySidesOf(MainAreas areas);

// The counts of the three texts: the costly part, which the window computes on a worker thread.
struct FrequencyCounts {
    SymbolTally symbols;
    CodeTally codes;
    // The slot each code stands for in the key set (kNoSlot: none), as decryption reads it.
    std::array<std::uint8_t, kCodeCount> slotOfCode{};
    // The plaintext under the one-to-one substitution of the key set (of the slot numbers when
    // the key-set area holds no whole key set).
    CodeTally oneToOne{Pairs::Skipped};
    std::uint8_t oneToOneGap = 0;  // its one code of the word gap
};

FrequencyCounts countFrequencies(const FrequencySides& sides);

// The switches of the view.
struct FrequencyOptions {
    bool byCount = false;      // "Balken sortiert nach": "Häufigkeit"
    bool contrast = false;     // "Zum Vergleich: einfache Ersetzung"
    bool withoutGaps = false;  // "Ohne Wortlücken"
};

struct FrequencyBar {
    std::string label;       // "A", "07"
    std::size_t member = 0;  // symbol index or code
    Count count = 0;
    double share = 0;                // of the text shown
    int symbol = -1;                 // the symbol index it stands for (its colour), -1 for none
    std::optional<double> expected;  // a code's expected share under a flat spread
    std::string tip;
};

struct ScaleMark {
    double value = 0;
    std::string label;
};

// A value on a scale from 0 to `top`, with its text and reference marks.
struct FrequencyScale {
    double top = 1;
    double value = 0;
    std::string text;
    std::vector<ScaleMark> marks;
    // What a screen reader says of it: the text and each mark with its value.
    std::string spoken;
};

// One text's chart and what stands beneath it.
struct FrequencyColumn {
    std::string title;
    std::vector<FrequencyBar> bars;  // in the order shown
    FrequencyFigures figures;
    std::vector<std::string> lines;  // the counts, then the sentences
    FrequencyScale ic;               // the normalised index against this text's alphabet
    FrequencyScale entropy;
};

// The headline: the raw index of coincidence of all three texts on one scale, so that the
// flattening by the homophones shows as one figure falling towards the floor of a flat text.
struct FrequencyHeadline {
    std::string title;
    std::vector<FrequencyScale> rows;  // plaintext, one-to-one codes, homophonic codes
    std::string sentence;              // empty while a text is too short to compare
};

struct FrequencyView {
    FrequencyHeadline headline;
    FrequencyColumn symbols;
    FrequencyColumn codes;
    std::optional<FrequencyColumn> oneToOne;  // while the contrast is on
    double shareTop = 0;  // the one y-scale of the charts shown: their largest bar or mark
    // The share axis's lines from 0 to shareTop in quarters, named as per cent.
    std::vector<ScaleMark> shareTicks;
    std::string shareTopText;  // the top as a screen reader hears it
};

// The index of coincidence of a flat text over the 100 codes: the floor of the headline.
inline constexpr double kFlatCodeIc = 1.0 / kCodeCount;

FrequencyView frequencyView(const FrequencyCounts& counts, const FrequencyOptions& options,
                            Language language = currentLanguage());

// A heat map of pairs: the shares of all pairs, row by row in `order`, the labels of rows and
// columns, and (when asked) a tip per cell.
struct PairMap {
    std::vector<std::size_t> order;
    std::vector<double> shares;
    std::vector<std::string> labels;
    std::vector<std::string> tips;
};

PairMap symbolPairs(const FrequencyCounts& counts, bool withTips);
// The codes in the order of the slots they stand for, so that a symbol's codes lie side by side
// and the pairs of letters show through the homophones; codes of no slot come last. The labels
// name each symbol once, where its codes begin.
PairMap codePairs(const FrequencyCounts& counts, bool withTips);

// The symbol a code stands for in the key set, or '\0'.
char symbolOfCode(const FrequencyCounts& counts, std::size_t code);

// The charts' numbers as CSV, a row per symbol or code in table order and the summary figures
// beneath: in German as a German spreadsheet opens it (";" between fields, decimal commas), in
// English with "," and decimal points; shares in per cent.
std::string symbolCsv(const FrequencyCounts& counts, Language language = currentLanguage());
std::string codeCsv(const FrequencyCounts& counts, Language language = currentLanguage());

}  // namespace homophon::lesson
