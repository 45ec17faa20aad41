/*
 * Splits text into two-digit codes and skipped groups, counts distinct codes, and grades a
 * ciphertext by its number of codes.
 */
#include "ciphertext.h"

#include <array>

#include "cipher/code_groups.h"
#include "cipher/state.h"

namespace homophon::solver {

Ciphertext readCiphertext(std::string_view text) {
    Ciphertext result;
    const auto skip = [&result](std::string_view shown) {
        // The old count is compared, so only the first skipped group is kept.
        if (result.skippedGroups++ == 0) {
            result.firstSkipped = shown;
        }
    };
    const auto two = [&](char first, char second) {
        if (const std::size_t code = codeOfGroup(first, second); code != kNotACode) {
            result.codes.push_back(static_cast<std::uint8_t>(code));
        } else {
            const char group[] = {first, second};
            // The view into the local array suffices, since skip copies the text.
            skip(std::string_view(group, 2));
        }
    };
    CodeGroupReader reader;
    reader.append(text, two, skip);
    reader.finish(two, skip);
    return result;
}

std::size_t distinctCodes(std::span<const std::uint8_t> codes) {
    std::array<bool, kSlotCount> seen{};
    std::size_t distinct = 0;
    for (const std::uint8_t code : codes) {
        // Codes must be below kSlotCount, as they index seen directly.
        distinct += seen[code] ? 0 : 1;
        seen[code] = true;
    }
    return distinct;
}

Verdict verdictFor(const Ciphertext& ciphertext) {
    if (ciphertext.codes.size() < kMinimumGroups) {
        return Verdict::Refused;
    }
    // Skipped groups don't count: 49 codes are refused, 50 to 149 unreliable.
    return ciphertext.codes.size() < kReliableGroups ? Verdict::Unreliable : Verdict::Fine;
}

}  // namespace homophon::solver
