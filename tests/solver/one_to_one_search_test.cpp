// The one-to-one substitution as a cipher of its own: told from the homophonic one by its code
// counts, searched with one code a symbol, and broken completely.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "cipher/keyset.h"
#include "cipher/one_to_one.h"
#include "cipher/state.h"
#include "model_support.h"
#include "solver/cipher_kind.h"
#include "solver/ciphertext.h"
#include "solver/solver.h"

namespace homophon::solver {
namespace {

KeyCodeArray keyOfSeed(std::uint32_t seed) {
    CipherState state;
    state.Random.seed(seed);
    drawKeySet(state);
    return state.KeyCodes;
}

std::vector<std::uint8_t> oneToOneCodes(const std::string& plaintext, const KeyCodeArray& key) {
    std::string ciphertext;
    appendOneToOneCiphertext(plaintext, key, ciphertext);
    return readCiphertext(ciphertext).codes;
}

// Whether no symbol has two codes that the text holds.
bool oneCodeEach(const Problem& problem, const Assignment& assignment) {
    std::array<int, kSymbolCount> codes{};
    for (const std::uint8_t code : problem.occurringCodes()) {
        ++codes[assignment[code]];
    }
    return std::all_of(codes.begin(), codes.end(), [](int n) { return n <= 1; });
}

struct RecognitionCase {
    std::size_t symbols;
    bool oneToOne;
    CleanOptions cleaning;
};

class Recognition : public testing::TestWithParam<RecognitionCase> {};

// From the shortest text the solver takes (50 groups) on, with and without word gaps.
TEST_P(Recognition, TellsTheCipherFromTheCodeCounts) {
    const auto& c = GetParam();
    const std::string plaintext = test::heldOutSymbols(c.symbols, c.cleaning);
    for (const std::uint32_t seed : {1U, 2U, 3U}) {
        const auto codes = c.oneToOne
                               ? oneToOneCodes(plaintext, keyOfSeed(seed))
                               : readCiphertext(test::encryptedWithSeed(plaintext, seed)).codes;
        const CipherRecognition recognition = recogniseCipher(codes);
        EXPECT_EQ(recognition.kind, c.oneToOne ? CipherKind::OneToOne : CipherKind::Homophonic)
            << c.symbols << " symbols, seed " << seed << ", odds " << recognition.oneToOneOdds;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, Recognition,
    testing::Values(RecognitionCase{50, true, {}}, RecognitionCase{50, false, {}},
                    RecognitionCase{150, true, {}}, RecognitionCase{150, false, {}},
                    RecognitionCase{1000, true, {}}, RecognitionCase{1000, false, {}},
                    RecognitionCase{200, true, {false, false}},
                    RecognitionCase{200, false, {false, false}}));

// The tool's cleaning of a one-to-one ciphertext: the full stop's one code before the gap's.
TEST(OneToOneCleaning, ToldFromTheFullStopsOneCode) {
    for (const bool periods : {true, false}) {
        const CleanOptions cleaning{true, periods};
        const auto codes = oneToOneCodes(test::heldOutSymbols(1000, cleaning), keyOfSeed(6));
        const CleaningDetection detection = detectOneToOneCleaning(codes);
        EXPECT_TRUE(detection.cleaning.keepBlanks);
        EXPECT_EQ(detection.cleaning.keepPeriods, periods);
        EXPECT_GT(detection.periodsSureness, 0.5);
    }
}

TEST(OneToOneProblem, EveryStartAndMoveKeepsOneCodeASymbolAndAWholeKey) {
    const auto codes = oneToOneCodes(test::heldOutSymbols(300), keyOfSeed(4));
    const std::vector<FixedCode> fixed = {{codes[0], 'D'}};
    const Problem problem(test::shippedModel(), codes, fixed, {}, CipherKind::OneToOne);
    RandomSource random(9);
    for (const Assignment& start :
         {randomAssignment(problem, random), frequencyAssignment(problem, random, 1.0),
          perturbed(problem, frequencyAssignment(problem, random, 1.0), 12, random)}) {
        EXPECT_TRUE(oneCodeEach(problem, start));
        EXPECT_EQ(kAlphabet[start[codes[0]]], 'D');
        EXPECT_TRUE(parseKeySet(keySetText(keyCodesOf(start))).codes.has_value());
        Climber climber(problem, start);
        for (std::size_t a = 0; a < kSlotCount; ++a) {
            for (std::size_t b = 0; b < kSlotCount; ++b) {
                if (climber.canSwap(a, b)) {
                    climber.swap(a, b);
                    EXPECT_TRUE(oneCodeEach(problem, climber.assignment()));
                    climber.undo();
                }
            }
        }
    }
}

// One code a symbol: a letter fixed on a second code cannot hold, and a text of more codes than
// symbols is no one-to-one substitution.
TEST(OneToOneProblem, RefusesWhatTheSubstitutionCannotBe) {
    EXPECT_NE(fixedCodesFault({{1, 'E'}, {2, 'E'}}, CipherKind::OneToOne)
                  .find("\"E\" is given more codes than its 1"),
              std::string::npos);
    EXPECT_EQ(fixedCodesFault({{1, 'E'}, {2, 'E'}}), "");
    const auto homophonic = readCiphertext(test::encryptedWithSeed(test::heldOutSymbols(300), 3));
    EXPECT_THROW(Problem(test::shippedModel(), homophonic.codes, {}, {}, CipherKind::OneToOne),
                 std::invalid_argument);
}

class OneToOneSolve : public testing::TestWithParam<std::size_t> {};

// The search as "Rest ergänzen" and the tool run it, on 4 threads, with a budget of two restarts
// a thread instead of the time limit (so that a busy machine changes nothing): the text comes
// out right to the last symbol, and every thread agreed on it, as the stop rule asks.
TEST_P(OneToOneSolve, BreaksTheTextCompletelyByTheStopRule) {
    const std::string plaintext = test::heldOutSymbols(GetParam());
    const KeyCodeArray key = keyOfSeed(static_cast<std::uint32_t>(GetParam()));
    Ciphertext ciphertext;
    ciphertext.codes = oneToOneCodes(plaintext, key);
    SolveOptions options;
    options.threads = 4;
    options.restarts = 8;
    options.timeLimit.reset();
    options.seed = 7;
    options.cipher = CipherKind::OneToOne;
    Solver solver(test::shippedModel(), ciphertext, options);
    const SolveResult result = solver.run();
    EXPECT_EQ(result.plaintext, plaintext);
    EXPECT_GE(result.agreement, options.tuning.agreement);
    EXPECT_TRUE(parseKeySet(keySetText(result.key)).codes.has_value());
}

INSTANTIATE_TEST_SUITE_P(Lengths, OneToOneSolve, testing::Values(300, 1400));

}  // namespace
}  // namespace homophon::solver
