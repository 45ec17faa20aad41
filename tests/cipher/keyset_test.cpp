/*
 * Checks that a key set can be drawn, written as text and read back. drawKeySet takes codes from
 * the state's Random, fills KeyCodes and KeyCells and returns the text; parseKeySet goes the other
 * way and yields either the codes or a fault. Results depend on the seed and on how many draws
 * came before, so the tests seed first and compare states at the same point of the sequence.
 */
#include "cipher/keyset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "cipher/decryption.h"

namespace homophon {
namespace {

class KeySetDrawing : public testing::Test {
  protected:
    // The fixture is built anew for each test, so each one starts at the same point of the same
    // sequence.
    KeySetDrawing() { state.Random.seed(4711); }

    CipherState state;
};

TEST_F(KeySetDrawing, DrawsAPermutationOfAllCodes) {
    drawKeySet(state);
    // A sorted copy equal to 0 to 99 shows at once that no code is missing and none occurs twice.
    KeyCodeArray sorted = state.KeyCodes;
    std::sort(sorted.begin(), sorted.end());
    KeyCodeArray identity;
    std::iota(identity.begin(), identity.end(), std::uint8_t{0});
    EXPECT_EQ(sorted, identity);
}

TEST_F(KeySetDrawing, PublishesTheSameCodesInTheTextAndTheCells) {
    const std::string text = drawKeySet(state);
    // Stops here on a short text, because substr below throws when its start lies past the end.
    // Slot k occupies characters 3k to 3k + 2, which makes 300 for 100 slots.
    ASSERT_EQ(text.size(), 300u);
    for (std::size_t k = 0; k < kSlotCount; ++k) {
        const std::string code = TwoDigitCode(state.KeyCodes[k]);
        EXPECT_EQ(text.substr(3 * k, 2), code) << "slot " << k;
        EXPECT_EQ(state.KeyCells[k], code) << "slot " << k;
        EXPECT_EQ(text[3 * k + 2], ' ') << "slot " << k;
    }
}

TEST_F(KeySetDrawing, WritesOneDigitCodesWithALeadingZero) {
    drawKeySet(state);
    // The search must succeed because a key set contains all codes from 0 to 99, whatever the
    // seed.
    const auto slot = std::find(state.KeyCodes.begin(), state.KeyCodes.end(), 7);
    ASSERT_NE(slot, state.KeyCodes.end());
    EXPECT_EQ(state.KeyCells[slot - state.KeyCodes.begin()], "07");
}

// Rejection sampling with bound 100 from the shared source, once per slot plus once per rejected
// draw, so that encryption goes on with the sequence exactly where the drawing left it.
TEST_F(KeySetDrawing, DrawsByRejectionFromTheSharedSource) {
    // Needs the same seed as the fixture, so that both sources run in step.
    RandomSource reference(4711);
    KeyCodeArray expected{};
    std::array<bool, kSlotCount> taken{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        unsigned code = 0;
        // A taken code costs a further draw. For the last slot just one of 100 codes is free, so
        // about 100 draws are needed there on average.
        do {
            code = reference.below(100);
        } while (taken[code]);
        taken[code] = true;
        expected[slot] = static_cast<std::uint8_t>(code);
    }
    drawKeySet(state);
    EXPECT_EQ(state.KeyCodes, expected);
    // One draw more or fewer inside drawKeySet would leave the two sources at different places,
    // and the next values would then almost surely differ.
    EXPECT_EQ(state.Random.below(1000), reference.below(1000));
}

TEST_F(KeySetDrawing, ALaterDrawingReplacesEveryPlace) {
    const std::string first = drawKeySet(state);
    const KeyCodeArray firstCodes = state.KeyCodes;
    const std::string second = drawKeySet(state);
    EXPECT_NE(state.KeyCodes, firstCodes);
    EXPECT_NE(second, first);
    EXPECT_EQ(second, keySetText(state.KeyCodes));
    // Catches cells left over from the first drawing, which a comparison of codes and text alone
    // would miss.
    EXPECT_EQ(state.KeyCells, keyCellsFromText(second));
}

TEST_F(KeySetDrawing, SameSeedDrawsTheSameKey) {
    const std::string first = drawKeySet(state);
    CipherState other;
    other.Random.seed(4711);
    EXPECT_EQ(drawKeySet(other), first);
    other.Random.seed(4712);
    EXPECT_NE(drawKeySet(other), first);
}

TEST(KeySetText, WritesEachCodeFollowedByOneBlank) {
    KeyCodeArray codes;
    std::iota(codes.begin(), codes.end(), std::uint8_t{0});
    std::string expected;
    for (unsigned code = 0; code < kSlotCount; ++code) {
        expected += TwoDigitCode(code) + " ";
    }
    EXPECT_EQ(keySetText(codes), expected);
    // Twelve characters are the first four entries, spelled out so that the check does not rest on
    // TwoDigitCode alone.
    EXPECT_EQ(keySetText(codes).substr(0, 12), "00 01 02 03 ");
}

// Keeps the drawn text beside the codes it was written from, so that a parse can be compared with
// its source.
class KeySetParsing : public testing::Test {
  protected:
    KeySetParsing() {
        state.Random.seed(99);
        text = drawKeySet(state);
    }

