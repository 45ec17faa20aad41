// What `solve` reads from its options and tells beside the recovered text: the fixed codes, the
// cleaning it assumes and why, and how sure it is of each code.
#pragma once

#include <QString>
#include <vector>

#include "cipher/cleaning.h"
#include "solver/confidence.h"
#include "solver/detection.h"
#include "solver/search.h"

namespace homophon::cli {

// "17=E,42=/" as fixed codes (letters in either case); throws UsageError for anything else or
// for codes that cannot all hold.
std::vector<solver::FixedCode> fixedCodesFrom(const QString& list);

// Where each half of the cleaning came from: the detection, or an option or fixed code.
struct CleaningChoice {
    CleanOptions cleaning;
    bool blanksGiven = false;
    bool periodsGiven = false;
};

// One line: "cleaning: word gaps yes (detected, 99.9 % sure), full stops ...".
QString cleaningLine(const CleaningChoice& choice, const solver::CleaningDetection& detection);

// A table of the codes that occur: code, symbol, occurrences, share of agreeing restarts, and a
// mark at the uncertain ones.
QString confidenceTable(const solver::Confidence& confidence);

}  // namespace homophon::cli
