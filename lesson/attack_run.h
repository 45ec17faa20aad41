// The attack driver's executor of the desktop programs: the solver's restarts on threads, fed to
// one lesson::AttackDriver, as the page's Web Workers feed theirs. The model is loaded and the
// search run on a thread of the run's own, so that a window only ever polls snapshots, asks it to
// stop, and reads the answer or the error that ended it. Unlike a browser's worker, a thread's
// restart can be cut short: Stop, the time limit and a sample that grows end the restarts under
// way within a swap's time.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "attack_driver.h"
#include "solver/ciphertext.h"
#include "solver/confidence.h"
#include "solver/language_model.h"
#include "solver/search.h"
#include "solver/solver.h"

namespace homophon::lesson {

class AttackRun {
  public:
    // Called on the run's thread before the search (loading a model takes a moment); may throw.
    using ModelSource = std::function<std::shared_ptr<const solver::LanguageModel>()>;

    // Starts at once. Of `options`, the threads (0: one a core), the restart budget, the seed,
    // the schedule and the fixed codes count; the time limit is the driver's (the limits' table).
    AttackRun(solver::Ciphertext ciphertext, ModelSource model, solver::SolveOptions options);
    // Stops the search and waits for its threads: a swap's time, or the model's loading.
    ~AttackRun();
    AttackRun(const AttackRun&) = delete;
    AttackRun& operator=(const AttackRun&) = delete;

    // Asks the search to end with the best key so far; returns at once.
    void stop();
    bool stopRequested() const { return stopRequested_.load(); }

    // A snapshot of the search; none while the model is still loading.
    std::optional<solver::Progress> progress() const;

    // Whether the run is done; result(), error() and confidence() are then final.
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // Waits until the run is finished or `time` has passed; returns finished().
    bool waitFor(std::chrono::milliseconds time) const;

    // The answer; none when it was stopped before any restart gave a key, or failed.
    const std::optional<solver::SolveResult>& result() const { return result_; }
    // Why there is no answer, when the model or the search failed (any std::exception).
    const std::string& error() const { return error_; }
    // How sure the answer is of each code, from the restarts of the sample searched last.
    const solver::Confidence& confidence() const { return confidence_; }
    // How the search ended, for its verdict (lesson/attack_verdict.h), once finished.
    const AttackOutcome& outcome() const { return outcome_; }

  private:
    struct Worker;
    // The problem of one sample and its annealing, which every worker on it shares.
    struct Stage {
        std::size_t sample = 0;
        std::shared_ptr<const solver::Problem> problem;
        solver::Schedule schedule;
    };
    std::shared_ptr<const Stage> stageOf(const solver::LanguageModel& model, std::size_t sample);

    void search();
    void searchOn(const solver::LanguageModel& model);
    void runWorker(const solver::LanguageModel& model, unsigned worker);
    // Cuts every restart under way short (the end, or a grown sample); under mutex_.
    void cutRestarts();
    void waitForTheEnd(std::unique_lock<std::mutex>& lock);
    void complete(const solver::LanguageModel& model);
    // Ends the run with `reason` as its error, from any of its threads.
    void fail(const std::string& reason);
    void finish();
    double secondsSinceStart() const;
    solver::SolveResult answerLocked() const;

    const solver::Ciphertext ciphertext_;
    const ModelSource modelSource_;
    const solver::SolveOptions options_;
    const unsigned threads_;
    std::chrono::steady_clock::time_point start_;

    mutable std::mutex mutex_;  // guards the driver, the workers' state and the end
    mutable std::condition_variable changed_;
    std::optional<AttackDriver> driver_;  // once the model is loaded
    std::vector<std::unique_ptr<Worker>> workers_;
    std::atomic<bool> cancel_{false};  // the user's Stop, which also ends the completion
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> finished_{false};
    std::optional<solver::SolveResult> result_;
    solver::Confidence confidence_;
    AttackOutcome outcome_;
    std::string error_;
    std::mutex stageMutex_;  // guards stage_, made by the first worker on a sample
    std::shared_ptr<const Stage> stage_;
    std::thread thread_;  // last: starts once everything it uses is there
};

}  // namespace homophon::lesson
