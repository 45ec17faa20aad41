#include "attack_coordinator.h"

#include <algorithm>

#include "solver/language_model.h"

namespace homophon::web {

namespace {

// Restarts that ended at the same text, on different workers, before the search believes it:
// the desktop solver's number.
constexpr std::size_t kAgreement = 3;

}  // namespace

double scoreOf(std::int64_t cost) {
    return -double(cost) / solver::kUnitsPerNat;
}

AttackCoordinator::AttackCoordinator(unsigned chains, std::optional<std::uint64_t> restartBudget)
    : chains_(std::max(1u, chains)), budget_(restartBudget), agreeingChains_(chains_, false) {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        bestKey_[slot] = static_cast<std::uint8_t>(slot);  // a whole key before the first restart
    }
}

bool AttackCoordinator::wantsRestart(unsigned chain, std::uint64_t doneOnChain) const {
    if (budget_) {
        return doneOnChain * chains_ + chain < *budget_;
    }
    return !agreed_;
}

std::size_t AttackCoordinator::agreementNeeded() const {
    return kAgreement;
}

std::size_t AttackCoordinator::agreement() const {
    // With few workers, a worker that finds the same text again counts too.
    if (chains_ < kAgreement) {
        return agreeingRestarts_;
    }
    return static_cast<std::size_t>(
        std::count(agreeingChains_.begin(), agreeingChains_.end(), true));
}

bool AttackCoordinator::report(const FinishedRestart& restart, double seconds) {
    ++restarts_;
    evaluations_ += restart.evaluations;
    const unsigned chain = std::min(restart.chain, chains_ - 1);
    if (!found_ || restart.cost < bestCost_) {
        found_ = true;
        bestCost_ = restart.cost;
        bestPlaintext_ = restart.plaintext;
        bestKey_ = restart.key;
        agreeingChains_.assign(chains_, false);
        agreeingChains_[chain] = true;
        agreeingRestarts_ = 1;
        history_.emplace_back(seconds, scoreOf(restart.cost));
    } else if (restart.plaintext == bestPlaintext_) {
        agreeingChains_[chain] = true;
        // A restart near the chain's best that falls back into it is no independent evidence.
        agreeingRestarts_ += restart.fresh ? 1 : 0;
    }
    if (budget_) {
        return restarts_ >= *budget_;
    }
    agreed_ = agreed_ || agreement() >= kAgreement;
    return agreed_;
}

}  // namespace homophon::web
