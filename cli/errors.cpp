#include "errors.h"

#include <QChar>
#include <QList>

namespace homophon::cli {

namespace {

// Qt counts the line and paragraph separators as printing; they would break the line.
bool printsInLine(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return QChar::isPrint(c) && category != QChar::Separator_Line &&
           category != QChar::Separator_Paragraph;
}

QString escapeOf(char32_t c) {
    if (c == 0) {
        return QStringLiteral("\\0");
    }
    if (c < 0x100) {
        return QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QChar('0'));
    }
    if (c < 0x10000) {
        return QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QChar('0'));
    }
    return QStringLiteral("\\U%1").arg(static_cast<uint>(c), 8, 16, QChar('0'));
}

}  // namespace

QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    // By code point, so that a character outside the BMP is asked and escaped as one; a lone
    // surrogate U+DC80..U+DCFF is a byte that was no UTF-8 (argumentsOf) and shows as that byte.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < text.size() &&
                          QChar::isLowSurrogate(text[i + 1].unicode());
        const char32_t c = pair ? QChar::surrogateToUcs4(u, text[++i].unicode()) : u;
        if (c >= 0xDC80 && c <= 0xDCFF) {
            out += escapeOf(c - 0xDC00);
        } else if (c == '\\') {
            out += QStringLiteral("\\\\");
        } else if (printsInLine(c)) {
            out += QString::fromUcs4(&c, 1);
        } else {
            out += escapeOf(c);
        }
    }
    return out;
}

QString quoted(const QString& text) {
    return '"' + escaped(text) + '"';
}

}  // namespace homophon::cli
