#include "cipher/one_to_one.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cipher/cleaning.h"
#include "cipher/decryption.h"
#include "cipher/keyset.h"
#include "test_support.h"

namespace homophon {
namespace {

class OneToOne : public testing::TestWithParam<std::uint32_t> {
  protected:
    OneToOne() {
        state.Random.seed(GetParam());
        keyText = drawKeySet(state);
    }

    std::string encrypt(std::string_view symbols) {
        std::string out;
        appendOneToOneCiphertext(symbols, state.KeyCodes, out);
        return out;
    }

    CipherState state;
    std::string keyText;
};

// The key-set text that decrypts the homophonic cipher decrypts the one-to-one cipher as well.
TEST_P(OneToOne, DecryptsBackUnderTheSameKeySet) {
    const std::string cleaned = cleanedText(test::randomPlaintext(GetParam(), 4000), {});
    ASSERT_FALSE(cleaned.empty());
    const std::string ciphertext = encrypt(cleaned);
    CipherState reader;
    EXPECT_EQ(decryptInput(reader, ciphertext, keyText).output, cleaned);
}

// Each symbol always has the same code and no two symbols share one: 28 codes in all.
TEST_P(OneToOne, GivesEverySymbolOneCodeOfItsOwn) {
    std::set<std::string> groups;
    for (const char symbol : kAlphabet) {
        const std::string twice = encrypt(std::string(2, symbol));
        ASSERT_EQ(twice.size(), 6u);
        EXPECT_EQ(twice.substr(0, 3), twice.substr(3, 3)) << symbol;
        groups.insert(twice.substr(0, 3));
    }
    EXPECT_EQ(groups.size(), kSymbolCount);
    EXPECT_EQ(encrypt("a\r\n1?"), "") << "what is not a symbol gives nothing";
}

// The codes alone are the groups of that ciphertext, read back: symbols and the five-letter
// view's blanks, line breaks and other characters among them.
TEST_P(OneToOne, CodesAreTheGroupsOfTheCiphertext) {
    const std::string text =
        cleanedText(test::randomPlaintext(GetParam(), 2000), {}) + " ABCDE FGH\r\n\xC4?1a";
    const std::string ciphertext = encrypt(text);
    std::vector<std::uint8_t> groups;
    for (std::size_t at = 0; at + 1 < ciphertext.size(); at += 3) {
        groups.push_back(static_cast<std::uint8_t>(std::stoi(ciphertext.substr(at, 2))));
    }
    EXPECT_EQ(oneToOneCodes(text, state.KeyCodes), groups);
}

INSTANTIATE_TEST_SUITE_P(Seeds, OneToOne, testing::Values(1u, 42u, 2026u));

}  // namespace
}  // namespace homophon
