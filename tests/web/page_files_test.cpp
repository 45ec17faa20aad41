// The page's file readers and its key-cell transport, natively.
#include "web/page_files.h"

#include <gtest/gtest.h>

#include <string>

#include "cipher/keyset.h"
#include "web/bridge.h"

namespace homophon::web {
namespace {

using namespace std::string_literals;

TEST(PageFiles, KeyCellsCrossAsJsonWhateverTheyHold) {
    KeyCellArray cells;
    // The s suffix keeps the NUL inside the string; a plain literal would stop at it and the cell
    // would hold "0" alone.
    cells[0] = "0\0"s;
    cells[1] = "\"\\";
    cells[2] = "\x80\n";
    std::string expected = R"(["0\u0000","\"\\","€\u000a")";
    // Slots 3 and up stay empty and still cross as "", so a cell's position in the array is its
    // slot.
    for (std::size_t slot = 3; slot < kSlotCount; ++slot) {
        expected += R"(,"")";
    }
    EXPECT_EQ(keyCellsJson(cells), expected + "]");
}

TEST(PageFiles, ReadAsTheWindowReadsThem) {
    const struct {
        std::string bytes;
        std::string input;  // what the input area shows
        std::string key;    // what the key-set area shows
    } cases[] = {
        {"\xEF\xBB\xBF\xC3\xA4\n", "ä\r\n", "ï»¿Ã¤\r\n"},
        {"\xE4\r\x80", "ä\r\n€", "ä\r\n€"},
        {"0\0 1\r\n"s, "0\0 1\r\n"s, "0\0 1\r\n"s},
    };
    // The bytes C3 A4 read as UTF-8 in the input but as two Windows-1252 characters in the key
    // set. E4 is no UTF-8 here, so both fall back to ä.
    for (const auto& c : cases) {
        EXPECT_EQ(inputFileText(c.bytes), c.input);
        EXPECT_EQ(keyFileText(c.bytes), c.key);
    }
}

TEST(PageFiles, WarnOfAKeySetTextAsTheWindowDoes) {
    const std::string whole = keySetText(identityKeyCodes());
    EXPECT_EQ(keySetWarningOf("k.txt", whole + "\n"), "");
    // Six characters more than the 300 of a whole key set make 306; the line break above counted
    // for nothing.
    EXPECT_EQ(keySetWarningOf("k.txt", whole + " 00 01"),
              "Die Datei k.txt ist kein vollständiger Keysatz:\nEr hat 306 Zeichen statt 300.\n"
              "Sie ist trotzdem geladen; Codes, die ihr fehlen, werden als „?“ entschlüsselt.");
}

}  // namespace
}  // namespace homophon::web
