// The "Hilfe" menu's windows (window/help) and the page's guide.
#include "phrases.h"

namespace homophon::lesson::phrases {

namespace {

// An entry holds an id, then the German and the English wording. The %1 of help.about.text stands
// in both wordings, and an edit has to keep it in both.
constexpr Phrase kPhrases[] = {
    {"help.guide", "Anleitung", "Guide"},
    {"help.guide.title", "Anleitung – Homophon", "Guide – Homophon"},
    {"help.about.title", "Über Homophon", "About Homophon"},
    {"help.about.text",
     "Homophon %1\n\nEine homophone Ersetzungschiffre auf deutschem Text, zum Lernen und "
     "Brechen.\n\nLizenz: MIT. Copyright (c) 2026 The Homophon developers.",
     "Homophon %1\n\nA homophonic substitution cipher on German text, to learn and to break.\n\n"
     "Licence: MIT. Copyright (c) 2026 The Homophon developers."},
};

}  // namespace

std::span<const Phrase> help() {
    // The array has static storage, so the span stays valid.
    return kPhrases;
}

}  // namespace homophon::lesson::phrases
