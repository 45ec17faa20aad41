// The hand attack's texts ("Von Hand brechen"): its hints, the solver's answers, "Prüfen" and
// the messages about the ciphertext and the files of hand work (lesson/hand_texts).
#include "phrases.h"

namespace homophon::lesson::phrases {

namespace {

// Holds the hand attack's wording, much of it pieces that fit into longer rows. hand.rank.* counts
// from 0, so hand.rank.1 is "the second most frequent". hand.codeCount can give "E has 3 of 2",
// which fits hand.hint.overFull as "Too many codes: E has 3 of 2." Placeholders go by number, not
// position: in hand.hint.proposalByWord the English puts %4 before %3, the German %3 before %4.
// Hints quote button captions such as "missing codes", so renaming a button means changing them
// too, and its hand.page.* twin. hand.notHandWork quotes the file's own lines, which stay German
// in both columns.
constexpr Phrase kPhrases[] = {
    // The window "Von Hand brechen" and the page's hand tab.
    {"hand.title", "Von Hand brechen", "Break by hand"},
    {"hand.oneToOne",
     "Zum &Vergleich: einfache Ersetzung (der Klartext mit je einem Code pro Zeichen, nur beim "
     "Verschlüsseln)",
     "For &comparison: simple substitution (the plaintext with one code per symbol, only when "
     "encrypting)"},
    {"hand.table.name", "Codes mit Anzahl, Anteil und Buchstabe",
     "Codes with count, share and letter"},
    {"hand.column.code", "Code", "Code"},
    {"hand.column.count", "Anzahl", "Count"},
    {"hand.column.share", "Anteil", "Share"},
    {"hand.column.letter", "Buchstabe", "Letter"},
    {"hand.column.lock", "Fest", "Fixed"},
    {"hand.plaintext.name", "Klartext, soweit bekannt", "Plaintext, as far as known"},
    {"hand.hintShown", "Hinweis: %1", "Hint: %1"},
    {"hand.hintNone", "Hinweis: noch keiner.", "Hint: none yet."},
    {"hand.button.gap", "Hinweis: &Wortlücke", "Hint: &word gap"},
    {"hand.button.neighbours", "Hinweis: &Nachbarn", "Hint: &neighbours"},
    {"hand.button.table", "Hinweis: fehlende &Codes", "Hint: missing &codes"},
    {"hand.button.word", "Hinweis: fast ein W&ort", "Hint: almost a w&ord"},
    {"hand.button.tip", "&Tipp", "&Tip"},
    {"hand.button.complete", "&Rest ergänzen", "Complete the &rest"},
    {"hand.button.check", "&Prüfen", "C&heck"},
    {"hand.button.showWrong", "&Welche sind falsch?", "&Which are wrong?"},
    {"hand.button.read", "Neu &lesen", "Read &again"},
    {"hand.button.save", "&Speichern ...", "&Save ..."},
    {"hand.button.load", "Ö&ffnen ...", "&Open ..."},
    {"hand.button.takeOver", "Ü&bernehmen", "Take o&ver"},
    {"hand.filter", "Handarbeit (*.txt)|*.txt|Alle Dateien|*.*",
     "Hand work (*.txt)|*.txt|All files|*.*"},
    {"hand.cannotOpen", "%1 lässt sich nicht öffnen: %2", "%1 cannot be opened: %2"},

    // The page's captions, without the window's access letters.
    {"hand.page.oneToOne",
     "Zum Vergleich: einfache Ersetzung (der Klartext mit je einem Code pro Zeichen, nur beim "
     "Verschlüsseln)",
     "For comparison: simple substitution (the plaintext with one code per symbol, only when "
     "encrypting)"},
    {"hand.page.gap", "Hinweis: Wortlücke", "Hint: word gap"},
    {"hand.page.neighbours", "Hinweis: Nachbarn", "Hint: neighbours"},
    {"hand.page.table", "Hinweis: fehlende Codes", "Hint: missing codes"},
    {"hand.page.word", "Hinweis: fast ein Wort", "Hint: almost a word"},
    {"hand.page.tip", "Tipp", "Tip"},
    {"hand.page.complete", "Rest ergänzen", "Complete the rest"},
    {"hand.page.stop", "Stop", "Stop"},
    {"hand.page.check", "Prüfen", "Check"},
    {"hand.page.showWrong", "Welche sind falsch?", "Which are wrong?"},
    {"hand.page.read", "Neu lesen", "Read again"},
    {"hand.page.save", "Speichern ...", "Save ..."},
    {"hand.page.load", "Öffnen ...", "Open ..."},
    {"hand.page.takeOver", "Übernehmen", "Take over"},
    {"hand.page.hints", "Hinweise und Rechner", "Hints and computer"},
    {"hand.page.work", "Handarbeit", "Hand work"},
    {"hand.page.letterOf", "Buchstabe für Code %1", "Letter for code %1"},
    {"hand.page.lockOf", "Code %1 fest", "Code %1 fixed"},
    {"hand.page.fileName", "handarbeit.txt", "handwork.txt"},

    // Pieces of the hints.
    {"hand.neighbour", "%1 (%2-mal)", "%1 (%2 times)"},
    {"hand.neighbour.none", "keiner", "none"},
    {"hand.rank.0", "der häufigste", "the most frequent"},
    {"hand.rank.1", "der zweithäufigste", "the second most frequent"},
    {"hand.rank.2", "der dritthäufigste", "the third most frequent"},
    {"hand.rank.3", "der vierthäufigste", "the fourth most frequent"},
    {"hand.rank.other", "einer der häufigen", "one of the frequent"},
    {"hand.codeCount", "%1 hat %2 von %3", "%1 has %2 of %3"},
    {"hand.listSeparator", ", ", ", "},

    // The hints (without "Hinweis: ").
    {"hand.hint.tooShort", "Der Text ist zu kurz für diesen Hinweis.",
     "The text is too short for this hint."},
    {"hand.hint.oneGapCode",
     "Der Code %1 (%2) ist %3 Code und steht kaum je zwei Stellen nach sich selbst, im Mittel "
     "alle %4 Gruppen: so verhält sich die Wortlücke „/“, in der einfachen Ersetzung auf einem "
     "einzigen Code. Geben Sie ihm „/“.",
     "The code %1 (%2) is %3 code and hardly ever stands two places after itself, on average "
     "every %4 groups: that is how the word gap “/” behaves, in the simple substitution on a "
     "single code. Give it “/”."},
    {"hand.hint.twoGapCodes",
     "Die Codes %1 (%2) und %3 (%4) sind die häufigsten, die kaum je zwei Stellen nach sich "
     "selbst stehen, im Mittel alle %5 und %6 Gruppen: so verhält sich die Wortlücke „/“, 15 % "
     "des Textes auf nur 2 Codes. Geben Sie beiden „/“.",
     "The codes %1 (%2) and %3 (%4) are the most frequent that hardly ever stand two places "
     "after themselves, on average every %5 and %6 groups: that is how the word gap “/” "
     "behaves, 15% of the text on only 2 codes. Give both “/”."},
    {"hand.hint.chooseCode", "Wählen Sie erst einen Code in der Tabelle.",
     "First choose a code in the table."},
    {"hand.hint.neighbours",
     "Vor %1 steht am häufigsten %2, danach %3: wer die Nachbarn kennt, errät oft den "
     "Buchstaben (nach C folgt meist H).",
     "Before %1 stands most often %2, after it %3: who knows the neighbours often guesses the "
     "letter (C is mostly followed by H)."},
    {"hand.hint.overFull",
     "Zu viele Codes: %1. Mehr Codes gibt die Tabelle diesen Zeichen nicht, also ist mindestens "
     "einer davon falsch.",
     "Too many codes: %1. The table gives these symbols no more codes, so at least one of them "
     "is wrong."},
    {"hand.hint.allCodesGiven", "Jedes Zeichen hat so viele Codes, wie die Tabelle ihm gibt.",
     "Every symbol has as many codes as the table gives it."},
    {"hand.hint.shortOneToOne",
     "%1 Codes: in der einfachen Ersetzung hat jedes Zeichen genau einen Code, also hat jeder "
     "Buchstabe höchstens einen.",
     "%1 codes: in the simple substitution every symbol has exactly one code, so every letter "
     "has at most one."},
    {"hand.hint.shortHomophonic",
     "%1 Codes: die Tabelle gibt häufigen Buchstaben mehr Codes, also fehlen dort noch die "
     "meisten.",
     "%1 codes: the table gives frequent letters more codes, so most are still missing there."},
    {"hand.hint.proposalByCount",
     "Der Code %1 kommt so oft vor, wie im Deutschen ein %2 vorkommt (zu %3 sicher). Geben Sie "
     "ihm „%2“.",
     "The code %1 occurs as often as %2 occurs in German (%3 sure). Give it “%2”."},
    {"hand.hint.proposalByWord",
     "Wäre %1 ein %2, stünde an %3 Stellen „%4“, und auch wie oft der Code vorkommt und seine "
     "übrigen Nachbarn passen zu %2 (zu %5 sicher).",
     "Were %1 %2, “%4” would stand at %3 places, and how often the code occurs and its "
     "other neighbours fit %2 too (%5 sure)."},
    {"hand.hint.giveTheGapFirst",
     "Geben Sie erst die Wortlücke („Hinweis: Wortlücke“): erst neben ihr sagen die Nachbarn "
     "eines Codes etwas.",
     "First give the word gap (“Hint: word gap”): only beside it do a code's neighbours tell "
     "something."},
    {"hand.hint.fixOverFullFirst",
     "Ein Zeichen hat mehr Codes, als die Tabelle ihm gibt: „fehlende Codes“ sagt, welches. "
     "Nehmen Sie dort erst den falschen Buchstaben weg.",
     "A symbol has more codes than the table gives it: “missing codes” says which. First take "
     "the wrong letter away there."},
    {"hand.hint.everyCodeHasALetter",
     "Jeder Code hat schon einen Buchstaben: „Prüfen“ zeigt, wie viele richtig sind.",
     "Every code has a letter already: “Check” shows how many are right."},
    {"hand.hint.nothingSureYet",
     "Noch ist kein Code sicher genug. Nächster Schritt: „Tipp“ gibt einen Code aus der "
     "Rechnung, oder geben Sie selbst einen Buchstaben, den „Nachbarn“ nahelegt (nach C folgt "
     "meist H); danach weiß „fast ein Wort“ mehr.",
     "No code is sure enough yet. Next step: “Tip” gives a code from the computation, or give "
     "a letter yourself that “Neighbours” suggests (C is mostly followed by H); after that "
     "“almost a word” knows more."},

    // The ciphertext the view reads.
    {"hand.source.input", "Eingabefeld", "input field"},
    {"hand.source.output", "Ausgabefeld", "output field"},
    {"hand.source.oneToOne", "Klartext, einfach ersetzt mit dem Keysatz",
     "plaintext, simply substituted with the key set"},
    {"hand.source",
     "Ciphertext aus dem %1: %2 Codegruppen, %3 verschiedene Codes. Tippen Sie in der Spalte "
     "„Buchstabe“ ein Zeichen (A–Z, / für die Wortlücke, . für den Punkt); „Fest“ hält einen "
     "Code für „Rest ergänzen“ fest.",
     "Ciphertext from the %1: %2 code groups, %3 different codes. Type a symbol into the "
     "column “Letter” (A–Z, / for the word gap, . for the period); “Fixed” holds a code fast "
     "for “Complete the rest”."},
    {"hand.shownPart",
     "Der Klartext zeigt die ersten %1 von %2 Zeichen; die übrigen folgen denselben Codes.",
     "The plaintext shows the first %1 of %2 symbols; the others follow the same codes."},
    {"hand.sample",
     "Ein so langer Ciphertext wird nur mit seinen ersten %1 Codegruppen gelesen; für den "
     "Schlüssel genügen sie.",
     "So long a ciphertext is read with its first %1 code groups only; they are enough for the "
     "key."},
    {"hand.refusal",
     "Zu kurz: nur %1 Codegruppen. Der Angriff braucht mindestens %2, denn so kurze "
     "Ciphertexte passen zu vielen Klartexten.",
     "Too short: only %1 code groups. The attack needs at least %2, since such short "
     "ciphertexts fit many plaintexts."},

    // The solver's answers and "Prüfen".
    {"hand.completed", "Der Rechner hat alle Codes ergänzt, die nicht fest sind.",
     "The computer has completed all codes that are not fixed."},
    {"hand.tip", "Tipp: %1 ist ein %2.", "Tip: %1 is %2."},
    {"hand.noTip", "Jeder Code hat schon einen Buchstaben.", "Every code has a letter already."},
    {"hand.tipWouldOverFill",
     "Der Rechner gäbe jedem Code ohne Buchstaben einen, der schon alle seine Codes hat: "
     "„fehlende Codes“ zeigt, wo einer zu viel steht.",
     "The computer would give every code without a letter one that has all its codes already: "
     "“missing codes” shows where one too many stands."},
    {"hand.check", "%1 von %2 vergebenen Codes sind richtig.", "%1 of %2 given codes are right."},
    {"hand.check.wrongMarked", "Die falschen sind rot markiert.", "The wrong ones are marked red."},
    {"hand.noTrueKey",
     "Prüfen geht nur beim Verschlüsseln: dort steht der wahre Keysatz im Keysatzfeld.",
     "Checking works only when encrypting: there the true key sentence stands in the key "
     "sentence field."},
    {"hand.searching", "Der Rechner sucht ...", "The computer is searching ..."},
    {"hand.fixedCodesClash",
     "Die festen Codes passen nicht zusammen: ein Zeichen hat mehr feste Codes, als die Tabelle "
     "ihm gibt (in der einfachen Ersetzung einen).",
     "The fixed codes do not fit together: a symbol has more fixed codes than the table gives "
     "it (in the simple substitution one)."},
    {"hand.cleanedAway",
     "Ein fester Code steht für ein Zeichen, das die Bereinigung aus dem Text genommen hat.",
     "A fixed code stands for a symbol that the cleaning took out of the text."},
    {"hand.notASymbol", "„%1“ ist kein Zeichen des Alphabets: erlaubt sind A–Z, / und .",
     "“%1” is no symbol of the alphabet: allowed are A–Z, / and ."},
    {"hand.notHandWork",
     "%1 ist keine Handarbeit von Homophon: Zeile %2 ist nicht „Homophon Handarbeit 1“ oder "
     "„07 E“ („07 E fest“ für einen festen Code).",
     "%1 is no hand work of Homophon: line %2 is not “Homophon Handarbeit 1” or “07 E” "
     "(“07 E fest” for a fixed code)."},
    {"hand.loaded", "Datei „%1“ geladen.", "File “%1” loaded."},
    {"hand.stoppedEarly", "Angehalten: noch kein Neustart ist fertig.",
     "Stopped: no restart is finished yet."},
};

}  // namespace

// Gives access to the table without building anything at run time. Because kPhrases is constexpr,
// its rows exist before any dynamic initialisation starts, so even a static object in another
// source file may call this while it is being constructed, whatever the order of the files. The
// elements are const, so a text can't be altered or filled in place: whoever puts values in for %1
// and the others has to work on a copy, and the same row then serves again for the next hint.
std::span<const Phrase> hand() {
    return kPhrases;
}

}  // namespace homophon::lesson::phrases
