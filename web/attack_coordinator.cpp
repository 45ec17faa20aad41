/*
 * Keeps the attack view's one driver between the page's calls and turns a worker's report, a key
 * as text and counts as doubles, into the solver's result type.
 */
#include "attack_coordinator.h"

#include "bridge.h"
#include "cipher/keyset.h"
#include "solver/search.h"

namespace homophon::web {

std::unique_ptr<lesson::AttackDriver>& attackDriver() {
    // Starts null, so callers test it first; assigning through the returned reference destroys the
    // previous attack.
    static std::unique_ptr<lesson::AttackDriver> current;
    return current;
}

std::optional<KeyCodeArray> wholeKey(std::string_view keySetText) {
    return parseKeySet(coreText(keySetText)).codes;
}

std::optional<solver::RestartResult> workerRestart(std::string_view keySetText, unsigned worker,
                                                   double restart, double cost, bool fresh,
                                                   double evaluations) {
    const auto key = wholeKey(keySetText);
    if (!key) {
        return std::nullopt;
    }
    // The casts drop any fraction; a double holds every whole number exactly only up to 2^53.
    return solver::RestartResult{.assignment = solver::assignmentOf(*key),
                                 .cost = static_cast<std::int64_t>(cost),
                                 .thread = worker,
                                 .restart = static_cast<std::uint64_t>(restart),
                                 .fresh = fresh,
                                 .cutShort = false,  // a worker's restart always runs to its end
                                 .evaluations = static_cast<std::uint64_t>(evaluations)};
}

}  // namespace homophon::web
