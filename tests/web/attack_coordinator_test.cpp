// The page's side of the attack, natively: the sample that grows while its restarts disagree,
// reports that arrive late, and what is shown and completed after the sample grew.
#include "web/attack_coordinator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "cipher/keyset.h"
#include "solver/search.h"
#include "solver/solver.h"

namespace homophon::web {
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
std::uint64_t disagreeUntilGrown(AttackCoordinator& attack) {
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

TEST(AttackCoordinator, DisagreeingRestartsGrowTheSampleAndStartItsRecordAfresh) {
    AttackCoordinator attack(everyCodeInTurn(), 2, std::nullopt);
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
    // from a sample shorter than the text is still to be completed.
    EXPECT_FALSE(attack.report(restart(3, 0, 4000), attack.sampleCodes(), 3.0));
    EXPECT_EQ(attack.bestKey(), solver::keyCodesOf(variantKey(3)));
    EXPECT_DOUBLE_EQ(attack.bestScore(), solver::scoreOf(4000));
    ASSERT_EQ(attack.history().size(), 1U);
    EXPECT_DOUBLE_EQ(attack.history()[0].first, 3.0);
    EXPECT_TRUE(attack.wantsCompletion());
    EXPECT_EQ(attack.finishedRestarts(), reported + 1);
}

TEST(AttackCoordinator, SampleGrownToTheWholeTextNeedsNoCompletion) {
    AttackCoordinator attack(everyCodeInTurn(), 2, std::nullopt);
    while (attack.sampleCodes() < kTextCodes) {
        ASSERT_GT(disagreeUntilGrown(attack), 0U);
    }
    EXPECT_FALSE(attack.report(restart(1, 0, 4000), kTextCodes, 1.0));
    EXPECT_TRUE(attack.found());
    EXPECT_FALSE(attack.wantsCompletion());
}

TEST(AttackCoordinator, RestartsThatAgreeEndTheSearchOnTheSample) {
    AttackCoordinator attack(everyCodeInTurn(), 3, std::nullopt);
    const std::size_t sample = attack.sampleCodes();
    EXPECT_FALSE(attack.report(restart(2, 0, 4000), sample, 1.0));
    EXPECT_FALSE(attack.report(restart(2, 1, 4000), sample, 1.0));
    EXPECT_TRUE(attack.report(restart(2, 2, 4000), sample, 1.0));
    EXPECT_EQ(attack.sampleCodes(), sample);
    EXPECT_FALSE(attack.wantsRestart(0, 1));
    EXPECT_TRUE(attack.wantsCompletion());
}

}  // namespace
}  // namespace homophon::web
