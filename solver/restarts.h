// The restarts of a search and the rule that stops it, without threads: a thread of the solver,
// or a single-threaded caller (a web worker of the browser edition), runs restarts one by one
// and feeds their results to the judge, which keeps the best key and says when they agree.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cipher/random_source.h"
#include "search.h"

namespace homophon::solver {

// One restart's end, as the stop rule sees it.
struct RestartResult {
    Assignment assignment{};
    std::int64_t cost = 0;
    unsigned thread = 0;            // the thread (or worker) that ran it
    std::uint64_t restart = 0;      // its number on that thread, from 0
    bool fresh = false;             // started from a key by frequency, not near the thread's best
    bool cutShort = false;          // stopped before its end: may be the best, but no evidence
    std::uint64_t evaluations = 0;  // swaps scored
};

// The restarts of one thread: fresh starts by frequency now and then, otherwise starts near the
// thread's best key. The same seed and thread give the same restarts.
class Restarts {
  public:
    Restarts(const Problem& problem, const Schedule& schedule, std::uint32_t seed, unsigned thread);

    // Runs the next restart; it ends early once `stop` is set. `watch` sees the climb.
    RestartResult next(const std::atomic<bool>& stop, ClimbSlot* watch = nullptr);

    std::uint64_t done() const { return done_; }

  private:
    const Problem& problem_;
    Schedule schedule_;
    unsigned thread_;
    RandomSource random_;
    std::optional<RestartResult> best_;
    std::uint64_t done_ = 0;
};

// The best key among the restarts' results, and the stop rule over them: the search is believed
// once restarts on `agreementNeeded` different threads ended at the best key's text (with fewer
// threads than that: fresh restarts that did). Ties in cost go to the lower thread, then the
// lower restart, so that a fixed set of results gives one key whatever order they come in.
class Judge {
  public:
    Judge(const Problem& problem, unsigned threads, std::size_t agreementNeeded);
    // The same judge from the codes searched alone, for a caller that holds no model (the
    // browser's page, whose workers hold the problems).
    Judge(std::span<const std::uint8_t> codes, unsigned threads, std::size_t agreementNeeded);

    // Takes a restart's result; returns whether it became the best.
    bool take(const RestartResult& result);

    bool agreed() const { return agreement() >= agreementNeeded_; }
    std::size_t agreement() const;
    std::size_t agreementNeeded() const { return agreementNeeded_; }

    // The best result so far; none before the first.
    const std::optional<RestartResult>& best() const { return best_; }
    // Restarts that ran to their end.
    std::uint64_t finishedRestarts() const { return finished_; }
    // Every result taken, in the order taken (for a caller that weighs the restarts).
    const std::vector<RestartResult>& results() const { return results_; }

  private:
    bool sameText(const Assignment& a, const Assignment& b) const;

    std::vector<std::uint8_t> occurring_;  // the codes the text holds, each once
    unsigned threads_;
    std::size_t agreementNeeded_;
    std::optional<RestartResult> best_;
    std::vector<bool> agreeingThreads_;
    std::size_t agreeingRestarts_ = 0;
    std::uint64_t finished_ = 0;
    std::vector<RestartResult> results_;
};

}  // namespace homophon::solver
