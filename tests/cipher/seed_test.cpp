// A seed said aloud: a number is itself, a word is its cleaned letters hashed, the same however
// it is written, and what is no seed says why.
#include "cipher/seed.h"

#include <gtest/gtest.h>

namespace homophon {
namespace {

struct SeedCase {
    const char* text;  // Windows-1252
    std::optional<std::uint32_t> seed;
    SeedFault fault;
};

TEST(SpokenSeed, ReadsNumbersAndWordsAndNamesWhatIsNone) {
    const SeedCase cases[] = {
        {"4711", 4711U, SeedFault::None},
        {" 0 ", 0U, SeedFault::None},
        {"4294967295", 4294967295U, SeedFault::None},
        {"4294967296", std::nullopt, SeedFault::NumberTooLarge},
        {"99999999999999999999999", std::nullopt, SeedFault::NumberTooLarge},
        {"", std::nullopt, SeedFault::Empty},
        {"  \r\n", std::nullopt, SeedFault::Empty},
        {"!?", std::nullopt, SeedFault::NotASeed},
        {"-1", std::nullopt, SeedFault::NotASeed},
        {"0x5", std::nullopt, SeedFault::NotASeed},
        {"12a", std::nullopt, SeedFault::NotASeed},
        // FNV-1a of "A": (2166136261 ^ 0x41) * 16777619 mod 2^32.
        {"a", 0xC40BF6CCU, SeedFault::None},
    };
    for (const SeedCase& c : cases) {
        const SpokenSeed read = seedOfSpoken(c.text);
        EXPECT_EQ(read.seed, c.seed) << c.text;
        EXPECT_EQ(read.fault, c.fault) << c.text;
    }
}

TEST(SpokenSeed, AWordIsOneSeedHoweverItIsWritten) {
    const auto kaese = seedOfSpoken("K\xE4se").seed;  // "Käse" in Windows-1252
    ASSERT_TRUE(kaese.has_value());
    EXPECT_EQ(seedOfSpoken("kaese").seed, kaese);
    EXPECT_EQ(seedOfSpoken(" K\xC4SE.").seed, kaese);
    EXPECT_EQ(*kaese, seedOfLetters("KAESE"));
    EXPECT_NE(seedOfSpoken("Kasse").seed, kaese);
    // A word with digits is a word: its digits become number words.
    EXPECT_EQ(seedOfSpoken("Klasse 7").seed, seedOfLetters("KLASSESIEBEN"));
}

}  // namespace
}  // namespace homophon
