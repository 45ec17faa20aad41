// The row-paragraph layout as pure functions: where rows end, how the paragraphs are cut, which
// texts it can count out in columns. No widget is involved.
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tests/window/toolkit/reference_rows.h"
#include "window/toolkit/row_paragraphs.h"

namespace homophon::test {
namespace {

using toolkit::rowEnds;

// Each entry of `ends` is the index just past a row, its hanging blanks included, and so the start
// of the next row. The last entry is the length of the line, and an empty line has no entries.
struct RowCase {
    const char* name;
    const char* line;
    qsizetype columns;
    std::vector<qsizetype> ends;
};

// googletest finds this by argument-dependent lookup and prints the name in failures instead of
// the raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class RowEnds : public testing::TestWithParam<RowCase> {};

TEST_P(RowEnds, EndAtTheLastBreakPlaceThatFits) {
    const RowCase& c = GetParam();
    EXPECT_EQ(rowEnds(QString::fromUtf8(c.line), c.columns), c.ends);
}

// In "12 34 56" at five columns, "12 34" fills the row and the blank after it takes no column, so
// the first row ends at 6 and the rest at 8. In "ABCDEFGH" at three no break place fits, so the
// word is cut at 3 and 6. The names become test names and must be unique, without blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, RowEnds,
    testing::Values(RowCase{"Empty", "", 5, {}}, RowCase{"ShorterThanARow", "ABC", 5, {3}},
                    RowCase{"TheBlankAfterARowHangsBeyondIt", "12 34 56", 5, {6, 8}},
                    RowCase{"OneGroupPerRow", "12 34 56", 2, {3, 6, 8}},
                    RowCase{"AWordLongerThanARowIsCut", "ABCDEFGH", 3, {3, 6, 8}},
                    RowCase{"ARunOfBlanksHangsWhole", "AB   CD", 2, {5, 7}},
                    RowCase{"LettersAndDigitsHoldTogether", "A1 B2C3 D", 5, {3, 8, 9}},
                    // Beyond letters, digits and blanks the general rules apply: after a hyphen.
                    RowCase{"AfterAHyphen", "ab-cd ef", 4, {3, 6, 8}},
                    RowCase{"AfterASlashNotBeforeIt", "AB/CD/EF", 4, {3, 6, 8}}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// Lines of each kind the areas hold, from characters of `alphabet`.
QString randomLine(const QString& alphabet, qsizetype length, unsigned seed) {
    // The fixed seed repeats the same line on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(seed);
    // Both bounds are inclusive, hence the minus one. An empty alphabet would make the range
    // invalid.
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    QString line;
    for (qsizetype i = 0; i < length; ++i) {
        line += alphabet.at(pick(random));
    }
    return line;
}

struct Kind {
    const char* name;
    QString alphabet;
};

void PrintTo(const Kind& k, std::ostream* os) {
    *os << k.name;
}

class LongLine : public testing::TestWithParam<Kind> {};

// The direct search for blanks must find what the general rules find, and so must the rest.
TEST_P(LongLine, EndsRowsWhereTheGeneralRulesWould) {
    const QString line = randomLine(GetParam().alphabet, 20'000, 5);
    // One column forces a cut inside nearly every word, while the wider rows mostly end at break
    // places.
    for (const qsizetype columns : {1, 7, 30, 45}) {
        EXPECT_EQ(rowEnds(line, columns), referenceRowEnds(line, columns)) << columns;
    }
}

// A character listed more than once is drawn more often: three of the seven in "aZ09   " are
// blanks, which makes runs of them common. The no-break space in Prose must not be taken for a
// blank.
INSTANTIATE_TEST_SUITE_P(
    Table, LongLine,
    testing::Values(Kind{"Codes", QStringLiteral("0123456789 ")},
                    Kind{"FiveLetterGroups", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ ")},
                    Kind{"LettersDigitsAndRunsOfBlanks", QStringLiteral("aZ09   ")},
                    Kind{"Symbols", QStringLiteral("ABCDEFGHIJ/.?")},
                    Kind{"Prose", QString::fromUtf8("Äpfel-Öl (ß) „Zitat“, 1.5 km; ja! \u00A0")}),
    [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

TEST(InRowParagraphs, BreaksAfterEveryFullParagraphOfRowsAndGivesTheLineBack) {
    constexpr int kRows = toolkit::kRowsPerParagraph;
    // The counts lie around the paragraph limit, where an error by one row would show.
    for (const int rows : {kRows - 1, kRows, kRows + 1, 2 * kRows, 2 * kRows + 5}) {
        // Rows of "123 " at three columns: one row per group.
        const QString line = QStringLiteral("123 ").repeated(rows);
        // Each group has three characters that fill the row and a blank that hangs, so every row
        // takes four characters of the line.
        const std::vector<qsizetype> ends = rowEnds(line, 3);
        ASSERT_EQ(ends.size(), static_cast<std::size_t>(rows));
        const QString paragraphs = toolkit::inRowParagraphs(line, 3);
        const QStringList split = paragraphs.split(u'\n');
        // The division rounds up: kRows rows make one paragraph and kRows + 1 make two. An exact
        // multiple must not leave an empty paragraph at the end.
        ASSERT_EQ(split.size(), (rows + kRows - 1) / kRows) << rows;
        // The last paragraph is left out because it may hold fewer rows.
        for (qsizetype i = 0; i + 1 < split.size(); ++i) {
            EXPECT_EQ(split[i].size(), 4 * kRows) << "paragraph " << i << " of " << rows;
        }
        // Joining without a separator must restore the line, so the breaks are only inserted and
        // replace no blank.
        EXPECT_EQ(split.join(QString()), line);
    }
}

TEST(CountableInColumns, TakesThePrintableCharactersOfTheCodePageOnly) {
    // The euro sign, the low quotation mark and Ÿ lie above U+00FF and still count, so a plain
    // limit on the character's number would not do.
    EXPECT_TRUE(toolkit::countableInColumns(QString::fromUtf8("Az 09 äöüß €„Ÿ \u00A0")));
    EXPECT_TRUE(toolkit::countableInColumns(QString()));
    // Each character is tested alone, so one refused character cannot hide another that is wrongly
    // accepted. The last one takes two QChars, so its length in QChars is not its number of
    // characters.
    for (const char* other : {"\t", "\n", "\x7f", "\u00AD", "\u4E2D", "\u2028", "\U0001F600"}) {
        EXPECT_FALSE(toolkit::countableInColumns(QString::fromUtf8(other))) << other;
    }
}

}  // namespace
}  // namespace homophon::test
