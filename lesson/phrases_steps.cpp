// "Schritt für Schritt" (step_texts.cpp): the window "Schritt für Schritt" and the page's tab.
#include "phrases.h"

namespace homophon::lesson::phrases {

namespace {

// step_texts.cpp fills the placeholders by number, so a wording may move or repeat them but not
// renumber them. In steps.step.encryption they are the step, the count, the symbol, its number of
// codes, the cell counted from 1 and the code; steps.step.decryption uses %4, the symbol's name,
// twice. An & marks a label's access key. The input and output captions have no colon because
// caption() adds it. In steps.page, %1 is such a caption: with 13200 steps and 12001 done, the
// rest reads steps 12001 to 13200 of 13200.
constexpr Phrase kPhrases[] = {
    {"steps.title", "Schritt für Schritt", "Step by step"},
    {"steps.forward", "&Schritt", "&Step"},
    {"steps.back", "&Zurück", "&Back"},
    {"steps.play", "&Abspielen", "&Play"},
    {"steps.pause", "&Pause", "Pa&use"},
    {"steps.end", "Zum &Ende", "To the &end"},
    {"steps.start", "Von &vorn", "&From the start"},
    {"steps.speed", "&Tempo:", "Spee&d:"},
    {"steps.speed.name", "Tempo in Schritten pro Sekunde", "Speed in steps per second"},
    {"steps.speed.one", "1 Schritt/s", "1 step/s"},
    {"steps.speed.many", "%1 Schritte/s", "%1 steps/s"},
    {"steps.grid", "Keygitter", "Key grid"},
    {"steps.view.read", "Gelesener Text", "Text read"},
    {"steps.view.written", "Geschriebener Text", "Text written"},
    {"steps.explain.encryption",
     "Jedes Zeichen des bereinigten Textes bekommt zufällig einen der Codes seiner Zeile im "
     "Keygitter: häufige Buchstaben haben mehr Codes zur Auswahl.",
     "Each symbol of the cleaned text gets one of the codes of its row in the key grid, chosen at "
     "random: frequent letters have more codes to choose from."},
    {"steps.explain.decryption",
     "Jede Zweiergruppe des Ciphertexts wird im Keygitter gesucht: die Zeile ihres Feldes nennt "
     "das Zeichen des Klartextes.",
     "Each pair of digits of the ciphertext is looked up in the key grid: the row of its cell "
     "names the symbol of the plaintext."},
    {"steps.input.encryption", "&Klartext (bereinigt)", "&Plaintext (cleaned)"},
    {"steps.output.encryption", "&Ciphertext", "&Ciphertext"},
    {"steps.input.decryption", "&Ciphertext (Zweiergruppen)", "&Ciphertext (pairs of digits)"},
    {"steps.output.decryption", "&Klartext", "&Plaintext"},
    {"steps.page", "%1, Schritte %2 bis %3 von %4", "%1, steps %2 to %3 of %4"},
    {"steps.source.nokey",
     "Noch kein Keysatz: im Hauptfenster zuerst „Keysatz zufällig bestimmen“ drücken.",
     "No key set yet: first press “Keysatz zufällig bestimmen” in the main window."},
    {"steps.source.last",
     "Die Schritte ergeben den Ciphertext im Ausgabefeld, wie „Encrypt“ ihn gezogen hat. %1 "
     "Zeichen.",
     "The steps give the ciphertext in the output area, as “Encrypt” drew it. %1 symbols."},
    {"steps.source.next",
     "Die Schritte ziehen dieselben Codes, die „Encrypt“ im Hauptfenster als Nächstes zieht. %1 "
     "Zeichen.",
     "The steps draw the same codes that “Encrypt” in the main window draws next. %1 symbols."},
    {"steps.source.decryption",
     "Der Ciphertext des Eingabefelds mit dem Keysatz des Keysatzfelds, wie „Decrypt“ ihn liest: "
     "%1 Codegruppen. Eine Gruppe, die in keinem Feld steht, ergibt „?“.",
     "The ciphertext of the input area with the key set of the key-set area, as “Decrypt” reads "
     "it: %1 code groups. A group that stands in no cell gives “?”."},
    {"steps.none", "Noch kein Schritt: „Schritt“ liest das erste.",
     "No step yet: “Step” reads the first."},
    {"steps.empty", "Nichts zu zeigen: der Text ist leer.", "Nothing to show: the text is empty."},
    {"steps.step.encryption",
     "Schritt %1 von %2: %3 hat %4 Codes; gezogen wurde Feld %5 der Zeile, Code %6.",
     "Step %1 of %2: %3 has %4 codes; cell %5 of the row was drawn, code %6."},
    {"steps.step.decryption",
     "Schritt %1 von %2: die Gruppe %3 steht im Feld der Zeile %4, also %4.",
     "Step %1 of %2: the group %3 stands in a cell of the row %4, so %4."},
    {"steps.step.unmatched", "Schritt %1 von %2: die Gruppe %3 steht in keinem Feld, also „?“.",
     "Step %1 of %2: the group %3 stands in no cell, so “?”."},
    {"steps.symbol.gap", "/ (Wortlücke)", "/ (word gap)"},
    {"steps.symbol.stop", ". (Punkt)", ". (full stop)"},
};

}  // namespace

// step_texts.cpp spells these ids out again and chooses between them: the direction picks an
// .encryption or .decryption entry, a speed of exactly 1 picks steps.speed.one, and StepSource
// picks a steps.source entry through an array in the enum's order. An id renamed here must be
// renamed there. steps.source.nokey has no %1, although stepsSourceText() passes the number of
// steps for it too.
std::span<const Phrase> steps() {
    // The span refers to static storage, so a caller may keep it.
    return kPhrases;
}

}  // namespace homophon::lesson::phrases
