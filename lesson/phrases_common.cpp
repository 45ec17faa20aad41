// Words that every area uses.
#include "phrases.h"

namespace homophon::lesson::phrases {

namespace {

// Supplies shared words in both languages. Each language's name stands in its own tongue in both
// columns, with a gloss for the other reader, so somebody in the wrong language still finds
// theirs. Percent signs follow each language's spacing: 15 gives "15 %" in German and "15%" in
// English.
constexpr Phrase kPhrases[] = {
    {"common.yes", "JA", "YES"},
    {"common.no", "NEIN", "NO"},
    {"common.language", "Sprache / Language", "Sprache / Language"},
    {"common.language.german", "Deutsch", "Deutsch (German)"},
    {"common.language.english", "English (Englisch)", "English"},
    // The buttons' captions of their kind, where a window gives none, and the charts' descriptions.
    {"common.button.ok", "OK", "OK"},
    {"common.button.cancel", "Abbrechen", "Cancel"},
    {"common.button.help", "&Hilfe", "&Help"},
    {"common.button.retry", "&Wiederholen", "&Retry"},
    {"common.button.ignore", "&Ignorieren", "&Ignore"},
    {"common.button.all", "&Alles", "&All"},
    {"common.button.close", "S&chließen", "&Close"},
    {"common.chart.percent", "%1 %", "%1%"},
    {"common.chart.noValues", "Keine Werte.", "No values."},
    {"common.chart.largest", "Größte Werte: %1.", "Largest values: %1."},
    {"seed.invalid", "Der Startwert ist eine ganze Zahl von 0 bis 4294967295 oder ein Wort.",
     "The seed is a whole number from 0 to 4294967295 or a word."},
};

}  // namespace

// The view covers every row above, seed.invalid included, whose key lacks the common prefix;
// selecting by prefix would miss it.
std::span<const Phrase> common() {
    return kPhrases;
}

}  // namespace homophon::lesson::phrases
