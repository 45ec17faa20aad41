#include "cipher/decryption.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "cipher/keyset.h"
#include "test_support.h"

namespace homophon {
namespace {

class Decryption : public testing::Test {
  protected:
    Decryption() {
        state.Random.seed(31337);
        keyText = drawKeySet(state);
    }

    std::string code(std::size_t slot) const { return TwoDigitCode(state.KeyCodes[slot]); }

    // The codes of the slots, each followed by `separator`.
    std::string ciphertextOf(std::initializer_list<std::size_t> slots, char separator = ' ') const {
        std::string text;
        for (const std::size_t slot : slots) {
            text += code(slot) + separator;
        }
        return text;
    }

    std::string decrypt(std::string_view ciphertext) {
        return decryptInput(state, ciphertext, keyText).output;
    }

    CipherState state;
    std::string keyText;
};

TEST_F(Decryption, DecodesTheCodesOfADrawnKeySet) {
    EXPECT_EQ(decrypt(ciphertextOf({0, 96, 5, 98})), "A/A.");
    EXPECT_EQ(decrypt(ciphertextOf({30, 30})), "HH");
}

TEST_F(Decryption, DecodesTheCodeOfEverySlotToItsSymbol) {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        state.WorkText.clear();
        EXPECT_EQ(decrypt(code(slot) + " "), std::string(1, symbolOfSlot(slot))) << "slot " << slot;
    }
}

TEST_F(Decryption, ReadsOneSeparatorOfAnyKindBetweenGroups) {
    const std::string expected = "A/A.";
    const std::string blanks = ciphertextOf({0, 96, 5, 98});
    EXPECT_EQ(decrypt(blanks), expected);
    EXPECT_EQ(decrypt(ciphertextOf({0, 96, 5, 98}, '-')), expected);
    EXPECT_EQ(decrypt(ciphertextOf({0, 96, 5, 98}, '\n')), expected);
    EXPECT_EQ(decrypt(blanks.substr(0, blanks.size() - 1)), expected) << "without the last blank";
    EXPECT_EQ(decrypt(blanks + "7"), expected) << "with a single character left over";
}

TEST_F(Decryption, TextsShorterThanOneGroupDecodeToNothing) {
    for (const std::string_view ciphertext : {std::string_view(""), std::string_view("4")}) {
        const DecryptResult result = decryptInput(state, ciphertext, keyText);
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(result.unmatchedGroups, 0u);
    }
    EXPECT_EQ(state.WorkText, "");
}

TEST_F(Decryption, ShowsAMarkerForAGroupThatMatchesNoCellAndCountsIt) {
    state.WorkText = "ALT";
    const std::string ciphertext = code(0) + " ZZ " + code(6) + " " + code(30) + "-xy";
    const DecryptResult result = decryptInput(state, ciphertext, keyText);
    EXPECT_EQ(result.output, "A?BH?");
    EXPECT_EQ(result.unmatchedGroups, 2u);
    EXPECT_EQ(state.WorkText, "ALTABH");
}

TEST_F(Decryption, AppendsToWorkTextEveryTime) {
    state.WorkText = "VORHER/";
    const std::string ciphertext = ciphertextOf({30, 0, 44, 44, 57});
    EXPECT_EQ(decrypt(ciphertext), "HALLO");
    EXPECT_EQ(decrypt(ciphertext), "HALLO");
    EXPECT_EQ(state.WorkText, "VORHER/HALLOHALLO");
}

TEST_F(Decryption, SetsRawTextAndTheCellsButLeavesKeyCodes) {
    const KeyCodeArray codes = state.KeyCodes;
    const std::string ciphertext = ciphertextOf({1, 2});
    const std::string otherKey = "ab cd 12 x";
    decryptInput(state, ciphertext, otherKey);
    EXPECT_EQ(state.RawText, ciphertext);
    EXPECT_EQ(state.KeyCodes, codes);
    EXPECT_EQ(state.KeyCells[0], "ab");
    EXPECT_EQ(state.KeyCells[1], "cd");
    EXPECT_EQ(state.KeyCells[2], "12");
    EXPECT_EQ(state.KeyCells[3], "x");
    EXPECT_EQ(state.KeyCells[4], "");
    EXPECT_EQ(state.KeyCells[99], "");
}

TEST_F(Decryption, ComparesGroupsAsTextEvenWhenTheCellsHoldNoCodes) {
    keyText = "ab -- -- -- -- -- c\xE4 ";  // slot 0 is an A, slot 6 a B
    EXPECT_EQ(decrypt("c\xE4 ab c\xE4"), "BAB");
    EXPECT_EQ(decrypt("--"), "A");
    EXPECT_EQ(decrypt("AB"), "?");  // no case folding
}

TEST_F(Decryption, ReadsAKeySetTextWithoutItsFinalBlank) {
    keyText.pop_back();
    ASSERT_EQ(keyText.size(), 299u);
    EXPECT_EQ(decrypt(ciphertextOf({99, 98, 0})), "..A");
    EXPECT_EQ(keyCellsFromText(keyText), state.KeyCells);
}

TEST_F(Decryption, ALineBreakInTheKeySetTextShiftsEveryLaterEntry) {
    keyText.insert(30, "\r\n");  // between the entries of slots 9 and 10
    std::string ciphertext;
    std::string expected;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        ciphertext += code(slot) + " ";
        expected.push_back(slot < 10 ? symbolOfSlot(slot) : kUnmatchedMarker);
    }
    const DecryptResult result = decryptInput(state, ciphertext, keyText);
    EXPECT_EQ(result.output, expected);
    EXPECT_EQ(result.unmatchedGroups, 90u);
    EXPECT_EQ(state.KeyCells[10], "\r\n");
}

