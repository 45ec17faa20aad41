// The attack's sentences on the cleaning it expects and the marks on uncertain letters, for the
// window and the page alike, in the current language (the catalogue's "attack.cleaning.*" and
// "attack.confidence.*"). How a search ended is lesson/attack_verdict.
#pragma once

#include <cstddef>
#include <string>

#include "attack_model.h"

namespace homophon::lesson {

// The main window's options, the ciphertext's calls and what the model expects.
std::string cleaningText(const CleaningChoice& choice);

// One sentence where the ciphertext's calls differ from the main window's options, and which one
// the search follows (`detect`: the detection is on); empty where they agree.
std::string mismatchText(const CleaningChoice& choice, bool detect);

// What the underlined letters mean, with how many of the ciphertext's codes are uncertain.
std::string confidenceNoteText(std::size_t uncertainCodes, std::size_t codes);

}  // namespace homophon::lesson
