// The page's side of the attack: the restarts that the workers finish come in one by one and go
// to the solver's own judge (solver/restarts.h), which keeps the best key and says when the
// restarts agree; this record adds the score's history and the restart budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cipher/state.h"
#include "solver/restarts.h"

namespace homophon::web {

class AttackCoordinator {
  public:
    // `codes`: the ciphertext the workers search. `restartBudget`: run exactly that many
    // restarts instead of the stop rule.
    AttackCoordinator(std::vector<std::uint8_t> codes, unsigned workers,
                      std::optional<std::uint64_t> restartBudget);

    // Takes a worker's finished restart at `seconds` since the start; returns whether the
    // search is done.
    bool report(const solver::RestartResult& restart, double seconds);

    // Whether worker `worker` is to start another restart (with a budget, restart k belongs to
    // worker k mod workers, as to the desktop solver's threads).
    bool wantsRestart(unsigned worker, std::uint64_t doneOnWorker) const;

    unsigned workers() const { return workers_; }
    const solver::Judge& judge() const { return judge_; }
    // The best key so far; a whole key before the first restart.
    KeyCodeArray bestKey() const;
    std::string bestPlaintext() const;
    std::uint64_t evaluations() const { return evaluations_; }
    // (seconds, best score in nats) at every gain.
    const std::vector<std::pair<double, double>>& history() const { return history_; }

  private:
    std::vector<std::uint8_t> codes_;
    unsigned workers_;
    std::optional<std::uint64_t> budget_;
    solver::Judge judge_;
    std::uint64_t evaluations_ = 0;
    std::vector<std::pair<double, double>> history_;
};

}  // namespace homophon::web
