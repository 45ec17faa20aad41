// The hand attack's sentences in the page, word for word as the desktop window says them
// (window/handattack/), over the core's hint computations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "solver/ciphertext.h"
#include "solver/handwork.h"

namespace homophon::web {

// A number as the windows show it: a decimal comma and a dot between thousands.
std::string germanNumber(double value, int digits);
// A share (0 to 1) in per cent with one digit, as the code table shows it.
std::string percentText(double share);

enum class HandHint { Gap, Neighbours, Table, Word };

// The hint's sentence (without "Hinweis: "); `selected` is the code chosen in the table, -1 for
// none; `oneToOne` whether the ciphertext is the one-to-one substitution.
std::string hintSentence(HandHint hint, std::span<const std::uint8_t> codes,
                         const solver::HandAssignment& letters, int selected, bool oneToOne);

// What the view says of its ciphertext; `where` is the area it comes from.
std::string sourceSentence(std::string_view where, std::size_t groups, std::size_t distinct);

// Why the solver is not asked; empty when the ciphertext is long enough.
std::string refusalSentence(const solver::Ciphertext& ciphertext);

}  // namespace homophon::web
