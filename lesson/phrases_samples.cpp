// The titles of the sample texts (samples.cpp).
#include "phrases.h"

namespace homophon::lesson::phrases {

namespace {

// sampleTexts() names these ids in its title fields, so an id renamed here must be renamed there
// too.
constexpr Phrase kPhrases[] = {
    {"sample.lahnbruecke", "Zeitungsbericht: Neue Lahnbrücke (lang)",
     "News report: the new bridge over the Lahn (long)"},
    {"sample.geheimbrief", "Geheimbrief an die Klasse (kurz)",
     "Secret letter to the class (short)"},
    {"sample.fuchs", "Der Fuchs und der Hahn (kurz)", "The fox and the rooster (short)"},
    {"sample.wetter", "Wetterbericht fürs Wochenende (kurz)", "Weather for the weekend (short)"},
};

}  // namespace

std::span<const Phrase> samples() {
    // Points into static storage, so the view outlives the call.
    return kPhrases;
}

}  // namespace homophon::lesson::phrases
