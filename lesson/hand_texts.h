// The hand attack's sentences ("Von Hand brechen") in the current language, from the catalogue
// (lesson/phrases_hand.cpp), for the window and the browser edition alike, so that both say the
// same words over the same hint computations of the solver.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "solver/ciphertext.h"
#include "solver/handwork.h"

namespace homophon::lesson {

using solver::CipherKind;
using solver::Ciphertext;
using solver::CodeCounts;
using solver::HandAssignment;
using solver::HandCheck;

enum class HandHint { Gap, Neighbours, Table, Word };

// The hint's sentence (without "Hinweis: "), from the first groups of `codes` only, so that a
// long text answers at once; `selected` is the code chosen in the table, `cipher` the cipher of
// the ciphertext (the homophonic one, or the one-to-one substitution). A hint with nothing to
// say names the next useful step.
std::string hintSentence(HandHint hint, std::span<const std::uint8_t> codes,
                         const HandAssignment& letters, std::optional<std::uint8_t> selected,
                         CipherKind cipher);

// Where the ciphertext to break comes from.
enum class HandSource { Input, Output, OneToOne };

// What the view says of its ciphertext.
std::string sourceSentence(HandSource source, std::size_t groups, std::size_t distinct);

// What the view adds when it reads only the first `groups` code groups of a longer ciphertext.
std::string sampleSentence(std::size_t groups);

// What the view adds when its partial plaintext shows only the first `shown` of `groups` symbols.
std::string shownPartSentence(std::size_t shown, std::size_t groups);

// Why the solver is not asked, as the attack window says it too; empty when the ciphertext is
// long enough.
std::string refusalSentence(const Ciphertext& ciphertext);

// The solver's answer: every free code filled, one code given, or none left to give.
std::string completedSentence();
std::string tipSentence(std::uint8_t code, char letter);
std::string noTipSentence();
// Why there is no tip while codes are still without a letter: the solver's letter for each of
// them already has every code the cipher gives it.
std::string tipWouldOverFillSentence();
// Which of the two says why tipCode gave none for `letters` on a text of `counts`.
std::string whyNoTipSentence(const HandAssignment& letters, const CodeCounts& counts);

// The letters against the true key ("Prüfen"); `wrongMarked` when "Welche sind falsch?" marks
// the wrong ones.
std::string checkSentence(const HandCheck& check, bool wrongMarked);
// Why there is nothing to check against.
std::string noTrueKeySentence();

// Further sentences of the view.
std::string searchingSentence();
std::string fixedCodesClashSentence();
std::string cleanedAwaySentence();
// `typed` is what the student typed into a letter cell.
std::string notASymbolSentence(std::string_view typed);
// `fileName` is the file that is no hand work; `faultLine` as parseHandWork gives it.
std::string notHandWorkSentence(std::string_view fileName, std::size_t faultLine);

// The page's own: a file opened, and Stop before any restart ended.
std::string loadedSentence(std::string_view fileName);
std::string stoppedEarlySentence();

}  // namespace homophon::lesson
