#include "window/toolkit/encoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace toolkit {
namespace {

constexpr auto kCodePage = "windows-1252";

// Unicode line and paragraph separators come from pasted rich text; they are line breaks too.
QString withNewlines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    text.replace(QChar::LineSeparator, QChar(u'\n'));
    text.replace(QChar::ParagraphSeparator, QChar(u'\n'));
    return text;
}

}  // namespace

QString fromWindows1252(std::string_view bytes) {
    QStringDecoder decode(kCodePage);
    const QString text = decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return withNewlines(text);
}

std::string toWindows1252(const QString& text) {
    QStringEncoder encode(kCodePage, QStringConverter::Flag::Stateless);
    QString crlf = withNewlines(text);
    crlf.replace(QChar(u'\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = encode(crlf);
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
