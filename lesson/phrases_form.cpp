// The main form's texts: its captions, menus, hints, status bar, notices and messages, the
// window's and the page's alike.
#include "phrases.h"

namespace homophon::lesson::phrases {

namespace {

constexpr Phrase kPhrases[] = {
    // The two roads and the steps.
    {"form.road.encryption", "Verschlüsseln", "Encrypting"},
    {"form.road.decryption", "Entschlüsseln", "Decrypting"},
    {"form.road.choice", "Encrypt/Decrypt", "Encrypt/Decrypt"},
    {"form.road.encryption.choice", "Verschlüsseln", "Encrypt"},
    {"form.road.decryption.choice", "Entschlüsseln", "Decrypt"},
    {"form.run.encrypt", "Encrypt", "Encrypt"},
    {"form.run.decrypt", "Decrypt", "Decrypt"},
    {"form.clearInput", "Eingabetext löschen", "Clear input text"},
    {"form.clean", "Eingabetext Bereinigen", "Clean input text"},
    {"form.groups.off", "Fünfer-Gruppen schalten", "Show groups of five"},
    {"form.groups.on", "Blocktext", "Running text"},
    {"form.repeat", "&Wiederholen", "&Repeat"},
    {"form.drawKey", "Keysatz zufällig bestimmen", "Draw a random key set"},
    {"form.check", "Alles korrekt eingestellt?", "Everything set correctly?"},
    {"form.loadedKey", "Keysatz von Datei geladen", "Key set loaded from file"},
    {"form.close", "S&chließen", "&Close"},
    {"form.keepBlanks", "Leerzeichen bleiben erhalten", "Keep spaces"},
    {"form.keepPeriods", "Punkte bleiben erhalten", "Keep full stops"},
    // The form's frames, areas and notes.
    {"form.inputSide", "Eingabeseite", "Input side"},
    {"form.input", "Eingabetext", "Input text"},
    {"form.rawCount", "Eingabezeichenzahl", "Input characters"},
    {"form.cleanCount", "Eingabezeichenzahl bereinigt", "Input characters cleaned"},
    {"form.programControl", "Programmsteuerung", "Program control"},
    {"form.settings", "Aktuelle Chiffrierungseinstellungen", "Current cipher settings"},
    {"form.keyText", "Keysatz", "Key set"},
    {"form.keyText.caption", "Keysatz vollständig von 00 bis 99", "Key set complete from 00 to 99"},
    {"form.keyText.unused", "... wird aber gerade jetzt nicht so auch benutzt!!!",
     "... but is not used like this right now!!!"},
    {"form.keyGrid", "Keyzuordnung", "Key assignment"},
    {"form.outputSide", "Ausgabeseite", "Output side"},
    {"form.output", "Ausgabetext", "Output text"},
    {"form.output.rows", "immer 15 Zeichen pro Zeile, damit man sich möglichst wenig verzählt!!!",
     "always 15 characters a line, so that nobody miscounts!!!"},
    {"form.notes.begun", "Begonnen am:", "Begun on:"},
    {"form.notes.begunDate", "10.2.2020", "10 Feb 2020"},
    {"form.notes.state", "Aktueller Arbeitsstand:", "Current state of work:"},
    {"form.notes.stateDate", "19.2.2020", "19 Feb 2020"},
    {"form.notes.consistent",
     "... arbeitet widerspruchsfrei seit: ", "... works without contradiction since: "},
    {"form.notes.consistentDate", "19.2.2020", "19 Feb 2020"},
    {"form.notes.consistentTime", "16:03 Uhr", "4:03 pm"},
    // The tool bar.
    {"form.toolbar.keyFiles", "Dateimanagement Keyword", "File management key word"},
    {"form.toolbar.textFiles", "Dateimanagement Finaltext:", "File management final text:"},
    {"form.toolbar.pageSetup", "Druckereinstellungen", "Printer settings"},
    {"form.toolbar.pageSetupKey", "Druckereinstellungen für den Keysatz",
     "Printer settings for the key set"},
    {"form.toolbar.pageSetupOutput", "Druckereinstellungen für den Ciphertext",
     "Printer settings for the ciphertext"},
    {"form.toolbar.saveKey", "Schlüsselsatz Speichern", "Save key set"},
    {"form.toolbar.openKey", "Schlüsselsatz öffnen", "Open key set"},
    {"form.toolbar.printKey", "Schlüsselsatz drucken", "Print key set"},
    {"form.toolbar.openInput", "Ciphertext laden", "Load ciphertext"},
    {"form.toolbar.saveOutput", "Finaltext speichern ...", "Save final text ..."},
    {"form.toolbar.printOutput", "Ciphertext drucken", "Print ciphertext"},
    {"form.toolbar.analysis", "Häufigkeitsanalyse", "Frequency analysis"},
    // The status bar's labels.
    {"form.status.road", "Arbeitsrichtung:", "Direction:"},
    {"form.status.raw", "Eingabezeichenzahl:", "Input characters:"},
    {"form.status.clean", "Zeichenzahl bereinigt:", "Characters cleaned:"},
    {"form.status.periods", "Punkte zugelassen:", "Full stops allowed:"},
    {"form.status.blanks", "Leerzeichen zugelassen:", "Spaces allowed:"},
    {"form.status.keySet", "Keysatz vorhanden:", "Key set present:"},
    // The status bar's notices.
    {"form.notice.inputChanged", "Eingabe geändert: bitte neu bereinigen",
     "Input changed: please clean it again"},
    {"form.notice.notCleaned", "Erst den Eingabetext bereinigen", "Clean the input text first"},
    {"form.notice.ready", "Bereit: %1 Zeichen werden mit dem gezogenen Keysatz verschlüsselt.",
     "Ready: %1 characters will be encrypted with the drawn key set."},
    {"form.notice.unmatched", "%1 Codegruppen passen zu keinem Eintrag des Keysatzes („?“).",
     "%1 code groups match no entry of the key set (\"?\")."},
    // The menus.
    {"form.menu.file", "&Datei", "&File"},
    {"form.menu.new", "&Neu", "&New"},
    {"form.menu.open", "Ö&ffnen...", "&Open..."},
    {"form.menu.openKey", "Sc&hlüsselsatz öffnen...", "Open &key set..."},
    {"form.menu.save", "&Speichern", "&Save"},
    {"form.menu.saveAs", "Speichern &unter...", "Save &as..."},
    {"form.menu.saveOutput", "Final&text speichern ...", "Save final &text ..."},
    {"form.menu.print", "&Drucken...", "&Print..."},
    {"form.menu.printKey", "Schlüsselsatz d&rucken...", "Print key s&et..."},
    {"form.menu.printOutput", "&Ciphertext drucken...", "Print &ciphertext..."},
    {"form.menu.pageSetup", "Drucker&einrichtung...", "Page set&up..."},
    {"form.menu.quit", "&Beenden", "&Quit"},
    {"form.menu.analysis", "&Analyse", "&Analysis"},
    {"form.menu.frequencies", "&Häufigkeitsanalyse", "&Frequency analysis"},
    {"form.menu.attack", "&Angriff", "A&ttack"},
    {"form.menu.byHand", "Von Hand &brechen", "Break by &hand"},
    {"form.menu.stepper", "&Schritt für Schritt", "&Step by step"},
    {"form.menu.help", "&Hilfe", "&Help"},
    {"form.menu.guide", "&Anleitung", "&Guide"},
    {"form.menu.about", "Ü&ber Homophon", "&About Homophon"},
    {"form.menu.language", "Sprache / &Language", "Sprache / &Language"},
    // Work in progress.
    {"form.busy.cleaning", "Eingabetext wird bereinigt ...", "Cleaning the input text ..."},
    {"form.busy.groups", "Text wird umgestellt ...", "Rearranging the text ..."},
    {"form.busy.encrypting", "Text wird verschlüsselt ...", "Encrypting the text ..."},
    {"form.busy.decrypting", "Text wird entschlüsselt ...", "Decrypting the text ..."},
    // Files and dialogs.
    {"form.filter.files", "Alle Dateien|*.*|TXT-Dateien|*.txt", "All files|*.*|TXT files|*.txt"},
    {"form.filter.rows", "15 Gruppen pro Zeile|*.txt", "15 groups a line|*.txt"},
    {"form.unsavedKey",
     "Der gezogene Keysatz wurde noch nicht gespeichert. Ohne ihn lässt sich der Ciphertext nicht "
     "mehr entschlüsseln.",
     "The drawn key set has not been saved yet. Without it the ciphertext can no longer be "
     "decrypted."},
    {"form.notWholeKeySet",
     "Die Datei %1 ist kein vollständiger Keysatz:\n%2\nSie ist trotzdem geladen; Codes, die ihr "
     "fehlen, werden als „?“ entschlüsselt.",
     "The file %1 is no complete key set:\n%2\nIt is loaded all the same; codes missing from it "
     "are decrypted as \"?\"."},
    {"form.print.both", "Keysatz und Ciphertext", "Key set and ciphertext"},
    {"form.print.keySet", "Keysatz", "Key set"},
    {"form.print.output", "Ciphertext", "Ciphertext"},
    // The page's own parts of the form.
    {"form.page.files", "Dateien", "Files"},
    {"form.page.saveKey", "Schlüsselsatz speichern", "Save key set"},
    {"form.page.new", "Neu", "New"},
    {"form.page.repeat", "Wiederholen", "Repeat"},
    {"form.page.views", "Ansicht", "View"},
    {"form.page.tabMain", "Chiffrieren", "Ciphering"},
    {"form.page.tabHand", "Von Hand brechen", "Break by hand"},
    {"form.page.tabAttack", "Angriff", "Attack"},
    {"form.page.seed", "Startwert", "Seed"},
    {"form.page.seedRandom", "zufällig", "random"},
    {"form.page.seedLabel", "Startwert für Keysatz und Verschlüsselung",
     "Seed for the key set and the encryption"},
    {"form.page.seedFault", "Der Startwert muss eine ganze Zahl von 0 bis 4294967295 sein.",
     "The seed must be a whole number from 0 to 4294967295."},
    {"form.page.grid", "Keyzuordnung: Codes jedes Symbols", "Key assignment: codes of each symbol"},
    {"form.page.empty", "leer", "empty"},
    {"form.page.fileLoaded", "Datei „%1“ geladen.", "File \"%1\" loaded."},
    {"form.page.status", "Status", "Status"},
    {"form.page.keyFileName", "keysatz.txt", "keyset.txt"},
    {"form.page.cipherFileName", "ciphertext.txt", "ciphertext.txt"},
    {"form.page.plainFileName", "klartext.txt", "plaintext.txt"},
};

}  // namespace

std::span<const Phrase> form() {
    return kPhrases;
}

}  // namespace homophon::lesson::phrases
