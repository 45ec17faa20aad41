#include "window/toolkit/encoding.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <iterator>

namespace toolkit {
namespace {

constexpr auto kCodePage = "windows-1252";

// Qt finds the code page through ICU, which not every Qt build has (Windows builds often lack
// it). Without it we map by hand: the code page is Latin-1 except for 0x80..0x9F, whose five
// unassigned bytes stand for the control characters of the same number, as ICU maps them.
constexpr char16_t kHighRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// What ICU writes for a character the code page lacks.
constexpr char kSubstitute = '\x1A';

QString decodeByTable(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += (b >= 0x80 && b < 0xA0) ? QChar(kHighRange[b - 0x80]) : QChar(b);
    }
    return text;
}

char encodeCodePoint(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        return static_cast<char>(u);
    }
    for (std::size_t i = 0; i < std::size(kHighRange); ++i) {
        if (kHighRange[i] == u) {
            return static_cast<char>(0x80 + i);
        }
    }
    return kSubstitute;
}

QByteArray encodeByTable(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t u : text.toUcs4()) {
        bytes += encodeCodePoint(u);
    }
    return bytes;
}

// Unicode line and paragraph separators come from pasted rich text; they are line breaks too.
QString withNewlines(QString text) {
    // One look for any of them first: most texts have none, and a long one is scanned once.
    const bool anyOther = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
    if (!anyOther) {
        return text;
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    text.replace(QChar::LineSeparator, QChar(u'\n'));
    text.replace(QChar::ParagraphSeparator, QChar(u'\n'));
    return text;
}

}  // namespace

QString fromWindows1252(std::string_view bytes) {
    QStringDecoder decode(kCodePage);
    if (!decode.isValid()) {
        return withNewlines(decodeByTable(bytes));
    }
    return withNewlines(decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()))));
}

std::string toWindows1252(const QString& text) {
    QStringEncoder encode(kCodePage, QStringConverter::Flag::Stateless);
    QString crlf = withNewlines(text);
    crlf.replace(QChar(u'\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = encode.isValid() ? QByteArray(encode(crlf)) : encodeByTable(crlf);
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

std::string withCrLf(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 32);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace toolkit
