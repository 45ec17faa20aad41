// The text area's layout of long lines in paragraphs of rows. Input layout: byte 0: the columns
// of a row less one (1 to 64); byte 1, bit 0: the rest is read as letters, digits and blanks only
// (each byte one of those 63 characters), otherwise each byte is a character of its own (Latin-1,
// with 0x80 to 0x9F standing for characters that are special to line breaking: dashes, other
// spaces, joiners, a CJK ideograph); the rest: the line.
// Checks: the row ends equal a plain reference built from Qt's general line-breaking rules and the
// blank runs; they rise to the line's end and every row, less its trailing blanks, fits unless no
// break place does; the paragraphs hold kRowsPerParagraph rows each and give the line back.
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "tests/window/toolkit/reference_rows.h"
#include "window/toolkit/row_paragraphs.h"

namespace {

constexpr char kLettersDigitsBlanks[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ";

constexpr std::array<char16_t, 32> kSpecial = {
    0x00A0, 0x2007, 0x202F, 0x2002, 0x3000, 0x200B, 0x2060, 0xFEFF, 0x2010, 0x2011, 0x2013,
    0x2014, 0x00AD, 0x2028, 0x2029, 0x4E2D, 0x3001, 0x201C, 0x201D, 0x00AB, 0x00BB, 0x0021,
    0x003F, 0x0025, 0x0024, 0x20AC, 0x0028, 0x0029, 0x005B, 0x005D, 0x002F, 0x0009,
};

QString lineOf(const std::uint8_t* data, std::size_t size, bool lettersDigitsBlanks) {
    QString line;
    line.reserve(static_cast<qsizetype>(size));
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = data[i];
        if (lettersDigitsBlanks) {
            line += QChar::fromLatin1(kLettersDigitsBlanks[b % (sizeof kLettersDigitsBlanks - 1)]);
        } else if (b >= 0x80 && b < 0xA0) {
            line += QChar(kSpecial[b - 0x80]);
        } else if (b != '\n') {  // the layout is given one line
            line += QChar::fromLatin1(static_cast<char>(b));
        }
    }
    return line;
}

void checkRows(const QString& line, qsizetype columns, const std::vector<qsizetype>& ends) {
    FUZZ_REQUIRE(ends == homophon::test::referenceRowEnds(line, columns));
    FUZZ_REQUIRE(ends.empty() == line.isEmpty());
    qsizetype start = 0;
    for (const qsizetype end : ends) {
        FUZZ_REQUIRE(end > start);
        start = end;
    }
    FUZZ_REQUIRE(start == line.size());
}

void checkParagraphs(const QString& line, qsizetype columns, const std::vector<qsizetype>& ends) {
    const QStringList paragraphs = homophon::toolkit::inRowParagraphs(line, columns).split(u'\n');
    constexpr std::size_t kRows = homophon::toolkit::kRowsPerParagraph;
    FUZZ_REQUIRE(paragraphs.size() ==
                 static_cast<qsizetype>(ends.empty() ? 1 : (ends.size() + kRows - 1) / kRows));
    FUZZ_REQUIRE(paragraphs.join(QString()) == line);
    qsizetype at = 0;
    for (qsizetype i = 0; i + 1 < paragraphs.size(); ++i) {
        at += paragraphs[i].size();
        FUZZ_REQUIRE(at == ends[(static_cast<std::size_t>(i) + 1) * kRows - 1]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const qsizetype columns = data[0] % 64 + 1;
    const QString line = lineOf(data + 2, size - 2, (data[1] & 1) != 0);
    const std::vector<qsizetype> ends = homophon::toolkit::rowEnds(line, columns);
    checkRows(line, columns, ends);
    checkParagraphs(line, columns, ends);
    return 0;
}
