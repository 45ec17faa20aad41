/*
 * Builds readable sentences from the faults found in a key set. keySetFaultSentences turns each
 * kind of fault that is present into one sentence, with long lists shortened by listed, and
 * keySetWarning joins those sentences under the file's name. The language is passed down to each
 * format call, so one warning never mixes two languages.
 */
#include "keyset_words.h"

#include "cipher/alphabet.h"
#include "texts.h"

namespace homophon::lesson {
namespace {

// Lists `items` with commas, the first few only: a text that is no key set at all would list
// every entry.
template <class Item, class Name>
std::string listed(const std::vector<Item>& items, Name name, Language language) {
    // Ten items are written out and the others only counted: 300 faulty entries give ten numbers
    // and a remainder of 290. Exactly ten items need no remainder.
    constexpr std::size_t kShown = 10;
    std::string list;
    for (std::size_t i = 0; i < items.size() && i < kShown; ++i) {
        list += (i == 0 ? "" : ", ") + name(items[i]);
    }
    if (items.size() <= kShown) {
        return list;
    }
    return format("form.keySet.andMore", {list, std::to_string(items.size() - kShown)}, language);
}

std::string entryNumber(std::size_t entry) {
    return std::to_string(entry);
}

std::string codeName(unsigned code) {
    return TwoDigitCode(code);
}

}  // namespace

std::vector<std::string> keySetFaultSentences(const KeySetFaults& faults, Language language) {
    std::vector<std::string> sentences;
    // The length is set only when it is wrong, so its presence is the fault itself; the three
    // lists below report a fault by not being empty. The order of the tests is the order of the
    // sentences.
    if (faults.length) {
        sentences.push_back(format("form.keySet.length",
                                   {std::to_string(*faults.length), std::to_string(kKeySetLength)},
                                   language));
    }
    if (!faults.entriesWithoutCode.empty()) {
        sentences.push_back(format("form.keySet.notCodes",
                                   {listed(faults.entriesWithoutCode, entryNumber, language)},
                                   language));
    }
    if (!faults.missingCodes.empty()) {
        sentences.push_back(format("form.keySet.missing",
                                   {listed(faults.missingCodes, codeName, language)}, language));
    }
    if (!faults.repeatedCodes.empty()) {
        sentences.push_back(format("form.keySet.twice",
                                   {listed(faults.repeatedCodes, codeName, language)}, language));
    }
    return sentences;
}

std::string keySetWarning(std::string_view fileName, const KeySetFaults& faults,
                          Language language) {
    std::string lines;
    for (const std::string& sentence : keySetFaultSentences(faults, language)) {
        lines += (lines.empty() ? "" : "\n") + sentence;
    }
    // No sentences means no faults, and the empty result tells the caller that there is nothing to
    // warn about.
    if (lines.empty()) {
        return {};
    }
    return format("form.notWholeKeySet", {fileName, lines}, language);
}

}  // namespace homophon::lesson
