// The page's side of the attack: the restarts that the workers finish come in one by one, and
// this record keeps the best of them, the score's history and the stop rule of the desktop
// solver (the same text reached by restarts on several workers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cipher/state.h"

namespace homophon::web {

struct FinishedRestart {
    unsigned chain = 0;
    std::int64_t cost = 0;
    bool fresh = false;
    std::uint64_t evaluations = 0;
    std::string plaintext;
    KeyCodeArray key{};
};

// The score in nats of a cost in model units (the desktop solver's scoreOf, which solver.h
// keeps beside its threads).
double scoreOf(std::int64_t cost);

class AttackCoordinator {
  public:
    // `restartBudget`: run exactly that many restarts instead of the stop rule.
    AttackCoordinator(unsigned chains, std::optional<std::uint64_t> restartBudget);

    // Takes a finished restart at `seconds` since the start; returns whether the search is done.
    bool report(const FinishedRestart& restart, double seconds);

    // Whether chain `chain` is to start another restart (with a budget, restart k belongs to
    // chain k mod chains, as on the desktop).
    bool wantsRestart(unsigned chain, std::uint64_t doneOnChain) const;

    bool found() const { return found_; }
    bool agreed() const { return agreed_; }
    std::int64_t bestCost() const { return bestCost_; }
    const std::string& bestPlaintext() const { return bestPlaintext_; }
    const KeyCodeArray& bestKey() const { return bestKey_; }
    std::uint64_t restarts() const { return restarts_; }
    std::uint64_t evaluations() const { return evaluations_; }
    std::size_t agreement() const;
    std::size_t agreementNeeded() const;
    // (seconds, best score in nats) at every gain.
    const std::vector<std::pair<double, double>>& history() const { return history_; }

  private:
    unsigned chains_;
    std::optional<std::uint64_t> budget_;
    bool found_ = false;
    bool agreed_ = false;
    std::int64_t bestCost_ = 0;
    std::string bestPlaintext_;
    KeyCodeArray bestKey_{};
    std::vector<bool> agreeingChains_;
    std::size_t agreeingRestarts_ = 0;
    std::uint64_t restarts_ = 0;
    std::uint64_t evaluations_ = 0;
    std::vector<std::pair<double, double>> history_;
};

}  // namespace homophon::web
