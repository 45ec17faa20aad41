// The attack's texts: the window "Angriff" and the page's attack view, its verdicts on how a
// search ended, the cleaning it expects and the marks on uncertain letters.
#include "phrases.h"

namespace homophon::lesson::phrases {

namespace {

// Rows hold a key, the German text and the English text, in that order. Neighbouring literals with
// no comma between them form one string, so a comma lost between the languages would fuse the two.
// Rows with %1, %2 are frames, and smaller rows are worded to fit them: attack.end.* begin in
// lower case and carry no full stop, so attack.verdict.done can read "Done: all restarts have
// run." The *Dative rows exist for German, "mit Punkten" beside "ohne Punkte", though their
// English is equal. Within one language no two & letters here coincide; a new caption has to keep
// that.
constexpr Phrase kPhrases[] = {
    // How a search ended (lesson/attack_verdict).
    {"attack.verdict.done", "Fertig: %1.", "Done: %1."},
    {"attack.verdict.unsure", "Nicht sicher gelöst: %1, doch zu wenige stimmten überein.",
     "Not surely solved: %1, but too few agreed."},
    {"attack.verdict.stopped", "Angehalten: gezeigt ist der beste Stand bis dahin.",
     "Stopped: shown is the best result up to then."},
    {"attack.verdict.stoppedUnsure",
     "Angehalten und nicht sicher gelöst: gezeigt ist der beste Stand bis dahin.",
     "Stopped and not surely solved: shown is the best result up to then."},
    {"attack.verdict.stoppedBeforeAnyRestart", "Angehalten, bevor ein Neustart fertig war.",
     "Stopped before any restart was finished."},
    {"attack.verdict.failed", "Der Angriff brach ab: %1", "The attack broke off: %1"},
    {"attack.end.agreement", "mehrere Neustarts fanden denselben Klartext",
     "several restarts found the same plaintext"},
    {"attack.end.budget", "alle Neustarts sind gelaufen", "all restarts have run"},
    {"attack.end.timeLimit", "das Zeitlimit von %1 s ist erreicht",
     "the time limit of %1 s is reached"},
    {"attack.end.stopped", "angehalten", "stopped"},

    // The window's captions and tips.
    {"attack.title", "Angriff", "Attack"},
    {"attack.label.state", "Zustand:", "State:"},
    {"attack.label.elapsed", "Laufzeit:", "Running time:"},
    {"attack.label.restarts", "Neustarts:", "Restarts:"},
    {"attack.tip.restarts",
     "Abgeschlossene Suchläufe, jeder von einem neuen zufälligen Keysatz aus",
     "Finished searches, each from a new random key set"},
    {"attack.label.rate", "Neustarts pro Sekunde:", "Restarts per second:"},
    {"attack.label.score", "Bester Wert:", "Best score:"},
    {"attack.tip.score",
     "Logarithmus der Wahrscheinlichkeit des besten Klartexts unter dem Sprachmodell, in nat (je "
     "Zeichen und insgesamt): je näher an null, desto deutscher",
     "Logarithm of the best plaintext's probability under the language model, in nats (per "
     "symbol and in all): the closer to zero, the more German"},
    {"attack.label.agreement", "Gleiche Ergebnisse:", "Same results:"},
    {"attack.tip.agreement",
     "Neustarts, die beim selben besten Klartext ankamen, und wie viele die Stoppregel verlangt",
     "Restarts that arrived at the same best plaintext, and how many the stop rule asks for"},
    {"attack.label.right", "Richtig:", "Right:"},
    {"attack.tip.right",
     "Verglichen mit dem wahren Keysatz aus dem Keysatzfeld (nur auf dem Weg Verschlüsseln)",
     "Compared with the true key set in the key-set area (on the encryption road only)"},
    {"attack.label.threads", "T&hreads:", "T&hreads:"},
    {"attack.tip.threads", "Auf wie vielen Threads gleichzeitig gesucht wird",
     "On how many threads the search runs at once"},
    {"attack.label.restartBudget", "&Neustarts:", "&Restarts:"},
    {"attack.restartBudget.stopRule", "Stoppregel", "stop rule"},
    {"attack.tip.restartBudget",
     "Genau so viele Neustarts; „Stoppregel“: bis mehrere Neustarts übereinstimmen, höchstens %1 s",
     "Exactly so many restarts; “stop rule”: until several restarts agree, %1 s at most"},
    {"attack.label.seed", "Start&wert:", "S&eed:"},
    {"attack.seed.random", "zufällig", "random"},
    {"attack.tip.seed",
     "Mit Startwert, Neustarts und Threads fest kommt bei jedem Lauf dasselbe heraus",
     "With the seed, the restarts and the threads fixed, every run gives the same result"},
    {"attack.detect", "Bereinigung am Ciphertext &erkennen",
     "Tell the c&leaning from the ciphertext"},
    {"attack.tip.detect",
     "Wo der Ciphertext sicher zeigt, ob der Klartext Leerzeichen und Punkte hatte, folgt der "
     "Angriff ihm; sonst und ohne Haken den Optionen des Hauptfensters",
     "Where the ciphertext surely shows whether the plaintext had word gaps and full stops, the "
     "attack follows it; otherwise, and without the tick, the main window's options"},
    {"attack.button.start", "&Start", "&Start"},
    {"attack.button.stop", "S&top", "S&top"},
    {"attack.button.takeOver", "Ü&bernehmen", "Ta&ke over"},
    {"attack.tip.takeOver",
     "Schreibt den gefundenen Keysatz ins Keysatzfeld des Hauptfensters (nur auf dem Weg "
     "Entschlüsseln); weiter mit „Keysatz von Datei geladen“ und „Decrypt“",
     "Writes the key set found into the main window's key-set area (on the decryption road "
     "only); go on with “Keysatz von Datei geladen” and “Decrypt”"},

    // The page's attack view, whose buttons and fields carry no keyboard marks.
    {"attack.page.start", "Start", "Start"},
    {"attack.page.stop", "Stop", "Stop"},
    {"attack.page.takeOver", "Übernehmen", "Take over"},
    {"attack.page.threads", "Threads:", "Threads:"},
    {"attack.page.seed", "Startwert:", "Seed:"},
    {"attack.page.restartBudget", "Genau so viele Neustarts; leer: Stoppregel",
     "Exactly so many restarts; empty: the stop rule"},
    {"attack.page.seedName", "Startwert des Angriffs", "The attack's seed"},
    {"attack.page.plainName", "Bester Klartext bisher", "Best plaintext so far"},

    // What the search is doing.
    {"attack.state.ready", "Bereit.", "Ready."},
    {"attack.state.notStarted", "Nicht gestartet.", "Not started."},
    {"attack.state.loading", "Lädt das Sprachmodell ...", "Loading the language model ..."},
    {"attack.state.running", "Läuft ...", "Running ..."},
    {"attack.state.stopping", "Hält an ...", "Stopping ..."},
    {"attack.state.completing", "Setzt die Codes ein, die die Stichprobe nicht enthält ...",
     "Placing the codes the sample does not hold ..."},

    // The figures.
    {"attack.figure.seconds", "%1 s", "%1 s"},
    {"attack.figure.score", "%1 nat je Zeichen (%2 insgesamt)", "%1 nats per symbol (%2 in all)"},
    {"attack.figure.agreement", "%1 Neustarts am selben Klartext (Stopp bei %2)",
     "%1 restarts at the same plaintext (stop at %2)"},
    {"attack.figure.right", "%1 % der Zeichen (%2 von %3), %4 von %5 Codes",
     "%1% of the symbols (%2 of %3), %4 of %5 codes"},
    {"attack.figure.noTruth", "– (kein wahrer Keysatz bekannt)", "– (no true key set known)"},
    {"attack.caption.best", "Bester Klartext bisher:", "Best plaintext so far:"},
    {"attack.caption.climb",
     "Klartext des besten laufenden Neustarts:", "Plaintext of the best restart still running:"},
    {"attack.caption.bestBeginning", "Bester Klartext bisher, die ersten %1 von %2 Zeichen:",
     "Best plaintext so far, the first %1 of %2 symbols:"},
    {"attack.caption.climbBeginning",
     "Klartext des besten laufenden Neustarts, die ersten %1 von %2 Zeichen:",
     "Plaintext of the best restart still running, the first %1 of %2 symbols:"},
    {"attack.caption.found", "Gefundener Klartext", "Plaintext found"},
    {"attack.chart.title", "Bester Wert über der Zeit", "Best score over time"},
    {"attack.chart.score", "Wert", "Score"},
    {"attack.chart.seconds", "Sekunden", "Seconds"},

    // Where the ciphertext comes from and what the solver says about it.
    {"attack.source.output", "Ausgabefeld (Verschlüsseln)", "output area (encryption)"},
    {"attack.source.input", "Eingabefeld (Entschlüsseln)", "input area (decryption)"},
    {"attack.source.read", "Ciphertext aus dem %1: %2 Codegruppen. %3",
     "Ciphertext from the %1: %2 code groups. %3"},
    {"attack.source.truth",
     "Der wahre Keysatz steht im Keysatzfeld: jedes Zeichen zeigt sich grün (richtig) oder rot "
     "(falsch).",
     "The true key set is in the key-set area: every symbol shows green (right) or red (wrong)."},
    {"attack.source.noTruth", "Ohne wahren Keysatz zeigt nur der Wert den Fortschritt.",
     "Without the true key set only the score shows the progress."},
    {"attack.source.empty", "Im %1 steht kein Ciphertext.", "There is no ciphertext in the %1."},
    {"attack.source.skippedOne",
     "Die Gruppe „%1“ ist kein zweistelliger Code und wird übersprungen.",
     "The group “%1” is no two-digit code and is skipped."},
    {"attack.source.skipped",
     "%1 Gruppen sind keine zweistelligen Codes und werden übersprungen (die erste: „%2“).",
     "%1 groups are no two-digit codes and are skipped (the first: “%2”)."},
    {"attack.source.unreliable",
     "Warnung: nur %1 Codegruppen. Unter %2 kann der gefundene Klartext teilweise falsch sein.",
     "Warning: only %1 code groups. Below %2 the plaintext found may be partly wrong."},
    {"attack.tookOver",
     "Der gefundene Keysatz steht jetzt im Keysatzfeld: weiter mit „Keysatz von Datei geladen“ "
     "und „Decrypt“.",
     "The key set found is now in the key-set area: go on with “Keysatz von Datei geladen” and "
     "“Decrypt”."},

    // The cleaning the search expects (lesson/attack_texts).
    {"attack.cleaning",
     "Hauptfenster: %1 %2, %3 %4. Am Ciphertext erkannt: %5, %6. Sprachmodell: Klartext %7, %8.",
     "Main window: %1 %2, %3 %4. Told from the ciphertext: %5, %6. Language model: plaintext "
     "%7, %8."},
    {"attack.cleaning.yes", "ja", "yes"},
    {"attack.cleaning.no", "nein", "no"},
    {"attack.cleaning.blanks", "Leerzeichen", "word gaps"},
    {"attack.cleaning.blanksDative", "Leerzeichen", "word gaps"},
    {"attack.cleaning.blanksOption", "„Leerzeichen bleiben erhalten“",
     "“Leerzeichen bleiben erhalten”"},
    {"attack.cleaning.periods", "Punkte", "full stops"},
    {"attack.cleaning.periodsDative", "Punkten", "full stops"},
    {"attack.cleaning.periodsOption", "„Punkte bleiben erhalten“", "“Punkte bleiben erhalten”"},
    {"attack.cleaning.with", "mit %1", "with %1"},
    {"attack.cleaning.without", "ohne %1", "without %1"},
    {"attack.cleaning.untold", "%1 nicht erkennbar", "%1 cannot be told"},
    {"attack.cleaning.detected", "%1 (%2 sicher)", "%1 (%2 sure)"},
    {"attack.cleaning.and", " und ", " and "},
    {"attack.cleaning.follows", "bei den %1 %2", "for the %1 %2"},
    {"attack.cleaning.followsText", "dem Ciphertext", "the ciphertext"},
    {"attack.cleaning.followsWindow", "dem Hauptfenster", "the main window"},
    {"attack.cleaning.mismatch",
     "Der Ciphertext sieht nach einem Klartext %1 aus, anders als im Hauptfenster eingestellt: "
     "der Angriff folgt %2%3.",
     "The ciphertext looks like a plaintext %1, unlike the main window's setting: the attack "
     "follows %2%3."},
    {"attack.cleaning.tooUnsure", " (unter %1 sicher ist die Erkennung zu unsicher)",
     " (below %1 sure the detection is too unsure)"},
    {"attack.cleaning.detectionOff", " (Erkennung ausgeschaltet)", " (detection switched off)"},

    // The marks on uncertain letters.
    {"attack.confidence.none",
     "Nichts ist unterstrichen: bei allen %1 Codes fanden mindestens drei Viertel der Neustarts "
     "nahe dem besten Wert dasselbe Zeichen.",
     "Nothing is underlined: for all %1 codes at least three quarters of the restarts near the "
     "best score found the same symbol."},
    {"attack.confidence.some",
     "Unterstrichen sind die Zeichen von %1 der %2 Codes, bei denen weniger als drei Viertel der "
     "Neustarts nahe dem besten Wert dasselbe Zeichen fanden: sie können falsch sein.",
     "Underlined are the symbols of %1 of the %2 codes for which fewer than three quarters of the "
     "restarts near the best score found the same symbol: they may be wrong."},
};

}  // namespace

// Hands out the whole table as a view, without copying a row. kPhrases has static storage, so the
// view stays valid for the program's whole run. The unnamed namespace keeps the table's name
// private to this file, which is why the other areas can call theirs kPhrases too and why this
// function is the way to reach it. The span takes its length from the array, so a new row needs no
// count changed here. A key entered twice is not noticed at this point: both rows are handed out.
std::span<const Phrase> attack() {
    return kPhrases;
}

}  // namespace homophon::lesson::phrases
