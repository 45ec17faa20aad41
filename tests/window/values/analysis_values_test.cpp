// What the frequency view computes from the main window's sides, and the numbers it exports, as
// pure functions: which text is cleaned with which options, what a cleaned text passes over, the
// codes and other groups of the ciphertext, the key set's reading, and the CSV rows.
#include <QStringList>

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>

#include "cipher/alphabet.h"
#include "cipher/keyset.h"
#include "window/analysis/analysis.h"

namespace homophon::test {
namespace {

using window::analyse;
using window::Sides;

Count symbolCount(const window::Analysis& analysis, char symbol) {
    return analysis.symbols.counts()[*symbolIndex(symbol)];
}

// Slot k holds code k: the codes of a symbol are its slots.
QString identityKeySet() {
    KeyCodeArray codes{};
    std::iota(codes.begin(), codes.end(), 0);
    return QString::fromStdString(keySetText(codes));
}

struct PlainCase {
    const char* name;
    const char* plain;
    bool plainIsCleaned;
    CleanOptions cleaning;
    Count length;
    Count gaps;
    Count stops;
};

void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << c.name;
}

class AnalysedPlaintext : public testing::TestWithParam<PlainCase> {};

TEST_P(AnalysedPlaintext, CountsTheSymbolsThatCleaningLeaves) {
    const PlainCase& c = GetParam();
    Sides sides;
    sides.plain = QString::fromUtf8(c.plain);
    sides.plainIsCleaned = c.plainIsCleaned;
    sides.cleaning = c.cleaning;
    const window::Analysis analysis = analyse(sides);
    EXPECT_EQ(analysis.symbols.figures().length, c.length);
    EXPECT_EQ(symbolCount(analysis, 'A'), 3U);
    EXPECT_EQ(symbolCount(analysis, '/'), c.gaps);
    EXPECT_EQ(symbolCount(analysis, '.'), c.stops);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnalysedPlaintext,
    testing::Values(
        PlainCase{"RawTextCleaned", "Abba a.", false, {}, 7, 1, 1},
        PlainCase{"RawTextWithoutGaps", "Abba a.", false, {.keepBlanks = false}, 6, 0, 1},
        PlainCase{"RawTextWithoutStops", "Abba a.", false, {.keepPeriods = false}, 6, 1, 0},
        // Already symbols: the options no longer apply, and the blanks between
        // five-letter blocks and the "?" of unmatched groups are no symbols.
        PlainCase{"FiveLetterBlocks", "ABBA/ A.", true, {.keepBlanks = false}, 7, 1, 1},
        PlainCase{"DecryptionOutput", "AB?BA?A", true, {}, 5, 0, 0}),
    [](const testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.name); });

TEST(AnalysedCiphertext, CountsItsCodesAndOtherGroupsApart) {
    Sides sides;
    sides.cipher = QStringLiteral("00 01 00 x9 7\n06 ");
    const window::Analysis analysis = analyse(sides);
    EXPECT_EQ(analysis.codes.figures().length, 4U);
    EXPECT_EQ(analysis.codes.counts()[0], 2U);
    EXPECT_EQ(analysis.codes.counts()[6], 1U);
    EXPECT_EQ(analysis.codes.otherGroups(), 2U);
}

TEST(AnalysedKeySet, GivesEachCodeItsSymbolAndExpectedShare) {
    Sides sides;
    sides.cipher = QStringLiteral("00 01 00 06 ");
    sides.keySet = identityKeySet();
    const window::Analysis analysis = analyse(sides);
    ASSERT_EQ(symbolOfSlot(0), 'A');
    ASSERT_EQ(symbolOfSlot(6), 'B');
    EXPECT_EQ(window::symbolOfCode(analysis, 0), 'A');
    EXPECT_EQ(window::symbolOfCode(analysis, 6), 'B');
    // A has three of the four groups, spread flat over its six codes, used or not.
    EXPECT_DOUBLE_EQ(analysis.expectedShare[0], 3.0 / 4 / 6);
    EXPECT_DOUBLE_EQ(analysis.expectedShare[5], 3.0 / 4 / 6);
    EXPECT_DOUBLE_EQ(analysis.expectedShare[6], 1.0 / 4 / 3);
    EXPECT_EQ(analysis.expectedShare[50], 0.0) << "a symbol that does not occur";

    sides.keySet.clear();
    const window::Analysis keyless = analyse(sides);
    EXPECT_EQ(window::symbolOfCode(keyless, 0), '\0');
    EXPECT_EQ(keyless.expectedShare[0], 0.0);
}

// As a German spreadsheet opens them: ";", decimal commas, shares in per cent, and the summary
// figures beneath the table after an empty line.
TEST(Exports, WriteARowPerSymbolAndPerCode) {
    Sides sides;
    sides.plain = QStringLiteral("Abba a.");
    sides.cipher = QStringLiteral("00 01 00 06 ");
    sides.keySet = identityKeySet();
    const window::Analysis analysis = analyse(sides);

    const QStringList symbols = window::symbolCsv(analysis).split('\n');
    ASSERT_EQ(symbols.size(), 1 + 28 + 1 + 6 + 1);
    EXPECT_EQ(symbols[0], "Symbol;Anzahl;Anteil (%)");
    EXPECT_EQ(symbols[1], "A;3;42,8571");
    EXPECT_EQ(symbols[3], "C;0;0,0000");
    EXPECT_EQ(symbols[27], "/;1;14,2857");
    EXPECT_EQ(symbols[28], ".;1;14,2857");
    EXPECT_EQ(symbols[29], "");
    EXPECT_EQ(symbols[30], "Länge;7");
    EXPECT_EQ(symbols[35], "Entropie höchstens (Bit);4,8074");

    const QStringList codes = window::codeCsv(analysis).split('\n');
    ASSERT_EQ(codes.size(), 1 + 100 + 1 + 6 + 1);
    EXPECT_EQ(codes[0], "Code;Symbol;Anzahl;Anteil (%);erwarteter Anteil (%)");
    EXPECT_EQ(codes[1], "00;A;2;50,0000;12,5000");
    EXPECT_EQ(codes[7], "06;B;1;25,0000;8,3333");
    EXPECT_EQ(codes[100], "99;.;0;0,0000;0,0000");
    EXPECT_EQ(codes[102], "Länge;4");

    sides.keySet.clear();
    EXPECT_EQ(window::codeCsv(analyse(sides)).split('\n')[1], "00;;2;50,0000;0,0000")
        << "a code of no slot has no symbol";
}

}  // namespace
}  // namespace homophon::test
