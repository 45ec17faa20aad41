// Whether a key-set text is a whole key set, and if not, what is wrong with it. Decryption reads
// any text by position; this check is what tells the user that a file was no key set. The
// window's warning box, the page's message and the tool's warning all word these faults alike
// (lesson/keyset_words.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace homophon {

inline constexpr std::size_t kKeySetLength = 300;

struct KeySetFaults {
    std::optional<std::size_t> length{};            // the text's length, where it is not 300
    std::vector<std::size_t> entriesWithoutCode{};  // counted from 1
    std::vector<unsigned> missingCodes{};
    std::vector<unsigned> repeatedCodes{};

    bool whole() const {
        return !length && entriesWithoutCode.empty() && missingCodes.empty() &&
               repeatedCodes.empty();
    }
    bool operator==(const KeySetFaults&) const = default;
};

// The faults of `text` (Windows-1252, CR LF between lines): a whole key set has 300 characters
// (one line break after them aside), a two-digit code at the place of each of the 100 entries,
// and every code once.
KeySetFaults keySetFaults(std::string_view text);

}  // namespace homophon
