/*
 * Keeps the state of a hand-broken ciphertext and converts it to and from search options,
 * plaintext, key sets and a text file. Its arrays are indexed by code 0 to 99, and '\0' means no
 * letter. Locked codes go into a search through completionOptions, and fillUnlocked writes an
 * answer back around them; codeCounts tells it and tipCode which codes occur. handWorkText and
 * parseHandWork are each other's inverse and share the header and the lock mark.
 */
#include "handwork.h"

#include <algorithm>

#include "cipher/alphabet.h"
#include "cipher/one_to_one.h"

namespace homophon::solver {

namespace {

// Compared as a whole first line, so changing it makes files saved earlier unreadable.
constexpr std::string_view kHeader = "Homophon Handarbeit 1";
// readLine expects a locked line of 9 characters, which is "07 E", a space and these four letters;
// a longer or shorter mark needs that number changed.
constexpr std::string_view kLockedMark = "fest";

// The lines are views into `text`, which must outlive them. A final line break adds no empty line,
// and an empty text gives no lines at all.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Accepts files with Windows line ends; otherwise the header and the length tests would
        // fail on the trailing '\r'.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "07 E" or "07 E fest": the code, the letter and the lock; false for anything else.
bool readLine(std::string_view line, HandWork& work) {
    const bool locked =
        line.size() == 9 && line.substr(4) == std::string(" ") + std::string(kLockedMark);
    // The length is tested first, so the four characters read after it exist.
    if ((line.size() != 4 && !locked) || !isDigit(line[0]) || !isDigit(line[1]) || line[2] != ' ' ||
        !isSymbol(line[3])) {
        return false;
    }
    const std::size_t code =
        static_cast<std::size_t>(line[0] - '0') * 10 + static_cast<std::size_t>(line[1] - '0');
    // A second line for the same code is refused rather than letting the later one win. Nothing is
    // written to `work` before all tests have passed.
    if (work.letters[code] != '\0') {
        return false;
    }
    work.letters[code] = line[3];
    work.locked[code] = locked;
    return true;
}

}  // namespace

SolveOptions tipOptions(CipherKind cipher) {
    SolveOptions options;
    options.cipher = cipher;
    return options;
}

SolveOptions completionOptions(const HandWork& work, CipherKind cipher) {
    SolveOptions options = tipOptions(cipher);
    for (std::size_t code = 0; code < 100; ++code) {
        if (work.locked[code]) {
            // The letter is passed on as it is, so a locked code must have one.
            options.fixed.push_back({static_cast<std::uint8_t>(code), work.letters[code]});
        }
    }
    return options;
}

std::string partialPlaintext(std::span<const std::uint8_t> codes, const HandAssignment& letters) {
    // One character per group, so a position in this text is also the position in `codes`.
    std::string text(codes.size(), kUnknownLetter);
    for (std::size_t at = 0; at < codes.size(); ++at) {
        if (const char letter = letters[codes[at] % 100]; letter != '\0') {
            text[at] = letter;
        }
    }
    return text;
}

HandAssignment trueLettersOf(const KeyCodeArray& key, CipherKind cipher) {
    if (cipher == CipherKind::Homophonic) {
        return lettersOfKey(key);
    }
    HandAssignment letters{};
    for (std::size_t symbol = 0; symbol < kSymbolCount; ++symbol) {
        // Only one code per symbol gets a letter. The others stay '\0', which checkAgainst counts
        // as wrong for any letter given to them.
        letters[oneToOneCode(symbol, key) % 100] = kAlphabet[symbol];
    }
    return letters;
}

HandCheck checkAgainst(const HandAssignment& letters, const KeyCodeArray& trueKey,
                       CipherKind cipher) {
    const HandAssignment truth = trueLettersOf(trueKey, cipher);
    HandCheck check;
    for (std::size_t code = 0; code < 100; ++code) {
        // A code without a letter is neither right nor wrong, so `right` and the marks in `wrong`
        // add up to `assigned`.
        if (letters[code] == '\0') {
            continue;
        }
        ++check.assigned;
        const bool right = letters[code] == truth[code];
        check.right += right ? 1 : 0;
        check.wrong[code] = !right;
    }
    return check;
}

// Works in two passes: first the given letters, then the leftovers. With a run of two slots and
// the codes 07, 31 and 64 given to its symbol, 07 and 31 take the slots, and 64 goes to some free
// slot in the second pass.
KeyCodeArray keyOfLetters(const HandAssignment& letters) {
    KeyCodeArray key{};
    std::array<bool, kSlotCount> filled{};
    std::array<bool, 100> placed{};
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        const SlotRun run = HomophoneTable[k];
        std::size_t slot = run.first;
        for (std::size_t code = 0; code < 100 && slot < std::size_t{run.first} + run.count;
             ++code) {
            if (letters[code] == kAlphabet[k]) {
                key[slot] = static_cast<std::uint8_t>(code);
                filled[slot++] = true;
                placed[code] = true;
            }
        }
    }
    std::size_t code = 0;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (filled[slot]) {
            continue;
        }
        // `code` only moves forward, as a placed code is never released. It finds a free one as
        // long as there are no more slots than 100 codes, because each filled slot has used up
        // exactly one.
        while (placed[code]) {
            ++code;
        }
        key[slot] = static_cast<std::uint8_t>(code);
        placed[code] = true;
    }
    return key;
}

