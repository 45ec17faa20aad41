// The prints of the key-set sheet and the output area (printout.cpp, window/form/printout, the
// page's print.js).
#include "phrases.h"

namespace homophon::lesson::phrases {

namespace {

// keySetSheet() heads its rows with print.keyset and its table with print.keygrid; outputSheet()
// takes print.output. The wording of print.incomplete starts small and has no full stop, so it can
// fill the %2 of print.failed.reason, which brings its own.
constexpr Phrase kPhrases[] = {
    {"print.keyset", "Keysatz vollständig von 00 bis 99", "Key set complete from 00 to 99"},
    {"print.keygrid", "Keyzuordnung", "Key assignment"},
    {"print.output", "Ausgabeseite", "Output side"},
    {"print.failed", "Drucken auf %1 ist fehlgeschlagen.", "Printing to %1 failed."},
    {"print.failed.reason", "Drucken auf %1 ist fehlgeschlagen: %2.", "Printing to %1 failed: %2."},
    {"print.incomplete", "die Druckdatei wurde nicht ganz geschrieben",
     "the print file was not written completely"},
    {"print.key", "Schlüsselsatz drucken", "Print key set"},
    {"print.cipher", "Ciphertext drucken", "Print ciphertext"},
    {"print.both", "Keysatz und Ciphertext drucken", "Print key set and ciphertext"},
    {"print.menu", "Drucken ...", "Print ..."},
};

}  // namespace

std::span<const Phrase> printout() {
    // A view of the static array above, not a copy.
    return kPhrases;
}

}  // namespace homophon::lesson::phrases
