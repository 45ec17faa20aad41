// The search kernel: incremental scores against a full rescore, and the key set of an assignment.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "cipher/decryption.h"
#include "cipher/keyset.h"
#include "model_support.h"
#include "solver/ciphertext.h"
#include "solver/search.h"

namespace homophon::solver {
namespace {

// Counts over every slot, including codes the text never uses, so an assignment can be held
// against the whole homophone table.
std::array<std::size_t, kSymbolCount> codesPerSymbol(const Assignment& a) {
    std::array<std::size_t, kSymbolCount> counts{};
    for (const std::uint8_t s : a) {
        ++counts[s];
    }
    return counts;
}

// What codesPerSymbol must return for a valid key. A swap exchanges the symbols of two codes, so
// it can never change these counts.
std::array<std::size_t, kSymbolCount> tableCounts() {
    std::array<std::size_t, kSymbolCount> counts{};
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        counts[s] = HomophoneTable[s].count;
    }
    return counts;
}

// The lengths start at 5 symbols, which is a single 5-gram, so the ends of the text are tested as
// well as its middle.
struct ScoreCase {
    std::size_t length;
    CleanOptions cleaning;
};

class IncrementalScore : public testing::TestWithParam<ScoreCase> {};

// After any sequence of swaps and undos, the kept cost is the cost of the whole text.
TEST_P(IncrementalScore, EqualsAFullRescoreAfterRandomMoves) {
    const auto [length, cleaning] = GetParam();
    const LanguageModel& model = test::shippedModel(cleaning);
    const std::string plaintext = test::heldOutSymbols(length, cleaning);
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        // The seed picks both the key of the ciphertext and, through a second generator, the start
        // and the moves, so a failure can be repeated from the seed in its message.
        const Problem problem(model,
                              readCiphertext(test::encryptedWithSeed(plaintext, seed)).codes);
        RandomSource random(seed);
        Climber climber(problem, randomAssignment(problem, random));
        for (int move = 0; move < 400; ++move) {
            const std::size_t a = random.below(kSlotCount);
            const std::size_t b = random.below(kSlotCount);
            // A refused pair uses up its turn, so 400 is the number of pairs drawn and only an
            // upper limit on the swaps made.
            if (!climber.canSwap(a, b)) {
                continue;
            }
            const std::int64_t before = climber.cost();
            // The delta is new cost minus old: from 100, a delta of -3 must leave 97, and an undo
            // must bring back 100.
            const std::int64_t delta = climber.swap(a, b);
            EXPECT_EQ(climber.cost(), before + delta);
            // About one swap in three is taken back at once. The others stay, so later moves start
            // from an assignment ever further from the first.
            if (random.below(3) == 0) {
                climber.undo();
                EXPECT_EQ(climber.cost(), before);
            }
            // Checked after undos too, which catches an undo that restores the cost but not the
            // assignment. It is an ASSERT because each cost builds on the one before: after a
            // first mismatch the later ones would say nothing new.
            ASSERT_EQ(climber.cost(), fullCost(problem, climber.assignment()))
                << "seed " << seed << ", move " << move;
        }
        EXPECT_EQ(codesPerSymbol(climber.assignment()), tableCounts());
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, IncrementalScore,
                         testing::Values(ScoreCase{5, {}}, ScoreCase{60, {}}, ScoreCase{700, {}},
                                         ScoreCase{300, {.keepBlanks = false, .keepPeriods = true}},
                                         ScoreCase{300,
                                                   {.keepBlanks = false, .keepPeriods = false}}));

TEST(Assignment, RandomOnesKeepTheTableAndPutImpossibleSymbolsOnUnusedCodes) {
    const CleanOptions noBlanks{.keepBlanks = false, .keepPeriods = true};
    const std::string plaintext = test::heldOutSymbols(300, noBlanks);
    // The model and the text must share one cleaning, since the model decides which symbols are
    // possible.
    const Problem problem(test::shippedModel(noBlanks),
                          readCiphertext(test::encryptedWithSeed(plaintext, 3)).codes);
    RandomSource random(9);
    for (int draw = 0; draw < 20; ++draw) {
        // The same generator runs on through all three makers and all 20 draws, so each round
        // tests new assignments.
        for (const Assignment& a :
             {randomAssignment(problem, random), frequencyAssignment(problem, random, 1.0),
              perturbed(problem, randomAssignment(problem, random), 12, random)}) {
            EXPECT_EQ(codesPerSymbol(a), tableCounts());
            // Goes over all slots, not only the codes in the text, because a symbol's place on an
            // unused code is part of the rule as well.
            for (std::size_t code = 0; code < kSlotCount; ++code) {
                EXPECT_TRUE(problem.fits(code, a[code])) << code;
            }
        }
    }
}

// The key set of an assignment is whole and valid, and decrypting with it gives the plaintext
// the search scored.
TEST(Assignment, KeySetDecryptsToItsPlaintext) {
    // The assignment is random and not the true key, so the decrypted text is not this plaintext.
    // What counts is that the cipher's decoder and the solver read the same symbols from the same
    // key.
    const std::string plaintext = test::heldOutSymbols(200);
    const std::string ciphertext = test::encryptedWithSeed(plaintext, 4);
    const Problem problem(test::shippedModel(), readCiphertext(ciphertext).codes);
    RandomSource random(5);
    const Assignment assignment = randomAssignment(problem, random);
    const KeyCodeArray key = keyCodesOf(assignment);
    const std::string keyText = keySetText(key);
    ASSERT_TRUE(parseKeySet(keyText).codes.has_value()) << parseKeySet(keyText).fault;
    // Converting to key codes and back must lose nothing, or a key handed out would differ from
    // the one that was scored.
    EXPECT_EQ(assignmentOf(key), assignment);

    // The key takes the way through its text form, so writing, parsing and looking up are all
    // covered by the comparison below.
    const CodeLookup lookup(keyCellsFromText(keyText));
    GroupDecoder decoder(lookup);
    std::string decrypted;
    decoder.append(ciphertext, decrypted);
    EXPECT_EQ(decrypted, plaintextOf(problem, assignment));
}

TEST(Assignment, TheTrueKeyScoresBetterThanRandomOnes) {
    const std::string plaintext = test::heldOutSymbols(300);
    KeyCodeArray key{};
    const std::string ciphertext = test::encryptedWithSeed(plaintext, 6, &key);
    const Problem problem(test::shippedModel(), readCiphertext(ciphertext).codes);
    // Shows first that the true key reads the text back exactly, so the cost below is that of real
    // plaintext. Lower cost is better.
    EXPECT_EQ(plaintextOf(problem, assignmentOf(key)), plaintext);
    RandomSource random(7);
    const std::int64_t truth = fullCost(problem, assignmentOf(key));
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_LT(truth, fullCost(problem, randomAssignment(problem, random)));
    }
}

