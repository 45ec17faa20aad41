// Fixed codes: refused when they cannot hold, and kept by every start, move and result; and the
// confidence of a seeded solve.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <stop_token>

#include "cipher/keyset.h"
#include "model_support.h"
#include "solver/ciphertext.h"
#include "solver/solver.h"

namespace homophon::solver {
namespace {

struct FaultCase {
    std::vector<FixedCode> fixed;
    std::string fault;  // a part of the message, empty for none
};

class FixedCodesFault : public testing::TestWithParam<FaultCase> {};

TEST_P(FixedCodesFault, NamesWhatCannotHold) {
    const std::string fault = fixedCodesFault(GetParam().fixed);
    if (GetParam().fault.empty()) {
        EXPECT_EQ(fault, "");
    } else {
        EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedCodesFault,
    testing::Values(FaultCase{{}, ""}, FaultCase{{{17, 'E'}, {42, '/'}, {43, '/'}}, ""},
                    FaultCase{{{100, 'E'}}, "code 100 is not one of 00 to 99"},
                    FaultCase{{{7, 'e'}}, "code 07 is given a symbol that is not one of"},
                    FaultCase{{{7, '\0'}}, "not one of"},
                    FaultCase{{{7, 'E'}, {7, 'N'}}, "code 07 is given twice"},
                    FaultCase{{{1, '/'}, {2, '/'}, {3, '/'}},
                              "\"/\" is given more codes than its 2"}));

// The true key's symbols for a few codes of the text, one of them given wrong on purpose (the
// search must keep even a wrong one), and the word gap on a code of its own choice.
struct Fixture {
    std::string plaintext = test::heldOutSymbols(300);
    KeyCodeArray key{};
    Ciphertext ciphertext = readCiphertext(test::encryptedWithSeed(plaintext, 21, &key));
    std::vector<FixedCode> fixed;

    Fixture() {
        const Assignment truth = assignmentOf(key);
        const auto symbolOf = [&](std::uint8_t code) { return kAlphabet[truth[code]]; };
        const std::uint8_t first = ciphertext.codes[0];
        const std::uint8_t second = ciphertext.codes[1];
        fixed = {{first, symbolOf(first)},
                 {second, symbolOf(second) == 'Q' ? 'X' : 'Q'},  // wrong
                 {key[HomophoneTable[26].first], '/'}};
    }

    void expectHonoured(const Assignment& a, const std::string& what) const {
        for (const FixedCode& f : fixed) {
            EXPECT_EQ(kAlphabet[a[f.code]], f.symbol) << what << ", code " << int(f.code);
        }
        std::array<std::size_t, kSymbolCount> perSymbol{};
        for (const std::uint8_t s : a) {
            ++perSymbol[s];
        }
        for (std::size_t s = 0; s < kSymbolCount; ++s) {
            EXPECT_EQ(perSymbol[s], HomophoneTable[s].count) << what;
        }
    }
};

TEST(FixedCodes, EveryStartMoveAndAnnealingKeepsThem) {
    const Fixture f;
    const Problem problem(test::shippedModel(), f.ciphertext.codes, f.fixed);
    EXPECT_FALSE(problem.gapPinned());  // one gap code given: the other is left to the search
    Schedule schedule = scheduleFor(problem);
    schedule.moves = 20'000;
    const std::atomic<bool> stop{false};
    RandomSource random(3);
    for (int draw = 0; draw < 5; ++draw) {
        const Assignment fresh = randomAssignment(problem, random);
        const Assignment byFrequency = frequencyAssignment(problem, random, 1.0);
        f.expectHonoured(fresh, "random start");
        f.expectHonoured(byFrequency, "frequency start");
        f.expectHonoured(perturbed(problem, byFrequency, 30, random), "perturbed");
        f.expectHonoured(anneal(problem, fresh, schedule, random, stop).assignment, "annealed");
        for (std::size_t code = 0; code < kSlotCount; ++code) {
            EXPECT_TRUE(problem.fits(code, fresh[code])) << code;
        }
    }
    KeyCodeArray inOrder{};
    std::iota(inOrder.begin(), inOrder.end(), std::uint8_t{0});
    f.expectHonoured(withFixedCodes(problem, assignmentOf(inOrder)), "the key set in order");
}

TEST(FixedCodes, ASymbolTheCleaningRemovedCannotBeGivenToACodeOfTheText) {
    const CleanOptions noPeriods{.keepBlanks = true, .keepPeriods = false};
    const Fixture f;
    const std::uint8_t inText = f.ciphertext.codes[0];
    std::uint8_t absent = 0;
    while (std::find(f.ciphertext.codes.begin(), f.ciphertext.codes.end(), absent) !=
           f.ciphertext.codes.end()) {
        ++absent;
    }
    const LanguageModel& model = test::shippedModel(noPeriods);
    EXPECT_THROW(Problem(model, f.ciphertext.codes, {{inText, '.'}}), std::invalid_argument);
    EXPECT_NO_THROW(Problem(model, f.ciphertext.codes, {{absent, '.'}}));
    EXPECT_THROW(Problem(model, f.ciphertext.codes, {{1, 'E'}, {1, 'E'}}), std::invalid_argument);
}

SolveOptions seeded(std::uint64_t restarts, unsigned threads, std::vector<FixedCode> fixed) {
    SolveOptions options;
    options.threads = threads;
    options.restarts = restarts;
    options.timeLimit = std::chrono::duration<double>(1e9);
    options.seed = 5;
    options.fixed = std::move(fixed);
    return options;
}

// Every result of a seeded solve keeps them: the answer, the key before any restart, and every
// restart the confidence counts (which therefore all agree on them).
TEST(FixedCodes, ASeededSolveKeepsThemInEveryResult) {
    const Fixture f;
    SolveOptions options = seeded(6, 3, f.fixed);
    Schedule schedule = scheduleFor(Problem(test::shippedModel(), f.ciphertext.codes, f.fixed));
    schedule.moves = 40'000;  // what is tested is what the restarts keep, not how well they do
    options.schedule = schedule;
    Solver solver(test::shippedModel(), f.ciphertext, options);
    const SolveResult result = solver.run();
    f.expectHonoured(assignmentOf(result.key), "the answer");
    const Confidence confidence = solver.confidence();
    EXPECT_GE(confidence.restarts, 1u);
    for (const CodeConfidence& c : confidence.codes) {
        const bool given = std::any_of(f.fixed.begin(), f.fixed.end(),
                                       [&](const FixedCode& x) { return x.code == c.code; });
        if (given && confidence.restarts >= kAgreeingRestarts) {
            EXPECT_DOUBLE_EQ(c.share, 1.0) << int(c.code);
        }
    }

    std::stop_source cancel;
    cancel.request_stop();
    Solver cancelled(test::shippedModel(), f.ciphertext, seeded(6, 2, f.fixed));
    f.expectHonoured(assignmentOf(cancelled.run(cancel.get_token()).key), "cancelled at once");
}

// A long text solved by restarts on three threads is sure of every code; a short one attacked
// with runs far too short is not.
TEST(Confidence, MarksOnASeededSolve) {
    const std::string plaintext = test::heldOutSymbols(1000);
    const Ciphertext ciphertext = readCiphertext(test::encryptedWithSeed(plaintext, 2027));
    Solver solver(test::shippedModel(), ciphertext, seeded(6, 3, {}));
    const SolveResult result = solver.run();
    ASSERT_EQ(result.plaintext, plaintext);
    const Confidence sure = solver.confidence();
    EXPECT_GE(sure.restarts, kAgreeingRestarts);
    EXPECT_TRUE(std::all_of(sure.codes.begin(), sure.codes.end(),
                            [](const CodeConfidence& c) { return c.sure(); }));

    const Ciphertext shortText =
        readCiphertext(test::encryptedWithSeed(test::heldOutSymbols(80), 3));
    SolveOptions hasty = seeded(6, 3, {});
    Schedule schedule = scheduleFor(Problem(test::shippedModel(), shortText.codes));
    schedule.moves = 3'000;
    hasty.schedule = schedule;
    Solver guessing(test::shippedModel(), shortText, hasty);
    guessing.run();
    const Confidence unsure = guessing.confidence();
    EXPECT_TRUE(std::any_of(unsure.codes.begin(), unsure.codes.end(),
                            [](const CodeConfidence& c) { return !c.sure(); }));
}

}  // namespace
}  // namespace homophon::solver