CodeCounts codeCounts(std::span<const std::uint8_t> codes) {
    CodeCounts counts{};
    for (const std::uint8_t code : codes) {
        ++counts[code % 100];
    }
    return counts;
}

HandAssignment lettersOfKey(const KeyCodeArray& key) {
    HandAssignment letters{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        // If a key held a code twice, the later slot's symbol would win.
        letters[key[slot] % 100] = symbolOfSlot(slot);
    }
    return letters;
}

void fillUnlocked(HandWork& work, const HandAssignment& answer, const CodeCounts& counts) {
    for (std::size_t code = 0; code < 100; ++code) {
        // A code that does not occur keeps what it had, since the text says nothing about it. An
        // unlocked letter is overwritten even if the student chose it.
        if (!work.locked[code] && counts[code] > 0) {
            work.letters[code] = answer[code];
        }
    }
}

std::optional<std::uint8_t> tipCode(const Confidence& confidence, const HandAssignment& letters,
                                    const CodeCounts& counts, CipherKind cipher) {
    const CodeConfidence* tip = nullptr;
    for (const CodeConfidence& c : confidence.codes) {
        if (letters[c.code % 100] != '\0' || codesLeft(letters, c.symbol, cipher) == 0) {
            continue;
        }
        // Strict comparisons keep the earlier entry on a full tie. At equal shares, a code seen 20
        // times beats one seen 12 times.
        if (tip == nullptr || c.share > tip->share ||
            (c.share == tip->share && counts[c.code % 100] > counts[tip->code % 100])) {
            tip = &c;
        }
    }
    return tip == nullptr ? std::nullopt : std::optional(tip->code);
}

bool fixedCodeCleanedAway(const std::vector<FixedCode>& fixed, const CodeCounts& counts,
                          CleanOptions cleaning) {
    return std::any_of(fixed.begin(), fixed.end(), [&](const FixedCode& f) {
        const bool takenOut =
            (f.symbol == '/' && !cleaning.keepBlanks) || (f.symbol == '.' && !cleaning.keepPeriods);
        // A fixed code that does not occur in the text is no obstacle.
        return takenOut && counts[f.code % 100] > 0;
    });
}

std::string handWorkText(const HandWork& work) {
    std::string text(kHeader);
    text += '\n';
    for (std::size_t code = 0; code < 100; ++code) {
        // A lock on a code without a letter is not saved. Lines come out in code order, such as
        // "07 E fest".
        if (work.letters[code] == '\0') {
            continue;
        }
        const auto digits = codeDigits(static_cast<unsigned>(code));
        text += {digits[0], digits[1], ' ', work.letters[code]};
        if (work.locked[code]) {
            text += ' ';
            text += kLockedMark;
        }
        text += '\n';
    }
    return text;
}

HandWorkParse parseHandWork(std::string_view text) {
    const std::vector<std::string_view> lines = linesOf(text);
    // The test for empty must come first, as front() needs a line.
    if (lines.empty() || lines.front() != kHeader) {
        return {std::nullopt, 1};
    }
    HandWork work;
    for (std::size_t at = 1; at < lines.size(); ++at) {
        if (lines[at].empty()) {
            continue;
        }
        if (!readLine(lines[at], work)) {
            // The first bad line ends the reading, and the letters read so far are dropped.
            return {std::nullopt, at + 1};
        }
    }
    return {work, 0};
}

}  // namespace homophon::solver
