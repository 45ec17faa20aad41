// Every sentence, label and caption that the window or the page shows, behind an id, in German
// and in English: one catalogue for both editions, so that they can never say different things.
// Ids are dotted paths by area ("form.clean", "attack.verdict.stopped"); each area keeps its
// phrases in a table of its own (phrases_<area>.cpp, listed in phrases.h).
// Texts are UTF-8. A text may hold the places %1 to %9, which format() fills in; both languages
// of a phrase hold the same places (tests/lesson checks it).
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "language.h"

namespace homophon::lesson {

struct Phrase {
    std::string_view id;
    std::string_view german;
    std::string_view english;
};

// Every phrase of every area, sorted by id.
std::span<const Phrase> catalogue();

// Whether the catalogue knows `id`.
bool knows(std::string_view id);

// The text of `id` in `language`. An unknown id gives the id itself, so that a missing phrase
// shows where it is missing instead of leaving a blank (the tests find every one).
std::string_view text(std::string_view id, Language language = currentLanguage());

// The text of `id` with its places %1, %2, ... filled with `values`, in order; "%%" is one "%".
std::string format(std::string_view id, std::initializer_list<std::string_view> values,
                   Language language = currentLanguage());
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);
std::string fill(std::string_view pattern, std::span<const std::string> values);

// The catalogue in one language as a JSON object from id to text, for the page.
std::string catalogueJson(Language language);

}  // namespace homophon::lesson
