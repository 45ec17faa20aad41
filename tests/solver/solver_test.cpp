// The whole attack: a seeded solve with a restart budget, its repeatability, and stopping.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stop_token>
#include <thread>

#include "cipher/decryption.h"
#include "cipher/keyset.h"
#include "model_support.h"
#include "solver/ciphertext.h"
#include "solver/solver.h"

namespace homophon::solver {
namespace {

SolveOptions budget(std::uint64_t restarts, unsigned threads, std::uint32_t seed) {
    return {.threads = threads,
            .timeLimit = std::chrono::duration<double>(1e9),
            .restarts = restarts,
            .seed = seed,
            .schedule = std::nullopt,
            .fixed = {}};
}

// Short annealing runs, for tests of what the solver does rather than how well.
SolveOptions quickBudget(std::uint64_t restarts, const LanguageModel& model,
                         const Ciphertext& ciphertext, std::uint32_t seed) {
    SolveOptions options = budget(restarts, 2, seed);
    Schedule schedule = scheduleFor(Problem(model, ciphertext.codes));
    schedule.moves = 20'000;
    options.schedule = schedule;
    return options;
}

TEST(Solver, RecoversAThousandGroupsOfHeldOutTextCompletely) {
    const std::string plaintext = test::heldOutSymbols(1000);
    const Ciphertext ciphertext = readCiphertext(test::encryptedWithSeed(plaintext, 2027));
    Solver solver(test::shippedModel(), ciphertext, budget(4, 2, 11));
    const SolveResult result = solver.run();
    EXPECT_EQ(result.plaintext, plaintext);
    EXPECT_EQ(result.reason, StopReason::RestartBudget);
    EXPECT_EQ(result.restarts, 4u);
    // The key set is whole, and the codes that occur stand for the right symbols.
    EXPECT_TRUE(parseKeySet(keySetText(result.key)).codes.has_value());

    const Progress progress = solver.progress();
    EXPECT_TRUE(progress.finished);
    EXPECT_EQ(progress.bestPlaintext, plaintext);
    EXPECT_EQ(progress.bestKey, result.key);
    ASSERT_FALSE(progress.scoreHistory.empty());
    EXPECT_DOUBLE_EQ(progress.scoreHistory.back().second, result.score);
}

// A caller that wants no time limit may say so with the largest duration there is.
TEST(Solver, AnUnboundedTimeLimitLeavesTheRestartBudgetToEndTheSearch) {
    const std::string plaintext = test::heldOutSymbols(160);
    const Ciphertext ciphertext = readCiphertext(test::encryptedWithSeed(plaintext, 5));
    SolveOptions options = quickBudget(3, test::shippedModel(), ciphertext, 7);
    options.timeLimit = std::chrono::duration<double>(std::numeric_limits<double>::max());
    const SolveResult result = Solver(test::shippedModel(), ciphertext, options).run();
    EXPECT_EQ(result.reason, StopReason::RestartBudget);
    EXPECT_EQ(result.restarts, 3u);
}

TEST(Solver, ARestartBudgetRepeatsTheResult) {
    const std::string plaintext = test::heldOutSymbols(160);
    const Ciphertext ciphertext = readCiphertext(test::encryptedWithSeed(plaintext, 5));
    const auto solve = [&] {
        return Solver(test::shippedModel(), ciphertext, budget(3, 2, 77)).run();
    };
    const SolveResult first = solve();
    const SolveResult second = solve();
    EXPECT_EQ(first.key, second.key);
    EXPECT_EQ(first.plaintext, second.plaintext);
    EXPECT_EQ(first.score, second.score);
}

// While restarts climb, a snapshot holds the best climb's whole key, its text and its score; the
// finished search shows none, its answer being the best finished key.
TEST(Solver, ASnapshotDuringTheRunHoldsTheClimbInProgress) {
    const std::string plaintext = test::heldOutSymbols(400);
    const std::string text = test::encryptedWithSeed(plaintext, 9);
    const Ciphertext ciphertext = readCiphertext(text);
    SolveOptions options = budget(1'000'000, 2, 3);
    options.timeLimit = std::chrono::duration<double>(120.0);  // only if no climb ever shows
    Solver solver(test::shippedModel(), ciphertext, options);
    std::stop_source cancel;
    std::optional<Progress> seen;
    std::jthread watcher([&] {
        for (Progress now = solver.progress(); !now.finished; now = solver.progress()) {
            if (now.climb) {
                seen = std::move(now);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        cancel.request_stop();
    });
    const SolveResult result = solver.run(cancel.get_token());
    watcher.join();
    ASSERT_TRUE(seen.has_value());
    const Climb& climb = *seen->climb;

    const std::string keyText = keySetText(climb.key);
    ASSERT_TRUE(parseKeySet(keyText).codes.has_value()) << parseKeySet(keyText).fault;
    const CodeLookup lookup(keyCellsFromText(keyText));
    GroupDecoder decoder(lookup);
    std::string decrypted;
    decoder.append(text, decrypted);
    EXPECT_EQ(climb.plaintext, decrypted);
    const Problem problem(test::shippedModel(), ciphertext.codes);
    EXPECT_DOUBLE_EQ(climb.score, scoreOf(fullCost(problem, assignmentOf(climb.key))));

    const Progress after = solver.progress();
    EXPECT_TRUE(after.finished);
    EXPECT_FALSE(after.climb.has_value());
    EXPECT_EQ(after.bestKey, result.key);
}

TEST(Solver, CancelledBeforeItStartsStillGivesAWholeKey) {
    const std::string plaintext = test::heldOutSymbols(400);
    const Ciphertext ciphertext = readCiphertext(test::encryptedWithSeed(plaintext, 8));
    std::stop_source cancel;
    cancel.request_stop();
    SolveOptions options;
    options.threads = 2;
    Solver solver(test::shippedModel(), ciphertext, options);
    const SolveResult result = solver.run(cancel.get_token());
    EXPECT_TRUE(result.reason == StopReason::Cancelled || result.restarts > 0);
    EXPECT_TRUE(parseKeySet(keySetText(result.key)).codes.has_value());
    EXPECT_EQ(result.plaintext.size(), result.restarts > 0 ? plaintext.size() : 0u);
}

// A text cleaned without full stops cannot hold one: its codes go only where the text lacks codes.
TEST(Solver, WithoutPeriodsTheFullStopStaysOffTheText) {
    const CleanOptions noPeriods{.keepBlanks = true, .keepPeriods = false};
    const std::string plaintext = test::heldOutSymbols(400, noPeriods);
    const Ciphertext ciphertext = readCiphertext(test::encryptedWithSeed(plaintext, 12));
    const LanguageModel& model = test::shippedModel(noPeriods);
    Solver solver(model, ciphertext, quickBudget(2, model, ciphertext, 3));
    const SolveResult result = solver.run();
    EXPECT_EQ(result.plaintext.size(), plaintext.size());
    EXPECT_EQ(result.plaintext.find('.'), std::string::npos);
    EXPECT_TRUE(parseKeySet(keySetText(result.key)).codes.has_value());
}

}  // namespace
}  // namespace homophon::solver
