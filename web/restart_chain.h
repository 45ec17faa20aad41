// One worker's share of the attack: a chain of annealing restarts on one ciphertext, each fresh
// from a frequency start or near the chain's best key, as the desktop solver's threads run them.
// The browser has no threads to share a stop flag with, so a chain runs one restart a call and
// the page decides when to stop.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "cipher/random_source.h"
#include "solver/search.h"

namespace homophon::web {

struct RestartOutcome {
    solver::SearchResult result;
    bool fresh = false;  // from a new start, not near the chain's best: independent evidence
};

class RestartChain {
  public:
    // Chain `chain` of a search under `seed` draws what thread `chain` of the desktop solver
    // draws under the same seed.
    RestartChain(const solver::Problem& problem, std::uint32_t seed, unsigned chain);

    RestartOutcome next();

    // Hands the key of the restart in progress to `listener` every few thousand swaps.
    void watch(solver::ClimbSlot::Listener listener, void* context) {
        climb_.setListener(listener, context);
    }

  private:
    const solver::Problem& problem_;
    solver::Schedule schedule_;
    RandomSource random_;
    std::optional<solver::SearchResult> best_;
    std::uint64_t done_ = 0;
    std::atomic<bool> never_{false};  // a restart here always runs to its end
    solver::ClimbSlot climb_;
};

}  // namespace homophon::web
