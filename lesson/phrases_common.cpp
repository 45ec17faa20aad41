// Words that every area uses.
#include "phrases.h"

namespace homophon::lesson::phrases {

namespace {

constexpr Phrase kPhrases[] = {
    {"common.yes", "JA", "YES"},
    {"common.no", "NEIN", "NO"},
    {"common.language", "Sprache / Language", "Sprache / Language"},
    {"common.language.german", "Deutsch", "Deutsch (German)"},
    {"common.language.english", "English (Englisch)", "English"},
    {"seed.invalid", "Der Startwert ist eine ganze Zahl von 0 bis 4294967295 oder ein Wort.",
     "The seed is a whole number from 0 to 4294967295 or a word."},
};

}  // namespace

std::span<const Phrase> common() {
    return kPhrases;
}

}  // namespace homophon::lesson::phrases
