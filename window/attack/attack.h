// The attack as the window runs it: the solver on a thread of its own, so that the window only
// ever takes snapshots, and the comparison of a recovered key with the true one.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cipher/cleaning.h"
#include "cipher/state.h"
#include "solver/ciphertext.h"
#include "solver/language_model.h"
#include "solver/solver.h"

namespace homophon::window {

// The model of one cleaning variant, read from the one built into the program. Only the variant
// last asked for stays loaded (its table takes 17 MB); a run holds on to its own. Throws
// std::runtime_error when the built-in file cannot be read.
std::shared_ptr<const solver::LanguageModel> builtInModel(CleanOptions cleaning);

// One search: loads the model and runs the solver on a thread that the constructor starts.
class AttackRun {
  public:
    AttackRun(solver::Ciphertext ciphertext, CleanOptions cleaning, solver::SolveOptions options);
    // The thread, destroyed first, asks the search to stop and waits for it: only for the
    // current annealing step (or the model's loading).
    ~AttackRun() = default;
    AttackRun(const AttackRun&) = delete;
    AttackRun& operator=(const AttackRun&) = delete;

    // Asks the search to end with the best key so far; returns at once.
    void stop() { worker_.request_stop(); }
    bool stopRequested() const { return worker_.get_stop_token().stop_requested(); }

    // A snapshot of the search; none while the model is still loading.
    std::optional<solver::Progress> progress() const;

    // Whether the thread is done; result() and error() are then final.
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // The search's answer; none when it was stopped before it began or the model failed.
    const std::optional<solver::SolveResult>& result() const { return result_; }
    // Why there is no answer, when the model could not be loaded.
    const std::string& error() const { return error_; }

  private:
    void search(const std::stop_token& cancel);

    const solver::Ciphertext ciphertext_;
    const CleanOptions cleaning_;
    const solver::SolveOptions options_;
    std::shared_ptr<const solver::LanguageModel> model_;
    mutable std::mutex mutex_;  // guards solver_ while the thread creates it
    std::unique_ptr<solver::Solver> solver_;
    std::optional<solver::SolveResult> result_;
    std::string error_;
    std::atomic<bool> finished_{false};
    std::jthread worker_;  // last: starts once everything it uses is there
};

// A recovered key measured against the true one.
struct KeyComparison {
    std::vector<bool> rightPositions;  // per code of the ciphertext: its symbol is the true one
    std::size_t rightSymbols = 0;      // positions right
    std::size_t rightCodes = 0;        // distinct codes of the ciphertext with the true symbol
    std::size_t codes = 0;             // distinct codes of the ciphertext

    double shareRight() const {
        return rightPositions.empty() ? 0 : double(rightSymbols) / double(rightPositions.size());
    }
};

KeyComparison compareKeys(const std::vector<std::uint8_t>& codes, const KeyCodeArray& trueKey,
                          const KeyCodeArray& recovered);

}  // namespace homophon::window
