#include "window/toolkit/encoding.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

#include "cipher/codepage.h"

namespace toolkit {
namespace {

constexpr auto kCodePage = "windows-1252";

// Qt finds the code page through ICU, which not every Qt build has (Windows builds often lack
// it). Without it we map by the code page's own table.
QString decodeByTable(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        text += QChar(homophon::unicodeOfWindows1252(static_cast<unsigned char>(c)));
    }
    return text;
}

QByteArray encodeByTable(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t u : text.toUcs4()) {
        bytes += homophon::windows1252Of(u);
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
