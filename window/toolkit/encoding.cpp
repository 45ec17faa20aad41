/*
 * Converts between Windows-1252 bytes and Qt's UTF-16 text, leaving line breaks and characters to
 * text/. Both ways convert a text without breaks directly, with no intermediate copy.
 */
#include "window/toolkit/encoding.h"

#include <QStringView>

#include "text/line_breaks.h"
#include "text/utf16.h"

namespace homophon::toolkit {

namespace {

// The view borrows the buffer of `text`, which must outlive it unchanged.
std::u16string_view utf16Of(const QString& text) {
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

}  // namespace

QString fromWindows1252(std::string_view bytes) {
    std::string withNewlines;
    if (homophon::text::holdsLineBreak(bytes)) {
        homophon::text::appendWithLineBreaks(bytes, "\n", withNewlines);
        // `bytes` now points into withNewlines, which is therefore declared outside this block.
        bytes = withNewlines;
    }
    // One byte becomes one unit, counted after the breaks shrank: "a\r\nb" needs 3.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    // QChar is one UTF-16 code unit, as QStringView reads it.
    homophon::text::writeUtf16(bytes, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

std::string toWindows1252(const QString& text) {
    const std::u16string_view units = utf16Of(text);
    if (!homophon::text::holdsLineBreak(units)) {
        return homophon::text::windows1252OfUtf16(units);  // a ciphertext: one long line
    }
    std::u16string crLf;
    homophon::text::appendWithLineBreaks(units, u"\r\n", crLf);
    return homophon::text::windows1252OfUtf16(crLf);
}

}  // namespace homophon::toolkit
