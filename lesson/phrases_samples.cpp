// The titles of the sample texts (samples.cpp).
#include "phrases.h"

namespace homophon::lesson::phrases {

namespace {

constexpr Phrase kPhrases[] = {
    {"sample.lahnbruecke", "Zeitungsbericht: Neue Lahnbrücke (lang)",
     "News report: the new bridge over the Lahn (long)"},
};

}  // namespace

std::span<const Phrase> samples() {
    return kPhrases;
}

}  // namespace homophon::lesson::phrases
