/*
 * Builds sample text by appending whole lines of randomly picked sentences until the requested
 * size is reached, then cutting the surplus, so the length is exact but the end may fall inside a
 * sentence.
 */
#include "german_text.h"

#include <array>
#include <random>
#include <string_view>

namespace homophon::bench {

namespace {

// Windows-1252: \xE4 ä, \xF6 ö, \xFC ü, \xC4 Ä, \xD6 Ö, \xDC Ü, \xDF ß.
constexpr std::array<std::string_view, 16> kSentences = {
    "Die Raumfahrt kostet viel Geld, aber sie bringt uns neue Erkenntnisse.",
    "Am 12. Mai 1987 fuhren wir mit dem Zug von M\xFCnchen nach K\xF6ln.",
    "\xDC"
    "ber den Wolken muss die Freiheit wohl grenzenlos sein.",
    "Der Stra\xDF"
    "enverkehr nimmt jedes Jahr um 3,5 Prozent zu.",
    "\xC4pfel, Birnen und Pflaumen liegen im gro\xDF"
    "en Korb auf dem Tisch.",
    "Sie sagte: \"Wir treffen uns um 8 Uhr am Bahnhof.\"",
    "\xD6l und Wasser vermischen sich nicht - das wei\xDF jedes Kind.",
    "Im Winter f\xE4llt der Schnee oft bis zu 40 Zentimeter hoch.",
    "Zw\xF6lf Boxk\xE4mpfer jagen Viktor quer \xFC"
    "ber den gro\xDF"
    "en Sylter Deich.",
    "Die Br\xFC"
    "cke ist 250 Meter lang und wurde 1906 gebaut.",
    "Er schrieb einen Brief (drei Seiten!) an seine Gro\xDFmutter.",
    "Warum ist die Banane krumm? Niemand wei\xDF es genau.",
    "Das Caf\xE9 am Markt \xF6"
    "ffnet t\xE4glich um 7:30 Uhr.",
    "Fr\xFChling, Sommer, Herbst und Winter: vier Jahreszeiten.",
    "Der Preis betr\xE4gt 19,99 Euro; die Lieferung ist kostenlos.",
    "Nord-Ost-Wind und Regen - ein typischer Tag an der K\xFCste.",
};

}  // namespace

std::string germanText(std::size_t bytes, std::uint32_t seed) {
    std::mt19937 engine(seed);
    // Both bounds are inclusive, hence the minus one: indexes run from 0 to 15. The standard fixes
    // the engine's sequence but not the distribution's algorithm, so another standard library may
    // give different text for the same seed.
    std::uniform_int_distribution<std::size_t> pickSentence(0, kSentences.size() - 1);
    std::uniform_int_distribution<int> sentencesPerLine(1, 4);
    std::string text;
    // Slack for the last line, which usually runs past the target.
    text.reserve(bytes + 256);
    while (text.size() < bytes) {
        // The line's sentence count is drawn once, before its sentences; reordering the draws
        // changes the text.
        for (int n = sentencesPerLine(engine); n > 0; --n) {
            text.append(kSentences[pickSentence(engine)]);
            text.push_back(' ');
        }
        text.append("\r\n");
    }
    // Only ever shortens, since the loop ends at or above the target; zero bytes gives an empty
    // string.
    text.resize(bytes);
    return text;
}

}  // namespace homophon::bench
