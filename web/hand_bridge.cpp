/*
 * Translates between the page's strings, where a character's position is its code, and the
 * solver's arrays, where '\0' means no letter; fixed codes pass through the same filter as hand
 * work.
 */
#include "hand_bridge.h"

#include <algorithm>

#include "cipher/alphabet.h"

namespace homophon::web {

solver::HandWork handWorkOf(std::string_view letters, std::string_view locks) {
    solver::HandWork work;
    // A shorter string leaves the remaining codes without a letter.
    for (std::size_t code = 0; code < std::min<std::size_t>(letters.size(), 100); ++code) {
        if (isSymbol(letters[code])) {
            work.letters[code] = letters[code];
            // A lock counts only beside a letter: "E-" with locks "11" locks code 0 alone. The
            // size test lets fixedCodesOf pass no locks.
            work.locked[code] = code < locks.size() && locks[code] == '1';
        }
    }
    return work;
}

std::string lettersText(const solver::HandAssignment& letters) {
    // Sized beforehand, since transform overwrites characters and appends none.
    std::string text(100, kNoLetter);
    std::transform(letters.begin(), letters.end(), text.begin(),
                   [](char letter) { return letter == '\0' ? kNoLetter : letter; });
    return text;
}

std::string locksText(const std::array<bool, 100>& locked) {
    std::string text(100, '0');
    std::transform(locked.begin(), locked.end(), text.begin(),
                   [](bool on) { return on ? '1' : '0'; });
    return text;
}

std::vector<solver::FixedCode> fixedCodesOf(std::string_view letters) {
    const solver::HandWork work = handWorkOf(letters, {});
    std::vector<solver::FixedCode> fixed;
    for (std::size_t code = 0; code < 100; ++code) {
        if (work.letters[code] != '\0') {
            fixed.push_back({static_cast<std::uint8_t>(code), work.letters[code]});
        }
    }
    return fixed;
}

bool fixedCodesHold(const solver::LanguageModel& model, const std::vector<std::uint8_t>& codes,
                    const std::vector<solver::FixedCode>& fixed, solver::CipherKind cipher) {
    if (!solver::fixedCodesFault(fixed, cipher).empty()) {
        return false;
    }
    // A fixed code that the text lacks passes whatever its symbol, and an empty set gives true.
    return std::none_of(fixed.begin(), fixed.end(), [&](const solver::FixedCode& f) {
        const bool occurs = std::find(codes.begin(), codes.end(), f.code) != codes.end();
        return occurs && !model.possible(*symbolIndex(f.symbol));
    });
}

}  // namespace homophon::web
