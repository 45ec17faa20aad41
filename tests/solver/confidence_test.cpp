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

// A finished restart: its key, cost, thread and whether it began afresh.
RestartResult outcome(const Assignment& key, std::int64_t cost, unsigned thread, bool fresh) {
    return {.assignment = key, .cost = cost, .thread = thread, .fresh = fresh};
}

const std::vector<std::uint8_t> kText = {0, 1, 2, 1, 0};  // codes 0, 1 and 2 occur
const Assignment kKey = keyWith({{0, 4}, {1, 13}, {2, 26}});

const Assignment kOtherOn1 = keyWith({{0, 4}, {1, 17}, {2, 26}});
const Assignment kOtherOn0 = keyWith({{0, 0}, {1, 17}, {2, 26}});

// On enough threads each thread counts once, with its best restart near the best: a restart near
// a thread's own key mostly falls back to it, right or wrong, and proves nothing.
TEST(Confidence, CountsEachThreadOnceWithItsBestRestartNearTheBest) {
    const std::vector<RestartResult> outcomes = {
        outcome(kKey, kBest, 0, true),
        outcome(kOtherOn1, kBest + 50, 0, false),  // thread 0 has a better one
        outcome(kKey, kBest + 10, 1, true),
        outcome(kOtherOn1, kBest + 200, 2, true),  // near: 1 % is 1,000 units
        outcome(kKey, kBest + 900, 2, false),      // thread 2 has a better one
        outcome(kOtherOn0, kBest - 0, 3, true),    // as good as the best, and the same thread rule
        outcome(kOtherOn0, kBest + 5'000, 4, true),  // far: no evidence
    };
    const Confidence c = codeConfidence(kText, kKey, kBest, outcomes, 8);
    EXPECT_EQ(c.restarts, 4u);
    ASSERT_EQ(c.codes.size(), 3u);
    EXPECT_EQ(c.codes[0].code, 0);
    EXPECT_EQ(c.codes[0].symbol, 'E');
    EXPECT_EQ(c.codes[0].occurrences, 2u);
    EXPECT_EQ(c.codes[2].symbol, '/');
    EXPECT_EQ(shares(c), (std::vector<double>{0.75, 0.5, 1.0}));
    EXPECT_TRUE(c.codes[0].sure());
    EXPECT_FALSE(c.codes[1].sure());
}

// On fewer threads than the agreement needs, the fresh restarts count, and the best one.
TEST(Confidence, OnFewThreadsCountsTheFreshRestartsAndTheBest) {
    const std::vector<RestartResult> outcomes = {
        outcome(kKey, kBest, 0, false), outcome(kOtherOn1, kBest + 200, 0, true),
        outcome(kKey, kBest + 300, 0, true),
        outcome(kKey, kBest + 100, 0, false),  // neither fresh nor the best
    };
    const Confidence c = codeConfidence(kText, kKey, kBest, outcomes, 1);
    EXPECT_EQ(c.restarts, 3u);
    EXPECT_EQ(shares(c), (std::vector<double>{1.0, 2.0 / 3.0, 1.0}));
}

TEST(Confidence, OneRestartAloneMakesNothingSure) {
    const std::vector<RestartResult> alone = {outcome(kKey, kBest, 0, true),
                                              outcome(kKey, kBest, 0, false)};
    for (const unsigned threads : {1u, 8u}) {
        const Confidence c = codeConfidence(kText, kKey, kBest, alone, threads);
        EXPECT_EQ(c.restarts, 1u);
        for (const CodeConfidence& code : c.codes) {
            EXPECT_DOUBLE_EQ(code.share, 1.0 / kAgreeingRestarts);
            EXPECT_FALSE(code.sure());
        }
    }
    EXPECT_TRUE(codeConfidence(std::vector<std::uint8_t>{}, kKey, kBest, alone, 8).codes.empty());
}

// The whole text's answer keeps only what the sample's restarts rated: a code the sample lacks,
// and one whose symbol the climb over the longer beginning changed, are uncertain however sure
// the sample was; the counts are the whole text's.
TEST(Confidence, TheWholeTextCountsWhatTheSampleDidNotRateAsUncertain) {
    const std::vector<RestartResult> agreeing = {outcome(kKey, kBest, 0, true),
                                                 outcome(kKey, kBest, 1, true),
                                                 outcome(kKey, kBest, 2, true)};
    const Confidence sample = codeConfidence(kText, kKey, kBest, agreeing, 8);
    ASSERT_EQ(uncertainCodes(sample), 0u);

    CodeOccurrences whole{};
    whole[0] = 20;
    whole[1] = 15;
    whole[2] = 9;
    whole[5] = 1;                   // after the sample only
    Assignment answer = kOtherOn1;  // the completion moved code 1 to another symbol
    answer[5] = 3;
    const Confidence c = wholeTextConfidence(sample, whole, answer);
    ASSERT_EQ(c.codes.size(), 4u);
    EXPECT_EQ(c.restarts, sample.restarts);
    const std::vector<std::pair<std::uint8_t, bool>> expected = {
        {0, true}, {1, false}, {2, true}, {5, false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CodeConfidence& code = c.codes[i];
        EXPECT_EQ(code.code, expected[i].first);
        EXPECT_EQ(code.rated, expected[i].second) << int(code.code);
        EXPECT_EQ(code.sure(), expected[i].second) << int(code.code);
        EXPECT_EQ(code.occurrences, whole[code.code]);
        EXPECT_EQ(code.symbol, kAlphabet[answer[code.code]]);
    }
    EXPECT_EQ(uncertainCodes(c), 2u);
    // Applied again with the same counts, nothing changes: the tool extends the window's figure.
    EXPECT_EQ(uncertainCodes(wholeTextConfidence(c, whole, answer)), 2u);
}

}  // namespace
}  // namespace homophon::solver
