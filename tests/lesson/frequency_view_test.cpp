// What the frequency view computes from the main window's sides, and the numbers it exports:
// which text is cleaned with which options, what a cleaned text passes over, the codes and other
// groups of the ciphertext, the key set's reading, the marks and sentences that hold for the
// text shown, the headline's one scale, and the CSV rows.
#include "lesson/frequency_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "cipher/alphabet.h"
#include "cipher/keyset.h"

namespace homophon::lesson {
namespace {

using Sides = FrequencySides;

Count symbolCount(const FrequencyCounts& analysis, char symbol) {
    return analysis.symbols.counts()[*symbolIndex(symbol)];
}

FrequencyCounts analyse(const Sides& sides) {
    return countFrequencies(sides);
}

// Slot k holds code k: the codes of a symbol are its slots.
std::string identityKeySet() {
    KeyCodeArray codes{};
    std::iota(codes.begin(), codes.end(), 0);
    return keySetText(codes);
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    lines.push_back(text.substr(from));
    return lines;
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
    sides.plain = c.plain;
    sides.plainIsCleaned = c.plainIsCleaned;
    sides.cleaning = c.cleaning;
    const FrequencyCounts analysis = analyse(sides);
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
    sides.cipher = std::string("00 01 00 x9 7\n06 ");
    const FrequencyCounts analysis = analyse(sides);
    EXPECT_EQ(analysis.codes.figures().length, 4U);
    EXPECT_EQ(analysis.codes.counts()[0], 2U);
    EXPECT_EQ(analysis.codes.counts()[6], 1U);
    EXPECT_EQ(analysis.codes.otherGroups(), 2U);
}

TEST(AnalysedKeySet, GivesEachCodeItsSymbolAndExpectedShare) {
    Sides sides;
    sides.cipher = std::string("00 01 00 06 ");
    sides.keySet = identityKeySet();
    const FrequencyCounts analysis = analyse(sides);
    ASSERT_EQ(symbolOfSlot(0), 'A');
    ASSERT_EQ(symbolOfSlot(6), 'B');
    EXPECT_EQ(symbolOfCode(analysis, 0), 'A');
    EXPECT_EQ(symbolOfCode(analysis, 6), 'B');
    // A has three of the four groups, spread flat over its six codes, used or not.
    const auto bars = frequencyView(analysis, {}).codes.bars;
    EXPECT_DOUBLE_EQ(*bars[0].expected, 3.0 / 4 / 6);
    EXPECT_DOUBLE_EQ(*bars[5].expected, 3.0 / 4 / 6);
    EXPECT_DOUBLE_EQ(*bars[6].expected, 1.0 / 4 / 3);
    EXPECT_EQ(*bars[50].expected, 0.0) << "a symbol that does not occur";

    sides.keySet.clear();
    const FrequencyCounts keyless = analyse(sides);
    EXPECT_EQ(symbolOfCode(keyless, 0), '\0');
    EXPECT_FALSE(frequencyView(keyless, {}).codes.bars[0].expected.has_value());
}

// Encrypting, the input is the plaintext (cleaned with the options unless it is already);
// decrypting, the output is, always symbols.
TEST(Sides, AreTheAreasTheRoadReadsAsPlaintextAndCiphertext) {
    const MainAreas areas{.input = "Abba a.",
                          .cleaning = {.keepBlanks = false},
                          .output = "01 ",
                          .keySet = identityKeySet()};
    const Sides encrypting = frequencySidesOf(areas);
    EXPECT_EQ(encrypting.plain, "Abba a.");
    EXPECT_FALSE(encrypting.plainIsCleaned);
    EXPECT_EQ(encrypting.cipher, "01 ");
    EXPECT_EQ(analyse(encrypting).symbols.figures().length, 6U) << "cleaned without the gap";

    MainAreas decryptingAreas = areas;
    decryptingAreas.encrypting = false;
    const Sides decrypting = frequencySidesOf(decryptingAreas);
    EXPECT_EQ(decrypting.plain, "01 ");
    EXPECT_TRUE(decrypting.plainIsCleaned);
    EXPECT_EQ(decrypting.cipher, "Abba a.");
    EXPECT_EQ(decrypting.keySet, identityKeySet());
}

// As a German spreadsheet opens them: ";", decimal commas, shares in per cent, and the summary
// figures beneath the table after an empty line.
TEST(Exports, WriteARowPerSymbolAndPerCode) {
    Sides sides;
    sides.plain = std::string("Abba a.");
    sides.cipher = std::string("00 01 00 06 ");
    sides.keySet = identityKeySet();
    const FrequencyCounts analysis = analyse(sides);

    const std::vector<std::string> symbols = split(symbolCsv(analysis, Language::German));
    ASSERT_EQ(symbols.size(), 1 + 28 + 1 + 6 + 1);
    EXPECT_EQ(symbols[0], "Symbol;Anzahl;Anteil (%)");
    EXPECT_EQ(symbols[1], "A;3;42,8571");
    EXPECT_EQ(symbols[3], "C;0;0,0000");
    EXPECT_EQ(symbols[27], "/;1;14,2857");
    EXPECT_EQ(symbols[28], ".;1;14,2857");
    EXPECT_EQ(symbols[29], "");
    EXPECT_EQ(symbols[30], "Länge;7");
    EXPECT_EQ(symbols[35], "Entropie höchstens (Bit);4,8074");

    const std::vector<std::string> codes = split(codeCsv(analysis, Language::German));
    ASSERT_EQ(codes.size(), 1 + 100 + 1 + 6 + 1);
    EXPECT_EQ(codes[0], "Code;Symbol;Anzahl;Anteil (%);erwarteter Anteil (%)");
    EXPECT_EQ(codes[1], "00;A;2;50,0000;12,5000");
    EXPECT_EQ(codes[7], "06;B;1;25,0000;8,3333");
    EXPECT_EQ(codes[100], "99;.;0;0,0000;0,0000");
    EXPECT_EQ(codes[102], "Länge;4");

    sides.keySet.clear();
    EXPECT_EQ(split(codeCsv(analyse(sides), Language::German))[1], "00;;2;50,0000;0,0000")
        << "a code of no slot has no symbol";
}

TEST(Exports, InEnglishTakeCommasBetweenFieldsAndDecimalPoints) {
    Sides sides;
    sides.plain = "Abba a.";
    const std::vector<std::string> symbols = split(symbolCsv(analyse(sides), Language::English));
    EXPECT_EQ(symbols[0], "Symbol,Count,Share (%)");
    EXPECT_EQ(symbols[1], "A,3,42.8571");
    EXPECT_EQ(symbols[35], "Entropy at most (bits),4.8074");
}

// A text of letters and word gaps under the identity key: "/" has codes 90 and 91 (its two
// slots), E its eight.
Sides gapText(std::string cipher) {
    Sides sides;
    sides.cipher = std::move(cipher);
    sides.keySet = identityKeySet();
    return sides;
}

std::size_t firstSlotOf(char symbol) {
    return slotRunOfSymbol(symbol)->first;
}

std::string code(std::size_t slot) {
    return TwoDigitCode(static_cast<unsigned>(slot)) + " ";
}

bool mentionsTheGap(const FrequencyColumn& column) {
    return std::any_of(column.lines.begin(), column.lines.end(), [](const std::string& line) {
        return line.find("Wortlücke") != std::string::npos;
    });
}

// Without the word gaps the letters' shares grow, and so must the marks of their codes: E has
// 2 of 4 groups, not 2 of 6.
TEST(WithoutGaps, TheExpectedSharesAreThoseOfTheLettersAlone) {
    const std::size_t gap = firstSlotOf('/');
    const std::size_t e = firstSlotOf('E');
    const std::size_t n = firstSlotOf('N');
    const FrequencyCounts counts =
        analyse(gapText(code(e) + code(gap) + code(e) + code(gap) + code(n) + code(n)));
    const auto whole = frequencyView(counts, {}).codes.bars;
    const auto letters = frequencyView(counts, {.withoutGaps = true}).codes.bars;
    EXPECT_DOUBLE_EQ(*whole[e].expected, 2.0 / 6 / 8);
    EXPECT_DOUBLE_EQ(*letters[e].expected, 2.0 / 4 / 8);
    EXPECT_DOUBLE_EQ(*letters[gap].expected, 0.0);
    EXPECT_DOUBLE_EQ(letters[e].share, 2.0 / 4);
}

struct GapCase {
    const char* name;
    std::vector<char> symbols;  // each on the first code of its run
    FrequencyOptions options;
    bool sentence;
    bool standOut;
};

void PrintTo(const GapCase& c, std::ostream* os) {
    *os << c.name;
}

class GapSentence : public testing::TestWithParam<GapCase> {};

// The sentence about the word gap's codes stands only where the text shown has word gaps, and
// says they stand out only where they are the two largest bars.
TEST_P(GapSentence, StandsOnlyWhereTheTextShownHasGaps) {
    const GapCase& c = GetParam();
    std::string cipher;
    std::size_t gaps = 0;
    for (const char symbol : c.symbols) {
        // The gap's codes alternate, so both carry the gaps.
        const std::size_t slot = firstSlotOf(symbol) + (symbol == '/' ? gaps++ % 2 : 0);
        cipher += code(slot);
    }
    const FrequencyColumn codes = frequencyView(analyse(gapText(cipher)), c.options).codes;
    EXPECT_EQ(mentionsTheGap(codes), c.sentence);
    const bool standOut =
        std::any_of(codes.lines.begin(), codes.lines.end(),
                    [](const std::string& l) { return l.find("ragen") != std::string::npos; });
    EXPECT_EQ(standOut, c.standOut);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GapSentence,
    testing::Values(GapCase{"GapsStandOut", {'E', '/', 'N', '/', '/', '/'}, {}, true, true},
                    GapCase{"GapsAmongLetters", {'E', 'E', 'E', '/', 'N', '/'}, {}, true, false},
                    GapCase{"NoGapsInTheText", {'E', 'N', 'E', 'N'}, {}, false, false},
                    GapCase{
                        "GapsLeftOut", {'E', '/', 'N', '/'}, {.withoutGaps = true}, false, false}),
    [](const testing::TestParamInfo<GapCase>& info) { return std::string(info.param.name); });

// One scale for all three texts: the one-to-one codes keep the plaintext's raw index exactly,
// the homophonic codes lie below it, and a flat text over the 100 codes is the floor.
TEST(Headline, PutsTheThreeRawIndicesOnOneScaleAboveTheFloor) {
    Sides sides;
    sides.plain = "EEEE/NN/E.";
    sides.plainIsCleaned = true;
    sides.keySet = identityKeySet();
    // The homophonic ciphertext: E spread over four of its codes, N over two, "/" over both.
    for (const std::size_t slot : {0, 1, 2, 3}) {
        sides.cipher += code(firstSlotOf('E') + slot);
    }
    sides.cipher += code(firstSlotOf('/')) + code(firstSlotOf('N')) + code(firstSlotOf('N') + 1) +
                    code(firstSlotOf('/') + 1) + code(firstSlotOf('E') + 4) +
                    code(firstSlotOf('.'));
    const FrequencyCounts counts = analyse(sides);
    const FrequencyView view = frequencyView(counts, {});
    const auto& rows = view.headline.rows;
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_DOUBLE_EQ(rows[0].value, counts.symbols.figures().ic);
    EXPECT_DOUBLE_EQ(rows[1].value, rows[0].value) << "one code per symbol keeps the index";
    EXPECT_LT(rows[2].value, rows[0].value);
    for (const FrequencyScale& row : rows) {
        EXPECT_EQ(row.top, rows[0].top) << row.text;
        EXPECT_GE(row.top, row.value);
        ASSERT_EQ(row.marks.size(), 1U);
        EXPECT_DOUBLE_EQ(row.marks[0].value, 0.01);
    }
    EXPECT_EQ(rows[0].text, "Klartext: 26,67 % (normiert an 28 Symbolen: 7,47)");
    EXPECT_FALSE(view.headline.sentence.empty());

    // Nothing to compare while one side is empty.
    sides.cipher.clear();
    const FrequencyView alone = frequencyView(analyse(sides), {});
    EXPECT_TRUE(alone.headline.sentence.empty());
    EXPECT_EQ(alone.headline.rows[2].text, "Homophone Codes: – (normiert an 100 Codes: 0,00)");
}

}  // namespace
}  // namespace homophon::lesson
