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
    for (const auto& c : cases) {
        EXPECT_EQ(germanNumber(c.value, c.digits), c.shown) << c.value;
    }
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
    EXPECT_EQ(hintSentence(HandHint::Neighbours, codes, none, std::nullopt, false),
              "Wählen Sie erst einen Code in der Tabelle.");
    EXPECT_EQ(hintSentence(HandHint::Neighbours, codes, none, 7, false),
              "Vor 07 steht am häufigsten 01 (2-mal), 03 (1-mal), danach 02 (2-mal): wer die "
              "Nachbarn kennt, errät oft den Buchstaben (nach C folgt meist H).");
}

}  // namespace
}  // namespace homophon::solver
