// The hand-written UTF-8 <-> Windows-1252 conversion against Qt's codecs as the oracle.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>
#include <random>
#include <string>
#include <vector>

#include "qt_codec.h"
#include "text/codepage.h"

namespace homophon::text {
namespace {

// What Qt makes of a UTF-8 text: its decoder splits the bytes into characters, its encoder
// maps each of them. Qt keeps a sequence cut off at the very end for more input, where the
// tool treats it as malformed; an ASCII letter after the text makes Qt decide too.
std::string qtWindows1252Of(const std::string& utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder is new for each call, so no unfinished sequence carries over from an earlier
    // text. The added letter can't continue a sequence, so it ends any open one and decodes as
    // itself.
    const QString text = decoder.decode(QByteArray::fromStdString(utf8 + "A"));
    std::string result;
    // Going through UCS-4 makes a character beyond U+FFFF one element and so one byte, where
    // walking the QString's UTF-16 units would give two.
    for (const char32_t c : text.toUcs4()) {
        result.push_back(qtByteOf(c));
    }
    // Takes off the byte of the added letter, which is the last one whatever came before it.
    result.pop_back();
    return result;
}

std::string convertedWhole(const std::string& utf8) {
    return windows1252OfUtf8(utf8);
}

// Converted in two pieces cut where safeUtf8Cut allows near `end`, each on its own.
std::string convertedCutNear(std::string_view utf8, std::size_t end) {
    // The cut may lie before `end`; the bytes between the two go to the second piece, so none is
    // lost.
    const std::size_t cut = safeUtf8Cut(utf8.substr(0, end));
    std::string out;
    appendWindows1252OfUtf8(utf8.substr(0, cut), true, out);
    // The flag marks the piece that opens the text, where a byte order mark vanishes instead of
    // becoming a substitute. With a cut at 0 the first piece was empty, so this one still opens
    // the text.
    appendWindows1252OfUtf8(utf8.substr(cut), cut == 0, out);
    return out;
}

// Gives the UTF-8 bytes of any code point, surrogates included: U+D800 becomes ED A0 80, the same
// bytes as the Surrogate case below.
std::string utf8OfCodePoint(char32_t c) {
    QString text;
    if (c >= 0xD800 && c < 0xE000) {
        // Qt cannot hold a lone surrogate; write the ill-formed three bytes by hand.
        return {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    }
    const char32_t one[] = {c};
    return QString::fromUcs4(one, 1).toUtf8().toStdString();
}

TEST(Utf8ToWindows1252, EveryCodePointAsQtConvertsIt) {
    std::string all;
    // Starting at 1 leaves NUL to the NulKept case. U+FEFF comes well inside the text, so it
    // counts as an ordinary character outside the code page, not as an opening byte order mark.
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        all += utf8OfCodePoint(c);
    }
    const std::string ours = convertedWhole(all);
    const std::string qts = qtWindows1252Of(all);
    // The sizes must match before the loop indexes both strings.
    ASSERT_EQ(ours.size(), qts.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
        // The number printed equals the code point only up to U+D7FF. Each surrogate yields three
        // substitutes, so from U+E000 on it is 0x1000 higher than the code point.
        ASSERT_EQ(ours[i], qts[i]) << "character number " << i + 1;
    }
}

TEST(Utf8ToWindows1252, RandomMalformedBytesAsQtConvertsThem) {
    // Lead and continuation bytes of every kind, so that most texts hold broken sequences.
    const std::vector<unsigned char> alphabet = {'a',  ' ',  0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF,
                                                 0xC0, 0xC1, 0xC2, 0xC3, 0xDF, 0xE0, 0xE1, 0xED,
                                                 0xEE, 0xEF, 0xBB, 0xF0, 0xF3, 0xF4, 0xF5, 0xFF};
    // The standard fixes this generator's output for a given seed, so each run tests the same
    // texts and a failure can be repeated.
    std::mt19937 random(20261221);
    for (int round = 0; round < 20000; ++round) {
        // Lengths run from 0 to 11, so the empty text occurs too, and many sequences are broken
        // off by the end of the text.
        std::string text(random() % 12, '\0');
        for (char& c : text) {
            c = static_cast<char>(alphabet[random() % alphabet.size()]);
        }
        ASSERT_EQ(convertedWhole(text), qtWindows1252Of(text))
            << QByteArray::fromStdString(text).toHex(' ').toStdString();
    }
}

TEST(SafeUtf8Cut, PiecesConvertOnTheirOwnAsTheWholeDoes) {
    const std::vector<unsigned char> alphabet = {'a',  0x80, 0x9F, 0xBF, 0xC2, 0xC3, 0xE0,
                                                 0xE2, 0xED, 0xEF, 0xBB, 0xF0, 0xF4, 0xFF};
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string text(random() % 14, '\0');
        for (char& c : text) {
            c = static_cast<char>(alphabet[random() % alphabet.size()]);
        }
        const std::string whole = convertedWhole(text);
        // Both extremes are included: at 0 the first piece is empty, and at the full size the cut
        // may still hold back an unfinished tail.
        for (std::size_t end = 0; end <= text.size(); ++end) {
            const std::size_t cut = safeUtf8Cut(std::string_view(text).substr(0, end));
            ASSERT_LE(cut, end);
            // A cut may hold back at most four bytes, the length of the longest UTF-8 sequence, so
            // a reader has little to carry over to its next piece.
            ASSERT_LE(end, cut + 4);
            ASSERT_EQ(convertedCutNear(text, end), whole)
                << QByteArray::fromStdString(text).toHex(' ').toStdString() << " cut at " << cut;
        }
    }
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. The texts are std::string so that one can hold a NUL; such a text needs its length
// given, as a bare literal would end at the NUL.
struct Case {
    const char* name;
    std::string utf8;
    std::string windows1252;
};

class Utf8Cases : public testing::TestWithParam<Case> {};

TEST_P(Utf8Cases, ConvertWholeAndCutWhereverTheReaderMay) {
    const Case& c = GetParam();
    EXPECT_EQ(convertedWhole(c.utf8), c.windows1252);
    // Every position is tried, so cuts also fall inside the opening byte order mark and inside the
    // euro sign's three bytes.
    for (std::size_t end = 0; end <= c.utf8.size(); ++end) {
        EXPECT_EQ(convertedCutNear(c.utf8, end), c.windows1252) << "cut near " << end;
    }
}

// Each byte of a malformed sequence gives its own substitute: E2 82 at the end gives two and ED A0
// 80 three, while the well-formed F0 9F 98 80 gives one. Some literals are split because a hex
// escape takes in every hex digit that follows, so a letter such as b or A right after it would
// become part of the number.
INSTANTIATE_TEST_SUITE_P(
    Transcoding, Utf8Cases,
    testing::Values(Case{"Empty", "", ""}, Case{"Ascii", "Raumfahrt 5.", "Raumfahrt 5."},
                    Case{"Umlauts", "\xc3\x96l \xc3\x9f", "\xd6l \xdf"},
                    Case{"CodePageOwn", "\xe2\x82\xac \xe2\x80\x9e \xc5\x93", "\x80 \x84 \x9c"},
                    Case{"OutsideCodePage",
                         "a\xc5\x81"
                         "b\xf0\x9f\x98\x80"
                         "c",
                         "a\x1a"
                         "b\x1a"
                         "c"},
                    Case{"ByteOrderMarkOpening",
                         "\xef\xbb\xbf"
                         "A",
                         "A"},
                    Case{"ByteOrderMarkInside", "A\xef\xbb\xbf", "A\x1a"},
                    Case{"ByteOrderMarkAlone", "\xef\xbb\xbf", ""},
                    Case{"CutShortAtTheEnd", "A\xe2\x82", "A\x1a\x1a"},
                    Case{"CutShortBeforeAscii",
                         "\xf0\x9f\x98"
                         "A",
                         "\x1a\x1a\x1a"
                         "A"},
                    Case{"StrayContinuation", "\x80\xbf", "\x1a\x1a"},
                    Case{"Overlong", "\xc0\xaf\xe0\x80\xaf", "\x1a\x1a\x1a\x1a\x1a"},
                    Case{"Surrogate", "\xed\xa0\x80", "\x1a\x1a\x1a"},
                    Case{"PastUnicode", "\xf4\x90\x80\x80", "\x1a\x1a\x1a\x1a"},
                    Case{"NulKept", std::string("A\0B", 3), std::string("A\0B", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Windows1252ToUtf8, EveryByteAsQtConvertsIt) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    QStringDecoder decoder("windows-1252");
    const QString text = decoder.decode(QByteArray::fromStdString(all));
    const std::string qts = text.toUtf8().toStdString();
    // The range includes bytes to which Windows-1252 assigns no printable character. They too need
    // characters of their own, since a shared substitute would fail the way back.
    EXPECT_EQ(utf8Of(all), qts);
    // And back: every byte survives the round trip.
    EXPECT_EQ(convertedWhole(utf8Of(all)), all);
}

TEST(IsAscii, LooksAtEveryByte) {
    // 37 is no multiple of 8 or 16, so a check that reads blocks of either size has five bytes
    // left over, and the loop marks those as well.
    std::string text(37, 'a');
    EXPECT_TRUE(isAscii(text));
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A new copy for each position keeps exactly one byte above 0x7F in the text, so a skipped
        // position can't be hidden by an earlier mark.
        std::string marked = text;
        marked[at] = '\xe4';
        EXPECT_FALSE(isAscii(marked)) << at;
    }
}

}  // namespace
}  // namespace homophon::text
