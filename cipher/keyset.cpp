/*
 * Draws a random key set into the state, writes key codes out as text and reads such a text back
 * strictly. Drawing and reading both keep one rule: no code belongs to two slots. As there are as
 * many codes as slots, this alone makes every code occur once.
 */
#include "keyset.h"

#include <array>
#include <numeric>

namespace homophon {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string drawKeySet(CipherState& state) {
    state.KeyCodes.fill(kUndrawn);
    // Rejection sampling: a drawn code that an earlier slot already holds is drawn again.
    std::array<bool, kSlotCount> taken{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        unsigned code = 0;
        // At least one code is still free at every slot, so the loop can end; late slots need more
        // tries, the last one about 100 on average as a single code is left.
        do {
            code = state.Random.below(kSlotCount);
        } while (taken[code]);
        taken[code] = true;
        state.KeyCodes[slot] = static_cast<std::uint8_t>(code);
        state.KeyCells[slot] = TwoDigitCode(code);
    }
    return keySetText(state.KeyCodes);
}

std::string keySetText(const KeyCodeArray& codes) {
    std::string text;
    text.reserve(3 * kSlotCount);
    for (const std::uint8_t code : codes) {
        const auto digits = codeDigits(code);
        text.append({digits[0], digits[1], ' '});
    }
    return text;
}

KeySetParse parseKeySet(std::string_view text) {
    KeyCodeArray codes{};
    std::array<int, kSlotCount> slotOfCode;
    slotOfCode.fill(-1);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const std::size_t at = 3 * slot;
        const std::string entryName = "entry " + std::to_string(slot + 1) + " (slot " +
                                      std::to_string(slot) + ", characters " +
                                      std::to_string(at + 1) + "-" + std::to_string(at + 2) + ")";
        // Just the two digits are needed, not the blank after them: slot 99 starts at index 297,
        // so 299 characters are enough.
        if (text.size() < at + 2) {
            return {std::nullopt, "the key set ends before " + entryName + "; it needs 100 codes"};
        }
        const char high = text[at];
        const char low = text[at + 1];
        if (!isDigit(high) || !isDigit(low)) {
            return {std::nullopt,
                    entryName + " is \"" + std::string{high, low} + "\", not a two-digit code"};
        }
        const auto code = static_cast<std::uint8_t>((high - '0') * 10 + (low - '0'));
        // Two digits cannot exceed 99, so `code` is a valid index here. A text that passes for all
        // 100 slots lacks no code, and no separate search for missing ones is needed.
        if (slotOfCode[code] >= 0) {
            return {std::nullopt, "code " + TwoDigitCode(code) + " stands twice, in entry " +
                                      std::to_string(slotOfCode[code] + 1) + " and " + entryName};
        }
        slotOfCode[code] = static_cast<int>(slot);
        codes[slot] = code;
    }
    return {codes, {}};
}

KeyCodeArray identityKeyCodes() {
    KeyCodeArray identity{};
    std::iota(identity.begin(), identity.end(), std::uint8_t{0});
    return identity;
}

}  // namespace homophon
