/*
 * Runs keySetFaults over a table of key texts, most of them made by cutting, extending or altering
 * one complete text, and compares the whole list of faults, where an empty list means a complete
 * key set. The texts cover wrong lengths, unreadable entries, missing codes and repeated ones,
 * alone and together. A separate test hands ready-made faults to keySetWarning and checks the
 * message that is built around them.
 */
#include "cipher/keyset_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cipher/keyset.h"

namespace homophon {
namespace {

using namespace std::string_literals;

// Entry n holds code n - 1, so the table can aim at one code: overwriting the first two characters
// loses 00, and keeping 298 of the 300 characters leaves only the first digit of 99.
const std::string kKeySet = keySetText(identityKeyCodes());

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. The text is a std::string because some cases contain NUL bytes.
struct CheckCase {
    const char* name;
    std::string text;
    std::vector<std::string> faults;
};

class KeySetCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(KeySetCheck, NamesEveryFault) {
    // Comparing whole vectors makes an extra, missing or reordered fault fail too.
    EXPECT_EQ(keySetFaults(GetParam().text), GetParam().faults);
}

// The shapes of key file that the window warned of and the tool and the page took in silence.
INSTANTIATE_TEST_SUITE_P(
    Table, KeySetCheck,
    testing::Values(
        CheckCase{"Whole", kKeySet, {}}, CheckCase{"WholeWithItsLineBreak", kKeySet + "\r\n", {}},
        CheckCase{"TwoLineBreaksAfterIt", kKeySet + "\r\n\r\n", {"Er hat 302 Zeichen statt 300."}},
        CheckCase{"TwoMoreCodes", kKeySet + " 00 01", {"Er hat 306 Zeichen statt 300."}},
        CheckCase{"Empty",
                  "",
                  {"Er hat 0 Zeichen statt 300.",
                   "Es fehlen die Codes 00, 01, 02, 03, 04, 05, 06, 07, 08, 09 und 90 weitere."}},
        CheckCase{"NulInAnEntry",
                  "0\0"s + kKeySet.substr(2),
                  {"In Eintrag 1 steht kein zweistelliger Code.", "Es fehlen die Codes 00."}},
        CheckCase{"CodeTwice",
                  "01" + kKeySet.substr(2),
                  {"Es fehlen die Codes 00.", "Mehrfach stehen die Codes 01."}},
        CheckCase{"LastBlankMissing", kKeySet.substr(0, 299), {"Er hat 299 Zeichen statt 300."}},
        CheckCase{"LastCodeCut",
                  kKeySet.substr(0, 298),
                  {"Er hat 298 Zeichen statt 300.", "Es fehlen die Codes 99."}},
        CheckCase{
            "Binary",
            "\x89PNG\r\n\x1a\n\0\0"s,
            {"Er hat 10 Zeichen statt 300.", "In Eintrag 1, 2, 3 steht kein zweistelliger Code.",
             "Es fehlen die Codes 00, 01, 02, 03, 04, 05, 06, 07, 08, 09 und 90 weitere."}}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(KeySetWarning, NamesTheFileAndEachFaultOnALine) {
    EXPECT_EQ(keySetWarning("k.txt", {"Er hat 306 Zeichen statt 300.", "Es fehlen die Codes 00."}),
              "Die Datei k.txt ist kein vollständiger Keysatz:\nEr hat 306 Zeichen statt 300.\n"
              "Es fehlen die Codes 00.\nSie ist trotzdem geladen; Codes, die ihr fehlen, werden "
              "als „?“ entschlüsselt.");
}

}  // namespace
}  // namespace homophon
