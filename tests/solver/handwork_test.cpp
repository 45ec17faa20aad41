#include "solver/handwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "cipher/keyset.h"

namespace homophon::solver {
namespace {

// The key whose slot k holds code 99 - k: slot 0 (A) is code 99, slot 18 (E's first) code 81.
KeyCodeArray reversedKey() {
    KeyCodeArray key{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        key[slot] = static_cast<std::uint8_t>(99 - slot);
    }
    return key;
}

TEST(HandWork, PartialPlaintextShowsGivenLettersAndPlaceholders) {
    HandAssignment letters{};
    letters[7] = 'E';
    letters[42] = '/';
    const std::vector<std::uint8_t> codes = {7, 3, 42, 7};
    EXPECT_EQ(partialPlaintext(codes, letters), "E_/E");
}

TEST(HandWork, CheckCountsRightCodesAndMarksTheWrongOnes) {
    HandAssignment letters{};
    letters[99] = 'A';  // right
    letters[81] = 'E';  // right
    letters[80] = 'X';  // wrong: slot 19 is E's
    const HandCheck check = checkAgainst(letters, reversedKey());
    EXPECT_EQ(check.assigned, 3u);
    EXPECT_EQ(check.right, 2u);
    EXPECT_TRUE(check.wrong[80]);
    EXPECT_FALSE(check.wrong[99]);
    EXPECT_FALSE(check.wrong[0]) << "unassigned codes are not wrong";
}

// Under the one-to-one substitution a code is right only as its symbol's one code: a letter on
// any other code of the key set is wrong, even where the homophonic key gives it that letter.
TEST(HandWork, CheckUnderTheOneToOneSubstitutionKnowsOneCodeASymbol) {
    const KeyCodeArray key = reversedKey();
    HandAssignment letters{};
    const SlotRun e = *slotRunOfSymbol('E');
    letters[key[e.first]] = 'E';      // E's one code
    letters[key[e.first + 1]] = 'E';  // one of E's homophones, no code of the substitution
    const HandCheck homophonic = checkAgainst(letters, key, CipherKind::Homophonic);
    EXPECT_EQ(homophonic.right, 2u);
    const HandCheck oneToOne = checkAgainst(letters, key, CipherKind::OneToOne);
    EXPECT_EQ(oneToOne.assigned, 2u);
    EXPECT_EQ(oneToOne.right, 1u);
    EXPECT_TRUE(oneToOne.wrong[key[e.first + 1]]);
}

TEST(HandWork, KeyOfLettersIsAWholeKeySetThatKeepsTheLetters) {
    HandAssignment letters{};
    letters[5] = 'Q';
    letters[6] = 'Q';
    letters[7] = 'Q';  // Q has two slots: the third code goes elsewhere
    letters[50] = '/';
    const KeyCodeArray key = keyOfLetters(letters);
    EXPECT_TRUE(parseKeySet(keySetText(key)).codes.has_value()) << keySetText(key);
    const SlotRun q = *slotRunOfSymbol('Q');
    EXPECT_EQ(key[q.first], 5);
    EXPECT_EQ(key[q.first + 1], 6);
    EXPECT_EQ(key[slotRunOfSymbol('/')->first], 50);
    EXPECT_EQ(checkAgainst(letters, key).right, 3u);
}

TEST(HandWork, CompletionHoldsTheLockedCodesOnly) {
    HandWork work;
    work.letters[7] = 'E';
    work.locked[7] = true;
    work.letters[12] = 'N';  // given, not locked: the search may change it
    work.letters[93] = '/';
    work.locked[93] = true;
    const SolveOptions options = completionOptions(work);
    const std::vector<FixedCode> expected = {{7, 'E'}, {93, '/'}};
    EXPECT_EQ(options.fixed, expected);
    EXPECT_TRUE(completionOptions(HandWork{}).fixed.empty());
    EXPECT_EQ(options.cipher, CipherKind::Homophonic);
    EXPECT_EQ(completionOptions(work, CipherKind::OneToOne).cipher, CipherKind::OneToOne);
    EXPECT_EQ(tipOptions(CipherKind::OneToOne).cipher, CipherKind::OneToOne);
    EXPECT_TRUE(tipOptions(CipherKind::OneToOne).fixed.empty());
}

TEST(HandWork, FileKeepsLettersAndLocksAndNamesTheFaultyLine) {
    HandWork work;
    work.letters[7] = 'E';
    work.locked[7] = true;
    work.letters[42] = '.';
    const std::string text = handWorkText(work);
    EXPECT_EQ(text, "Homophon Handarbeit 1\n07 E fest\n42 .\n");
    const HandWorkParse back = parseHandWork(text);
    ASSERT_TRUE(back.work.has_value());
    EXPECT_EQ(back.work->letters, work.letters);
    EXPECT_EQ(back.work->locked, work.locked);
    EXPECT_TRUE(parseHandWork("Homophon Handarbeit 1\r\n\r\n07 E\r\n").work.has_value());

    const std::pair<std::string_view, std::size_t> faults[] = {
        {"", 1},
        {"07 E\n", 1},
        {"Homophon Handarbeit 1\n07 e\n", 2},
        {"Homophon Handarbeit 1\n07 E\n7 E\n", 3},
        {"Homophon Handarbeit 1\n07 E\n07 N\n", 3},
        {"Homophon Handarbeit 1\n07 E fix\n", 2},
    };
    for (const auto& [faulty, line] : faults) {
        const HandWorkParse parse = parseHandWork(faulty);
        EXPECT_FALSE(parse.work.has_value()) << faulty;
        EXPECT_EQ(parse.faultLine, line) << faulty;
    }
}

TEST(HandWork, FillingTheRestKeepsLockedCodesAndCodesOutsideTheText) {
    const KeyCodeArray key = reversedKey();
    const HandAssignment answer = lettersOfKey(key);
    EXPECT_EQ(answer[99], 'A');
    EXPECT_EQ(answer[81], 'E');
    HandWork work;
    work.letters[99] = 'X';  // locked, and wrong
    work.locked[99] = true;
    work.letters[81] = 'N';  // free, and wrong
    const std::vector<std::uint8_t> codes = {99, 81, 80, 99};
    fillUnlocked(work, answer, codeCounts(codes));
    EXPECT_EQ(work.letters[99], 'X');
    EXPECT_EQ(work.letters[81], 'E');
    EXPECT_EQ(work.letters[80], answer[80]);
    EXPECT_EQ(std::count_if(work.letters.begin(), work.letters.end(), [](char c) { return c; }), 3)
        << "codes the text lacks get no letter";
}

TEST(HandWork, AFixedCodeOfTheTextMayNotStandForASymbolTheCleaningTakesOut) {
    CodeCounts counts{};
    counts[7] = 3;  // code 12 is not in the text
    const struct {
        std::vector<FixedCode> fixed;
        CleanOptions cleaning;
        bool cleanedAway;
    } cases[] = {
        {{{7, '/'}}, {false, true}, true},
        {{{7, '.'}}, {true, false}, true},
        {{{7, '/'}}, {true, false}, false},
        {{{12, '/'}}, {false, false}, false},
        {{{12, 'E'}, {7, 'E'}}, {false, false}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fixedCodeCleanedAway(c.fixed, counts, c.cleaning), c.cleanedAway)
            << int{c.fixed.back().code} << ' ' << c.fixed.back().symbol;
    }
}

TEST(HandWork, TipIsTheFreeCodeMostRestartsAgreeOnThenTheMoreFrequent) {
    CodeCounts counts{};
    counts[10] = 5;
    counts[20] = 9;
    counts[30] = 9;
    counts[40] = 50;
    Confidence confidence;
    for (const auto& [code, share] : {std::pair{10, 1.0}, {20, 0.5}, {30, 0.5}, {40, 1.0}}) {
        confidence.codes.push_back({static_cast<std::uint8_t>(code), 'E', counts[code], share});
    }
    struct Case {
        std::vector<std::uint8_t> given;
        std::optional<std::uint8_t> tip;
    };
    const Case cases[] = {
        {{}, 40},            // as sure as 10, and more frequent
        {{40}, 10},          // the surest left, though rarer than 20 and 30
        {{10, 40}, 20},      // 20 and 30 as sure and as frequent: the first
        {{10, 20, 40}, 30},  //
        {{10, 20, 30, 40}, std::nullopt},
    };
    for (const Case& c : cases) {
        HandAssignment letters{};
        for (const std::uint8_t code : c.given) {
            letters[code] = 'N';
        }
        EXPECT_EQ(tipCode(confidence, letters, counts), c.tip) << c.given.size() << " given";
    }
}

// A tip never gives a letter one code too many: with E's one code given under the one-to-one
// substitution (or all eight under the homophonic cipher), a code the solver reads as E is no tip.
TEST(HandWork, TipNeverGivesALetterMoreCodesThanTheCipherHas) {
    CodeCounts counts{};
    counts[10] = counts[20] = counts[40] = 5;
    Confidence confidence;
    confidence.codes = {{10, 'E', 5, 1.0}, {20, 'N', 5, 0.5}};
    HandAssignment letters{};
    letters[40] = 'E';
    EXPECT_EQ(tipCode(confidence, letters, counts, CipherKind::OneToOne), 20);
    EXPECT_EQ(tipCode(confidence, letters, counts, CipherKind::Homophonic), 10);
    for (std::size_t code = 50; code < 57; ++code) {
        letters[code] = 'E';  // with 40: all eight of E's codes
    }
    EXPECT_EQ(tipCode(confidence, letters, counts, CipherKind::Homophonic), 20);
    letters[20] = 'N';
    EXPECT_EQ(tipCode(confidence, letters, counts, CipherKind::Homophonic), std::nullopt);
}

}  // namespace
}  // namespace homophon::solver
