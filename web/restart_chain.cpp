#include "restart_chain.h"

#include <random>

namespace homophon::web {

namespace {

// The desktop solver's choices (solver/solver.cpp): how far a restart near the chain's best key
// moves from it, how often a chain starts afresh, and the noise of a frequency start.
constexpr std::size_t kPerturbation = 12;
constexpr std::uint64_t kFreshEvery = 4;
constexpr double kStartNoise = 1.0;

RandomSource chainRandom(std::uint32_t seed, unsigned chain) {
    std::seed_seq sequence{seed, chain};
    RandomSource random;
    random.seed(sequence);
    return random;
}

}  // namespace

RestartChain::RestartChain(const solver::Problem& problem, std::uint32_t seed, unsigned chain)
    : problem_(problem),
      schedule_(solver::scheduleFor(problem)),
      random_(chainRandom(seed, chain)) {}

RestartOutcome RestartChain::next() {
    const bool fresh = !best_ || done_ % kFreshEvery == 0;
    const solver::Assignment start =
        fresh ? solver::frequencyAssignment(problem_, random_, kStartNoise)
              : solver::perturbed(problem_, best_->assignment, kPerturbation, random_);
    RestartOutcome outcome{solver::anneal(problem_, start, schedule_, random_, never_, &climb_),
                           fresh};
    if (!best_ || outcome.result.cost < best_->cost) {
        best_ = outcome.result;
    }
    ++done_;
    return outcome;
}

}  // namespace homophon::web
