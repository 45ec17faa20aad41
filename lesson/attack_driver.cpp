/*
 * Keeps the state of one attack and decides at each call whether its search goes on; the restarts
 * run elsewhere and come in through report. The judge weighs the restarts of the current sample
 * only and is replaced when the sample grows. The first stop reason set is kept, and from then on
 * the search is over. A key found on part of the text may then be completed, and the getters for
 * key and score prefer that completed key.
 */
#include "attack_driver.h"

#include <algorithm>
#include <span>

#include "attack_limits.h"
#include "cipher/keyset.h"
#include "solver/search.h"
#include "solver/solver.h"

namespace homophon::lesson {

// The initialisers rely on the order in which the members are declared: sample_ reads codes_, and
// judge_ reads codes_, workers_ and sample_ through judgeOfSample. The parameter `codes` is moved
// from first, so its size is taken from codes_.
AttackDriver::AttackDriver(std::vector<std::uint8_t> codes, unsigned workers,
                           std::optional<std::uint64_t> restartBudget, Sampling sampling)
    : codes_(std::move(codes)),
      workers_(std::max(1U, workers)),
      budget_(restartBudget),
      timeLimit_(restartBudget ? std::nullopt : std::optional(kAttackLimits.timeLimit)),
      sample_(sampling == Sampling::Whole
                  ? codes_.size()
                  : solver::firstSampleLength(codes_.size(), solver::Tuning{})),
      judge_(judgeOfSample()) {}

solver::Judge AttackDriver::judgeOfSample() const {
    return solver::Judge(std::span(codes_).first(sample_), workers_, solver::Tuning{}.agreement);
}

void AttackDriver::end(solver::StopReason reason) {
    if (!reason_) {
        reason_ = reason;
    }
}

bool AttackDriver::wantsRestart(unsigned worker, std::uint64_t doneOnWorker) const {
    if (over()) {
        return false;
    }
    if (budget_) {
        // With 4 workers and a budget of 10, worker 1 runs restarts 1, 5 and 9; after three, 3 * 4
        // + 1 = 13 is past the budget.
        return doneOnWorker * workers_ + worker < *budget_;
    }
    return !judge_.agreed();
}

bool AttackDriver::workerIdle() {
    // The count only rises and does not know who called, so each worker may report itself idle
    // only once; a second call would end the search early.
    if (++idle_ >= workers_) {
        end(budget_ ? solver::StopReason::RestartBudget : solver::StopReason::Agreement);
    }
    return over();
}

bool AttackDriver::report(const solver::RestartResult& restart, std::size_t sampleCodes,
                          double seconds) {
    if (restart.thread >= workers_) {
        return over();  // not from one of this attack's workers
    }
    evaluations_ += restart.evaluations;
    if (sampleCodes != sample_) {
        return over();  // begun before the sample grew
    }
    if (judge_.take(restart)) {
        history_.emplace_back(seconds, solver::scoreOf(restart.cost));
    }
    if (over()) {
        return true;  // a restart cut short by the end: its key may be the best, it decides nothing
    }
    if (budget_) {
        // The sample cannot grow under a budget, since this branch returns first, so the judge's
        // own count covers the whole attack. There is no time limit to check either.
        if (judge_.finishedRestarts() >= *budget_) {
            end(solver::StopReason::RestartBudget);
        }
        return over();
    }
    if (judge_.agreed()) {
        end(solver::StopReason::Agreement);
        return true;
    }
    if (solver::sampleShouldGrow(judge_, sample_, codes_.size(), workers_, solver::Tuning{})) {
        // The order matters: the old judge's restarts are saved before it is replaced, and sample_
        // is set before judgeOfSample reads it.
        finishedBefore_ += judge_.finishedRestarts();
        sample_ = solver::grownSampleLength(sample_, codes_.size());
        judge_ = judgeOfSample();
        history_.clear();  // scores of a shorter sample are on another scale
    }
    // The clock comes last, so a restart that brings agreement after the limit still ends the
    // search with Agreement.
    return tick(seconds);
}

bool AttackDriver::tick(double seconds) {
    if (timeLimit_ && seconds >= timeLimit_->count()) {
        end(solver::StopReason::TimeLimit);
    }
    return over();
}

void AttackDriver::stop() {
    // Set even if the search is already over: the earlier reason then stands, but no completion is
    // asked for any more.
    stopped_ = true;
    end(solver::StopReason::Cancelled);
}

bool AttackDriver::wantsCompletion() const {
    return over() && !stopped_ && found() && !completed_ && sample_ < codes_.size();
}

void AttackDriver::takeCompletion(const solver::CompletedKey& completed) {
    completed_ = completed;
}

bool AttackDriver::wantsFirstRestart(unsigned worker) const {
    return !budget_ || worker < *budget_;
}

std::optional<double> AttackDriver::timeLimitSeconds() const {
    return timeLimit_ ? std::optional(timeLimit_->count()) : std::nullopt;
}

const solver::Assignment& AttackDriver::bestAssignment() const {
    // Without a completion this dereferences the judge's best restart, so found() must hold.
    return completed_ ? completed_->assignment : judge_.best()->assignment;
}

KeyCodeArray AttackDriver::bestKey() const {
    if (completed_) {
        return solver::keyCodesOf(completed_->assignment);
    }
    if (judge_.best()) {
        return solver::keyCodesOf(judge_.best()->assignment);
    }
    return identityKeyCodes();
}

double AttackDriver::bestScore() const {
    if (completed_) {
        return solver::scoreOf(completed_->cost);
    }
    return judge_.best() ? solver::scoreOf(judge_.best()->cost) : 0;
}

std::string AttackDriver::bestPlaintext() const {
    // Before a key is found bestKey returns the identity key, and decrypting with that would pass
    // for a result.
    return found() ? solver::plaintextOf(codes_, bestKey()) : std::string();
}

// `restarts` counts those of all samples, while the agreement figures come from the current one
// alone.
AttackOutcome AttackDriver::outcome() const {
    return {.reason = reason_.value_or(solver::StopReason::Cancelled),
            .found = found(),
            .restarts = finishedRestarts(),
            .agreement = judge_.agreement(),
            .agreementNeeded = judge_.agreementNeeded()};
}

}  // namespace homophon::lesson
