// A key-set file's faults in the words the window, the page and the tool show.
#include "lesson/keyset_words.h"

#include <gtest/gtest.h>

#include <string>

#include "cipher/keyset.h"

namespace homophon::lesson {
namespace {

using namespace std::string_literals;

TEST(KeySetWords, NameEveryFaultAndListTenOfAMany) {
    EXPECT_TRUE(keySetFaultSentences(keySetFaults(keySetText(identityKeyCodes())), Language::German)
                    .empty());
    // The string literal suffix keeps the two NUL bytes, which gives 10 characters. At three
    // characters an entry, that makes three whole entries, none with a code. All 100 codes are
    // then missing: ten are listed and 90 counted.
    EXPECT_EQ(
        keySetFaultSentences(keySetFaults("\x89PNG\r\n\x1a\n\0\0"s), Language::German),
        (std::vector<std::string>{
            "Er hat 10 Zeichen statt 300.", "In Eintrag 1, 2, 3 steht kein zweistelliger Code.",
            "Es fehlen die Codes 00, 01, 02, 03, 04, 05, 06, 07, 08, 09 und 90 weitere."}));
    // Overwriting the leading 00 with 01 keeps the length at 300, so only the missing and the
    // doubled code are reported.
    EXPECT_EQ(keySetFaultSentences(keySetFaults("01" + keySetText(identityKeyCodes()).substr(2)),
                                   Language::English),
              (std::vector<std::string>{"The codes 00 are missing.",
                                        "The codes 01 stand more than once."}));
}

TEST(KeySetWords, WarnWithTheFileAndEachFaultOnALine) {
    // Only the faults named here are set; each absent kind must add no line to the warning.
    const KeySetFaults faults{.length = 306, .missingCodes = {0}};
    EXPECT_EQ(keySetWarning("k.txt", faults, Language::German),
              "Die Datei k.txt ist kein vollständiger Keysatz:\nEr hat 306 Zeichen statt 300.\n"
              "Es fehlen die Codes 00.\nSie ist trotzdem geladen; Codes, die ihr fehlen, werden "
              "als „?“ entschlüsselt.");
    // Without faults there is no warning at all, not even the line with the file name.
    EXPECT_EQ(keySetWarning("k.txt", {}, Language::German), "");
}

}  // namespace
}  // namespace homophon::lesson
