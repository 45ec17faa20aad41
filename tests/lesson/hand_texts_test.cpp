/*
 * Checks the German and English sentences of the hand attack by feeding small, hand-countable
 * inputs to the sentence functions and comparing the result with a whole text, a prefix or a
 * fragment. The functions read the chosen language from shared state that outlives a single test.
 * The plain tests therefore expect German without setting it, and the English ones go through a
 * fixture that switches the language and puts German back. An empty sentence has a meaning of its
 * own, namely that there is nothing to object to.
 */
#include "lesson/hand_texts.h"
#include "lesson/language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace homophon::lesson {
namespace {

using solver::kMinimumGroups;

// The count 9938 must come out as 9.938, with a point between the thousands. The flag of
// checkSentence only appends the remark on the red marks; the count before it stays the same.
TEST(HandTexts, SentencesCountTheGermanWay) {
    const std::string source = sourceSentence(HandSource::Output, 9938, 97);
    EXPECT_TRUE(source.starts_with(
        "Ciphertext aus dem Ausgabefeld: 9.938 Codegruppen, 97 verschiedene Codes. "))
        << source;
    HandCheck check;
    check.right = 7;
    check.assigned = 9;
    EXPECT_EQ(checkSentence(check, false), "7 von 9 vergebenen Codes sind richtig.");
    EXPECT_EQ(checkSentence(check, true),
              "7 von 9 vergebenen Codes sind richtig. Die falschen sind rot markiert.");
}

// Pins the limit from both sides: 49 groups are refused, and 50 are accepted with an empty
// sentence. The numbers 49 and 50 are written out in the expected text, so a change of
// kMinimumGroups must be carried over here.
TEST(HandTexts, SolverIsRefusedOnlyBelowTheShortestText) {
    Ciphertext ciphertext;
    ciphertext.codes.assign(kMinimumGroups - 1, 7);
    EXPECT_EQ(refusalSentence(ciphertext),
              "Zu kurz: nur 49 Codegruppen. Der Angriff braucht mindestens 50, denn so kurze "
              "Ciphertexte passen zu vielen Klartexten.");
    ciphertext.codes.push_back(8);
    EXPECT_EQ(refusalSentence(ciphertext), "");
}

TEST(HandTexts, NeighbourHintNamesTheChosenCodesNeighbours) {
    // Code 7 stands at positions 1, 4 and 7, counted from 0. Before it come 1, 1 and 3, after it 2
    // and 2; the last 7 ends the text and has no right neighbour. Hence 01 twice and 03 once
    // before it, and 02 twice after it.
    const std::vector<std::uint8_t> codes = {1, 7, 2, 1, 7, 2, 3, 7};
    const HandAssignment none{};
    EXPECT_EQ(hintSentence(HandHint::Neighbours, codes, none, std::nullopt, CipherKind::Homophonic),
              "Wählen Sie erst einen Code in der Tabelle.");
    EXPECT_EQ(hintSentence(HandHint::Neighbours, codes, none, 7, CipherKind::Homophonic),
              "Vor 07 steht am häufigsten 01 (2-mal), 03 (1-mal), danach 02 (2-mal): wer die "
              "Nachbarn kennt, errät oft den Buchstaben (nach C folgt meist H).");
}

// The one-to-one word gap as the issue found it: E (code 79) outnumbers the gap (code 63), so
// the sentence must not call 63 the most frequent code.
TEST(HandTexts, GapHintOfTheOneToOneSubstitutionSaysTrulyWhereItsCodeRanks) {
    std::vector<std::uint8_t> codes;
    // These six words hold 13 E and get one gap each, so code 79 counts 13 and code 63 counts 6.
    // The next letter, N, has only 3, which makes the gap second.
    for (const std::string_view word : {"ERE", "DENEN", "EBENE", "SEE", "LEER", "EHE"}) {
        for (const char c : word) {
            // The other letters become their distance from A, at most 25, so none can collide with
            // 63 or 79.
            codes.push_back(c == 'E' ? 79 : static_cast<std::uint8_t>(c - 'A'));
        }
        codes.push_back(63);
    }
    const std::string sentence =
        hintSentence(HandHint::Gap, codes, HandAssignment{}, std::nullopt, CipherKind::OneToOne);
    // A find from the back that may only match at position 0 is a test for the beginning of the
    // sentence. What follows the bracket is left open here.
    EXPECT_EQ(sentence.rfind("Der Code 63 (", 0), 0u) << sentence;
    EXPECT_NE(sentence.find("ist der zweithäufigste Code"), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("auf einem einzigen Code. Geben Sie ihm „/“."), std::string::npos);
}

// The same two codes for E are too many in the one-to-one cipher, which gives a letter one code,
// but not in the homophonic one, whose table gives E more. The text is empty, so the complaint
// rests on the assigned letters alone.
TEST(HandTexts, TableHintNamesOverFullLettersFirst) {
    HandAssignment letters{};
    letters[1] = letters[2] = 'E';
    EXPECT_EQ(hintSentence(HandHint::Table, {}, letters, std::nullopt, CipherKind::OneToOne)
                  .rfind("Zu viele Codes: E hat 2 von 1. Mehr Codes gibt die Tabelle diesen "
                         "Zeichen nicht, also ist mindestens einer davon falsch. ",
                         0),
              0u);
    EXPECT_EQ(hintSentence(HandHint::Table, {}, letters, std::nullopt, CipherKind::Homophonic)
                  .find("Zu viele"),
              std::string::npos);
}

// With nothing sure to propose, the word hint names the next step: the word gap first, then the
// over-full letter, then "Tipp" or "Nachbarn", and "Prüfen" once every code has a letter.
TEST(HandTexts, WordHintWithNothingSureNamesTheNextStep) {
    const std::vector<std::uint8_t> codes = {1, 2, 3, 90, 4, 5, 90, 1, 2};
    HandAssignment letters{};
    // The lambda holds the letters by reference, so each call sees the assignment as it stands at
    // that moment. The stages below build on one another and can't be reordered.
    const auto word = [&] {
        return hintSentence(HandHint::Word, codes, letters, std::nullopt, CipherKind::Homophonic);
    };
    EXPECT_EQ(word().rfind("Geben Sie erst die Wortlücke", 0), 0u) << word();
    letters[90] = '/';
    EXPECT_EQ(word().rfind("Noch ist kein Code sicher genug. Nächster Schritt: „Tipp“", 0), 0u)
        << word();
    // Codes 10 to 15 don't occur in the text, yet six codes for R exceed the table: over-full
    // letters are counted over the whole assignment.
    for (std::size_t code = 10; code < 16; ++code) {
        letters[code] = 'R';
    }
    EXPECT_EQ(word().rfind("Ein Zeichen hat mehr Codes, als die Tabelle ihm gibt", 0), 0u);
    for (std::size_t code = 10; code < 16; ++code) {
        letters[code] = '\0';
    }
    // With 90 already given as the gap, these five complete the codes that occur in the text.
    // Codes that don't occur need no letter.
    for (const std::uint8_t code : {1, 2, 3, 4, 5}) {
        letters[code] = 'A';
    }
    EXPECT_EQ(word(),
              "Jeder Code hat schon einen Buchstaben: „Prüfen“ zeigt, wie viele richtig sind.");
}

// Codes 10 and 20 occur five times each. While 10 has no letter, the missing tip is put down to
// over-filling; once both have one, the plain sentence is due.
TEST(HandTexts, NoTipSaysWhetherTheSolversLettersWouldOverFill) {
    solver::CodeCounts counts{};
    counts[10] = counts[20] = 5;
    HandAssignment letters{};
    letters[20] = 'N';
    EXPECT_EQ(whyNoTipSentence(letters, counts), tipWouldOverFillSentence());
    letters[10] = 'E';
    EXPECT_EQ(whyNoTipSentence(letters, counts), noTipSentence());
}

// Sets English for one test and German again after it, whatever the test does.
class HandTextsInEnglish : public testing::Test {
  protected:
    void SetUp() override { setCurrentLanguage(Language::English); }
    void TearDown() override { setCurrentLanguage(Language::German); }
};

TEST_F(HandTextsInEnglish, SentencesCountTheEnglishWay) {
    EXPECT_EQ(
        sourceSentence(HandSource::Output, 9938, 97)
            .rfind("Ciphertext from the output field: 9,938 code groups, 97 different codes. ", 0),
        0u);
    // Both numbers lie above a thousand, so each must get its comma.
    HandCheck check;
    check.right = 1200;
    check.assigned = 1500;
    EXPECT_EQ(checkSentence(check, true),
              "1,200 of 1,500 given codes are right. The wrong ones are marked red.");
    EXPECT_EQ(tipSentence(7, 'E'), "Tip: 07 is E.");
    EXPECT_EQ(notHandWorkSentence("a.txt", 3).rfind("a.txt is no hand work of Homophon: line 3", 0),
              0u);
}

// Every sentence of the hand attack, on a text that gives each hint something to say: none may
// fall back to German when English is chosen.
TEST_F(HandTextsInEnglish, NoSentenceKeepsAGermanWord) {
    std::vector<std::uint8_t> codes;
    // Forty rounds of nine codes give 360 groups, well above the minimum. Code 7 comes twice a
    // round with different neighbours, which gives the neighbour hint something to list.
    for (int round = 0; round < 40; ++round) {
        for (const std::uint8_t code : {1, 7, 2, 90, 3, 7, 4, 91, 5}) {
            codes.push_back(code);
        }
    }
    HandAssignment letters{};
    for (std::size_t code = 10; code < 17; ++code) {
        letters[code] = 'R';
    }
    solver::Ciphertext shortText;
    shortText.codes.assign(3, 7);
    std::vector<std::string> sentences = {sourceSentence(HandSource::OneToOne, 12, 3),
                                          sampleSentence(20000),
                                          refusalSentence(shortText),
                                          completedSentence(),
                                          noTipSentence(),
                                          tipWouldOverFillSentence(),
                                          noTrueKeySentence(),
                                          searchingSentence(),
                                          fixedCodesClashSentence(),
                                          cleanedAwaySentence(),
                                          notASymbolSentence("?"),
                                          loadedSentence("x.txt"),
                                          stoppedEarlySentence()};
    for (const HandHint hint :
         {HandHint::Gap, HandHint::Neighbours, HandHint::Table, HandHint::Word}) {
        for (const CipherKind cipher : {CipherKind::Homophonic, CipherKind::OneToOne}) {
            // Each hint runs once with an over-full R and a chosen code, and once with neither, to
            // reach different branches. That makes 16 sentences besides the 13 above.
            sentences.push_back(hintSentence(hint, codes, letters, 7, cipher));
            sentences.push_back(hintSentence(hint, codes, HandAssignment{}, std::nullopt, cipher));
        }
    }
    for (const std::string& sentence : sentences) {
        // An empty sentence would pass the search below without having been tested.
        EXPECT_FALSE(sentence.empty());
        // The blanks around the short words keep them from matching inside English ones, such as
        // "ist" in "list".
        for (const std::string_view german : {"ä", "ö", "ü", "ß", "„", " der ", " ist ", "hand."}) {
            EXPECT_EQ(sentence.find(german), std::string::npos) << sentence;
        }
    }
}

}  // namespace
}  // namespace homophon::lesson
