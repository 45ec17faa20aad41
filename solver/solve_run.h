// One search as a front end runs it: the model's loading and the solver on a thread of their
// own, so that the caller only ever polls snapshots, asks it to stop, and reads the answer or
// the error that ended it. The tool and the window both run their searches through it.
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

#include "ciphertext.h"
#include "language_model.h"
#include "solver.h"

namespace homophon::solver {

class SolveRun {
  public:
    // Called on the run's thread before the search (loading a model takes a moment); may throw.
    using ModelSource = std::function<std::shared_ptr<const LanguageModel>()>;

    // Starts the thread at once.
    SolveRun(Ciphertext ciphertext, ModelSource model, SolveOptions options);
    // Stops the search and waits for its thread: a swap's time, or the model's loading.
    ~SolveRun();
    SolveRun(const SolveRun&) = delete;
    SolveRun& operator=(const SolveRun&) = delete;

    // Asks the search to end with the best key so far; returns at once.
    void stop();
    bool stopRequested() const { return stopRequested_.load(); }

    // A snapshot of the search; none while the model is still loading.
    std::optional<Progress> progress() const;

    // Whether the thread is done; result() and error() are then final.
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // Waits until the run is finished or `time` has passed; returns finished().
    bool waitFor(std::chrono::milliseconds time) const;

    // The search's answer, perhaps from a restart cut short (its `restarts` then 0); none when
    // it was stopped before any restart began, or failed.
    const std::optional<SolveResult>& result() const { return result_; }
    // Why there is no answer, when the model or the search failed (any std::exception).
    const std::string& error() const { return error_; }
    // Every restart's result of the sample searched last, once finished.
    const std::vector<RestartResult>& restartResults() const { return restartResults_; }
    // How sure the answer is of each code of the whole ciphertext, from those restarts (a code
    // they did not rate is uncertain: wholeTextConfidence), once finished.
    const Confidence& confidence() const { return confidence_; }

    // The whole ciphertext searched.
    const Ciphertext& ciphertext() const { return ciphertext_; }

  private:
    void search();
    void finish();

    const Ciphertext ciphertext_;
    const ModelSource modelSource_;
    const SolveOptions options_;
    std::shared_ptr<const LanguageModel> model_;
    mutable std::mutex mutex_;  // guards solver_ while the thread creates it, and the end
    mutable std::condition_variable ended_;
    std::unique_ptr<Solver> solver_;
    std::optional<SolveResult> result_;
    std::vector<RestartResult> restartResults_;
    Confidence confidence_;
    std::string error_;
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> finished_{false};
    std::thread worker_;  // last: starts once everything it uses is there
};

}  // namespace homophon::solver
