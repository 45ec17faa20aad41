// Whether a text reads as German by the built-in model: held-out prose does in every cleaning and
// at every length judged; the same ciphertext decrypted with another key set does not.
#include <gtest/gtest.h>

#include "cipher/cleaning.h"
#include "cipher/keyset.h"
#include "cipher/state.h"
#include "model_support.h"
#include "solver/ciphertext.h"
#include "solver/german_reading.h"
#include "solver/search.h"

namespace homophon::solver {
namespace {

constexpr std::array kCleanings = {CleanOptions{true, true}, CleanOptions{true, false},
                                   CleanOptions{false, true}, CleanOptions{false, false}};

KeyCodeArray drawnKey(std::uint32_t seed) {
    CipherState state;
    state.Random.seed(seed);
    drawKeySet(state);
    return state.KeyCodes;
}

TEST(GermanReading, TellsProseFromADecryptionWithAnotherKeySet) {
    for (const CleanOptions cleaning : kCleanings) {
        for (const std::size_t length :
             {kFewestSymbolsToJudge, std::size_t{400}, std::size_t{1400}}) {
            const std::string prose = test::heldOutSymbols(length, cleaning);
            const GermanReading right = readAsGerman(prose);
            EXPECT_TRUE(right.judged);
            EXPECT_TRUE(right.readsAsGerman) << right.natsPerSymbol << " at " << length;

            KeyCodeArray key{};
            const Ciphertext ciphertext = readCiphertext(test::encryptedWithSeed(prose, 4, &key));
            ASSERT_EQ(plaintextOf(ciphertext.codes, key), prose);
            const GermanReading wrong = readAsGerman(plaintextOf(ciphertext.codes, drawnKey(9)));
            EXPECT_TRUE(wrong.judged);
            EXPECT_FALSE(wrong.readsAsGerman) << wrong.natsPerSymbol << " at " << length;
        }
    }
}

// Markers of unmatched groups are left out; too short a text is not judged and passes.
TEST(GermanReading, JudgesOnlyTheSymbolsOfALongEnoughText) {
    const std::string prose = test::heldOutSymbols(kFewestSymbolsToJudge);
    const GermanReading marked = readAsGerman("??" + prose.substr(0, 50) + "?" + prose.substr(50));
    EXPECT_EQ(marked.symbols, kFewestSymbolsToJudge);
    EXPECT_TRUE(marked.readsAsGerman);
    const GermanReading shorter = readAsGerman(std::string(kFewestSymbolsToJudge - 1, 'Q'));
    EXPECT_FALSE(shorter.judged);
    EXPECT_TRUE(shorter.readsAsGerman);
    EXPECT_FALSE(readAsGerman(std::string(kFewestSymbolsToJudge, 'Q')).readsAsGerman);
}

}  // namespace
}  // namespace homophon::solver