    CipherState state;
    std::string text;
};

TEST_F(KeySetParsing, ReadsBackADrawnKeySet) {
    const KeySetParse parsed = parseKeySet(text);
    ASSERT_TRUE(parsed.codes) << parsed.fault;
    EXPECT_EQ(*parsed.codes, state.KeyCodes);
}

TEST_F(KeySetParsing, AcceptsWhatItNeverLooksAt) {
    struct Variant {
        const char* name;
        std::string text;
    };
    std::string hyphens = text;
    std::replace(hyphens.begin(), hyphens.end(), ' ', '-');
    // Entry k is read from characters 3k and 3k + 1 alone, counted from 0. The last digit stands
    // at 298, so neither the separators nor anything from 299 on can change the codes.
    const Variant variants[] = {
        {"without the final blank", text.substr(0, 299)},
        {"with other separators", hyphens},
        {"with more lines after it", text + "\r\nsecond line 12 34"},
        {"with garbage from position 300 on", text.substr(0, 299) + "x99 99"},
    };
    for (const Variant& v : variants) {
        const KeySetParse parsed = parseKeySet(v.text);
        ASSERT_TRUE(parsed.codes) << v.name << ": " << parsed.fault;
        EXPECT_EQ(*parsed.codes, state.KeyCodes) << v.name;
    }
}

TEST_F(KeySetParsing, NamesTheFaultOfABrokenKeySet) {
    struct Fault {
        const char* name;
        std::string text;
        // Substrings of the fault message. The blank after an entry number matters: "entry 1 " is
        // not found in "entry 10 " or "entry 100 ".
        std::vector<std::string> mentions;
    };
    std::string nonDigit = text;
    // Offsets count entries from 0 and messages from 1, so the entry at 3 * 5 is reported as entry
    // 6.
    nonDigit.replace(3 * 5, 2, "A7");
    std::string oneDigit = text;
    oneDigit.replace(3 * 99, 2, "7 ");
    std::string repeated = text;
    // Entry 11 receives the code of entry 4, and the message must name the code and both places.
    repeated.replace(3 * 10, 2, text.substr(3 * 3, 2));
    const std::string code3 = text.substr(3 * 3, 2);
    std::string repeatsFirst = text;  // the first entry is slot 0, easy to take for "not seen"
    repeatsFirst.replace(3 * 99, 2, text.substr(0, 2));
    const std::string code0 = text.substr(0, 2);
    // With 298 characters the last entry has one digit, at character 298 counted from 1, and lacks
    // character 299. The line break goes in after 30 characters, which are ten whole entries, so
    // entry 11 reads as the break itself.
    const Fault faults[] = {
        {"empty", "", {"entry 1 "}},
        {"one character short", text.substr(0, 298), {"entry 100 ", "characters 298-299"}},
        {"non-digit entry", nonDigit, {"entry 6 ", "\"A7\""}},
        {"entry with a blank", oneDigit, {"entry 100 ", "\"7 \""}},
        {"line break inside", text.substr(0, 30) + "\r\n" + text.substr(30), {"entry 11 "}},
        {"repeated code", repeated, {"code " + code3, "entry 4 ", "entry 11 "}},
        {"repeated first code", repeatsFirst, {"code " + code0, "entry 1 ", "entry 100 "}},
    };
    for (const Fault& f : faults) {
        const KeySetParse parsed = parseKeySet(f.text);
        EXPECT_FALSE(parsed.codes) << f.name;
        for (const std::string& mention : f.mentions) {
            EXPECT_NE(parsed.fault.find(mention), std::string::npos)
                << f.name << ": \"" << parsed.fault << "\" should mention \"" << mention << "\"";
        }
    }
}

}  // namespace
}  // namespace homophon
