// Each code's share of agreeing restarts, on restart outcomes made by hand.
#include <gtest/gtest.h>

#include "solver/confidence.h"

namespace homophon::solver {
namespace {

constexpr std::int64_t kBest = -100'000;  // a cost of some 8,300 nats

Assignment keyWith(std::initializer_list<std::pair<std::size_t, std::uint8_t>> symbols) {
    Assignment a{};
    for (const auto& [code, symbol] : symbols) {
        a[code] = symbol;
    }
    return a;
}

std::vector<double> shares(const Confidence& c) {
    std::vector<double> out;
    for (const CodeConfidence& code : c.codes) {
        out.push_back(code.share);
    }
    return out;
}

const std::vector<std::uint8_t> kText = {0, 1, 2, 1, 0};  // codes 0, 1 and 2 occur
const Assignment kKey = keyWith({{0, 4}, {1, 13}, {2, 26}});

TEST(Confidence, CountsTheRestartsNearTheBestThatAgreeOnEachCode) {
    const Assignment otherOn1 = keyWith({{0, 4}, {1, 17}, {2, 26}});
    const Assignment otherOn0 = keyWith({{0, 0}, {1, 17}, {2, 26}});
    const std::vector<RestartOutcome> outcomes = {
        {kKey, kBest, 0, true},
        {kKey, kBest, 1, true},
        {otherOn1, kBest + 200, 2, true},    // near: 1 % is 1,000 units
        {otherOn0, kBest + 5'000, 3, true},  // far: no evidence
        {kKey, kBest, 0, false},             // thread 0 back at its key: counted once
        {otherOn1, kBest + 900, 1, false},   // near, and new to thread 1
    };
    const Confidence c = codeConfidence(kText, kKey, kBest, outcomes);
    EXPECT_EQ(c.restarts, 4u);
    ASSERT_EQ(c.codes.size(), 3u);
    EXPECT_EQ(c.codes[0].code, 0);
    EXPECT_EQ(c.codes[0].symbol, 'E');
    EXPECT_EQ(c.codes[0].occurrences, 2u);
    EXPECT_EQ(c.codes[2].symbol, '/');
    EXPECT_EQ(shares(c), (std::vector<double>{1.0, 0.5, 1.0}));
    EXPECT_TRUE(c.codes[0].sure());
    EXPECT_FALSE(c.codes[1].sure());
}

TEST(Confidence, OneRestartAloneMakesNothingSure) {
    const std::vector<RestartOutcome> alone = {{kKey, kBest, 0, true}, {kKey, kBest, 0, false}};
    const Confidence c = codeConfidence(kText, kKey, kBest, alone);
    EXPECT_EQ(c.restarts, 1u);
    for (const CodeConfidence& code : c.codes) {
        EXPECT_DOUBLE_EQ(code.share, 1.0 / kAgreeingRestarts);
        EXPECT_FALSE(code.sure());
    }
    EXPECT_TRUE(codeConfidence(std::vector<std::uint8_t>{}, kKey, kBest, alone).codes.empty());
}

}  // namespace
}  // namespace homophon::solver