TEST_F(Decryption, TheLowerSlotWinsWhenACodeStandsTwice) {
    const std::string repeated = code(30);  // an H
    keyText.replace(3 * 90, 2, repeated);   // also an X now
    keyText.replace(3 * 2, 2, code(95));    // a Z code now also stands at an A slot
    EXPECT_EQ(decrypt(repeated + " " + code(95)), "HA");
}

TEST_F(Decryption, AnEntryShorterThanTwoCharactersNeverMatches) {
    const std::string lastCode = code(99);
    keyText.resize(298);  // slot 99 keeps only the first digit of its code
    EXPECT_EQ(keyCellsFromText(keyText)[99], lastCode.substr(0, 1));
    // Neither the whole code nor its first digit followed by the separator equals that cell.
    EXPECT_EQ(decrypt(lastCode + " " + lastCode.substr(0, 1) + " "), "??");
    keyText.clear();
    EXPECT_EQ(decrypt(code(0) + " " + code(1)), "??");
}

// Line breaks in a ciphertext: one that stands where a separator stands is read as that
// separator, so a ciphertext laid out in rows decrypts as it does on one line; one anywhere else
// is read by position as two characters, as any character there would be.
struct BreakCase {
    const char* name;
    const char* layout;  // a, b, c, d stand for the codes of an A, a "/", an A and a "."
    const char* decrypted;
};

class LineBreaksInTheCiphertext : public Decryption, public testing::WithParamInterface<BreakCase> {
  protected:
    std::string ciphertext() const {
        std::string text;
        for (const char c : std::string_view(GetParam().layout)) {
            const std::size_t slots[] = {0, 96, 5, 98};
            text += c >= 'a' && c <= 'd' ? code(slots[c - 'a']) : std::string(1, c);
        }
        return text;
    }
};

TEST_P(LineBreaksInTheCiphertext, DecryptsAlikeWholeAndInPiecesCutAnywhere) {
    const std::string text = ciphertext();
    EXPECT_EQ(decrypt(text), GetParam().decrypted);
    const CodeLookup lookup(keyCellsFromText(keyText));
    for (std::size_t first = 0; first <= text.size(); ++first) {
        for (std::size_t second = first; second <= text.size(); ++second) {
            GroupDecoder decoder(lookup);
            std::string out;
            for (const std::string_view piece : test::cutAt(text, {first, second})) {
                decoder.append(piece, out);
            }
            ASSERT_EQ(out, GetParam().decrypted) << "cut at " << first << " and " << second;
        }
    }
}

