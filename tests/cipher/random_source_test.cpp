#include "cipher/random_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support.h"

namespace homophon {
namespace {

TEST(RandomSource, DrawsBelowEveryBoundFrom1To100InRangeAndEvenly) {
    RandomSource random(20261221);
    for (unsigned bound = 1; bound <= 100; ++bound) {
        std::vector<std::size_t> counts(bound);
        const std::size_t draws = 300 * bound;
        for (std::size_t i = 0; i < draws; ++i) {
            const unsigned r = random.below(bound);
            ASSERT_LT(r, bound);
            ++counts[r];
        }
        if (bound > 1) {
            EXPECT_LT(test::chiSquareAgainstUniform(counts),
                      test::generousChiSquareBound(bound - 1))
                << "bound " << bound;
        }
    }
}

// Under a bound of three quarters of the 32-bit range a plain modulo would give the lowest third
// of the results twice as often as the rest, so the lower half would get 62.5 % of the draws.
TEST(RandomSource, HasNoModuloBiasForLargeBounds) {
    RandomSource random(7);
    const unsigned bound = (1u << 31) + (1u << 30);
    std::size_t low = 0;
    const std::size_t draws = 100000;
    for (std::size_t i = 0; i < draws; ++i) {
        const unsigned r = random.below(bound);
        ASSERT_LT(r, bound);
        low += r < bound / 2 ? 1 : 0;
    }
    EXPECT_LT(test::chiSquareAgainstUniform({low, draws - low}), test::generousChiSquareBound(1));
}

TEST(RandomSource, SameSeedReproducesTheSequence) {
    RandomSource first(12345);
    RandomSource second(12345);
    RandomSource reseeded(999);
    reseeded.seed(12345);
    for (int i = 0; i < 1000; ++i) {
        const unsigned bound = 2 + i % 99;
        const unsigned expected = first.below(bound);
        EXPECT_EQ(second.below(bound), expected);
        EXPECT_EQ(reseeded.below(bound), expected);
    }
}

TEST(RandomSource, DifferentSeedsGiveDifferentSequences) {
    RandomSource a(1);
    RandomSource b(2);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        same += a.below(100) == b.below(100) ? 1 : 0;
    }
    EXPECT_LT(same, 20);
}

// A window started twice must not draw the same keys; seeding from the clock must move the source
// off its default sequence and off any earlier clock seed.
TEST(RandomSource, SeedingFromTheClockGivesAFreshSequence) {
    const auto firstDraws = [](RandomSource& random) {
        std::vector<unsigned> draws;
        for (int i = 0; i < 8; ++i) {
            draws.push_back(random.below(1u << 31));
        }
        return draws;
    };
    RandomSource unseeded;
    RandomSource first;
    first.seedFromClock();
    RandomSource second;
    second.seedFromClock();
    const std::vector<unsigned> firstSequence = firstDraws(first);
    EXPECT_NE(firstSequence, firstDraws(unseeded));
    EXPECT_NE(firstSequence, firstDraws(second));
}

// The standard fixes the 10000th output of a default-seeded 32-bit Mersenne Twister, so a seed
// gives the same key and ciphertext on every platform. A power-of-two bound maps raw outputs
// without rejection onto the output's top 31 bits, which exposes them.
TEST(RandomSource, FollowsTheSequenceThatTheStandardFixes) {
    RandomSource random;
    const unsigned bound = 1u << 31;
    unsigned last = 0;
    for (int i = 0; i < 10000; ++i) {
        last = random.below(bound);
    }
    EXPECT_EQ(last, 4123659995u >> 1);
}

}  // namespace
}  // namespace homophon
