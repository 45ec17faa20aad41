// The catalogue's areas: each returns its phrases, in any order. A new area is one more file
// and one more line here and in texts.cpp's list.
#pragma once

#include <span>

#include "texts.h"

namespace homophon::lesson::phrases {

std::span<const Phrase> common();
std::span<const Phrase> samples();
std::span<const Phrase> steps();
std::span<const Phrase> help();
std::span<const Phrase> printout();
std::span<const Phrase> analysis();
std::span<const Phrase> form();
std::span<const Phrase> attack();
std::span<const Phrase> hand();

}  // namespace homophon::lesson::phrases
