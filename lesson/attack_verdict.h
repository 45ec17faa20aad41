// What the state line says once an attack ended: solved only where enough restarts agreed, since
// a search ended by its time limit, its budget or Stop may hold a key that scores well and is
// still wrong. One sentence for the window and the page alike (the catalogue's "attack.verdict.*").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "language.h"
#include "solver/solver.h"

namespace homophon::lesson {

// How a search ended, as the verdict weighs it.
struct AttackOutcome {
    solver::StopReason reason = solver::StopReason::TimeLimit;
    bool found = false;          // a restart gave a key
    std::uint64_t restarts = 0;  // restarts that ran to their end
    std::size_t agreement = 0;   // of them, those at the best key's text
    std::size_t agreementNeeded = 0;
};

// The outcome of a desktop search's answer (none: stopped before any restart gave a key).
AttackOutcome outcomeOf(const solver::SolveResult* result, std::size_t agreementNeeded);

// Whether the restarts agreed enough to call the text solved.
bool surelySolved(const AttackOutcome& outcome);

// The state line's sentence.
std::string verdictSentence(const AttackOutcome& outcome, Language language = currentLanguage());

// The state line when the model or the search failed with `reason`.
std::string failureSentence(std::string_view reason, Language language = currentLanguage());

// The tag of an end for the page's markup and tests: "agreement", "budget", "time", "stopped".
std::string_view reasonTag(solver::StopReason reason);

}  // namespace homophon::lesson
