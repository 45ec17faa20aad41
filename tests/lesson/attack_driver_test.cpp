// The attack driver that the page's workers and the hand attack's report to: the sample that
// grows while its restarts disagree, reports that arrive late, what is shown and completed after
// the sample grew, and each way a search ends (agreement, budget, time limit, Stop).
#include "lesson/attack_driver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "cipher/keyset.h"
#include "lesson/attack_limits.h"
#include "lesson/attack_model.h"
#include "solver/search.h"
#include "solver/solver.h"

namespace homophon::lesson {
namespace {

constexpr std::size_t kTextCodes = 3000;

// Every code 00..99 in turn, so that any sample holds every code.
std::vector<std::uint8_t> everyCodeInTurn() {
    std::vector<std::uint8_t> codes(kTextCodes);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        codes[i] = static_cast<std::uint8_t>(i % kSlotCount);
    }
    return codes;
}

// Key `variant` reads every sample as a text of its own: the identity key with the symbol of
// code 0 swapped with that of the `variant`-th code holding another symbol.
solver::Assignment variantKey(std::size_t variant) {
    solver::Assignment key = solver::assignmentOf(identityKeyCodes());
    std::size_t others = 0;
    for (std::size_t code = 1; code < key.size(); ++code) {
        if (key[code] != key[0] && others++ == variant) {
            std::swap(key[0], key[code]);
            return key;
        }
    }
    ADD_FAILURE() << "no key variant " << variant;
    return key;
}

solver::RestartResult restart(std::size_t variant, unsigned worker, std::int64_t cost) {
    return {.assignment = variantKey(variant), .cost = cost, .thread = worker, .evaluations = 7};
}

// Reports restarts that all end at different texts on the sample until the sample grows;
// returns how many it took.
std::uint64_t disagreeUntilGrown(AttackDriver& attack) {
    const std::size_t sample = attack.sampleCodes();
    std::uint64_t reported = 0;
    while (attack.sampleCodes() == sample && reported < 1000) {
        EXPECT_FALSE(attack.report(
            restart(reported, reported % 2, 5000 - static_cast<std::int64_t>(reported)), sample,
            1.0));
        ++reported;
    }
    return reported;
}

TEST(AttackDriver, DisagreeingRestartsGrowTheSampleAndStartItsRecordAfresh) {
    AttackDriver attack(everyCodeInTurn(), 2, std::nullopt);
    ASSERT_LT(attack.sampleCodes(), kTextCodes);
    const std::size_t first = attack.sampleCodes();
    ASSERT_FALSE(attack.wantsCompletion());
    const std::uint64_t reported = disagreeUntilGrown(attack);

    EXPECT_EQ(attack.sampleCodes(), 2 * first);
    EXPECT_EQ(attack.finishedRestarts(), reported);  // the first sample's restarts still count
    EXPECT_EQ(attack.evaluations(), 7 * reported);
    // Scores on the shorter sample are on another scale: nothing of them is the best or drawn.
    EXPECT_FALSE(attack.found());
    EXPECT_TRUE(attack.history().empty());
    EXPECT_EQ(attack.bestKey(), identityKeyCodes());
    EXPECT_FALSE(attack.wantsCompletion());
    EXPECT_TRUE(attack.wantsRestart(0, reported));

    // A restart begun before the sample grew, better than any: its swaps count, nothing else.
    EXPECT_FALSE(attack.report(restart(0, 1, 10), first, 2.0));
    EXPECT_EQ(attack.evaluations(), 7 * (reported + 1));
    EXPECT_EQ(attack.finishedRestarts(), reported);
    EXPECT_FALSE(attack.found());
    EXPECT_TRUE(attack.history().empty());

    // The first restart on the grown sample is the best key, its history starts, and a key
    // from a sample shorter than the text is to be completed once the search is over.
    EXPECT_FALSE(attack.report(restart(3, 0, 4000), attack.sampleCodes(), 3.0));
    EXPECT_EQ(attack.bestKey(), solver::keyCodesOf(variantKey(3)));
    EXPECT_DOUBLE_EQ(attack.bestScore(), solver::scoreOf(4000));
    ASSERT_EQ(attack.history().size(), 1U);
    EXPECT_DOUBLE_EQ(attack.history()[0].first, 3.0);
    EXPECT_FALSE(attack.wantsCompletion());
    EXPECT_EQ(attack.finishedRestarts(), reported + 1);
    EXPECT_TRUE(attack.tick(kAttackLimits.timeLimit.count()));
    EXPECT_TRUE(attack.wantsCompletion());
}

TEST(AttackDriver, SampleGrownToTheWholeTextNeedsNoCompletion) {
    AttackDriver attack(everyCodeInTurn(), 2, std::nullopt);
    while (attack.sampleCodes() < kTextCodes) {
        ASSERT_GT(disagreeUntilGrown(attack), 0U);
    }
    EXPECT_FALSE(attack.report(restart(1, 0, 4000), kTextCodes, 1.0));
    EXPECT_TRUE(attack.found());
    EXPECT_FALSE(attack.wantsCompletion());
}

TEST(AttackDriver, RestartsThatAgreeEndTheSearchOnTheSample) {
    AttackDriver attack(everyCodeInTurn(), 3, std::nullopt);
    const std::size_t sample = attack.sampleCodes();
    EXPECT_FALSE(attack.report(restart(2, 0, 4000), sample, 1.0));
    EXPECT_FALSE(attack.report(restart(2, 1, 4000), sample, 1.0));
    EXPECT_TRUE(attack.report(restart(2, 2, 4000), sample, 1.0));
    EXPECT_EQ(attack.sampleCodes(), sample);
    EXPECT_FALSE(attack.wantsRestart(0, 1));
    EXPECT_TRUE(attack.wantsCompletion());
}

// Each way a search ends, with the verdict it gets: by the restart budget (solved only where
// enough restarts agreed), by the time limit (never under a budget), by Stop, by every worker
// done, and reports that come after the end change nothing.
TEST(AttackDriver, EndsByItsBudgetWithoutATimeLimit) {
    AttackDriver attack(everyCodeInTurn(), 2, 3, AttackDriver::Sampling::Whole);
    EXPECT_FALSE(attack.tick(1e6)) << "a budget runs every restart, however long";
    EXPECT_TRUE(attack.wantsRestart(0, 1));
    EXPECT_FALSE(attack.wantsRestart(1, 1)) << "restart 3 would be the fourth";
    EXPECT_FALSE(attack.report(restart(1, 0, 4000), kTextCodes, 1.0));
    EXPECT_FALSE(attack.report(restart(2, 1, 3000), kTextCodes, 1.0));
    EXPECT_TRUE(attack.report(restart(3, 0, 3500), kTextCodes, 1.0));
    EXPECT_EQ(attack.outcome().reason, solver::StopReason::RestartBudget);
    EXPECT_EQ(attack.verdict(),
              "Nicht sicher gelöst: alle Neustarts sind gelaufen, doch zu wenige stimmten "
              "überein.");
    EXPECT_FALSE(attack.wantsRestart(0, 2));
    EXPECT_FALSE(attack.wantsCompletion()) << "the whole text was searched";
}

TEST(AttackDriver, EndsByTheTimeLimitOnlyOnceItIsReached) {
    AttackDriver attack(everyCodeInTurn(), 2, std::nullopt, AttackDriver::Sampling::Whole);
    const double limit = kAttackLimits.timeLimit.count();
    EXPECT_FALSE(attack.tick(limit - 0.01));
    EXPECT_FALSE(attack.report(restart(1, 0, 4000), kTextCodes, limit - 0.01));
    // A report past the limit ends the search too, and is taken.
    EXPECT_TRUE(attack.report(restart(2, 1, 3000), kTextCodes, limit));
    EXPECT_EQ(attack.outcome().reason, solver::StopReason::TimeLimit);
    EXPECT_EQ(attack.finishedRestarts(), 2U);
    EXPECT_FALSE(attack.wantsRestart(0, 1));
    // A restart that ends after the search (cut short by its end) is taken, since its key may
    // be the best, but decides nothing; nor does Stop after the end.
    solver::RestartResult cut = restart(1, 0, 10);
    cut.cutShort = true;
    EXPECT_TRUE(attack.report(cut, kTextCodes, limit + 1));
    attack.stop();
    EXPECT_EQ(attack.bestKey(), solver::keyCodesOf(variantKey(1)));
    EXPECT_EQ(attack.finishedRestarts(), 2U);
    EXPECT_EQ(attack.outcome().reason, solver::StopReason::TimeLimit);
    EXPECT_FALSE(attack.wantsRestart(0, 1));
}

TEST(AttackDriver, StopEndsTheSearchWithTheSampleKeyUncompleted) {
    AttackDriver attack(everyCodeInTurn(), 2, std::nullopt);
    ASSERT_LT(attack.sampleCodes(), kTextCodes);
    EXPECT_FALSE(attack.report(restart(1, 0, 4000), attack.sampleCodes(), 1.0));
    attack.stop();
    EXPECT_TRUE(attack.over());
    EXPECT_FALSE(attack.wantsRestart(1, 0));
    EXPECT_TRUE(attack.wantsFirstRestart(1)) << "a worker stopped before it began shows a key";
    EXPECT_FALSE(attack.wantsCompletion()) << "Stop ends with the sample's key as it stands";
    EXPECT_EQ(attack.verdict(),
              "Angehalten und nicht sicher gelöst: gezeigt ist der beste Stand bis dahin.");
}

TEST(AttackDriver, StoppedBeforeAnyRestartSaysSo) {
    AttackDriver attack(everyCodeInTurn(), 2, std::nullopt);
    attack.stop();
    EXPECT_FALSE(attack.found());
    EXPECT_EQ(attack.verdict(), "Angehalten, bevor ein Neustart fertig war.");
}

TEST(AttackDriver, EndsOnceEveryWorkerIsIdle) {
    AttackDriver attack(everyCodeInTurn(), 3, 1, AttackDriver::Sampling::Whole);
    EXPECT_FALSE(attack.timeLimitSeconds());
    EXPECT_FALSE(attack.wantsRestart(1, 0));
    EXPECT_FALSE(attack.wantsFirstRestart(1)) << "the budget's one restart is worker 0's";
    EXPECT_FALSE(attack.workerIdle());
    EXPECT_FALSE(attack.workerIdle());
    EXPECT_TRUE(attack.report(restart(1, 0, 4000), kTextCodes, 1.0));
    EXPECT_EQ(attack.outcome().reason, solver::StopReason::RestartBudget);
}

// The verdicts of the ends that the stop rule and its budget certify, in both languages.
TEST(AttackVerdict, IsSolvedOnlyWhereEnoughRestartsAgreed) {
    struct Case {
        AttackOutcome outcome;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {{solver::StopReason::RestartBudget, true, 6, 3, 3},
         "Fertig: alle Neustarts sind gelaufen.",
         "Done: all restarts have run."},
        {{solver::StopReason::Cancelled, true, 6, 3, 3},
         "Angehalten: gezeigt ist der beste Stand bis dahin.",
         "Stopped: shown is the best result up to then."},
        {{solver::StopReason::TimeLimit, true, 9, 3, 3},
         "Fertig: das Zeitlimit von 10 s ist erreicht.",
         "Done: the time limit of 10 s is reached."},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(surelySolved(c.outcome));
        EXPECT_EQ(verdictSentence(c.outcome, Language::German), c.german);
        EXPECT_EQ(verdictSentence(c.outcome, Language::English), c.english);
    }
    EXPECT_EQ(failureSentence("kein Speicher", Language::German),
              "Der Angriff brach ab: kein Speicher");
}

// The controls of the window and the page alike: Start while nothing runs, Stop once until it
// is asked, "Übernehmen" only for a key found on the decryption road while the main window is on
// it still.
TEST(AttackControls, FollowWhereTheAttackStands) {
    struct Case {
        AttackStanding standing;
        AttackControls controls;
    };
    const Case cases[] = {
        {{}, {.start = true, .stop = false, .takeOver = false}},
        {{.running = true}, {.start = false, .stop = true, .takeOver = false}},
        {{.running = true, .stopAsked = true}, {.start = false, .stop = false, .takeOver = false}},
        {{.keyFound = true, .attackedDecrypting = true, .decrypting = true},
         {.start = true, .stop = false, .takeOver = true}},
        {{.keyFound = true, .attackedDecrypting = true, .decrypting = false},
         {.start = true, .stop = false, .takeOver = false}},
        {{.keyFound = true, .attackedDecrypting = false, .decrypting = true},
         {.start = true, .stop = false, .takeOver = false}},
        {{.running = true, .keyFound = true, .attackedDecrypting = true, .decrypting = true},
         {.start = false, .stop = true, .takeOver = false}},
    };
    for (const Case& c : cases) {
        const AttackControls got = attackControls(c.standing);
        EXPECT_EQ(got.start, c.controls.start);
        EXPECT_EQ(got.stop, c.controls.stop);
        EXPECT_EQ(got.takeOver, c.controls.takeOver);
    }
}

}  // namespace
}  // namespace homophon::lesson
