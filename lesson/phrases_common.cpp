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
};

}  // namespace

std::span<const Phrase> common() {
    return kPhrases;
}

}  // namespace homophon::lesson::phrases
