/*
 * Pins the German sentences and number formats shown to someone solving a ciphertext by hand. Each
 * test builds its codes, letters or check result in place and compares the returned text, so no
 * language model or held-out excerpt is involved. Some expectations are whole sentences and others
 * only an opening or a fragment, which leaves the remaining wording free to change. The hint tests
 * go through one function, hintSentence, whose answer depends on the hint kind, the codes, the
 * letters given so far, the chosen code and the cipher kind.
 */
#include "solver/hand_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace homophon::solver {
namespace {

TEST(HandTexts, NumbersHaveADecimalCommaAndAThousandsDot) {
    const struct {
        double value;
        int digits;
        std::string_view shown;
    } cases[] = {
        {9938, 0, "9.938"},     {1234567.26, 1, "1.234.567,3"},
        {999.96, 1, "1.000,0"}, {12.25, 0, "12"},
        {0.5, 2, "0,50"},       {-1234.5, 1, "-1.234,5"},
        {-0.04, 1, "0,0"},  // no sign on a value that rounds to zero
    };
    // Rounding has to come before grouping: 999.96 at one digit becomes 1000.0 and only then needs
    // its thousands dot, giving "1.000,0".
    for (const auto& c : cases) {
        EXPECT_EQ(germanNumber(c.value, c.digits), c.shown) << c.value;
    }
    // The argument is a share of one, not a percentage: 0.1234 is 12.34 %, shown with one decimal.
    EXPECT_EQ(percentText(0.1234), "12,3 %");
}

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

TEST(HandTexts, SolverIsRefusedOnlyBelowTheShortestText) {
    Ciphertext ciphertext;
    // One repeated code is enough here, because the refusal goes by the number of groups: 49 are
    // refused, and the 50th lifts the refusal though the text then holds just two distinct codes.
    ciphertext.codes.assign(kMinimumGroups - 1, 7);
    EXPECT_EQ(refusalSentence(ciphertext),
              "Zu kurz: nur 49 Codegruppen. Der Angriff braucht mindestens 50, denn so kurze "
              "Ciphertexte passen zu vielen Klartexten.");
    ciphertext.codes.push_back(8);
    EXPECT_EQ(refusalSentence(ciphertext), "");
}

TEST(HandTexts, NeighbourHintNamesTheChosenCodesNeighbours) {
    const std::vector<std::uint8_t> codes = {1, 7, 2, 1, 7, 2, 3, 7};
    const HandAssignment none{};
    EXPECT_EQ(hintSentence(HandHint::Neighbours, codes, none, std::nullopt, CipherKind::Homophonic),
              "Wählen Sie erst einen Code in der Tabelle.");
    // Code 07 stands at positions 1, 4 and 7 counted from 0. Before it come 01, 01 and 03; after
    // it 02 twice, and the last 07 ends the text, so it adds no follower.
    EXPECT_EQ(hintSentence(HandHint::Neighbours, codes, none, 7, CipherKind::Homophonic),
              "Vor 07 steht am häufigsten 01 (2-mal), 03 (1-mal), danach 02 (2-mal): wer die "
              "Nachbarn kennt, errät oft den Buchstaben (nach C folgt meist H).");
}

// The one-to-one word gap as the issue found it: E (code 79) outnumbers the gap (code 63), so
// the sentence must not call 63 the most frequent code.
TEST(HandTexts, GapHintOfTheOneToOneSubstitutionSaysTrulyWhereItsCodeRanks) {
    // E occurs 13 times in these words and the gap 6 times, once after each word, while N, the
    // next letter, has 3. The other letters get codes 0 to 25, which cannot collide with 63 or 79.
    std::vector<std::uint8_t> codes;
    for (const std::string_view word : {"ERE", "DENEN", "EBENE", "SEE", "LEER", "EHE"}) {
        for (const char c : word) {
            codes.push_back(c == 'E' ? 79 : static_cast<std::uint8_t>(c - 'A'));
        }
        codes.push_back(63);
    }
    const std::string sentence =
        hintSentence(HandHint::Gap, codes, HandAssignment{}, std::nullopt, CipherKind::OneToOne);
    EXPECT_EQ(sentence.rfind("Der Code 63 (", 0), 0u) << sentence;
    EXPECT_NE(sentence.find("ist der zweithäufigste Code"), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("auf einem einzigen Code. Geben Sie ihm „/“."), std::string::npos);
}

TEST(HandTexts, TableHintNamesOverFullLettersFirst) {
    HandAssignment letters{};
    letters[1] = letters[2] = 'E';
    EXPECT_EQ(hintSentence(HandHint::Table, {}, letters, std::nullopt, CipherKind::OneToOne)
                  .rfind("Zu viele Codes: E hat 2 von 1. Mehr Codes gibt die Tabelle diesen "
                         "Zeichen nicht, also ist mindestens einer davon falsch. ",
                         0),
              0u);
    // The same two codes for E are no excess under the homophonic cipher, which gives E eight.
    EXPECT_EQ(hintSentence(HandHint::Table, {}, letters, std::nullopt, CipherKind::Homophonic)
                  .find("Zu viele"),
              std::string::npos);
}

// With nothing sure to propose, the word hint names the next step: the word gap first, then the
// over-full letter, then "Tipp" or "Nachbarn", and "Prüfen" once every code has a letter.
TEST(HandTexts, WordHintWithNothingSureNamesTheNextStep) {
    const std::vector<std::uint8_t> codes = {1, 2, 3, 90, 4, 5, 90, 1, 2};
    HandAssignment letters{};
    const auto word = [&] {
        return hintSentence(HandHint::Word, codes, letters, std::nullopt, CipherKind::Homophonic);
    };
    EXPECT_EQ(word().rfind("Geben Sie erst die Wortlücke", 0), 0u) << word();
    letters[90] = '/';
    EXPECT_EQ(word().rfind("Noch ist kein Code sicher genug. Nächster Schritt: „Tipp“", 0), 0u)
        << word();
    // None of these six codes occurs in the text, so the excess is counted over the whole
    // assignment. They are cleared again below, or R would stay over-full in the last step.
    for (std::size_t code = 10; code < 16; ++code) {
        letters[code] = 'R';
    }
    EXPECT_EQ(word().rfind("Ein Zeichen hat mehr Codes, als die Tabelle ihm gibt", 0), 0u);
    for (std::size_t code = 10; code < 16; ++code) {
        letters[code] = '\0';
    }
    // With 90 already the word gap, these five complete the codes that occur in the text; codes
    // outside it may stay without a letter.
    for (const std::uint8_t code : {1, 2, 3, 4, 5}) {
        letters[code] = 'A';
    }
    EXPECT_EQ(word(),
              "Jeder Code hat schon einen Buchstaben: „Prüfen“ zeigt, wie viele richtig sind.");
}

}  // namespace
}  // namespace homophon::solver
