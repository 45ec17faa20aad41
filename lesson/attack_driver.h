// One attack as an edition drives it on workers that run the solver's restarts (solver::Restarts)
// and report each as it ends: the stages (a long ciphertext's sample, grown while its restarts
// disagree, then the best key climbed over a beginning that holds every code), the restart
// budget, the stop rule, the time limit, Stop, and the verdict. The driver holds no threads and
// no clock: its executor (the page's Web Workers, the hand attack's) runs the restarts, passes
// the seconds since the start and asks what each worker is to do next, so that it only posts
// messages and draws.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "attack_verdict.h"
#include "cipher/state.h"
#include "solver/restarts.h"
#include "solver/sampling.h"

namespace homophon::lesson {

class AttackDriver {
  public:
    // How much of the ciphertext the workers search: a sample grown while its restarts
    // disagree, as the desktop solver does, or all of it (a text that is a sample already).
    enum class Sampling { Grown, Whole };

    // `codes`: the ciphertext the workers search. `restartBudget`: run exactly that many
    // restarts instead of the stop rule, with no time limit; without one the stop rule and the
    // limits' time limit end the search.
    AttackDriver(std::vector<std::uint8_t> codes, unsigned workers,
                 std::optional<std::uint64_t> restartBudget, Sampling sampling = Sampling::Grown);

    // The sample the workers are to search now: the ciphertext's first this many codes.
    std::size_t sampleCodes() const { return sample_; }

    // Takes a worker's restart on the first `sampleCodes` codes at `seconds` since the start;
    // returns whether the search is over. A restart on an earlier sample counts its swaps only.
    // When the sample's restarts fail to agree, the sample grows. A restart that ends after the
    // search did (cut short by its end, where the executor can cut one) is still taken, since its
    // key may be the best, but decides nothing.
    bool report(const solver::RestartResult& restart, std::size_t sampleCodes, double seconds);

    // Whether worker `worker` is to start another restart (with a budget, restart k belongs to
    // worker k mod workers, as to the desktop solver's threads).
    bool wantsRestart(unsigned worker, std::uint64_t doneOnWorker) const;
    // A worker that wants no more restarts; once every worker is, the search is over.
    bool workerIdle();
    // Whether worker `worker` has a first restart even when the search is over before it began
    // one: an executor that can cut a restart short runs it, so that a search stopped at once
    // still shows a key (its start, the best so far).
    bool wantsFirstRestart(unsigned worker) const;
    // The time limit, none under a restart budget.
    std::optional<double> timeLimitSeconds() const;

    // The clock: `seconds` since the start. Returns whether the search is over, by the time
    // limit perhaps.
    bool tick(double seconds);
    // The user's Stop: the search ends with the best key so far (a completion under way too).
    void stop();
    bool over() const { return reason_.has_value(); }
    bool stopped() const { return stopped_; }

    // Whether the best key, found on a sample shorter than the text, is still to be climbed over
    // a beginning that holds every code (solver::completeSampleKey, in a worker): once the search
    // is over, unless it was stopped. A completion cut short by Stop is taken as it stands.
    bool wantsCompletion() const;
    void takeCompletion(const solver::CompletedKey& completed);

    unsigned workers() const { return workers_; }
    // The judge of the sample searched now.
    const solver::Judge& judge() const { return judge_; }
    bool found() const { return judge_.best().has_value(); }
    // The best key so far (completed over more of the text, once it is); a whole key before
    // the first restart.
    KeyCodeArray bestKey() const;
    // The same as the solver's assignment; the driver must have found one.
    const solver::Assignment& bestAssignment() const;
    // Its score in nats, over the codes it was last climbed on (searchedCodes).
    double bestScore() const;
    std::size_t searchedCodes() const { return completed_ ? completed_->codes : sample_; }
    // Of every sample searched.
    std::uint64_t finishedRestarts() const { return finishedBefore_ + judge_.finishedRestarts(); }
    std::string bestPlaintext() const;
    std::uint64_t evaluations() const { return evaluations_; }
    // (seconds, best score in nats) at every gain on the sample searched now.
    const std::vector<std::pair<double, double>>& history() const { return history_; }

    // How it ended, once over; until then as if stopped now.
    AttackOutcome outcome() const;
    std::string verdict() const { return verdictSentence(outcome()); }

  private:
    solver::Judge judgeOfSample() const;
    void end(solver::StopReason reason);

    std::vector<std::uint8_t> codes_;
    unsigned workers_;
    std::optional<std::uint64_t> budget_;
    std::optional<std::chrono::duration<double>> timeLimit_;
    std::size_t sample_;
    solver::Judge judge_;
    std::uint64_t finishedBefore_ = 0;  // restarts of the samples before this one
    std::optional<solver::CompletedKey> completed_;
    std::uint64_t evaluations_ = 0;
    std::vector<std::pair<double, double>> history_;
    unsigned idle_ = 0;
    std::optional<solver::StopReason> reason_;
    bool stopped_ = false;
};

}  // namespace homophon::lesson