// A watched annealing shows keys with their true cost, and being watched changes nothing it finds.
TEST(Anneal, PublishesItsClimbWithoutChangingTheResult) {
    const std::string plaintext = test::heldOutSymbols(300);
    const Problem problem(test::shippedModel(),
                          readCiphertext(test::encryptedWithSeed(plaintext, 10)).codes);
    // The schedule is fitted to the problem first, and only its number of moves is then set, to
    // keep the test short.
    Schedule schedule = scheduleFor(problem);
    schedule.moves = 30'000;
    // The start has its own generator, which leaves the two annealing generators untouched and in
    // step.
    RandomSource starts(11);
    const Assignment start = frequencyAssignment(problem, starts, 1.0);
    // Never set, so neither run is ended early from outside.
    const std::atomic<bool> stop{false};
    // Two generators with equal seeds: if watching took even one extra draw, the runs would part
    // and the comparisons below would fail.
    RandomSource watchedRandom(12);
    RandomSource unwatchedRandom(12);
    ClimbSlot watch;
    const SearchResult watched = anneal(problem, start, schedule, watchedRandom, stop, &watch);
    const SearchResult unwatched = anneal(problem, start, schedule, unwatchedRandom, stop);
    EXPECT_EQ(watched.assignment, unwatched.assignment);
    EXPECT_EQ(watched.cost, unwatched.cost);
    EXPECT_EQ(watched.evaluations, unwatched.evaluations);

    const auto climb = watch.read();
    ASSERT_TRUE(climb.has_value());
    EXPECT_EQ(codesPerSymbol(climb->assignment), tableCounts());
    // A full rescore of the published key, so a cost that belongs to a different moment of the
    // climb than its assignment is caught.
    EXPECT_EQ(climb->cost, fullCost(problem, climb->assignment));
    EXPECT_GE(climb->cost, watched.cost);  // the answer is the best the run passed through
}

// A listener hears the keys as the slot gets them: the last one it heard is the one the slot
// holds, scored exactly.
TEST(Anneal, TellsAListenerEveryClimbItPublishes) {
    const Problem problem(
        test::shippedModel(),
        readCiphertext(test::encryptedWithSeed(test::heldOutSymbols(300), 10)).codes);
    Schedule schedule = scheduleFor(problem);
    schedule.moves = 30'000;
    RandomSource random(11);
    const Assignment start = frequencyAssignment(problem, random, 1.0);
    // Filled in by the listener through its context pointer, so it has to outlive the annealing
    // run.
    struct Heard {
        std::size_t calls = 0;
        ClimbSlot::Climb last;
    } heard;
    ClimbSlot watch;
    // The lambda captures nothing and gets its state through the context argument. It is set
    // before the run starts, so that no published key goes unheard.
    watch.setListener(
        [](const Assignment& assignment, std::int64_t cost, void* context) {
            auto& into = *static_cast<Heard*>(context);
            ++into.calls;
            // Keeps the assignment by value, so it can still be compared after the call has
            // returned.
            into.last = {assignment, cost};
        },
        &heard);
    const std::atomic<bool> stop{false};
    anneal(problem, start, schedule, random, stop, &watch);
    const auto climb = watch.read();
    ASSERT_TRUE(climb.has_value());
    // With a single call the comparisons below could hold without the listener ever being told of
    // a later key.
    EXPECT_GE(heard.calls, 2u);
    EXPECT_EQ(heard.last.assignment, climb->assignment);
    EXPECT_EQ(heard.last.cost, fullCost(problem, heard.last.assignment));
}

}  // namespace
}  // namespace homophon::solver
