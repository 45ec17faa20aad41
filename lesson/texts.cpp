/*
 * Builds one merged table of phrases, sorted by id, and answers lookups, pattern filling and JSON
 * output from it. The table is made on the first call of catalogue() and shared from then on;
 * find() searches it by halving and so depends on the sort. text() picks the language of a found
 * phrase, and format() hands that text to fill().
 */
#include "texts.h"

#include <algorithm>
#include <vector>

#include "phrases.h"

namespace homophon::lesson {

namespace {

using AreaPhrases = std::span<const Phrase> (*)();

// One area a line, so that areas added on different branches merge apart.
// clang-format off
constexpr AreaPhrases kAreas[] = {
    phrases::common,
    phrases::samples,
    phrases::steps,
    phrases::help,
    phrases::printout,
    phrases::analysis,
    phrases::form,
    phrases::attack,
    phrases::hand,
};
// clang-format on

std::vector<Phrase> sortedCatalogue() {
    std::vector<Phrase> all;
    for (const AreaPhrases area : kAreas) {
        const std::span<const Phrase> phrases = area();
        // Only views are copied here, so the characters behind the area tables must live as long
        // as the program.
        all.insert(all.end(), phrases.begin(), phrases.end());
    }
    // Equal ids would stay in the order of kAreas, and find() would then return the first of them.
    std::stable_sort(all.begin(), all.end(),
                     [](const Phrase& a, const Phrase& b) { return a.id < b.id; });
    return all;
}

const Phrase* find(std::string_view id) {
    const std::span<const Phrase> all = catalogue();
    const auto at =
        std::lower_bound(all.begin(), all.end(), id,
                         [](const Phrase& p, std::string_view key) { return p.id < key; });
    // lower_bound gives the first id not less than the key, which may be a different one, so
    // equality is still checked.
    return at != all.end() && at->id == id ? &*at : nullptr;
}

void appendJsonString(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up would be negative
        // and pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

// `pattern` with each place %n filled by value(n - 1) where n <= count, else left empty.
template <class Value>
std::string fillPlaces(std::string_view pattern, std::size_t count, Value value) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Behind the last character this is '\0', so a trailing % is copied as it stands.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next == '%') {
            out += '%';
            ++i;
        } else if (pattern[i] == '%' && next >= '1' && next <= '9') {
            // One digit is read: %12 is place 1 followed by a literal 2. With two values, %3 gives
            // index 2 and writes nothing, yet both characters are consumed.
            const auto index = static_cast<std::size_t>(next - '1');
            if (index < count) {
                out += value(index);
            }
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

std::span<const Phrase> catalogue() {
    static const std::vector<Phrase> all = sortedCatalogue();
    return all;
}

bool knows(std::string_view id) {
    return find(id) != nullptr;
}

std::string_view text(std::string_view id, Language language) {
    const Phrase* phrase = find(id);
    if (phrase == nullptr) {
        // This view points at the caller's own characters and must not outlive them.
        return id;
    }
    return language == Language::German ? phrase->german : phrase->english;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    return fillPlaces(pattern, values.size(), [&](std::size_t i) { return *(values.begin() + i); });
}

std::string fill(std::string_view pattern, std::span<const std::string> values) {
    return fillPlaces(pattern, values.size(),
                      [&](std::size_t i) { return std::string_view(values[i]); });
}

std::string format(std::string_view id, std::initializer_list<std::string_view> values,
                   Language language) {
    return fill(text(id, language), values);
}

std::string catalogueJson(Language language) {
    std::string json = "{";
    for (const Phrase& phrase : catalogue()) {
        // Before the first phrase only the brace is there, so no comma is written.
        if (json.size() > 1) {
            json += ',';
        }
        appendJsonString(phrase.id, json);
        json += ':';
        appendJsonString(language == Language::German ? phrase.german : phrase.english, json);
    }
    json += '}';
    return json;
}

}  // namespace homophon::lesson
