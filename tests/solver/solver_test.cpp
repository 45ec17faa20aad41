// The whole attack: a seeded solve with a restart budget, its repeatability, the four ways a
// search ends, the stop rule's judge, the sample of a long ciphertext, and the run handle.
#include <gtest/gtest.h>

#include <limits>
#include <new>
#include <optional>
#include <thread>

#include "cipher/decryption.h"
#include "cipher/keyset.h"
#include "model_support.h"
#include "solver/ciphertext.h"
#include "solver/solve_run.h"
#include "solver/solver.h"

namespace homophon::solver {
namespace {

SolveOptions budget(std::uint64_t restarts, unsigned threads, std::uint32_t seed) {
    return {.threads = threads,
            .timeLimit = std::nullopt,
            .restarts = restarts,
            .seed = seed,
            .schedule = std::nullopt,
            .tuning = {},
            .fixed = {}};
}

// Short annealing runs, for tests of what the solver does rather than how well.
SolveOptions quick(SolveOptions options, const LanguageModel& model, const Ciphertext& ciphertext) {
    Schedule schedule = scheduleFor(Problem(model, ciphertext.codes));
    schedule.moves = 20'000;
    options.schedule = schedule;
    return options;
}

// The defaults, the time limit's among them, on a number of threads with a seed.
SolveOptions onThreads(unsigned threads, std::uint32_t seed) {
    SolveOptions options;
    options.threads = threads;
    options.seed = seed;
    return options;
}

RestartResult restartResult(const Assignment& assignment, std::int64_t cost, unsigned thread,
                            std::uint64_t restart = 0, bool cutShort = false) {
    RestartResult result;
    result.assignment = assignment;
    result.cost = cost;
    result.thread = thread;
    result.restart = restart;
    result.fresh = true;
    result.cutShort = cutShort;
    return result;
}

bool wholeKey(const KeyCodeArray& key) {
    return parseKeySet(keySetText(key)).codes.has_value();
}

TEST(Solver, RecoversAThousandGroupsOfHeldOutTextCompletely) {
    const std::string plaintext = test::heldOutSymbols(1000);
    const Ciphertext ciphertext = readCiphertext(test::encryptedWithSeed(plaintext, 2027));
    Solver solver(test::shippedModel(), ciphertext, budget(4, 2, 11));
    const SolveResult result = solver.run();
    EXPECT_EQ(result.plaintext, plaintext);
    EXPECT_EQ(result.reason, StopReason::RestartBudget);
    EXPECT_EQ(result.restarts, 4u);
    EXPECT_TRUE(wholeKey(result.key));

    const Progress progress = solver.progress();
    EXPECT_TRUE(progress.finished);
    EXPECT_EQ(progress.bestKey, result.key);
    EXPECT_EQ(plaintextOf(ciphertext.codes, progress.bestKey), plaintext);
    ASSERT_FALSE(progress.scoreHistory.empty());
    EXPECT_DOUBLE_EQ(progress.scoreHistory.back().second, result.score);
}

// A fixed seed, thread count and restart budget give one key set, not only one text: at 160
// groups many codes never occur, so restarts of equal score differ in them, and the threads
// racing to report must not decide which one wins.
TEST(Solver, ASeedThreadsAndRestartsGiveOneScoreAndOneKey) {
    const Ciphertext ciphertext =
        readCiphertext(test::encryptedWithSeed(test::heldOutSymbols(160), 5));
    const SolveOptions options = quick(budget(16, 4, 77), test::shippedModel(), ciphertext);
    const SolveResult first = Solver(test::shippedModel(), ciphertext, options).run();
    for (int run = 0; run < 3; ++run) {
        const SolveResult again = Solver(test::shippedModel(), ciphertext, options).run();
        EXPECT_EQ(again.key, first.key);
        EXPECT_EQ(again.score, first.score);
    }
}

// Ties go to the lower thread, then the lower restart, whatever order the results come in; the
// same text again on another thread is agreement, a better score resets it.
TEST(Judge, TakesTheBestByATotalOrderAndCountsAgreeingThreads) {
    const Ciphertext ciphertext =
        readCiphertext(test::encryptedWithSeed(test::heldOutSymbols(160), 6));
    const Problem problem(test::shippedModel(), ciphertext.codes);
    RandomSource random(3);
    const Assignment text = frequencyAssignment(problem, random, 1.0);
    Assignment sameText = text;  // differs only in two codes the ciphertext lacks
    std::size_t unused = 0;
    while (!problem.positionsOf(unused).empty()) {
        ++unused;
    }
    std::size_t other = unused + 1;
    while (!problem.positionsOf(other).empty() || text[other] == text[unused]) {
        ++other;
    }
    std::swap(sameText[unused], sameText[other]);
    const RestartResult late = restartResult(sameText, 100, 2, 0);
    const RestartResult early = restartResult(text, 100, 1, 3);
    // A judge made from the codes alone (the browser's page holds no model) judges alike.
    for (const Judge& fresh : {Judge(problem, 3, 2), Judge(ciphertext.codes, 3, 2)}) {
        for (const auto& order : {std::array{late, early}, std::array{early, late}}) {
            Judge judge = fresh;
            judge.take(order[0]);
            judge.take(order[1]);
            ASSERT_TRUE(judge.best().has_value());
            EXPECT_EQ(judge.best()->thread, 1u);
            EXPECT_EQ(judge.best()->assignment, text);
            EXPECT_EQ(judge.agreement(), 2u);
            EXPECT_TRUE(judge.agreed());
            EXPECT_EQ(judge.results().size(), 2u);
        }
    }
    Judge judge(problem, 3, 2);
    judge.take(early);
    judge.take(restartResult(frequencyAssignment(problem, random, 1.0), 90, 2));
    EXPECT_EQ(judge.best()->cost, 90);
    EXPECT_EQ(judge.agreement(), 1u);
    // A climb cut short may be the best, but is no evidence.
    judge.take(restartResult(text, 80, 0, 0, true));
    EXPECT_EQ(judge.best()->cost, 80);
    EXPECT_EQ(judge.agreement(), 0u);
    EXPECT_EQ(judge.finishedRestarts(), 2u);
}

// Each of the four ways a search ends, on 400 groups: the reason, and a whole key that gives
// the plaintext of the whole ciphertext.
struct StopCase {
    const char* name;
    StopReason reason;
};

class StopReasons : public testing::TestWithParam<StopCase> {};

TEST_P(StopReasons, EndWithTheirReasonAndAWholeKey) {
    const Ciphertext ciphertext =
        readCiphertext(test::encryptedWithSeed(test::heldOutSymbols(400), 9));
    const LanguageModel& model = test::shippedModel();
    SolveOptions options = onThreads(3, 21);
    options.timeLimit.reset();
    constexpr std::chrono::duration<double> kLimit(0.5);
    switch (GetParam().reason) {
        case StopReason::Agreement:
            break;  // the full schedule: three threads find the same text in well under a second
        case StopReason::TimeLimit:
            options = quick(options, model, ciphertext);
            // One annealing run longer than any test: only the limit, checked within a run,
            // ends it.
            options.schedule->moves = std::numeric_limits<std::size_t>::max() / 2;
            options.timeLimit = kLimit;
            break;
        case StopReason::RestartBudget:
            options = quick(options, model, ciphertext);
            options.restarts = 5;
            break;
        case StopReason::Cancelled:
            options = quick(options, model, ciphertext);
            options.tuning.agreement = 1000;
            break;
    }
    Solver solver(model, ciphertext, options);
    std::jthread canceller;
    if (GetParam().reason == StopReason::Cancelled) {
        canceller = std::jthread([&solver] {
            while (solver.progress().restarts < 2) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            solver.cancel();
        });
    }
    const SolveResult result = solver.run();
    EXPECT_EQ(result.reason, GetParam().reason);
    EXPECT_TRUE(wholeKey(result.key));
    EXPECT_EQ(result.plaintext, plaintextOf(ciphertext.codes, result.key));
    EXPECT_TRUE(result.found);
    if (GetParam().reason == StopReason::TimeLimit) {
        // Cut short in its first run, not before the limit: the key is that run's best so far.
        EXPECT_EQ(result.restarts, 0u);
        EXPECT_GE(result.elapsedSeconds, kLimit.count());
    } else {
        EXPECT_GE(result.restarts, 1u);
    }
    if (GetParam().reason == StopReason::RestartBudget) {
        EXPECT_EQ(result.restarts, 5u);
    }
}

INSTANTIATE_TEST_SUITE_P(Reasons, StopReasons,
                         testing::Values(StopCase{"Agreement", StopReason::Agreement},
                                         StopCase{"TimeLimit", StopReason::TimeLimit},
                                         StopCase{"RestartBudget", StopReason::RestartBudget},
                                         StopCase{"Cancelled", StopReason::Cancelled}),
                         [](const auto& info) { return std::string(info.param.name); });

// While restarts climb, a snapshot holds the best climb's whole key and its score; the finished
// search shows none, its answer being the best finished key.
TEST(Solver, ASnapshotDuringTheRunHoldsTheClimbInProgress) {
    const std::string plaintext = test::heldOutSymbols(400);
    const Ciphertext ciphertext = readCiphertext(test::encryptedWithSeed(plaintext, 9));
    SolveOptions options = budget(1'000'000, 2, 3);
    options.timeLimit = std::chrono::duration<double>(120.0);  // only if no climb ever shows
    Solver solver(test::shippedModel(), ciphertext, options);
    std::optional<Progress> seen;
    std::jthread watcher([&] {
        for (Progress now = solver.progress(); !now.finished; now = solver.progress()) {
            if (now.climb) {
                seen = std::move(now);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        solver.cancel();
    });
    const SolveResult result = solver.run();
    watcher.join();
    ASSERT_TRUE(seen.has_value());
    const Climb& climb = *seen->climb;
    EXPECT_TRUE(wholeKey(climb.key));
    const Problem problem(test::shippedModel(), ciphertext.codes);
    EXPECT_DOUBLE_EQ(climb.score, scoreOf(fullCost(problem, assignmentOf(climb.key))));

    const Progress after = solver.progress();
    EXPECT_TRUE(after.finished);
    EXPECT_FALSE(after.climb.has_value());
    EXPECT_EQ(after.bestKey, result.key);
}

TEST(Solver, CancelledBeforeItStartsStillGivesAWholeKey) {
    const Ciphertext ciphertext =
        readCiphertext(test::encryptedWithSeed(test::heldOutSymbols(400), 8));
    Solver solver(test::shippedModel(), ciphertext, onThreads(2, 1));
    solver.cancel();
    const SolveResult result = solver.run();
    EXPECT_EQ(result.reason, StopReason::Cancelled);
    EXPECT_EQ(result.restarts, 0u);
    // Every thread's first restart began and ended at once: its start is the key so far.
    EXPECT_TRUE(result.found);
    EXPECT_TRUE(wholeKey(result.key));
}

// A text cleaned without full stops cannot hold one: its codes go only where the text lacks codes.
TEST(Solver, WithoutPeriodsTheFullStopStaysOffTheText) {
    const CleanOptions noPeriods{.keepBlanks = true, .keepPeriods = false};
    const std::string plaintext = test::heldOutSymbols(400, noPeriods);
    const Ciphertext ciphertext = readCiphertext(test::encryptedWithSeed(plaintext, 12));
    const LanguageModel& model = test::shippedModel(noPeriods);
    Solver solver(model, ciphertext, quick(budget(2, 2, 3), model, ciphertext));
    const SolveResult result = solver.run();
    EXPECT_EQ(result.plaintext.size(), plaintext.size());
    EXPECT_EQ(result.plaintext.find('.'), std::string::npos);
    EXPECT_TRUE(wholeKey(result.key));
}

// A long ciphertext is searched on its beginning; a sample whose restarts do not agree grows
// (here every time, with one thread, until it is the whole), and the key decrypts the whole.
// With one thread only fresh restarts agree, and a sample's two restarts hold one fresh one.
TEST(Solver, SearchesASampleThatGrowsUntilTheRestartsAgree) {
    const std::string plaintext = test::heldOutSymbols(1000);
    const Ciphertext ciphertext = readCiphertext(test::encryptedWithSeed(plaintext, 2027));
    SolveOptions options = onThreads(1, 4);
    options.timeLimit.reset();
    options.tuning.sampleCodes = 250;
    options.tuning.restartsPerSample = 1;
    options.tuning.agreement = 2;
    options.tuning.freshEvery = 2;  // the whole's second fresh restart is its third, not fifth
    // Every sample anneals as long as the whole does: the samples' restarts need only end
    // without agreeing, and their own schedules (four times the moves at 250 codes) took most of
    // the time.
    options.schedule = scheduleFor(Problem(test::shippedModel(), ciphertext.codes));
    Solver solver(test::shippedModel(), ciphertext, options);
    const SolveResult result = solver.run();
    EXPECT_EQ(result.reason, StopReason::Agreement);
    EXPECT_EQ(result.searchedCodes, 1000u);
    EXPECT_EQ(result.plaintext, plaintext);

    // The sample holds every code of the text twice, or as often as the text does: a key from a
    // sample that lacks a code would guess its symbol.
    options.threads = 3;
    options.tuning = Tuning{};
    options.schedule.reset();
    options.tuning.sampleCodes = 500;
    const SolveResult sampled = Solver(test::shippedModel(), ciphertext, options).run();
    EXPECT_GE(sampled.searchedCodes, 500u);
    EXPECT_EQ(sampled.plaintext, plaintext);
}

// The run handle: a failure anywhere on its thread becomes its error, not the program's end.
TEST(SolveRun, AnExceptionOnItsThreadBecomesItsError) {
    Ciphertext ciphertext = readCiphertext(test::encryptedWithSeed(test::heldOutSymbols(400), 3));
    SolveRun run(
        std::move(ciphertext),
        []() -> std::shared_ptr<const LanguageModel> { throw std::bad_alloc(); }, SolveOptions{});
    EXPECT_TRUE(run.waitFor(std::chrono::seconds(60)));
    EXPECT_FALSE(run.error().empty());
    EXPECT_FALSE(run.result().has_value());
    EXPECT_FALSE(run.progress().has_value());
}

TEST(SolveRun, StopsWithTheBestKeySoFar) {
    const std::string plaintext = test::heldOutSymbols(400);
    Ciphertext ciphertext = readCiphertext(test::encryptedWithSeed(plaintext, 3));
    SolveOptions options = budget(1'000'000, 2, 5);
    const std::shared_ptr<const LanguageModel> model(&test::shippedModel(),
                                                     [](const LanguageModel*) {});
    SolveRun run(
        std::move(ciphertext), [model] { return model; }, options);
    while (!run.progress() || run.progress()->restarts == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    run.stop();
    EXPECT_TRUE(run.waitFor(std::chrono::seconds(60)));
    EXPECT_TRUE(run.error().empty());
    ASSERT_TRUE(run.result().has_value());
    EXPECT_EQ(run.result()->reason, StopReason::Cancelled);
    EXPECT_TRUE(wholeKey(run.result()->key));
    EXPECT_FALSE(run.restartResults().empty());
}

}  // namespace
}  // namespace homophon::solver
