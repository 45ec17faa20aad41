// The window's conversion between UTF-16 and Windows-1252, by the code page's table, against
// Qt's codecs as the oracle.
#include "text/utf16.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringDecoder>
#include <string>

#include "qt_codec.h"
#include "text/codepage.h"

namespace homophon::text {
namespace {

// Values from U+10000 up become a surrogate pair: for U+1F600 the offset is 0xF600, its upper bits
// 0x3D and its low ten bits 0x200, giving D83D DE00. A surrogate passed in would come out as a
// lone unit, so callers must leave that range out.
std::u16string utf16OfCodePoint(char32_t c) {
    if (c < 0x10000) {
        return {static_cast<char16_t>(c)};
    }
    const char32_t offset = c - 0x10000;
    return {static_cast<char16_t>(0xD800 + (offset >> 10)),
            static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

// Default-ignorable characters included: each is one substitute, where Qt's encoder drops it.
TEST(Windows1252OfUtf16, EveryCodePointAsQtConvertsItOneByteEach) {
    std::u16string all;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates stay out because U+DBFF followed by U+DC00 would join into one valid pair and
        // upset the count.
        if (c < 0xD800 || c >= 0xE000) {
            all += utf16OfCodePoint(c);
        }
    }
    const std::string ours = windows1252OfUtf16(all);
    ASSERT_EQ(ours.size(), 0x110000U - 0x800U);
    // Counts output bytes apart from c, which jumps over the 0x800 surrogates.
    std::size_t i = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c < 0xD800 || c >= 0xE000) {
            ASSERT_EQ(ours[i++], qtByteOf(c)) << "U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

TEST(Windows1252OfUtf16, LoneSurrogatesAreOneCharacterEach) {
    // The second D83D is followed by another high surrogate, so it stands alone; only the last
    // D83D DE00 is a pair, and it gives one substitute.
    const std::u16string text = {u'a', 0xD83D, u'b', 0xDE00, 0xD83D, 0xD83D, 0xDE00, u'c'};
    EXPECT_EQ(windows1252OfUtf16(text),
              "a\x1a"
              "b\x1a\x1a\x1a"
              "c");
}

TEST(Utf16OfWindows1252, EveryByteAsQtConvertsItAndBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    QStringDecoder decoder("windows-1252");
    const QString qts = decoder.decode(QByteArray::fromStdString(all));
    EXPECT_EQ(utf16Of(all), std::u16string(QStringView(qts).utf16(), qts.size()));
    EXPECT_EQ(windows1252OfUtf16(utf16Of(all)), all);
}

}  // namespace
}  // namespace homophon::text
