// The steps that "Schritt für Schritt" shows: step by step, the encryption draws what encrypting
// the whole text draws from the same random source, the decryption reads what decrypting reads,
// going back gives the earlier steps again, and the rows of the views keep every unit in place.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cipher/alphabet.h"
#include "cipher/decryption.h"
#include "cipher/encryption.h"
#include "cipher/keyset.h"
#include "lesson/steps.h"

namespace homophon::test {
namespace {

using lesson::Step;
using lesson::Steps;

// Every step up to the end, one forward at a time; the output as it stands after each.
std::vector<std::string> outputsStepByStep(Steps& steps) {
    std::vector<std::string> outputs;
    while (steps.forward()) {
        outputs.emplace_back(steps.output());
    }
    return outputs;
}

struct EncryptionCase {
    const char* name;
    std::string text;
    std::size_t symbols;
};

void PrintTo(const EncryptionCase& c, std::ostream* os) {
    *os << c.name;
}

class StepsOfEncryption : public testing::TestWithParam<EncryptionCase> {
  protected:
    // A key set drawn from a seed, as "Keysatz zufällig bestimmen" draws it.
    StepsOfEncryption() {
        state.Random.seed(4711);
        keySet = drawKeySet(state);
        state.WorkText = GetParam().text;
    }

    CipherState state;
    std::string keySet;
};

TEST_P(StepsOfEncryption, DrawWhatEncryptingTheWholeTextDraws) {
    Steps steps = Steps::encryption(state.WorkText, state.KeyCodes, state.Random);
    Steps atOnce = steps;
    const std::string encrypted = encryptWorkText(state);
    EXPECT_EQ(steps.count(), GetParam().symbols);
    const std::vector<std::string> outputs = outputsStepByStep(steps);
    ASSERT_EQ(outputs.size(), GetParam().symbols);
    EXPECT_EQ(steps.output(), encrypted);
    atOnce.toEnd();
    EXPECT_EQ(atOnce.output(), encrypted);
    // Each step went through a cell of its own symbol's row and wrote that cell's code.
    for (std::size_t i = 0; i < steps.count(); ++i) {
        const Step step = steps.step(i);
        ASSERT_TRUE(step.slot && step.row);
        EXPECT_EQ(kAlphabet[*step.row], step.read[0]);
        EXPECT_EQ(symbolOfSlot(*step.slot), step.read[0]);
        EXPECT_EQ(step.written, TwoDigitCode(state.KeyCodes[*step.slot]) + " ");
        EXPECT_EQ(outputs[i], encrypted.substr(0, 3 * (i + 1)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StepsOfEncryption,
    testing::Values(EncryptionCase{"WordGapsAndFullStops", "DER/HUND/BELLT./DIE/KATZE/NICHT.", 32},
                    EncryptionCase{"FiveLetterBlocks", "DERHU NDBEL LT", 12},
                    EncryptionCase{"OneSymbol", "E", 1}, EncryptionCase{"Empty", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Steps, AnEmptyTextHasNoStepAndWritesNothing) {
    CipherState state;
    Steps steps = Steps::encryption("", state.KeyCodes, state.Random);
    EXPECT_FALSE(steps.forward());
    EXPECT_FALSE(steps.back());
    steps.toEnd();
    EXPECT_EQ(steps.done(), 0u);
    EXPECT_TRUE(steps.output().empty());
}

struct DecryptionCase {
    const char* name;
    std::string ciphertext;
};

void PrintTo(const DecryptionCase& c, std::ostream* os) {
    *os << c.name;
}

class StepsOfDecryption : public testing::TestWithParam<DecryptionCase> {};

TEST_P(StepsOfDecryption, ReadWhatDecryptingReads) {
    CipherState drawn;
    drawn.Random.seed(99);
    const std::string keySet = drawKeySet(drawn);
    CipherState state;
    const DecryptResult decrypted = decryptInput(state, GetParam().ciphertext, keySet);
    Steps steps = Steps::decryption(GetParam().ciphertext, keySet);
    ASSERT_EQ(steps.count(), decrypted.output.size());
    outputsStepByStep(steps);
    EXPECT_EQ(steps.output(), decrypted.output);
    std::size_t unmatched = 0;
    for (std::size_t i = 0; i < steps.count(); ++i) {
        const Step step = steps.step(i);
        unmatched += step.slot ? 0 : 1;
        if (step.slot) {
            EXPECT_EQ(keySet.substr(3 * *step.slot, 2), step.read);
        }
    }
    EXPECT_EQ(unmatched, decrypted.unmatchedGroups);
}

INSTANTIATE_TEST_SUITE_P(
    Ciphertexts, StepsOfDecryption,
    testing::Values(DecryptionCase{"Groups", "00 17 42 99 63 "},
                    DecryptionCase{"UnmatchedAndOddSeparators", "17-ZZ\t42\r\n99 6"},
                    DecryptionCase{"OneGroup", "42"}, DecryptionCase{"Empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Going back and on again shows the same steps; the draws made once are kept, not drawn anew.
TEST(Steps, BackAndForwardAgainGiveTheSameSteps) {
    CipherState state;
    state.Random.seed(1);
    drawKeySet(state);
    Steps steps =
        Steps::encryption("EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE/N", state.KeyCodes, state.Random);
    for (int i = 0; i < 25; ++i) {
        steps.forward();
    }
    const std::string afterForward(steps.output());
    for (int i = 0; i < 15; ++i) {
        ASSERT_TRUE(steps.back());
    }
    EXPECT_EQ(steps.output(), afterForward.substr(0, 30));
    for (int i = 0; i < 15; ++i) {
        ASSERT_TRUE(steps.forward());
    }
    EXPECT_EQ(steps.output(), afterForward);
    steps.toEnd();
    const std::string whole(steps.output());
    EXPECT_EQ(whole.substr(0, afterForward.size()), afterForward);
    steps.toStart();
    EXPECT_TRUE(steps.output().empty());
    steps.toEnd();
    EXPECT_EQ(steps.output(), whole);
}

// The views' rows: each unit stands where positionInRows says, and rows appended piece by piece
// make the same text as all at once.
TEST(StepRows, EveryUnitStandsWhereItsPositionSays) {
    for (const std::size_t unit : {std::size_t{1}, std::size_t{3}}) {
        std::string units;
        for (std::size_t i = 0; i < 130; ++i) {
            units += unit == 1 ? std::string(1, kAlphabet[i % kSymbolCount])
                               : TwoDigitCode(static_cast<unsigned>(i % 100)) + " ";
        }
        const std::string rows = lesson::inRows(units, unit, 0);
        for (std::size_t i = 0; i < 130; ++i) {
            ASSERT_EQ(rows.substr(lesson::positionInRows(i, unit), unit),
                      units.substr(i * unit, unit))
                << "unit " << i << " of width " << unit;
        }
        for (const std::size_t cut :
             {std::size_t{1}, std::size_t{15}, std::size_t{60}, std::size_t{61}}) {
            EXPECT_EQ(lesson::inRows(units.substr(0, cut * unit), unit, 0) +
                          lesson::inRows(units.substr(cut * unit), unit, cut),
                      rows)
                << "cut after " << cut << " units of width " << unit;
        }
    }
}

}  // namespace
}  // namespace homophon::test
