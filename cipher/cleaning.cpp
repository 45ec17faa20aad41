#include "cleaning.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace homophon {

namespace {

// What one input byte becomes; at most six characters ("SIEBEN").
struct Replacement {
    std::array<char, 8> text{};
    std::uint8_t length = 0;
};

constexpr Replacement word(std::string_view s) {
    Replacement r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        r.text[i] = s[i];
    }
    r.length = static_cast<std::uint8_t>(s.size());
    return r;
}

struct Rule {
    unsigned char byte;
    std::string_view becomes;
};

// Digits are spelt out one by one; umlauts and sharp s become letter pairs (Windows-1252 bytes).
constexpr std::array<Rule, 17> kSpelledOut = {{
    {'0', "NULL"},
    {'1', "EINS"},
    {'2', "ZWEI"},
    {'3', "DREI"},
    {'4', "VIER"},
    {'5', "FUENF"},
    {'6', "SECHS"},
    {'7', "SIEBEN"},
    {'8', "ACHT"},
    {'9', "NEUN"},
    {0xC4, "AE"},
    {0xE4, "AE"},
    {0xD6, "OE"},
    {0xF6, "OE"},
    {0xDC, "UE"},
    {0xFC, "UE"},
    {0xDF, "SZ"},
}};

constexpr char asciiUpper(unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

using CleaningTable = std::array<Replacement, 256>;

constexpr CleaningTable makeTable(CleanOptions options) {
    CleaningTable table{};
    for (unsigned b = 0; b < 256; ++b) {
        // Letters and a "/" of the input survive; every other byte is removable.
        const char upper = asciiUpper(static_cast<unsigned char>(b));
        if ((upper >= 'A' && upper <= 'Z') || upper == kWordGap) {
            table[b] = word(std::string_view(&upper, 1));
        }
    }
    table['\r'] = table[' '] = options.keepBlanks ? word("/") : word("");
    table['.'] = options.keepPeriods ? word(".") : word("");
    for (const Rule& rule : kSpelledOut) {
        table[rule.byte] = word(rule.becomes);
    }
    return table;
}

constexpr std::array<CleaningTable, 4> kTables = {
    makeTable({false, false}),
    makeTable({false, true}),
    makeTable({true, false}),
    makeTable({true, true}),
};

constexpr const CleaningTable& tableFor(CleanOptions options) {
    return kTables[(options.keepBlanks ? 2 : 0) + (options.keepPeriods ? 1 : 0)];
}

static_assert(tableFor({}).at('5').length == 5 && tableFor({false, false}).at(' ').length == 0);

}  // namespace

void appendCleaned(std::string_view raw, CleanOptions options, std::string& out) {
    const CleaningTable& table = tableFor(options);
    std::size_t grown = 0;
    for (const char c : raw) {
        grown += table[static_cast<unsigned char>(c)].length;
    }
    const std::size_t start = out.size();
    // Room for one whole table entry past the end lets every write copy the full entry.
    out.resize(start + grown + sizeof(Replacement::text));
    char* write = out.data() + start;
    for (const char c : raw) {
        const Replacement& r = table[static_cast<unsigned char>(c)];
        // One fixed-size copy compiles to a single store; a loop of r.length bytes does not.
        std::memcpy(write, r.text.data(), sizeof(r.text));
        write += r.length;
    }
    out.resize(start + grown);
}

std::string cleanedText(std::string_view raw, CleanOptions options) {
    std::string out;
    appendCleaned(raw, options, out);
    return out;
}

bool cleanInput(CipherState& state, std::string_view input, CleanOptions options) {
    state.RawLength = input.size();
    state.RawText.assign(input);
    state.WorkText = state.RawText;
    if (state.WorkText.empty()) {
        return false;  // CleanLength keeps what the last cleaning left
    }
    state.WorkText = cleanedText(state.RawText, options);
    state.CleanLength = state.WorkText.size();
    return true;
}

}  // namespace homophon
