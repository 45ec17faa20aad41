// Qt's codecs as the oracle of the text library's conversions.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <vector>

#include "text/codepage.h"

namespace homophon::text {

// The Windows-1252 byte that Qt's encoder gives a character. ICU, under Qt's encoder, drops
// default-ignorable characters (U+200B, U+180F, ...) where we count every character outside
// the code page as one removable character, so a dropped one reads as the substitute.
inline char qtByteOf(char32_t c) {
    static const std::vector<char> bytes = [] {
        std::vector<char> table(0x110000, kSubstitute);
        QStringEncoder encoder("windows-1252");
        for (char32_t u = 0; u < 0x110000; ++u) {
            if (u >= 0xD800 && u < 0xE000) {
                continue;
            }
            const QByteArray encoded = encoder.encode(QString::fromUcs4(&u, 1));
            if (encoded.size() == 1) {
                table[u] = encoded[0];
            }
        }
        return table;
    }();
    return bytes[c];
}

}  // namespace homophon::text
