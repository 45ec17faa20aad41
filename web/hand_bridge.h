// A hand attack's work as it crosses between the page and the core: the letters as one
// character per code 00..99 ("-" where a code has none), the locks as "1" or "0" per code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/handwork.h"
#include "solver/language_model.h"
#include "solver/search.h"

namespace homophon::web {

inline constexpr char kNoLetter = '-';

// The page's strings as a hand work; characters past 100 or that are no symbol give nothing.
solver::HandWork handWorkOf(std::string_view letters, std::string_view locks);
std::string lettersText(const solver::HandAssignment& letters);
std::string locksText(const std::array<bool, 100>& locked);

// The codes that `letters` gives a letter, as the solver's fixed codes.
std::vector<solver::FixedCode> fixedCodesOf(std::string_view letters);

// Whether a search of `codes` under `model` and `cipher` can hold `fixed`: no fault in the set
// itself, and no code of the text fixed to a symbol the model rules out (a Problem would refuse
// them).
bool fixedCodesHold(const solver::LanguageModel& model, const std::vector<std::uint8_t>& codes,
                    const std::vector<solver::FixedCode>& fixed, solver::CipherKind cipher);

}  // namespace homophon::web
