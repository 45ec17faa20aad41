// Any text, cleaned, encrypted under a drawn key and decrypted with that key's text, must come
// back as the cleaned text.
#include <gtest/gtest.h>

#include <algorithm>

#include "cipher/cleaning.h"
#include "cipher/decryption.h"
#include "cipher/encryption.h"
#include "cipher/keyset.h"
#include "test_support.h"

namespace homophon {
namespace {

// Indexed by seed % 4 below, so the 300 seeds use each combination 75 times.
constexpr CleanOptions kAllOptions[] = {{true, true}, {true, false}, {false, true}, {false, false}};

TEST(RoundTrip, RandomTextsComeBackAsTheirCleanedForm) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        // The requested size grows by 7 with each seed up to 1498 at seed 214, then wraps to 5 at
        // seed 215. It does not reach 0 for these seeds.
        const std::string raw = test::randomPlaintext(seed, seed * 7 % 1500);
        const CleanOptions options = kAllOptions[seed % 4];
        CipherState sender;
        sender.Random.seed(seed);
        cleanInput(sender, raw, options);
        const std::string cleaned = sender.WorkText;
        // The key must be drawn before encrypting: a new state holds code 0 in each slot, so all
        // symbols would get the same group.
        const std::string keyText = drawKeySet(sender);
        const std::string ciphertext = encryptWorkText(sender);
        // Each symbol becomes two digits and a separator.
        ASSERT_EQ(ciphertext.size(), 3 * cleaned.size()) << "seed " << seed;

        // A fresh state makes sure that only the ciphertext and the key text carry information to
        // the receiver.
        CipherState receiver;
        const DecryptResult result = decryptInput(receiver, ciphertext, keyText);
        ASSERT_EQ(result.output, cleaned) << "seed " << seed;
        EXPECT_EQ(result.unmatchedGroups, 0u) << "seed " << seed;
        EXPECT_EQ(receiver.WorkText, cleaned) << "seed " << seed;
    }
}

// Lengths and positions are not 16-bit counts: nothing wraps past 65,535 characters.
TEST(RoundTrip, TextsBeyond65535CharactersCountAndComeBackWhole) {
    const std::string raw = test::randomPlaintext(65536, 100000);
    CipherState sender;
    sender.Random.seed(65536);
    cleanInput(sender, raw, {});
    EXPECT_EQ(sender.RawLength, raw.size());
    // Cleaning can change the length, so this confirms that the text still exceeds the 16-bit
    // range. A count of 100,000 kept in 16 bits would read 34,464.
    ASSERT_GT(sender.CleanLength, 65535u);
    EXPECT_EQ(sender.CleanLength, sender.WorkText.size());
    const std::string keyText = drawKeySet(sender);
    const std::string ciphertext = encryptWorkText(sender);
    ASSERT_EQ(ciphertext.size(), 3 * sender.CleanLength);
    CipherState receiver;
    EXPECT_EQ(decryptInput(receiver, ciphertext, keyText).output, sender.WorkText);
}

// Encryption picks among a symbol's codes with the state's Random, and the second run continues
// where the first stopped. The work text stays as it is, so both runs encrypt the same symbols.
TEST(RoundTrip, TwoEncryptionsUnderOneKeyDifferButDecryptAlike) {
    CipherState state;
    state.Random.seed(8);
    cleanInput(state, "Die Sonne scheint, es ist Sommer. Die Sonne scheint.", {});
    const std::string cleaned = state.WorkText;
    const std::string keyText = drawKeySet(state);
    const std::string first = encryptWorkText(state);
    const std::string second = encryptWorkText(state);
    EXPECT_NE(first, second);
    CipherState receiver;
    EXPECT_EQ(decryptInput(receiver, first, keyText).output, cleaned);
    EXPECT_EQ(decryptInput(receiver, second, keyText).output, cleaned);
    // Decryption appends to the receiver's work text, while the returned output holds the text of
    // that one call.
    EXPECT_EQ(receiver.WorkText, cleaned + cleaned);
}

TEST(RoundTrip, WorksWithTheKeyTextWithoutFinalBlankAndWithCiphertextInBlocksOfHyphens) {
    CipherState state;
    state.Random.seed(55);
    cleanInput(state, test::randomPlaintext(55, 2000), {});
    std::string keyText = drawKeySet(state);
    keyText.pop_back();
    std::string ciphertext = encryptWorkText(state);
    std::replace(ciphertext.begin(), ciphertext.end(), ' ', '-');
    // Removes the separator after the last group, already a hyphen by now, so the ciphertext ends
    // on a digit.
    ciphertext.pop_back();
    CipherState receiver;
    EXPECT_EQ(decryptInput(receiver, ciphertext, keyText).output, state.WorkText);
}

TEST(RoundTrip, ParsedKeySetEncryptsLikeTheDrawnOne) {
    CipherState drawn;
    drawn.Random.seed(77);
    cleanInput(drawn, test::randomPlaintext(77, 500), {});
    const KeySetParse parsed = parseKeySet(drawKeySet(drawn));
    ASSERT_TRUE(parsed.codes) << parsed.fault;
    // Copied after the drawing, so both states have Random at the same position. A copy made
    // earlier would pick other codes even with an equal key.
    CipherState loaded = drawn;
    loaded.KeyCodes = *parsed.codes;
    EXPECT_EQ(encryptWorkText(loaded), encryptWorkText(drawn));
}

}  // namespace
}  // namespace homophon
