// The page's side of the attack: the restarts that the workers finish come in one by one and go
// to the solver's own judge (solver/restarts.h), which keeps the best key and says when the
// restarts agree; a long ciphertext is searched on the solver's own samples (solver/sampling.h),
// and this record adds the score's history and the restart budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cipher/state.h"
#include "solver/restarts.h"
#include "solver/sampling.h"

namespace homophon::web {

class AttackCoordinator {
  public:
    // How much of the ciphertext the workers search: a sample grown while its restarts
    // disagree, as the desktop solver does, or all of it (a text that is a sample already).
    enum class Sampling { Grown, Whole };

    // `codes`: the ciphertext the workers search. `restartBudget`: run exactly that many
    // restarts instead of the stop rule.
    AttackCoordinator(std::vector<std::uint8_t> codes, unsigned workers,
                      std::optional<std::uint64_t> restartBudget,
                      Sampling sampling = Sampling::Grown);

    // The sample the workers are to search now: the ciphertext's first this many codes.
    std::size_t sampleCodes() const { return sample_; }

    // Takes a worker's finished restart on the first `sampleCodes` codes at `seconds` since the
    // start; returns whether the search is done. A restart on an earlier sample counts its
    // swaps only. When the sample's restarts fail to agree, the sample grows.
    bool report(const solver::RestartResult& restart, std::size_t sampleCodes, double seconds);

    // Whether worker `worker` is to start another restart (with a budget, restart k belongs to
    // worker k mod workers, as to the desktop solver's threads).
    bool wantsRestart(unsigned worker, std::uint64_t doneOnWorker) const;

    // Whether the best key, found on a sample shorter than the text, is still to be climbed
    // over a beginning that holds every code (solver::completeSampleKey, in a worker).
    bool wantsCompletion() const;
    void takeCompletion(const solver::CompletedKey& completed);

    unsigned workers() const { return workers_; }
    // The judge of the sample searched now.
    const solver::Judge& judge() const { return judge_; }
    bool found() const { return judge_.best().has_value(); }
    // The best key so far (completed over more of the text, once it is); a whole key before
    // the first restart.
    KeyCodeArray bestKey() const;
    // Its score in nats, over the codes it was last climbed on (searchedCodes).
    double bestScore() const;
    std::size_t searchedCodes() const { return completed_ ? completed_->codes : sample_; }
    // Of every sample searched.
    std::uint64_t finishedRestarts() const { return finishedBefore_ + judge_.finishedRestarts(); }
    std::string bestPlaintext() const;
    std::uint64_t evaluations() const { return evaluations_; }
    // (seconds, best score in nats) at every gain on the sample searched now.
    const std::vector<std::pair<double, double>>& history() const { return history_; }

  private:
    solver::Judge judgeOfSample() const;

    std::vector<std::uint8_t> codes_;
    unsigned workers_;
    std::optional<std::uint64_t> budget_;
    std::size_t sample_;
    solver::Judge judge_;
    std::uint64_t finishedBefore_ = 0;  // restarts of the samples before this one
    std::optional<solver::CompletedKey> completed_;
    std::uint64_t evaluations_ = 0;
    std::vector<std::pair<double, double>> history_;
};

// The key set of a key-set text from the page, or none when it is not a whole key set.
std::optional<KeyCodeArray> wholeKey(std::string_view keySetText);

// A worker's finished restart as the page reports it (the key as a key-set text; the numbers
// as JavaScript's); none when the key is not a whole key set, so not from one of our workers.
std::optional<solver::RestartResult> workerRestart(std::string_view keySetText, unsigned worker,
                                                   double restart, double cost, bool fresh,
                                                   double evaluations);

}  // namespace homophon::web
