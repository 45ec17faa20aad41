// Key sets and encryption. Input layout: bytes 0 to 3 (little-endian) seed the random source,
// byte 4 places the rest of the input over a drawn key-set text for the strict reading, and the
// rest is used three ways: as a key-set text of its own, patched into a drawn one, and as the
// working text to encrypt.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cipher/decryption.h"
#include "cipher/encryption.h"
#include "cipher/keyset.h"
#include "cipher/state.h"
#include "fuzz_support.h"

namespace {

using homophon::KeyCodeArray;
using homophon::kSlotCount;
using homophon::fuzz::isCipherSymbol;

// Two digits and a blank for each slot: 300 characters for 100 slots.
constexpr std::size_t kKeySetLength = 3 * kSlotCount;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Codes below ten keep their leading zero: 7 must read "07".
bool isCodeText(std::string_view cell, unsigned code) {
    return cell.size() == 2 && cell[0] == static_cast<char>('0' + code / 10) &&
           cell[1] == static_cast<char>('0' + code % 10);
}

// Reads all 100 entries first and only then looks for repeats, by sorting a copy.
std::optional<KeyCodeArray> referenceParse(std::string_view text) {
    // The blank after the last entry may be missing: slot 99 ends at index 298, so 299 characters
    // are enough. Separators are not looked at, nor is anything after the last entry.
    if (text.size() < kKeySetLength - 1) {
        return std::nullopt;
    }
    KeyCodeArray codes{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const char high = text[3 * slot];
        const char low = text[3 * slot + 1];
        if (!isDigit(high) || !isDigit(low)) {
            return std::nullopt;
        }
        codes[slot] = static_cast<std::uint8_t>((high - '0') * 10 + (low - '0'));
    }
    // Sorting brings equal codes together. As two digits give only 00 to 99, 100 entries without a
    // repeat hold every code once.
    KeyCodeArray sorted = codes;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        return std::nullopt;
    }
    return codes;
}

// Takes any text, valid or not. Besides agreeing with the reference, the parser must name a fault
// exactly when it gives no codes.
void checkStrictReading(std::string_view text) {
    const homophon::KeySetParse parse = homophon::parseKeySet(text);
    FUZZ_REQUIRE(parse.codes == referenceParse(text));
    FUZZ_REQUIRE(parse.codes.has_value() == parse.fault.empty());
}

// Returns the drawn key-set text after checking it in all three places it is published.
std::string checkDrawnKeySet(homophon::CipherState& state) {
    const std::string text = homophon::drawKeySet(state);
    std::array<bool, kSlotCount> seen{};
    for (const std::uint8_t code : state.KeyCodes) {
        // The range is tested first because the code then indexes seen. With 100 slots and no
        // repeat, every code is in use.
        FUZZ_REQUIRE(code < kSlotCount && !seen[code]);
        seen[code] = true;
    }
    FUZZ_REQUIRE(text.size() == kKeySetLength);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        FUZZ_REQUIRE(isCodeText(state.KeyCells[slot], state.KeyCodes[slot]));
        FUZZ_REQUIRE(text.substr(3 * slot, 2) == state.KeyCells[slot]);
        FUZZ_REQUIRE(text[3 * slot + 2] == ' ');
    }
    const homophon::KeySetParse parse = homophon::parseKeySet(text);
    FUZZ_REQUIRE(parse.codes == state.KeyCodes);
    FUZZ_REQUIRE(parse.fault.empty());
    return text;
}

// Compares with the first draw after seeding, so the caller's state must not have drawn another
// key set in between.
void checkSameSeedSameKey(std::uint32_t seed, const KeyCodeArray& drawn) {
    homophon::CipherState again;
    again.Random.seed(seed);
    homophon::drawKeySet(again);
    FUZZ_REQUIRE(again.KeyCodes == drawn);
}

// Needs a state whose KeyCodes are the key set that keySetText spells, without repeats.
void checkEncryptionRoundTrip(homophon::CipherState& state, std::string_view workText,
                              const std::string& keySetText) {
    state.WorkText = workText;
    const KeyCodeArray codesBefore = state.KeyCodes;
    const std::string ciphertext = homophon::encryptWorkText(state);
    FUZZ_REQUIRE(state.WorkText == workText);
    FUZZ_REQUIRE(state.KeyCodes == codesBefore);

    // Characters outside the alphabet leave no group in the ciphertext, so lengths and positions
    // are compared with the filtered text.
    std::string symbols(workText);
    std::erase_if(symbols, [](char c) { return !isCipherSymbol(c); });
    FUZZ_REQUIRE(ciphertext.size() == 3 * symbols.size());
    // The key turned round, from code to slot. It has no gaps because the codes were found to be
    // all different.
    std::array<std::size_t, kSlotCount> slotOfCode{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        slotOfCode[state.KeyCodes[slot]] = slot;
    }
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const char high = ciphertext[3 * i];
        const char low = ciphertext[3 * i + 1];
        FUZZ_REQUIRE(isDigit(high) && isDigit(low) && ciphertext[3 * i + 2] == ' ');
        const std::size_t code = static_cast<std::size_t>((high - '0') * 10 + (low - '0'));
        // A symbol may own several slots, so the check accepts any of its codes instead of
        // expecting a particular one. If slot 5 holds code 42, the group "42 " leads back to slot
        // 5 and must give that slot's symbol.
        FUZZ_REQUIRE(homophon::fuzz::referenceSymbolOfSlot(slotOfCode[code]) == symbols[i]);
    }

    // The receiver starts from a fresh state and gets the key only as text, so nothing left over
    // from encrypting can help it decrypt.
    homophon::CipherState receiver;
    const homophon::DecryptResult decrypted =
        homophon::decryptInput(receiver, ciphertext, keySetText);
    FUZZ_REQUIRE(decrypted.output == symbols);
    FUZZ_REQUIRE(decrypted.unmatchedGroups == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kHeader = 5;
    if (size < kHeader) {
        return 0;
    }
    // Widened before the shift, since a byte of 128 or more moved up by 24 bits would not fit a
    // signed int.
    const std::uint32_t seed = data[0] | std::uint32_t{data[1]} << 8U |
                               std::uint32_t{data[2]} << 16U | std::uint32_t{data[3]} << 24U;
    // Scales the byte to a place inside the text: 0 gives 0, 128 gives 150 and 255 gives 298. The
    // replacement below would throw for a place past the end.
    const std::size_t patchAt = data[4] * kKeySetLength / 256;
    const std::string_view rest(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);

    homophon::CipherState state;
    state.Random.seed(seed);
    const std::string keySetText = checkDrawnKeySet(state);
    checkSameSeedSameKey(seed, state.KeyCodes);

    checkStrictReading(rest);
    std::string patched = keySetText;
    // Overwrites as many characters as rest has, and runs past the end if need be: five bytes at
    // 298 make 303 characters. The text never gets shorter, so here a refusal comes from a
    // non-digit or a repeated code, not from the length.
    patched.replace(patchAt, rest.size(), rest);
    checkStrictReading(patched);

    // Uses the drawn key, which the strict readings above leave untouched in state.
    checkEncryptionRoundTrip(state, rest, keySetText);
    return 0;
}
