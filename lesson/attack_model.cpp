/*
 * Turns a search's results into the plain decisions and counts that a view shows, without keeping
 * state between calls. Keys come in as slot-to-code arrays; the functions that rate letters first
 * invert them to code-to-symbol tables, so each code of the ciphertext then costs one lookup.
 */
#include "attack_model.h"

#include "cipher/alphabet.h"

namespace homophon::lesson {

namespace {

// The symbol that every code stands for under a key.
std::array<char, kSlotCount> symbolsOfCodes(const KeyCodeArray& key) {
    // Inverts the key: if key[3] is 17, code 17 gets the symbol of slot 3. Two slots with
    // different symbols may not share a code, since the later slot would win.
    std::array<char, kSlotCount> symbols{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        symbols[key[slot]] = symbolOfSlot(slot);
    }
    return symbols;
}

}  // namespace

CleaningChoice chooseCleaning(CleanOptions options, const solver::CleaningDetection& detection,
                              bool detect) {
    // Both conditions must hold for the text to win: at sureness 0.995 with detect on the call is
    // followed, at 0.98 or with detect off the option stays. The call is stored either way, so a
    // view can still report a disagreement.
    const auto half = [detect](bool option, bool detected, double sureness) {
        return CleaningHalf{.option = option,
                            .detected = detected,
                            .sureness = sureness,
                            .followsText = detect && sureness >= kSureDetection};
    };
    return {
        .blanks = half(options.keepBlanks, detection.cleaning.keepBlanks, detection.blanksSureness),
        .periods =
            half(options.keepPeriods, detection.cleaning.keepPeriods, detection.periodsSureness)};
}

std::vector<bool> uncertainPositions(const std::vector<std::uint8_t>& codes,
                                     const KeyCodeArray& key,
                                     const solver::Confidence& confidence) {
    const auto symbols = symbolsOfCodes(key);
    std::array<bool, kSlotCount> sure{};
    for (const solver::CodeConfidence& c : confidence.codes) {
        sure[c.code] = c.sure() && c.symbol == symbols[c.code];
    }
    std::vector<bool> uncertain;
    uncertain.reserve(codes.size());
    for (const std::uint8_t code : codes) {
        uncertain.push_back(!sure[code]);
    }
    return uncertain;
}

AttackControls attackControls(const AttackStanding& standing) {
    return {.start = !standing.running,
            .stop = standing.running && !standing.stopAsked,
            .takeOver = !standing.running && standing.keyFound && standing.attackedDecrypting &&
                        standing.decrypting};
}

KeyComparison compareKeys(const std::vector<std::uint8_t>& codes, const KeyCodeArray& trueKey,
                          const KeyCodeArray& recovered) {
    const auto truth = symbolsOfCodes(trueKey);
    const auto found = symbolsOfCodes(recovered);
    KeyComparison comparison;
    comparison.rightPositions.reserve(codes.size());
    // Marks codes seen, so repeats count once below. For codes 5, 5, 9 with only 5 right,
    // rightSymbols is 2, rightCodes 1 and codes 2.
    std::array<bool, kSlotCount> occurs{};
    for (const std::uint8_t code : codes) {
        const bool right = truth[code] == found[code];
        comparison.rightPositions.push_back(right);
        comparison.rightSymbols += right ? 1 : 0;
        occurs[code] = true;
    }
    for (std::size_t code = 0; code < kSlotCount; ++code) {
        if (occurs[code]) {
            ++comparison.codes;
            comparison.rightCodes += truth[code] == found[code] ? 1 : 0;
        }
    }
    return comparison;
}

}  // namespace homophon::lesson
