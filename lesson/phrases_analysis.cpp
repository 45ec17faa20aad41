// The frequency view "Häufigkeitsanalyse" (frequency_view.cpp and the views that draw it).
// Captions carry the window's mnemonic "&"; the page leaves it out.
#include "phrases.h"

namespace homophon::lesson::phrases {

namespace {

// Each row holds an id, the German text and the English text, in that order. The numbered
// placeholders must agree between the two languages in meaning, though they may stand in a
// different order or repeat: the normalised sentence uses %2 twice. Mnemonics are chosen per
// language, V for the German comparison caption and C for the English one, so they must be checked
// for clashes in each. Filter rows alternate a name and a pattern between bars, and only the names
// are translated. The leading spaces in analysis.figures.otherGroups set it apart from text placed
// before it.
constexpr Phrase kPhrases[] = {
    {"analysis.title", "Häufigkeitsanalyse", "Frequency analysis"},
    {"analysis.sort", "Balken &sortiert nach:", "&Sort bars by:"},
    {"analysis.sort.name", "Balken sortiert nach", "Sort bars by"},
    {"analysis.sort.table", "Tabellenreihenfolge", "Table order"},
    {"analysis.sort.count", "Häufigkeit", "Frequency"},
    {"analysis.contrast", "Zum &Vergleich: einfache Ersetzung", "&Compare: simple substitution"},
    {"analysis.noGaps", "&Ohne Wortlücken", "&Without word gaps"},
    {"analysis.busy", "Wird berechnet …", "Computing …"},
    {"analysis.tabs", "Diagramme", "Charts"},
    {"analysis.tab.frequencies", "Häufigkeiten", "Frequencies"},
    {"analysis.tab.pairs", "Paare", "Pairs"},

    {"analysis.chart.symbols", "Symbole des bereinigten Klartexts",
     "Symbols of the cleaned plaintext"},
    {"analysis.chart.codes", "Codes des Ciphertexts (Farbe: ihr Symbol; Strich: erwarteter Anteil)",
     "Codes of the ciphertext (colour: their symbol; line: expected share)"},
    {"analysis.chart.oneToOne", "Einfach ersetzt: ein Code je Zeichen",
     "Simple substitution: one code per symbol"},
    {"analysis.chart.symbols.name", "Balkendiagramm der Symbole, Skala 0 bis %1",
     "Bar chart of the symbols, scale 0 to %1"},
    {"analysis.chart.codes.name", "Balkendiagramm der Codes, Skala 0 bis %1",
     "Bar chart of the codes, scale 0 to %1"},
    {"analysis.chart.oneToOne.name", "Balkendiagramm der einfachen Ersetzung, Skala 0 bis %1",
     "Bar chart of the simple substitution, scale 0 to %1"},
    {"analysis.pairs.symbols", "Symbolpaare (Zeile: erstes, Spalte: folgendes Symbol)",
     "Symbol pairs (row: first, column: following symbol)"},
    {"analysis.pairs.codes", "Codepaare, nach Symbolen des Keysatzes geordnet",
     "Code pairs, ordered by the symbols of the key set"},
    {"analysis.pairs.symbols.name", "Wärmebild der Symbolpaare", "Heat map of the symbol pairs"},
    {"analysis.pairs.codes.name", "Wärmebild der Codepaare", "Heat map of the code pairs"},

    {"analysis.export.chart", "Diagramm speichern …", "Save chart …"},
    {"analysis.export.chart.symbols", "Diagramm der Symbole speichern …",
     "Save the chart of the symbols …"},
    {"analysis.export.chart.codes", "Diagramm der Codes speichern …",
     "Save the chart of the codes …"},
    {"analysis.export.csv", "Zahlen als CSV …", "Numbers as CSV …"},
    {"analysis.export.csv.symbols", "Zahlen der Symbole als CSV …",
     "The numbers of the symbols as CSV …"},
    {"analysis.export.csv.codes", "Zahlen der Codes als CSV …",
     "The numbers of the codes as CSV …"},
    {"analysis.export.picture", "Bild speichern …", "Save picture …"},
    {"analysis.export.picture.symbols", "Bild der Symbolpaare speichern …",
     "Save the picture of the symbol pairs …"},
    {"analysis.export.picture.codes", "Bild der Codepaare speichern …",
     "Save the picture of the code pairs …"},
    {"analysis.filter.picture", "PNG-Bilder|*.png|SVG-Grafiken|*.svg",
     "PNG images|*.png|SVG graphics|*.svg"},
    {"analysis.filter.csv", "CSV-Dateien|*.csv", "CSV files|*.csv"},

    {"analysis.figures.symbols", "Länge: %1   verschieden: %2 von %3 Symbolen",
     "Length: %1   distinct: %2 of %3 symbols"},
    {"analysis.figures.codes", "Länge: %1   verschieden: %2 von %3 Codes",
     "Length: %1   distinct: %2 of %3 codes"},
    {"analysis.figures.otherGroups", "   andere Gruppen: %1", "   other groups: %1"},
    {"analysis.sentence.raw",
     "Roh %1: so wahrscheinlich zeigen zwei zufällig gewählte Stellen dasselbe Zeichen.",
     "Raw %1: the chance that two places chosen at random show the same character."},
    {"analysis.sentence.normalised",
     "Normiert %1: roh mal %2; 1 hieße, alle %2 kämen gleich oft vor.",
     "Normalised %1: raw times %2; 1 would mean that all %2 occur equally often."},
    {"analysis.sentence.oneToOne",
     "Jedes Zeichen hat hier genau einen Code: die Häufigkeiten des Deutschen bleiben stehen.",
     "Here every symbol has exactly one code: the frequencies of German stay as they are."},
    {"analysis.sentence.gap",
     "Die Codes %1 und %2 sind die Wortlücke „/“: %3 des Textes auf nur 2 Codes, darum ragen "
     "sie heraus.",
     "The codes %1 and %2 are the word gap “/”: %3 of the text on only 2 codes, which is why "
     "they stand out."},
    {"analysis.sentence.gap.level", "Die Codes %1 und %2 sind die Wortlücke „/“: %3 des Textes.",
     "The codes %1 and %2 are the word gap “/”: %3 of the text."},

    {"analysis.tip.code", "%1: %2 (%3), steht für %4, erwartet %5",
     "%1: %2 (%3), stands for %4, expected %5"},

    {"analysis.scale.ic.symbols", "Koinzidenzindex normiert an %2 Symbolen: %1",
     "Index of coincidence normalised to %2 symbols: %1"},
    {"analysis.scale.ic.codes", "Koinzidenzindex normiert an %2 Codes: %1",
     "Index of coincidence normalised to %2 codes: %1"},
    {"analysis.scale.entropy", "Entropie: %1 bit von höchstens %2 bit",
     "Entropy: %1 bits of at most %2 bits"},
    {"analysis.scale.spoken", "%1; Marken: %2", "%1; marks: %2"},
    {"analysis.mark.flat", "flach", "flat"},
    {"analysis.mark.german", "Deutsch", "German"},
    {"analysis.mark.oneToOne", "einfache Ersetzung", "simple substitution"},
    {"analysis.mark.maximum", "Maximum", "maximum"},

    {"analysis.headline.title",
     "Koinzidenzindex, alle drei Texte auf einer Skala: so wahrscheinlich sind zwei zufällig "
     "gezogene Zeichen gleich",
     "Index of coincidence, all three texts on one scale: the chance that two characters drawn "
     "at random are the same"},
    {"analysis.headline.plain", "Klartext: %1 (normiert an %2 Symbolen: %3)",
     "Plaintext: %1 (normalised to %2 symbols: %3)"},
    {"analysis.headline.oneToOne", "Einfache Ersetzung: %1 (normiert an %2 Codes: %3)",
     "Simple substitution: %1 (normalised to %2 codes: %3)"},
    {"analysis.headline.codes", "Homophone Codes: %1 (normiert an %2 Codes: %3)",
     "Homophonic codes: %1 (normalised to %2 codes: %3)"},
    {"analysis.headline.floor", "flach über %1 Codes", "flat over %1 codes"},
    {"analysis.headline.flattened",
     "Die einfache Ersetzung behält den Wert des Klartexts (%1); die Homophone drücken ihn auf "
     "%2, nahe an flach über 100 Codes (%3).",
     "The simple substitution keeps the plaintext's value (%1); the homophones push it down to "
     "%2, close to flat over 100 codes (%3)."},
    {"analysis.headline.kept",
     "Die einfache Ersetzung behält den Wert des Klartexts (%1); die homophonen Codes liegen bei "
     "%2, flach über 100 Codes wären %3.",
     "The simple substitution keeps the plaintext's value (%1); the homophonic codes stand at "
     "%2, flat over 100 codes would be %3."},

    {"analysis.csv.file.symbols", "symbole.csv", "symbols.csv"},
    {"analysis.csv.file.codes", "codes.csv", "codes.csv"},
    {"analysis.csv.symbol", "Symbol", "Symbol"},
    {"analysis.csv.code", "Code", "Code"},
    {"analysis.csv.count", "Anzahl", "Count"},
    {"analysis.csv.share", "Anteil (%)", "Share (%)"},
    {"analysis.csv.expected", "erwarteter Anteil (%)", "Expected share (%)"},
    {"analysis.csv.length", "Länge", "Length"},
    {"analysis.csv.distinct", "verschieden", "Distinct"},
    {"analysis.csv.ic", "Koinzidenzindex", "Index of coincidence"},
    {"analysis.csv.icNormalised", "Koinzidenzindex normiert", "Index of coincidence normalised"},
    {"analysis.csv.entropy", "Entropie (Bit)", "Entropy (bits)"},
    {"analysis.csv.entropyMax", "Entropie höchstens (Bit)", "Entropy at most (bits)"},
};

}  // namespace

// The span covers the whole array and takes its length from it, so a new row needs no change here.
// The array has static storage, so the view stays valid after the call and nothing is copied. The
// ids are what callers depend on: rows may be moved freely, but renaming an id means changing the
// places that ask for it as well.
std::span<const Phrase> analysis() {
    return kPhrases;
}

}  // namespace homophon::lesson::phrases
