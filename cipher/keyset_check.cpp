#include "keyset_check.h"

#include <array>

#include "alphabet.h"
#include "code_groups.h"

namespace homophon {
namespace {

// The text without the one line break that a file saved by another program may end with.
std::string_view withoutFinalLineBreak(std::string_view text) {
    if (text.ends_with("\r\n")) {
        text.remove_suffix(2);
    }
    return text;
}

}  // namespace

KeySetFaults keySetFaults(std::string_view text) {
    text = withoutFinalLineBreak(text);
    KeySetFaults faults;
    if (text.size() != kKeySetLength) {
        faults.length = text.size();
    }
    std::array<int, kSlotCount> timesOfCode{};
    for (std::size_t slot = 0; slot < kSlotCount && 3 * slot + 1 < text.size(); ++slot) {
        const std::size_t code = codeOfGroup(text[3 * slot], text[3 * slot + 1]);
        if (code != kNotACode) {
            ++timesOfCode[code];
        } else {
            faults.entriesWithoutCode.push_back(slot + 1);
        }
    }
    for (unsigned code = 0; code < kSlotCount; ++code) {
        if (timesOfCode[code] == 0) {
            faults.missingCodes.push_back(code);
        } else if (timesOfCode[code] > 1) {
            faults.repeatedCodes.push_back(code);
        }
    }
    return faults;
}

}  // namespace homophon
