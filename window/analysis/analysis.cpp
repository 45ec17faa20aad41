#include "window/analysis/analysis.h"

#include "cipher/decryption.h"
#include "cipher/keyset.h"
#include "cipher/one_to_one.h"
#include "window/toolkit/encoding.h"

namespace homophon::window {

namespace {

void tallyPlaintext(const Sides& sides, SymbolTally& tally) {
    if (sides.plainIsCleaned) {
        // The tally passes over the blanks between blocks and the marks of unmatched groups.
        tally.append(toolkit::toWindows1252(sides.plain));
    } else {
        tally.append(cleanedText(toolkit::toWindows1252(sides.plain), sides.cleaning));
    }
}

KeyCodeArray keyOrSlotNumbers(const Sides& sides) {
    if (const auto key = parseKeySet(toolkit::toWindows1252(sides.keySet)).codes) {
        return *key;
    }
    KeyCodeArray identity{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        identity[slot] = static_cast<std::uint8_t>(slot);
    }
    return identity;
}

void tallyOneToOne(const Sides& sides, Analysis& analysis) {
    const KeyCodeArray key = keyOrSlotNumbers(sides);
    const std::string plain = toolkit::toWindows1252(sides.plain);
    std::string ciphertext;
    appendOneToOneCiphertext(sides.plainIsCleaned ? plain : cleanedText(plain, sides.cleaning), key,
                             ciphertext);
    analysis.oneToOne.append(ciphertext);
    analysis.oneToOneGap = oneToOneCode(*symbolIndex(kWordGap), key);
}

// A share as the exports write it: enough digits to add up again, a point for the decimals.
QString shareField(double share) {
    return QString::number(share, 'g', 10);
}

}  // namespace

Analysis analyse(const Sides& sides) {
    Analysis analysis;
    tallyPlaintext(sides, analysis.symbols);
    analysis.codes.append(toolkit::toWindows1252(sides.cipher));
    const KeyCellArray cells = keyCellsFromText(toolkit::toWindows1252(sides.keySet));
    analysis.slotOfCode = slotsOfCodes(cells);
    for (const SymbolSpread& spread : spreadOverCodes(analysis.codes, cells)) {
        for (const CodeShare& code : spread.codes) {
            analysis.expectedShare[code.code] = code.expectedShare;
        }
    }
    tallyOneToOne(sides, analysis);
    return analysis;
}

std::array<Count, kSymbolCount> symbolCountsWithoutGaps(const Analysis& analysis) {
    auto counts = analysis.symbols.counts();
    counts[*symbolIndex(kWordGap)] = 0;
    return counts;
}

std::array<Count, kCodeCount> codeCountsWithoutGaps(const Analysis& analysis) {
    auto counts = analysis.codes.counts();
    for (std::size_t code = 0; code < kCodeCount; ++code) {
        if (symbolOfCode(analysis, code) == kWordGap) {
            counts[code] = 0;
        }
    }
    return counts;
}

std::array<Count, kCodeCount> oneToOneCountsWithoutGaps(const Analysis& analysis) {
    auto counts = analysis.oneToOne.counts();
    counts[analysis.oneToOneGap] = 0;
    return counts;
}

char symbolOfCode(const Analysis& analysis, std::size_t code) {
    const std::uint8_t slot = analysis.slotOfCode[code];
    return slot == kNoSlot ? '\0' : symbolOfSlot(slot);
}

QString symbolCsv(const Analysis& analysis) {
    const SymbolTally& tally = analysis.symbols;
    const Count length = tally.figures().length;
    QString text = QStringLiteral("symbol,count,share\n");
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        const Count n = tally.counts()[k];
        text += QStringLiteral("%1,%2,%3\n")
                    .arg(QLatin1Char(kAlphabet[k]))
                    .arg(n)
                    .arg(shareField(shareOf(n, length)));
    }
    return text;
}

QString codeCsv(const Analysis& analysis) {
    const CodeTally& tally = analysis.codes;
    const Count length = tally.figures().length;
    QString text = QStringLiteral("code,symbol,count,share,expected_share\n");
    for (std::size_t code = 0; code < kCodeCount; ++code) {
        const Count n = tally.counts()[code];
        const char symbol = symbolOfCode(analysis, code);
        text += QStringLiteral("%1,%2,%3,%4,%5\n")
                    .arg(QString::fromStdString(TwoDigitCode(static_cast<unsigned>(code))),
                         symbol == '\0' ? QString() : QString(QLatin1Char(symbol)))
                    .arg(n)
                    .arg(shareField(shareOf(n, length)), shareField(analysis.expectedShare[code]));
    }
    return text;
}

}  // namespace homophon::window
