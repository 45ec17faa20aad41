#include "attack_coordinator.h"

#include <algorithm>
#include <span>

#include "bridge.h"
#include "cipher/keyset.h"
#include "solver/search.h"
#include "solver/solver.h"

namespace homophon::web {

AttackCoordinator::AttackCoordinator(std::vector<std::uint8_t> codes, unsigned workers,
                                     std::optional<std::uint64_t> restartBudget, Sampling sampling)
    : codes_(std::move(codes)),
      workers_(std::max(1U, workers)),
      budget_(restartBudget),
      sample_(sampling == Sampling::Whole
                  ? codes_.size()
                  : solver::firstSampleLength(codes_.size(), solver::Tuning{})),
      judge_(judgeOfSample()) {}

solver::Judge AttackCoordinator::judgeOfSample() const {
    return solver::Judge(std::span(codes_).first(sample_), workers_, solver::Tuning{}.agreement);
}

bool AttackCoordinator::wantsRestart(unsigned worker, std::uint64_t doneOnWorker) const {
    if (budget_) {
        return doneOnWorker * workers_ + worker < *budget_;
    }
    return !judge_.agreed();
}

bool AttackCoordinator::report(const solver::RestartResult& restart, std::size_t sampleCodes,
                               double seconds) {
    if (restart.thread >= workers_) {
        return false;  // not from one of this attack's workers
    }
    evaluations_ += restart.evaluations;
    if (sampleCodes != sample_) {
        return false;  // begun before the sample grew
    }
    if (judge_.take(restart)) {
        history_.emplace_back(seconds, solver::scoreOf(restart.cost));
    }
    if (budget_) {
        return judge_.finishedRestarts() >= *budget_;
    }
    if (judge_.agreed()) {
        return true;
    }
    if (solver::sampleShouldGrow(judge_, sample_, codes_.size(), workers_, solver::Tuning{})) {
        finishedBefore_ += judge_.finishedRestarts();
        sample_ = solver::grownSampleLength(sample_, codes_.size());
        judge_ = judgeOfSample();
        history_.clear();  // scores of a shorter sample are on another scale
    }
    return false;
}

bool AttackCoordinator::wantsCompletion() const {
    return found() && !completed_ && sample_ < codes_.size();
}

void AttackCoordinator::takeCompletion(const solver::CompletedKey& completed) {
    completed_ = completed;
}

KeyCodeArray AttackCoordinator::bestKey() const {
    if (completed_) {
        return solver::keyCodesOf(completed_->assignment);
    }
    if (judge_.best()) {
        return solver::keyCodesOf(judge_.best()->assignment);
    }
    return identityKeyCodes();
}

double AttackCoordinator::bestScore() const {
    if (completed_) {
        return solver::scoreOf(completed_->cost);
    }
    return judge_.best() ? solver::scoreOf(judge_.best()->cost) : 0;
}

std::string AttackCoordinator::bestPlaintext() const {
    return found() ? solver::plaintextOf(codes_, bestKey()) : std::string();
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
    return solver::RestartResult{.assignment = solver::assignmentOf(*key),
                                 .cost = static_cast<std::int64_t>(cost),
                                 .thread = worker,
                                 .restart = static_cast<std::uint64_t>(restart),
                                 .fresh = fresh,
                                 .cutShort = false,  // a worker's restart always runs to its end
                                 .evaluations = static_cast<std::uint64_t>(evaluations)};
}

}  // namespace homophon::web
