#include "attack_coordinator.h"

#include <algorithm>

#include "cipher/keyset.h"
#include "solver/search.h"
#include "solver/solver.h"

namespace homophon::web {

AttackCoordinator::AttackCoordinator(std::vector<std::uint8_t> codes, unsigned workers,
                                     std::optional<std::uint64_t> restartBudget)
    : codes_(std::move(codes)),
      workers_(std::max(1U, workers)),
      budget_(restartBudget),
      judge_(codes_, workers_, solver::Tuning{}.agreement) {}

bool AttackCoordinator::wantsRestart(unsigned worker, std::uint64_t doneOnWorker) const {
    if (budget_) {
        return doneOnWorker * workers_ + worker < *budget_;
    }
    return !judge_.agreed();
}

bool AttackCoordinator::report(const solver::RestartResult& restart, double seconds) {
    if (restart.thread >= workers_) {
        return false;  // not from one of this attack's workers
    }
    evaluations_ += restart.evaluations;
    if (judge_.take(restart)) {
        history_.emplace_back(seconds, solver::scoreOf(restart.cost));
    }
    if (budget_) {
        return judge_.finishedRestarts() >= *budget_;
    }
    return judge_.agreed();
}

KeyCodeArray AttackCoordinator::bestKey() const {
    if (judge_.best()) {
        return solver::keyCodesOf(judge_.best()->assignment);
    }
    return identityKeyCodes();
}

std::string AttackCoordinator::bestPlaintext() const {
    return judge_.best() ? solver::plaintextOf(codes_, bestKey()) : std::string();
}

}  // namespace homophon::web
