// The attack on a ciphertext: annealing restarts on several threads, a stop rule that looks at
// nothing but the restarts' results, and live progress for a window or a terminal.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "cipher/state.h"
#include "ciphertext.h"
#include "confidence.h"
#include "language_model.h"
#include "search.h"

namespace homophon::solver {

struct SolveOptions {
    unsigned threads = 0;                           // 0: one per core
    std::chrono::duration<double> timeLimit{10.0};  // hard limit, whatever else is set
    // A number of restarts to run, all of them: with a seed and a fixed thread count the result
    // is then the same on every run. Without it the stop rule ends the search.
    std::optional<std::uint64_t> restarts;
    std::uint32_t seed = 0;
    std::optional<Schedule> schedule;  // the annealing of every restart, if not the default
    // Codes whose symbol is given: every key the search tries, and so every result, keeps them.
    std::vector<FixedCode> fixed;
};

enum class StopReason { Agreement, RestartBudget, TimeLimit, Cancelled };

// The key of a restart still climbing, as it stood at its last publication.
struct Climb {
    double score = 0;  // in nats
    std::string plaintext;
    KeyCodeArray key{};
};

// A consistent picture of a running search, taken at any time from any thread.
struct Progress {
    double elapsedSeconds = 0;
    std::uint64_t restarts = 0;
    double restartsPerSecond = 0;
    std::uint64_t evaluations = 0;
    double bestScore = 0;  // log-likelihood of the best key so far, in nats
    // Threads whose restarts ended at that key's text (with fewer threads than needed: fresh
    // restarts that did).
    std::size_t agreement = 0;
    std::size_t agreementNeeded = 0;
    std::string bestPlaintext;
    KeyCodeArray bestKey{};
    std::vector<std::pair<double, double>> scoreHistory;  // (seconds, best score) at each gain
    // The climb in progress that scores best, so that a watcher sees the key emerge within a
    // restart; none before a climb has shown a key and once the search has finished.
    std::optional<Climb> climb;
    bool finished = false;
};

struct SolveResult {
    KeyCodeArray key{};     // the recovered key set, whole and valid
    std::string plaintext;  // the ciphertext's symbols under it
    double score = 0;       // its log-likelihood in nats
    std::uint64_t restarts = 0;
    std::uint64_t evaluations = 0;
    std::size_t agreement = 0;
    double elapsedSeconds = 0;
    unsigned threads = 0;
    StopReason reason = StopReason::TimeLimit;
};

class Solver {
  public:
    // The ciphertext must hold at least one code; the caller decides on refusals before.
    Solver(const LanguageModel& model, const Ciphertext& ciphertext, SolveOptions options);

    // Searches on the option's number of threads until the stop rule, the restart budget, the
    // time limit or `cancel` ends it, and returns the best key found. Runs once per solver;
    // progress() may be called from any thread meanwhile.
    SolveResult run(std::stop_token cancel = {});

    Progress progress() const;

    // How sure the best key so far is of each code, from the restarts finished so far.
    Confidence confidence() const;

    unsigned threads() const { return threads_; }

  private:
    struct Best {
        Assignment assignment{};
        std::int64_t cost = 0;
        std::string plaintext;
        std::vector<bool> agreeingThreads;
        std::size_t agreeingRestarts = 0;
        bool found = false;
    };

    void runChain(unsigned chain);
    bool takeNextRestart(unsigned chain, std::uint64_t done) const;
    void report(unsigned chain, const SearchResult& result, bool fresh);
    std::size_t agreementLocked() const;
    std::optional<Climb> bestClimb() const;
    double secondsSinceStart() const;

    Problem problem_;
    SolveOptions options_;
    unsigned threads_;
    Schedule schedule_;
    std::size_t agreementNeeded_;
    std::chrono::steady_clock::time_point start_;
    std::atomic<bool> stop_{false};
    std::vector<ClimbSlot> climbs_;  // one a thread, written by its restarts only

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Best best_;
    std::uint64_t restarts_ = 0;
    std::uint64_t evaluations_ = 0;
    std::vector<std::pair<double, double>> history_;
    std::vector<RestartOutcome> outcomes_;  // the restarts near the best, up to kKeptOutcomes
    unsigned running_ = 0;
    bool finished_ = false;
    bool agreed_ = false;
};

// The score in nats of a cost in model units.
double scoreOf(std::int64_t cost);

}  // namespace homophon::solver
