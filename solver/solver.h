// The attack on a ciphertext: annealing restarts on several threads, a stop rule that looks at
// nothing but the restarts' results, and live progress for a window or a terminal. A long
// ciphertext is searched on a sample of it, grown until the restarts agree; a climb over a longer
// beginning that holds every code then places the codes the sample lacks, and the key decrypts
// the whole.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "cipher/state.h"
#include "ciphertext.h"
#include "confidence.h"
#include "language_model.h"
#include "restarts.h"
#include "search.h"

namespace homophon::solver {

// The limits both front ends offer, and the time limit they start with.
inline constexpr std::chrono::duration<double> kDefaultTimeLimit{10.0};
inline constexpr unsigned kMostThreads = 256;
inline constexpr std::uint64_t kMostRestarts = 1'000'000;
inline constexpr double kLongestSeconds = 1e6;

// The cores this process may run on (its CPU affinity where the system tells it), at least 1.
unsigned availableCores();
// A seed for a run that was given none.
std::uint32_t randomSeed();

struct SolveOptions {
    unsigned threads = 0;  // 0: one per available core
    // The search ends by this time at the latest; none: only the other rules end it.
    std::optional<std::chrono::duration<double>> timeLimit = kDefaultTimeLimit;
    // A number of restarts to run, all of them: with a seed and a fixed thread count the result
    // is then the same on every run. Without it the stop rule ends the search.
    std::optional<std::uint64_t> restarts;
    std::uint32_t seed = 0;
    std::optional<Schedule> schedule;  // the annealing of every restart, if not the tuning's
    Tuning tuning;
    // Codes whose symbol is given: every key the search tries, and so every result, keeps them.
    std::vector<FixedCode> fixed;
    // The cipher searched: the homophonic one, or the one-to-one substitution (one code a
    // symbol), whose likelihood and keys are others.
    CipherKind cipher = CipherKind::Homophonic;
};

enum class StopReason { Agreement, RestartBudget, TimeLimit, Cancelled };

// The key of a restart still climbing, as it stood at its last publication.
struct Climb {
    double score = 0;  // in nats, over the codes searched
    KeyCodeArray key{};
};

// A consistent picture of a running search, taken at any time from any thread. It holds keys,
// not texts: plaintextOf(codes, key) gives the text of any part of the ciphertext.
struct Progress {
    double elapsedSeconds = 0;
    std::uint64_t restarts = 0;  // finished
    double restartsPerSecond = 0;
    double bestScore = 0;  // log-likelihood of the best key so far over the codes searched, nats
    // Threads whose restarts ended at that key's text (with fewer threads than needed: fresh
    // restarts that did).
    std::size_t agreement = 0;
    std::size_t agreementNeeded = 0;
    KeyCodeArray bestKey{};
    bool found = false;  // bestKey is a restart's, finished or cut short
    std::vector<std::pair<double, double>> scoreHistory;  // (seconds, best score) at each gain
    // The climb in progress that scores best, so that a watcher sees the key emerge within a
    // restart; none before a climb has shown a key and once the search has finished.
    std::optional<Climb> climb;
    std::size_t searchedCodes = 0;  // the sample's length: all codes of a short ciphertext
    bool finished = false;
};

struct SolveResult {
    KeyCodeArray key{};          // the recovered key set, whole and valid
    std::string plaintext;       // the whole ciphertext's symbols under it
    double score = 0;            // its log-likelihood over the codes searched, in nats
    std::uint64_t restarts = 0;  // finished; 0 when the search stopped before any ended
    bool found = false;          // the key is a restart's, finished or cut short
    std::uint64_t evaluations = 0;
    std::size_t agreement = 0;
    std::size_t searchedCodes = 0;  // the codes the key was last climbed on
    std::size_t sampleCodes = 0;    // the sample the restarts searched last (<= searchedCodes)
    // The stop rule accepted the answer: restarts agreed on the last sample. Only then is the
    // text solved.
    bool agreed = false;
    double elapsedSeconds = 0;
    unsigned threads = 0;
    StopReason reason = StopReason::TimeLimit;
};

class Solver {
  public:
    // The ciphertext must hold at least one code; the caller decides on refusals before.
    Solver(const LanguageModel& model, const Ciphertext& ciphertext, SolveOptions options);
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Searches on the option's number of threads until the stop rule, the restart budget, the
    // time limit or cancel() ends it, and returns the best key found. Runs once per solver;
    // progress() and cancel() may be called from any thread meanwhile.
    SolveResult run();

    // Ends the search with the best key so far, within a swap's time.
    void cancel();

    Progress progress() const;

    // How sure the best key so far is of each code of the whole ciphertext, from the restarts of
    // the sample searched (wholeTextConfidence: a code they did not rate is uncertain).
    Confidence confidence() const;

    // Every restart's result of the last sample searched, in the order they ended.
    std::vector<RestartResult> restartResults() const;

  private:
    struct Stage;
    enum class StageEnd { Stopped, Grow };

    StageEnd runStage(std::size_t sampleCodes,
                      std::optional<std::chrono::steady_clock::time_point> deadline);
    void runThread(Stage& stage, unsigned thread);
    bool takeNextRestart(const Stage& stage, unsigned thread, std::uint64_t done) const;
    void report(Stage& stage, const RestartResult& result, std::uint64_t evaluations);
    std::optional<Climb> bestClimb() const;
    double secondsSinceStart() const;
    SolveResult resultLocked() const;
    Assignment keyBeforeAnyRestart() const;
    void placeCodesTheSampleLacks();

    const LanguageModel& model_;
    const std::vector<std::uint8_t> codes_;  // the whole ciphertext
    SolveOptions options_;
    unsigned threads_;
    std::chrono::steady_clock::time_point start_;
    std::atomic<bool> stop_{false};

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::unique_ptr<Stage> stage_;  // the sample being searched
    std::uint64_t evaluations_ = 0;
    std::uint64_t finishedRestarts_ = 0;  // of the samples before the current one
    StopReason reason_ = StopReason::TimeLimit;
    std::vector<std::pair<double, double>> history_;
    std::optional<RestartResult> completed_;  // the sample's best, climbed over more of the text
    std::size_t completedCodes_ = 0;
    bool cancelled_ = false;
    bool finished_ = false;
};

// The score in nats of a cost in model units.
double scoreOf(std::int64_t cost);

}  // namespace homophon::solver
