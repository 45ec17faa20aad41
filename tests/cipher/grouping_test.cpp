/*
 * Checks the layout that shows a text in blocks of five characters with a blank between them, and
 * the way back. Fixed cases and a run over many lengths settle where the blanks stand. A
 * FiveLetterBlocks object fed in pieces must then match fiveLetterBlocks on the whole text, and
 * withoutFiveLetterBlocks must restore the text or refuse a layout that does not fit.
 */
#include "cipher/grouping.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace homophon {
namespace {

// A blank appears only once a sixth character follows: "ABCDE" stays as it is, "ABCDEF" becomes
// "ABCDE F". Slashes and periods count like letters.
TEST(FiveLetterBlocks, CutsIntoBlocksOfFiveWithoutATrailingBlank) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"A", "A"},
        {"ABCDE", "ABCDE"},
        {"ABCDEF", "ABCDE F"},
        {"ABCDEFGHIJ", "ABCDE FGHIJ"},
        {"ABCDEFGHIJK", "ABCDE FGHIJ K"},
        {"RAUMFAHRT/FUENF./OEL", "RAUMF AHRT/ FUENF ./OEL"},
    };
    for (const auto& [text, blocks] : cases) {
        EXPECT_EQ(fiveLetterBlocks(text), blocks) << text;
    }
}

// The shown text of n characters gets the whole part of (n - 1) / 5 blanks, each at a 1-based
// position that is a multiple of six.
TEST(FiveLetterBlocks, PutsABlankAtEverySixthPositionForEveryLength) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ/.";
    // Starts at 1 because n - 1 is unsigned and would wrap around at 0.
    for (std::size_t n = 1; n <= 3 * alphabet.size(); ++n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i) {
            text.push_back(alphabet[i % alphabet.size()]);
        }
        const std::string blocks = fiveLetterBlocks(text);
        // With n = 11 this is 11 + 10 / 5 = 13.
        ASSERT_EQ(blocks.size(), n + (n - 1) / 5) << "length " << n;
        std::string withoutBlanks;
        for (std::size_t position = 1; position <= blocks.size(); ++position) {
            const char c = blocks[position - 1];
            // Comparing the two conditions checks both directions: a blank at each sixth position
            // and nowhere else.
            EXPECT_EQ(c == ' ', position % 6 == 0) << "length " << n << ", position " << position;
            if (c != ' ') {
                withoutBlanks.push_back(c);
            }
        }
        EXPECT_EQ(withoutBlanks, text);
    }
}

TEST(FiveLetterBlocks, FedInPiecesEqualsTheWholeTextWhereverItIsCut) {
    const std::string text = "RAUMFAHRT/FUENF./OEL/IST/TEUER.";
    const std::string whole = fiveLetterBlocks(text);
    for (std::size_t first = 0; first <= text.size(); ++first) {
        for (std::size_t second = first; second <= text.size(); ++second) {
            // A new object per pair of cuts, since the place within the current block carries over
            // between appends.
            FiveLetterBlocks blocks;
            std::string out;
            for (const std::string_view piece : test::cutAt(text, {first, second})) {
                blocks.append(piece, out);
            }
            ASSERT_EQ(out, whole) << "cut at " << first << " and " << second;
        }
    }
}

TEST(FiveLetterBlocks, FedOneCharacterAtATimeEqualsTheWholeText) {
    const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    FiveLetterBlocks blocks;
    std::string out;
    for (const char c : text) {
        blocks.append(std::string_view(&c, 1), out);
        // An empty piece must neither write a blank nor move the position, even right after a full
        // block.
        blocks.append("", out);
    }
    EXPECT_EQ(out, fiveLetterBlocks(text));
}

// Only blanks at every sixth position are borders, so the last text keeps its own blanks.
TEST(FiveLetterBlocks, UndoneGiveTheTextBackAndRefuseALayoutOutOfStep) {
    for (const char* text : {"", "A", "ABCDE", "ABCDEF", "RAUMFAHRT/FUENF./OEL", "AB/ /CD E"}) {
        EXPECT_EQ(withoutFiveLetterBlocks(fiveLetterBlocks(text)), text) << text;
    }
    // A short block, a long block, a border at the end: not a five-letter view.
    for (const char* notBlocks : {"NEUE LAHN", "ABCDEF GHIJ", "ABCDE "}) {
        // "NEUE LAHN" has an L at position six, "ABCDEF GHIJ" an F, and in "ABCDE " nothing
        // follows the border.
        EXPECT_EQ(withoutFiveLetterBlocks(notBlocks), std::nullopt) << notBlocks;
    }
}

}  // namespace
}  // namespace homophon
