// The cipher alphabet, the homophone table and the code text form.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace homophon {

inline constexpr std::size_t kSymbolCount = 28;
inline constexpr std::size_t kSlotCount = 100;

// Row order of the key grid as well: the letters, then the word gap, then the full stop.
inline constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ/.";
inline constexpr char kWordGap = '/';
inline constexpr char kFullStop = '.';

// Stands for no slot: a code that no key cell holds, a byte that is no symbol.
inline constexpr std::uint8_t kNoSlot = 0xFF;

// A symbol's contiguous run of homophone slots.
struct SlotRun {
    std::uint8_t first;
    std::uint8_t count;
    friend constexpr bool operator==(SlotRun, SlotRun) = default;
};

// Slots per symbol, in alphabet order, roughly following German letter frequencies.
inline constexpr std::array<SlotRun, kSymbolCount> HomophoneTable = {{
    {0, 6},  {6, 3},  {9, 4},  {13, 5}, {18, 8}, {26, 2}, {28, 2},  // A B C D E F G
    {30, 3}, {33, 7}, {40, 2}, {42, 2}, {44, 3}, {47, 3}, {50, 7},  // H I J K L M N
    {57, 3}, {60, 2}, {62, 2}, {64, 5}, {69, 4}, {73, 6}, {79, 5},  // O P Q R S T U
    {84, 3}, {87, 3}, {90, 2}, {92, 2}, {94, 2}, {96, 2}, {98, 2},  // V W X Y Z / .
}};

// Index of `c` in the alphabet, if it is one of the 28 symbols.
constexpr std::optional<std::size_t> symbolIndex(char c) {
    const auto at = kAlphabet.find(c);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return at;
}

constexpr bool isSymbol(char c) {
    return symbolIndex(c).has_value();
}

constexpr std::optional<SlotRun> slotRunOfSymbol(char c) {
    const auto index = symbolIndex(c);
    if (!index) {
        return std::nullopt;
    }
    return HomophoneTable[*index];
}

// The symbol whose slot run holds `slot` (0..99).
constexpr char symbolOfSlot(std::size_t slot) {
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        const SlotRun run = HomophoneTable[k];
        if (slot < std::size_t{run.first} + run.count) {
            return kAlphabet[k];
        }
    }
    return '\0';  // not a slot
}

// "00" .. "99": a code as it is written in key-set texts and ciphertexts.
std::string TwoDigitCode(unsigned code);

// The two characters of TwoDigitCode(code) without building a string, for the hot loops.
constexpr std::array<char, 2> codeDigits(unsigned code) {
    return {static_cast<char>('0' + code / 10 % 10), static_cast<char>('0' + code % 10)};
}

}  // namespace homophon
