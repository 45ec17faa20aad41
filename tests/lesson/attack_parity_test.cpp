// The attack's scenarios of the parity table run against the model: the attack driver that the
// page's workers report to, fed restarts as the scenario has them end, says the row's sentence in
// German and in English; the window (tests/window) and the page (tests/web) are held to the same
// rows (parity/attack_verdicts.tsv).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cipher/keyset.h"
#include "lesson/attack_driver.h"
#include "lesson/attack_limits.h"
#include "parity/attack_verdicts.h"
#include "solver/search.h"

namespace homophon::lesson {
namespace {

constexpr unsigned kWorkers = 2;

std::vector<std::uint8_t> everyCodeInTurn() {
    std::vector<std::uint8_t> codes(600);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        codes[i] = static_cast<std::uint8_t>(i % kSlotCount);
    }
    return codes;
}

// A restart ending at text `text` (0: the identity key's; others: code 0 read as another symbol).
solver::RestartResult restartAt(std::size_t text, unsigned worker, std::uint64_t number) {
    solver::Assignment key = solver::assignmentOf(identityKeyCodes());
    for (std::size_t code = 1, others = 0; text > 0 && code < key.size(); ++code) {
        if (key[code] != key[0] && ++others == text) {
            std::swap(key[0], key[code]);
            break;
        }
    }
    return {.assignment = key,
            .cost = 5000 - static_cast<std::int64_t>(text),
            .thread = worker,
            .restart = number,
            .fresh = true};
}

using Scenario = std::function<void(AttackDriver&)>;

const std::map<std::string, Scenario>& scenarios() {
    static const std::map<std::string, Scenario> all{
        // Stopped once a restart ended and the agreement shows a value.
        {"stoppedEarly",
         [](AttackDriver& attack) {
             attack.report(restartAt(1, 0, 0), attack.sampleCodes(), 0.5);
             attack.stop();
         }},
        // Restarts that never agree, until the clock reaches the limit.
        {"timeLimit",
         [](AttackDriver& attack) {
             for (std::uint64_t n = 0; n < 6; ++n) {
                 attack.report(restartAt(n + 1, static_cast<unsigned>(n % kWorkers), n / kWorkers),
                               attack.sampleCodes(), 1.0 + double(n));
             }
             attack.tick(kAttackLimits.timeLimit.count());
         }},
        // Three fresh restarts on the two workers end at the same text.
        {"solved",
         [](AttackDriver& attack) {
             for (std::uint64_t n = 0; n < 3; ++n) {
                 attack.report(restartAt(0, static_cast<unsigned>(n % kWorkers), n / kWorkers),
                               attack.sampleCodes(), 1.0);
             }
         }},
    };
    return all;
}

class AttackParity : public testing::TestWithParam<std::string> {};

TEST_P(AttackParity, TheDriverSaysTheRowInBothLanguages) {
    const auto rows = test::attackVerdicts(HOMOPHON_ATTACK_VERDICTS);
    ASSERT_TRUE(rows.contains(GetParam()) && scenarios().contains(GetParam()));
    AttackDriver attack(everyCodeInTurn(), kWorkers, std::nullopt, AttackDriver::Sampling::Whole);
    scenarios().at(GetParam())(attack);
    ASSERT_TRUE(attack.over());
    EXPECT_EQ(verdictSentence(attack.outcome(), Language::German), rows.at(GetParam()).german);
    EXPECT_EQ(verdictSentence(attack.outcome(), Language::English), rows.at(GetParam()).english);
}

TEST(AttackParityTable, HasARowForEveryScenarioAndNoOther) {
    const auto rows = test::attackVerdicts(HOMOPHON_ATTACK_VERDICTS);
    ASSERT_EQ(rows.size(), scenarios().size());
    for (const auto& [name, row] : rows) {
        EXPECT_TRUE(scenarios().contains(name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AttackParity,
                         testing::Values("stoppedEarly", "timeLimit", "solved"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace homophon::lesson
