// The attack driver on the desktop's threads (lesson::AttackRun): under a seed and a restart
// budget it ends on the key and score of the tool's solver (solver::Solver), on a short text and
// on a long one searched on a sample and completed; Stop, a Stop while the model loads, and the
// faults of the model or of a fixed code end it with what the window then says.
#include "lesson/attack_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../solver/model_support.h"
#include "cipher/cleaning.h"
#include "lesson/attack_verdict.h"
#include "lesson/samples.h"
#include "solver/ciphertext.h"
#include "solver/solver.h"

namespace homophon::lesson {
namespace {

constexpr std::chrono::minutes kAtMost{3};

AttackRun::ModelSource shipped(CleanOptions cleaning = {}) {
    return [cleaning] {
        // The test's model lives as long as the tests: the run must not delete it.
        return std::shared_ptr<const solver::LanguageModel>(&test::shippedModel(cleaning),
                                                            [](const solver::LanguageModel*) {});
    };
}

// The first `symbols` symbols of German prose encrypted under a key drawn from `seed`: the
// held-out excerpt, or for a text longer than it the starting sample.
solver::Ciphertext prose(std::size_t symbols, std::uint32_t seed) {
    const std::string sample = cleanedText(startingSampleBytes(), {});
    const std::string text =
        symbols <= 1000 ? test::heldOutSymbols(symbols) : sample.substr(0, symbols);
    return solver::readCiphertext(test::encryptedWithSeed(text, seed));
}

// Codes without a plaintext behind them: their restarts never agree.
solver::Ciphertext noise(std::size_t groups) {
    std::string text;
    std::uint64_t state = 7;
    for (std::size_t group = 0; group < groups; ++group) {
        state = (state * 1103515245 + 12345) % 2147483648;
        const auto code = (state / 65536) % 100;
        text += (code < 10 ? "0" : "") + std::to_string(code) + " ";
    }
    return solver::readCiphertext(text);
}

solver::SolveOptions twoThreads() {
    solver::SolveOptions options;
    options.threads = 2;
    options.seed = 3;
    return options;
}

void waitUntilFinished(const AttackRun& run) {
    ASSERT_TRUE(run.waitFor(kAtMost));
}

struct BudgetCase {
    const char* name;
    std::size_t symbols;  // above the first sample's length: searched on a sample, completed
};

class SameAsTheTool : public testing::TestWithParam<BudgetCase> {};

TEST_P(SameAsTheTool, UnderASeedAndABudget) {
    const solver::Ciphertext ciphertext = prose(GetParam().symbols, 17);
    solver::SolveOptions options;
    options.threads = 2;
    options.restarts = 5;
    options.timeLimit.reset();
    options.seed = 11;
    solver::Solver tool(test::shippedModel(), ciphertext, options);
    const solver::SolveResult expected = tool.run();
    const solver::Confidence expectedSureness = tool.confidence();

    AttackRun run(ciphertext, shipped(), options);
    // Watched as a window watches it, which changes nothing of what it finds.
    while (!run.waitFor(std::chrono::milliseconds(2))) {
        (void)run.progress();
    }
    ASSERT_TRUE(run.error().empty()) << run.error();
    ASSERT_TRUE(run.result());
    const solver::SolveResult& answer = *run.result();
    EXPECT_EQ(answer.key, expected.key);
    EXPECT_DOUBLE_EQ(answer.score, expected.score);
    EXPECT_EQ(answer.restarts, expected.restarts);
    EXPECT_EQ(answer.searchedCodes, expected.searchedCodes);
    EXPECT_EQ(answer.agreement, expected.agreement);
    EXPECT_EQ(run.outcome().reason, solver::StopReason::RestartBudget);
    EXPECT_EQ(run.confidence().restarts, expectedSureness.restarts);
    ASSERT_EQ(run.confidence().codes.size(), expectedSureness.codes.size());
    for (std::size_t i = 0; i < expectedSureness.codes.size(); ++i) {
        const solver::CodeConfidence& mine = run.confidence().codes[i];
        const solver::CodeConfidence& theirs = expectedSureness.codes[i];
        EXPECT_EQ(mine.code, theirs.code);
        EXPECT_EQ(mine.symbol, theirs.symbol);
        EXPECT_DOUBLE_EQ(mine.share, theirs.share);
    }
    // The last snapshot shows the answer's key, completed where the sample lacked codes.
    const auto last = run.progress();
    ASSERT_TRUE(last && last->finished);
    EXPECT_EQ(last->bestKey, answer.key);
    EXPECT_FALSE(last->climb);
}

INSTANTIATE_TEST_SUITE_P(Table, SameAsTheTool,
                         testing::Values(BudgetCase{"Short", 400}, BudgetCase{"Sampled", 3000}),
                         [](const testing::TestParamInfo<BudgetCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(AttackRun, StopEndsTheSearchWithTheBestKeySoFar) {
    AttackRun run(noise(2000), shipped(), twoThreads());
    // Stopped once the search runs, not while the model loads.
    while (!run.progress() && !run.finished()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.stop();
    EXPECT_TRUE(run.stopRequested());
    waitUntilFinished(run);
    ASSERT_TRUE(run.result()) << "every worker's first restart, cut short, shows its start";
    EXPECT_EQ(run.outcome().reason, solver::StopReason::Cancelled);
    EXPECT_EQ(verdictSentence(run.outcome(), Language::German),
              "Angehalten und nicht sicher gelöst: gezeigt ist der beste Stand bis dahin.");
}

TEST(AttackRun, StoppedWhileTheModelLoadsSearchesNothing) {
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    const auto model = shipped();
    AttackRun run(
        prose(400, 5),
        [opened, model] {
            opened.wait();
            return model();
        },
        twoThreads());
    run.stop();
    gate.set_value();
    waitUntilFinished(run);
    EXPECT_FALSE(run.result());
    EXPECT_TRUE(run.error().empty());
    EXPECT_FALSE(run.progress());
    EXPECT_EQ(verdictSentence(run.outcome(), Language::German),
              "Angehalten, bevor ein Neustart fertig war.");
}

// A model that fails to load, and a fixed code that the model rules out (a full stop under a
// model without them), which the workers' own threads find: each is the run's error.
TEST(AttackRun, AFaultOfTheModelOrOfAFixedCodeIsItsError) {
    AttackRun failing(
        prose(400, 5),
        []() -> std::shared_ptr<const solver::LanguageModel> {
            throw std::runtime_error("Das Modell fehlt.");
        },
        twoThreads());
    waitUntilFinished(failing);
    EXPECT_EQ(failing.error(), "Das Modell fehlt.");
    EXPECT_FALSE(failing.result());

    const solver::Ciphertext ciphertext = prose(400, 5);
    solver::SolveOptions options = twoThreads();
    options.fixed.push_back({ciphertext.codes.front(), '.'});
    AttackRun ruledOut(ciphertext, shipped({.keepBlanks = true, .keepPeriods = false}), options);
    waitUntilFinished(ruledOut);
    EXPECT_FALSE(ruledOut.error().empty());
    EXPECT_FALSE(ruledOut.result());
}

}  // namespace
}  // namespace homophon::lesson
