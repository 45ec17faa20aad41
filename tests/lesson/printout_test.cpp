// What the prints hold, for both editions: the rows of the key-set area and the output area, and
// the key's table of each symbol's codes, read by position as decryption reads the key set.
#include "lesson/printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cipher/alphabet.h"
#include "cipher/keyset.h"
#include "cipher/state.h"
#include "lesson/language.h"

namespace homophon::lesson {
namespace {

// The blank at a break is dropped, while one at the end of the text stays, as in "56 ". It may lie
// just past the width: "12 34" fills five columns and still breaks there. Without a blank the row
// is cut hard, CR LF counts as one break, and an empty text still gives one row.
TEST(PrintRows, BreakAfterTheLastBlankThatFitsOrAfterTheColumns) {
    EXPECT_EQ(rowsAt("12 34 56 ", 6), (std::vector<std::string>{"12 34", "56 "}));
    EXPECT_EQ(rowsAt("12 34 56", 5), (std::vector<std::string>{"12 34", "56"}));
    EXPECT_EQ(rowsAt("ABCDEFG", 3), (std::vector<std::string>{"ABC", "DEF", "G"}));
    EXPECT_EQ(rowsAt("AB\r\n\r\nC", 3), (std::vector<std::string>{"AB", "", "C"}));
    EXPECT_EQ(rowsAt("", 3), std::vector<std::string>{""});
}

// Groups count up from 00 and start again after 99, each followed by a blank as in real
// ciphertext.
std::string groups(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += TwoDigitCode(static_cast<unsigned>(i % 100));
        text += ' ';
    }
    return text;
}

TEST(PrintSheets, TheOutputStandsFifteenGroupsARow) {
    // 31 groups are two full rows and a single group, which shows the last row keeping its blank.
    const PrintedText sheet = outputSheet(groups(31));
    EXPECT_EQ(sheet.heading, "Ausgabeseite");
    ASSERT_EQ(sheet.rows.size(), 3u);
    EXPECT_EQ(sheet.rows[0], "00 01 02 03 04 05 06 07 08 09 10 11 12 13 14");
    EXPECT_EQ(sheet.rows[2], "30 ");
}

TEST(PrintSheets, TheKeyTableHoldsEachSymbolsCodesInSlotOrder) {
    CipherState state;
    state.Random.seed(99);
    const std::string keySet = drawKeySet(state);
    const KeySetSheet sheet = keySetSheet(keySet);
    EXPECT_EQ(sheet.keySet.heading, "Keysatz vollständig von 00 bis 99");
    EXPECT_EQ(sheet.tableHeading, "Keyzuordnung");
    EXPECT_EQ(sheet.keySet.rows.size(), 10u) << "10 codes a row";
    ASSERT_EQ(sheet.table.size(), kSymbolCount);
    EXPECT_EQ(sheet.widestRow, 8u) << "E has the most codes";
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        const PrintedKeyRow& row = sheet.table[k];
        EXPECT_EQ(row.symbol, kAlphabet[k]);
        ASSERT_EQ(row.cells.size(), HomophoneTable[k].count);
        for (std::size_t j = 0; j < row.cells.size(); ++j) {
            // The expected code comes from the drawn state, not from the printed string, so a
            // sheet that read the key set in another order would fail.
            EXPECT_EQ(row.cells[j], TwoDigitCode(state.KeyCodes[HomophoneTable[k].first + j]));
        }
    }
}

TEST(PrintSheets, AShortKeySetLeavesItsMissingCellsEmptyAndHeadingsFollowTheLanguage) {
    // Two codes fill only the first two slots. The number of cells comes from the homophone table,
    // so the last row keeps its two cells even though no code reaches them.
    const KeySetSheet sheet = keySetSheet("17 42 ", Language::English);
    EXPECT_EQ(sheet.keySet.heading, "Key set complete from 00 to 99");
    EXPECT_EQ(sheet.table[0].cells[0], "17");
    EXPECT_EQ(sheet.table[0].cells[1], "42");
    EXPECT_EQ(sheet.table[0].cells[2], "");
    EXPECT_EQ(sheet.table[27].cells.size(), 2u);
}

}  // namespace
}  // namespace homophon::lesson
