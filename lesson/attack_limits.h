// The one table of the attack's limits that the tool, the window and the page read: how long a
// search without a restart budget may take, and how many threads and restarts may be asked for.
// The solver's own defaults are these numbers (solver/solver.h), so that a search started without
// a front end ends where one started with them does.
#pragma once

#include <chrono>
#include <cstdint>

#include "solver/solver.h"

namespace homophon::lesson {

struct AttackLimits {
    // A search under the stop rule (no restart budget) ends by this time at the latest.
    std::chrono::duration<double> timeLimit;
    unsigned mostThreads;        // threads (or workers) a user may ask for
    std::uint64_t mostRestarts;  // the largest restart budget
    double longestSeconds;       // the longest time limit the tool takes
    unsigned mostPageWorkers;    // workers of the page's attack: each holds a model of 17 MB
    unsigned mostHandWorkers;    // workers of the hand attack's "Tipp" and "Rest ergänzen"
};

inline constexpr AttackLimits kAttackLimits{
    .timeLimit = solver::kDefaultTimeLimit,
    .mostThreads = solver::kMostThreads,
    .mostRestarts = solver::kMostRestarts,
    .longestSeconds = solver::kLongestSeconds,
    .mostPageWorkers = 64,
    .mostHandWorkers = 8,
};

}  // namespace homophon::lesson
