#include "window/analysis/analysis.h"

#include "cipher/decryption.h"
#include "window/toolkit/encoding.h"

namespace homophon::window {

namespace {

void tallyPlaintext(const AnalysisTexts& texts, SymbolTally& tally) {
    if (texts.plainIsCleaned) {
        // The tally passes over the blanks between blocks and the marks of unmatched groups.
        tally.append(toolkit::toWindows1252(texts.plain));
    } else {
        tally.append(cleanedText(toolkit::toWindows1252(texts.plain), texts.cleaning));
    }
}

}  // namespace

Analysis analyse(const AnalysisTexts& texts) {
    Analysis analysis;
    tallyPlaintext(texts, analysis.symbols);
    analysis.codes.append(toolkit::toWindows1252(texts.cipher));
    const KeyCellArray cells = keyCellsFromText(toolkit::toWindows1252(texts.keySet));
    analysis.slotOfCode = slotsOfCodes(cells);
    analysis.spreads = spreadOverCodes(analysis.codes, cells);
    for (const SymbolSpread& spread : analysis.spreads) {
        for (const CodeShare& code : spread.codes) {
            analysis.expectedShare[code.code] = code.expectedShare;
        }
    }
    return analysis;
}

char symbolOfCode(const Analysis& analysis, std::size_t code) {
    const std::uint8_t slot = analysis.slotOfCode[code];
    return slot == kNoSlot ? '\0' : symbolOfSlot(slot);
}

}  // namespace homophon::window