// What a piece of the tool's stream ends with: cut at the last group start that the text so far
// decides, the two parts decrypt apart, each from a group's start, to what the whole does; at
// most a group, its separator and an LF are held back.
TEST_P(LineBreaksInTheCiphertext, CutAtTheLastDecidedGroupStartDecryptsApart) {
    const std::string text = ciphertext();
    const CodeLookup lookup(keyCellsFromText(keyText));
    const auto decryptedApart = [&](std::string_view part) {
        GroupDecoder decoder(lookup);
        std::string out;
        decoder.append(part, out);
        return out;
    };
    for (std::size_t seen = 0; seen <= text.size(); ++seen) {
        const std::size_t cut = lastDecidedGroupStart(std::string_view(text).substr(0, seen));
        ASSERT_LE(cut, seen);
        EXPECT_GE(cut + 4, seen) << "held back too much after " << seen;
        EXPECT_EQ(decryptedApart(text.substr(0, cut)) + decryptedApart(text.substr(cut)),
                  GetParam().decrypted)
            << "cut at " << cut << " after " << seen;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LineBreaksInTheCiphertext,
    testing::Values(BreakCase{"OneLine", "a b c d ", "A/A."},
                    BreakCase{"LfBetweenRows", "a b\nc d", "A/A."},
                    BreakCase{"CrLfBetweenRows", "a b\r\nc d", "A/A."},
                    BreakCase{"CrBetweenRows", "a b\rc d", "A/A."},
                    BreakCase{"CrLfAfterEveryGroup", "a\r\nb\r\nc\r\nd\r\n", "A/A."},
                    BreakCase{"TrailingCrLf", "a b c d\r\n", "A/A."},
                    BreakCase{"TrailingLf", "a b c d\n", "A/A."},
                    // Two breaks where one separator stands: the second one starts a group.
                    BreakCase{"EmptyLineBetweenRows", "a b\r\n\r\nc d", "A/??"},
                    // Inside a group the break's characters are read by position: that group
                    // and the groups after it match nothing.
                    BreakCase{"BreakInsideTheLastGroup", "a b c 9\r\n9", "A/A?"},
                    BreakCase{"BreakInsideAGroup", "a 9\r\n9 c d", "A???"},
                    // A CR inside a group, then rows again: read by position, it shifts nothing.
                    BreakCase{"CrInsideAGroupThenRows", "a 9\r c\r\nd", "A?A."}),
    [](const testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

// `homophon-cli encrypt` ends its ciphertext in a blank and a line break, which the window and
// the page read as CR LF. That closing break ends the text and is no group, in the whole text's
// decryption and in its rows, as the tool's reading drops it; a second one is read as ever.
TEST_F(Decryption, TheClosingLineBreakOfATextIsNoGroup) {
    const std::string groups = ciphertextOf({0, 96, 5, 98});  // ends in a blank
    for (const std::string ending : {"\r\n", "\n", "\r"}) {
        const DecryptResult result = decryptInput(state, groups + ending, keyText);
        EXPECT_EQ(result.output, "A/A.") << testing::PrintToString(ending);
        EXPECT_EQ(result.unmatchedGroups, 0U) << testing::PrintToString(ending);
        EXPECT_EQ(ciphertextInRows(groups + ending, 15), ciphertextInRows(groups, 15));
    }
    EXPECT_EQ(decrypt(groups + "\r\n\r\n"), "A/A.?") << "only the closing break is none";
    EXPECT_EQ(decrypt(groups.substr(0, groups.size() - 1) + "\r\n"), "A/A.")
        << "a closing break where the separator stands, as before";
}

TEST_F(Decryption, TheGroupsInRowsDecryptAsTheLineDoes) {
    std::string line;
    for (std::size_t slot = 0; slot < 40; ++slot) {
        line += code(slot) + (slot % 7 == 3 ? "-" : " ");
    }
    line += "ZZ 4";  // a group that matches nothing, a single character that is no group
    const std::string rows = ciphertextInRows(line, 15);
    EXPECT_EQ(decrypt(rows), decrypt(line));
    std::string expectedFirstRow;
    for (std::size_t slot = 0; slot < 15; ++slot) {
        expectedFirstRow += code(slot) + (slot < 14 ? " " : "\r\n");
    }
    EXPECT_EQ(rows.substr(0, expectedFirstRow.size()), expectedFirstRow);
    // 41 groups: two rows of 15, and the last of 11 ends with its break too.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 3);
    EXPECT_EQ(rows.substr(rows.size() - 7), code(39) + " ZZ\r\n");
    EXPECT_EQ(ciphertextInRows(rows, 15), rows) << "rows read as the line they stand for";
    EXPECT_EQ(ciphertextInRows(line, 1), ciphertextInRows(rows, 1));
}

TEST(CiphertextInRows, LaysOutTheGroupsItReads) {
    struct Case {
        const char* ciphertext;
        std::size_t groupsPerRow;
        const char* rows;
    };
    for (const Case& c :
         {Case{"", 15, ""}, Case{"7", 15, ""}, Case{"12", 15, "12\r\n"},
          Case{"12-34 56-", 2, "12 34\r\n56\r\n"},
          Case{"12 34\r\n56 78\r\n", 3, "12 34 56\r\n78\r\n"}, Case{"12 34 5", 2, "12 34\r\n"}}) {
        EXPECT_EQ(ciphertextInRows(c.ciphertext, c.groupsPerRow), c.rows) << c.ciphertext;
    }
}

TEST(KeyCellsFromText, TakesTwoCharactersPerEntryByPositionOnly) {
    std::string text;
    for (unsigned code = 0; code < kSlotCount; ++code) {
        text += TwoDigitCode(99 - code) + " ";
    }
    text += "\r\nnever read";
    for (std::size_t length = 0; length <= text.size(); ++length) {
        const KeyCellArray cells = keyCellsFromText(std::string_view(text).substr(0, length));
        for (std::size_t k = 0; k < kSlotCount; ++k) {
            const std::size_t start = std::min(3 * k, length);
            const std::size_t size = std::min<std::size_t>(2, length - start);
            ASSERT_EQ(cells[k].size(), size) << "length " << length << ", slot " << k;
            ASSERT_EQ(cells[k], TwoDigitCode(99 - static_cast<unsigned>(k)).substr(0, size));
        }
    }
}

// The table must give exactly what a walk over the 100 cells gives: the first cell of exactly
// the same two bytes, and no match for cells of other lengths.
TEST(CodeLookup, AgreesWithAWalkOverTheCellsForEveryPairOfBytes) {
    KeyCellArray cells = keyCellsFromText(keySetText([] {
        KeyCodeArray codes;
        for (std::size_t k = 0; k < kSlotCount; ++k) {
            codes[k] = static_cast<std::uint8_t>((37 * k + 11) % kSlotCount);
        }
        return codes;
    }()));
    cells[3] = cells[70];
    cells[4] = "\xFF\x80";
    cells[5] = "7";
    cells[6] = "";
    cells[7] = "123";
    const CodeLookup lookup(cells);
    for (unsigned a = 0; a < 256; ++a) {
        for (unsigned b = 0; b < 256; ++b) {
            const std::string group{static_cast<char>(a), static_cast<char>(b)};
            char expected = '\0';
            unsigned expectedSlot = kNoSlot;
            for (std::size_t k = 0; k < kSlotCount && expected == '\0'; ++k) {
                if (cells[k] == group) {
                    expected = symbolOfSlot(k);
                    expectedSlot = static_cast<unsigned>(k);
                }
            }
            ASSERT_EQ(lookup.symbolFor(group[0], group[1]), expected) << a << " " << b;
            const DecodedGroup decoded = lookup.decode(group[0], group[1]);
            ASSERT_EQ(decoded.slot, expectedSlot) << a << " " << b;
            ASSERT_EQ(decoded.shown, expected == '\0' ? kUnmatchedMarker : expected)
                << a << " " << b;
        }
    }
}

// A ciphertext fed in pieces, as a stream reader hands it over, must decode like the whole text.
TEST_F(Decryption, GroupDecoderFedInPiecesEqualsTheWholeTextWhereverItIsCut) {
    const std::string ciphertext =
        ciphertextOf({0, 96, 5}) + "ZZ-" + ciphertextOf({98, 30}, '-') + code(77) + " 4";
    const CodeLookup lookup(keyCellsFromText(keyText));
    GroupDecoder wholeDecoder(lookup);
    std::string whole;
    wholeDecoder.append(ciphertext, whole);
    ASSERT_EQ(whole, "A/A?.HT");
    for (std::size_t first = 0; first <= ciphertext.size(); ++first) {
        for (std::size_t second = first; second <= ciphertext.size(); ++second) {
            GroupDecoder decoder(lookup);
            std::string out;
            for (const std::string_view piece : test::cutAt(ciphertext, {first, second})) {
                decoder.append(piece, out);
            }
            ASSERT_EQ(out, whole) << "cut at " << first << " and " << second;
            ASSERT_EQ(decoder.unmatchedGroups(), 1u) << "cut at " << first << " and " << second;
        }
    }
}

TEST_F(Decryption, GroupDecoderFedOneCharacterAtATimeEqualsTheWholeText) {
    const std::string ciphertext = ciphertextOf({10, 20, 30, 40, 50, 60, 70, 80, 90});
    const CodeLookup lookup(keyCellsFromText(keyText));
    GroupDecoder decoder(lookup);
    std::string out;
    for (const char c : ciphertext) {
        decoder.append(std::string_view(&c, 1), out);
    }
    EXPECT_EQ(out, decrypt(ciphertext));
}

}  // namespace
}  // namespace homophon
