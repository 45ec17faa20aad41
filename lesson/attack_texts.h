// The attack window's sentences on how a search ended, the cleaning it expects and the marks on
// uncertain letters.
#pragma once

#include <QString>

#include <cstddef>

#include "solver/solver.h"
#include "window/attack/attack.h"

namespace homophon::window {

// The state line once a search ended with an answer: solved only where enough restarts agreed.
QString stateText(const solver::SolveResult& result, std::size_t agreementNeeded);

// The main window's options, the ciphertext's calls and what the model expects.
QString cleaningText(const CleaningChoice& choice);

// One sentence where the ciphertext's calls differ from the main window's options, and which one
// the search follows (`detect`: the detection is on); empty where they agree.
QString mismatchText(const CleaningChoice& choice, bool detect);

// What the underlined letters mean, with how many of the ciphertext's codes are uncertain.
QString confidenceNoteText(std::size_t uncertainCodes, std::size_t codes);

}  // namespace homophon::window
