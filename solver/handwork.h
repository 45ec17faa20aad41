// A ciphertext broken by hand: the letter a student gave each code, the codes locked, what that
// makes of the text, how it compares with the true key, and the small text file that keeps it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/cleaning.h"
#include "cipher/state.h"
#include "confidence.h"
#include "hints.h"
#include "search.h"
#include "solver.h"

namespace homophon::solver {

// What the partial plaintext shows for a code without a letter.
inline constexpr char kUnknownLetter = '_';

struct HandWork {
    HandAssignment letters{};
    std::array<bool, 100> locked{};
};

// The options "Rest ergänzen" searches with: every locked code held to its letter, the cipher of
// the ciphertext; the threads, the time limit and the stop rule those of any search.
SolveOptions completionOptions(const HandWork& work, CipherKind cipher = CipherKind::Homophonic);
// The options "Tipp" searches with: nothing held, the cipher of the ciphertext.
SolveOptions tipOptions(CipherKind cipher);

// One character per code: its letter, or kUnknownLetter.
std::string partialPlaintext(std::span<const std::uint8_t> codes, const HandAssignment& letters);

// The assigned codes measured against a true key set.
struct HandCheck {
    std::size_t assigned = 0;
    std::size_t right = 0;
    std::array<bool, 100> wrong{};  // assigned codes whose letter is not the true one
};
// Under the one-to-one substitution a code stands for a symbol only when it is that symbol's one
// code (the first of its slots); any other code of the key set has no true letter.
HandCheck checkAgainst(const HandAssignment& letters, const KeyCodeArray& trueKey,
                       CipherKind cipher = CipherKind::Homophonic);

// The letter that each code stands for under a key set and a cipher ('\0' for none).
HandAssignment trueLettersOf(const KeyCodeArray& key, CipherKind cipher);

// A whole key set that holds the given letters as far as the homophone table lets it: each
// symbol's slots take the codes given to it, in code order, and the codes left over fill the
// slots left over. A symbol given more codes than it has slots keeps the first of them.
KeyCodeArray keyOfLetters(const HandAssignment& letters);

// How often each code 00..99 stands in the ciphertext.
using CodeCounts = std::array<std::size_t, 100>;
CodeCounts codeCounts(std::span<const std::uint8_t> codes);

// The letter a whole key set gives each of its codes.
HandAssignment lettersOfKey(const KeyCodeArray& key);

// "Rest ergänzen": every code of the text that is not locked takes the letter of `answer`.
void fillUnlocked(HandWork& work, const HandAssignment& answer, const CodeCounts& counts);

// "Tipp": of the codes still without a letter, the one the most restarts agree on, the more
// frequent of two as sure (the first in code order of two as frequent); none when every code of
// the confidence has a letter. A code whose answer is a letter that already has every code the
// cipher gives it is never the tip: it would give that letter one too many.
std::optional<std::uint8_t> tipCode(const Confidence& confidence, const HandAssignment& letters,
                                    const CodeCounts& counts,
                                    CipherKind cipher = CipherKind::Homophonic);

// Whether a fixed code of the text stands for a symbol that the cleaning takes out ("/" without
// blanks, "." without periods): a search under that cleaning's model cannot hold it.
bool fixedCodeCleanedAway(const std::vector<FixedCode>& fixed, const CodeCounts& counts,
                          CleanOptions cleaning);

// The file: a first line "Homophon Handarbeit 1", then one line per code with a letter, "07 E",
// with " fest" for a locked code.
std::string handWorkText(const HandWork& work);

struct HandWorkParse {
    std::optional<HandWork> work;
    // When the text is not such a file, the 1-based line at fault: 1 for a wrong first line, else
    // a line that is not "code letter", or names a code a second time.
    std::size_t faultLine = 0;
};
HandWorkParse parseHandWork(std::string_view text);

}  // namespace homophon::solver
