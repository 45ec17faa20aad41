#include "window/analysis/analysis.h"

#include <QLocale>
#include <QStringList>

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
    return identityKeyCodes();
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

// As a German spreadsheet opens it: ";" between the fields, a decimal comma, shares in per cent.
QString csvLine(const QStringList& fields) {
    return fields.join(QLatin1Char(';')) + QLatin1Char('\n');
}

QString csvNumber(double value, int decimals) {
    return QLocale(QLocale::German, QLocale::Germany).toString(value, 'f', decimals);
}

QString csvPercent(double share) {
    return csvNumber(100 * share, 4);
}

// The summary figures beneath the table, after an empty line.
QString csvFigures(const FrequencyFigures& figures) {
    return QStringLiteral("\n") +
           csvLine({QStringLiteral("Länge"), QString::number(figures.length)}) +
           csvLine({QStringLiteral("verschieden"), QString::number(figures.distinct)}) +
           csvLine({QStringLiteral("Koinzidenzindex"), csvNumber(figures.ic, 6)}) +
           csvLine(
               {QStringLiteral("Koinzidenzindex normiert"), csvNumber(figures.icNormalized, 4)}) +
           csvLine({QStringLiteral("Entropie (Bit)"), csvNumber(figures.entropyBits, 4)}) +
           csvLine(
               {QStringLiteral("Entropie höchstens (Bit)"), csvNumber(figures.entropyMaxBits, 4)});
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
    return homophon::symbolCountsWithoutGaps(analysis.symbols.counts());
}

std::array<Count, kCodeCount> codeCountsWithoutGaps(const Analysis& analysis) {
    return homophon::codeCountsWithoutGaps(analysis.codes.counts(), analysis.slotOfCode);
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
    QString text =
        csvLine({QStringLiteral("Symbol"), QStringLiteral("Anzahl"), QStringLiteral("Anteil (%)")});
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        const Count n = tally.counts()[k];
        text += csvLine({QString(QLatin1Char(kAlphabet[k])), QString::number(n),
                         csvPercent(shareOf(n, length))});
    }
    return text + csvFigures(tally.figures());
}

QString codeCsv(const Analysis& analysis) {
    const CodeTally& tally = analysis.codes;
    const Count length = tally.figures().length;
    QString text =
        csvLine({QStringLiteral("Code"), QStringLiteral("Symbol"), QStringLiteral("Anzahl"),
                 QStringLiteral("Anteil (%)"), QStringLiteral("erwarteter Anteil (%)")});
    for (std::size_t code = 0; code < kCodeCount; ++code) {
        const Count n = tally.counts()[code];
        const char symbol = symbolOfCode(analysis, code);
        text +=
            csvLine({QString::fromStdString(TwoDigitCode(static_cast<unsigned>(code))),
                     symbol == '\0' ? QString() : QString(QLatin1Char(symbol)), QString::number(n),
                     csvPercent(shareOf(n, length)), csvPercent(analysis.expectedShare[code])});
    }
    return text + csvFigures(tally.figures());
}

}  // namespace homophon::window
