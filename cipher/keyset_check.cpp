/*
 * Checks a key-set text and words its faults in German for the user. One pass over the entries
 * collects those that are no code and counts how often each code occurs; a second pass over the
 * codes finds the missing and the repeated ones. Unlike a strict reading, it goes on after the
 * first fault, so that the warning can name all kinds together.
 */
#include "keyset_check.h"

#include <array>
#include <cstddef>

#include "alphabet.h"
#include "code_groups.h"

namespace homophon {
namespace {

constexpr std::size_t kKeySetLength = 3 * kSlotCount;

// Lists `items` with commas, the first few only: a text that is no key set at all would list
// every entry.
std::string listed(const std::vector<std::string>& items) {
    constexpr std::size_t kShown = 10;
    std::string list;
    for (std::size_t i = 0; i < items.size() && i < kShown; ++i) {
        list += (i == 0 ? "" : ", ") + items[i];
    }
    // Twelve items give the first ten and then " und 2 weitere".
    if (items.size() > kShown) {
        list += " und " + std::to_string(items.size() - kShown) + " weitere";
    }
    return list;
}

// The text without the one line break that a file saved by another program may end with.
std::string_view withoutFinalLineBreak(std::string_view text) {
    // Just one CR LF is taken off; a second one, or a lone LF, stays and counts towards the
    // length.
    if (text.ends_with("\r\n")) {
        text.remove_suffix(2);
    }
    return text;
}

}  // namespace

std::vector<std::string> keySetFaults(std::string_view text) {
    text = withoutFinalLineBreak(text);
    std::vector<std::string> faults;
    if (text.size() != kKeySetLength) {
        faults.push_back("Er hat " + std::to_string(text.size()) + " Zeichen statt " +
                         std::to_string(kKeySetLength) + ".");
    }
    std::array<int, kSlotCount> timesOfCode{};
    std::vector<std::string> notCodes;
    // An entry is read only when both its characters are there. A text of 4 characters has slot 0
    // alone, as slot 1 would need index 4; the codes of entries cut off show up as missing
    // instead.
    for (std::size_t slot = 0; slot < kSlotCount && 3 * slot + 1 < text.size(); ++slot) {
        const char high = text[3 * slot];
        const char low = text[3 * slot + 1];
        if (codeOfGroup(high, low) != kNotACode) {
            ++timesOfCode[codeOfGroup(high, low)];
        } else {
            // Entries are numbered from 1 for the user, slots from 0.
            notCodes.push_back(std::to_string(slot + 1));
        }
    }
    std::vector<std::string> missing;
    std::vector<std::string> twice;
    // A code written over another gives two faults: the one is missing, the other stands twice.
    for (unsigned code = 0; code < kSlotCount; ++code) {
        if (timesOfCode[code] == 0) {
            missing.push_back(TwoDigitCode(code));
        } else if (timesOfCode[code] > 1) {
            twice.push_back(TwoDigitCode(code));
        }
    }
    if (!notCodes.empty()) {
        faults.push_back("In Eintrag " + listed(notCodes) + " steht kein zweistelliger Code.");
    }
    if (!missing.empty()) {
        faults.push_back("Es fehlen die Codes " + listed(missing) + ".");
    }
    if (!twice.empty()) {
        faults.push_back("Mehrfach stehen die Codes " + listed(twice) + ".");
    }
    return faults;
}

std::string keySetWarning(std::string_view fileName, const std::vector<std::string>& faults) {
    std::string warning =
        "Die Datei " + std::string(fileName) + " ist kein vollständiger Keysatz:\n";
    for (const std::string& fault : faults) {
        warning += fault + "\n";
    }
    return warning +
           "Sie ist trotzdem geladen; Codes, die ihr fehlen, werden als „?“ entschlüsselt.";
}

}  // namespace homophon
