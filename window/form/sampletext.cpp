/*
 * Holds a German report as a UTF-8 literal in the source and hands it out as Windows-1252 bytes,
 * by way of a QString. The literal stays readable and editable here, while callers get the
 * encoding in which the rest of the program handles its texts. Nothing is cached or shared: each
 * call decodes and encodes the whole report again and returns a string of its own. The report
 * mixes umlauts, ß, é, both straight and typographic quotation marks, digits with points and
 * commas, brackets and hyphens, so an edit that drops one of these kinds also narrows what the
 * start text exercises.
 */
#include "window/form/sampletext.h"

#include <QString>

#include "window/toolkit/encoding.h"

namespace homophon::window {
namespace {

// Written for this program: every kind of character that cleaning has to deal with turns up.
constexpr const char* kReport = R"(Neue Lahnbrücke nach drei Jahren Bauzeit eröffnet
Limburg (dpa/lrs) - Nach gut drei Jahren Bauzeit ist
am Samstag die neue Fußgänger- und Radbrücke über die
Lahn feierlich eröffnet worden. Rund 2.500 Menschen
kamen trotz Nieselregen an das Ufer, um bei der
Einweihung dabei zu sein. Oberbürgermeisterin Jutta
Köhler sprach von einem „großen Tag für die ganze
Region“ und dankte den Bauleuten, die auch im Winter
bei Temperaturen unter 0 Grad gearbeitet hätten. Die
Brücke ist 148 Meter lang und 4,5 Meter breit. Sie
verbindet die Altstadt mit dem Stadtteil Blumenrod auf
der anderen Seite des Flusses. Bisher mussten
Radfahrer einen Umweg von fast 3 Kilometern fahren
oder sich die schmale Fahrbahn der alten Straßenbrücke
mit Lastwagen teilen. Gekostet hat das Bauwerk nach
Angaben der Stadt 11,8 Millionen Euro. Davon trägt das
Land Hessen 60 Prozent, der Bund gibt weitere 25
Prozent aus einem Förderprogramm für den Radverkehr
dazu.
Ursprünglich sollte die Brücke schon im Herbst 2022
fertig sein. Doch ein Hochwasser im Frühjahr
überschwemmte die Baugrube, und ein Lieferant für die
Stahlträger meldete Insolvenz an. „Wir standen
zeitweise ohne einen einzigen Träger da“, erinnert
sich Bauleiter Markus Weiß. Erst ein Betrieb aus dem
Saarland konnte die 42 Tonnen schweren Teile liefern.
Der Einbau der Träger war der schwierigste Teil der
Arbeiten. Ein Autokran mit einer Tragkraft von 500
Tonnen hob sie in einer einzigen Nacht auf die
Pfeiler. Viele Anwohner verfolgten das Schauspiel bis
in die frühen Morgenstunden. „So etwas sieht man nicht
alle Tage“, sagte ein älterer Herr, der mit einer
Thermoskanne Kaffee am Ufer stand. Besonders stolz ist
die Stadt auf die Beleuchtung. In das Geländer sind
mehr als 600 kleine Leuchten eingelassen, die nur den
Weg erhellen und nicht in den Himmel strahlen. So
sollen Fledermäuse und Insekten, die in den Auwiesen
am Fluss leben, möglichst wenig gestört werden. Ein
Gutachten des Naturschutzbundes hatte das zur
Bedingung gemacht.
Auch an Menschen mit Behinderung wurde gedacht: Beide
Rampen haben eine Steigung von höchstens 6 Prozent,
sodass Rollstuhlfahrer die Brücke ohne fremde Hilfe
überqueren können. Blinde und sehbehinderte Menschen
finden sich mit Hilfe eines Leitsystems aus
geriffelten Platten zurecht. Am Eröffnungstag gab es
ein buntes Programm. Der Posaunenchor spielte,
Schulkinder hatten Bilder von Brücken aus aller Welt
gemalt, und das Café "Lahnblick" verteilte am
Brückenkopf kostenlos Kuchen und Getränke. Die
Betreiberin, Frau Özdemir, freut sich schon auf mehr
Gäste. „Bisher kam hier kaum jemand vorbei. Jetzt
liegt mein Café direkt am Radweg.“ Nicht alle sind
allerdings begeistert. Eine Bürgerinitiative hatte
sich jahrelang gegen den Bau gewehrt. Ihr Sprecher,
Dr. Friedrich Brandt (67), hält die Brücke nach wie
vor für zu teuer. „Für dieses Geld hätte man sämtliche
Schulen der Stadt sanieren können“, sagte er am Rande
der Feier. Außerdem fürchtet die Initiative, dass der
Lärm am Ufer zunimmt. Die Stadt hält dagegen, dass die
Brücke dem Klima nützt. Nach einer Zählung im Auftrag
des Verkehrsministeriums könnten künftig täglich bis
zu 4.000 Radfahrer und Fußgänger die Verbindung
nutzen. Wenn nur ein Teil von ihnen das Auto stehen
lasse, spare das jedes Jahr mehrere hundert Tonnen
Kohlendioxid, rechnete der Umweltdezernent vor. Für
die Sicherheit sorgt ein Geländer von 1,30 Metern
Höhe. Im Winter wird die Brücke nicht mit Salz
gestreut, weil das den Stahl angreifen würde.
Stattdessen hat man in den Belag eine Heizung
eingebaut, die bei Glätte automatisch anspringt. Sie
wird mit Strom aus Solarzellen auf dem Dach des nahen
Busbahnhofs betrieben.
Wie die Brücke heißen soll, ist noch offen. Die Stadt
hat die Bürger aufgerufen, bis Ende des Monats
Vorschläge einzureichen. Bisher gingen mehr als 300
Ideen ein, darunter „Lahnsteg“, „Brücke der Begegnung“
und „Blumenroder Bogen“. Ein Schüler der 7. Klasse
schlug vor, sie nach seiner Großmutter zu benennen,
die im Stadtteil eine Bäckerei führt. Über den Namen
entscheidet am Ende der Stadtrat. Er tagt das nächste
Mal am 14. November. Bis dahin bleibt es bei der
nüchternen Bezeichnung aus den Bauplänen:
„Ingenieurbauwerk Nr. 17“.
Zum Abschluss des Festes zogen die Besucher in einem
langen Zug über die Brücke. An der Spitze fuhr eine
Gruppe von Kindern auf Laufrädern, dahinter folgten
der Chor, die Feuerwehr und viele Familien. Auf der
anderen Seite wartete eine Blaskapelle aus der
Partnerstadt in Frankreich. Die Polizei zog am Abend
eine positive Bilanz. Es habe keine Zwischenfälle
gegeben, nur ein Fahrrad sei gestohlen worden. Der
Besitzer, ein Student aus Gießen, nahm es gelassen.
„Dann gehe ich eben zu Fuß nach Hause. Das passt ja zu
einer Fußgängerbrücke.“
Hintergrund: Brücken über die Lahn
Die Lahn ist ein 245 Kilometer langer Nebenfluss des
Rheins. Sie entspringt im Rothaargebirge und mündet
bei Lahnstein in den Rhein. Zwischen ihrer Quelle und
der Mündung überqueren mehr als 150 Brücken den Fluss.
Die älteste erhaltene steht in Limburg selbst: Die
Alte Lahnbrücke wurde im 14. Jahrhundert aus Stein
gebaut und ist bis heute befahrbar. Früher mussten
Händler, die sie benutzten, einen Brückenzoll zahlen.
Die Einnahmen flossen in den Unterhalt der Brücke und
in die Stadtkasse. Ein kleiner Turm auf der Brücke
erinnert noch heute an diese Zeit. Im Zweiten
Weltkrieg wurden viele Lahnbrücken gesprengt. Die Alte
Lahnbrücke blieb jedoch verschont, weil Bürger der
Stadt die Sprengladung in letzter Minute entfernten.
Eine Tafel am Brückenturm erzählt davon. Heute ist der
Fluss vor allem bei Wassersportlern beliebt. Im Sommer
paddeln an manchen Tagen mehr als 1.000 Kanus zwischen
Weilburg und Bad Ems. Die neue Brücke hat deshalb eine
lichte Höhe von 5,20 Metern über dem mittleren
Wasserstand, damit auch Ausflugsschiffe darunter
hindurchpassen. Stimmen zur Eröffnung
„Heute zeigt sich, dass sich Geduld lohnt“, sagte
Landrat Michael Schäfer. Er erinnerte daran, dass die
ersten Pläne für eine solche Brücke schon aus den
1980er Jahren stammen. Damals sei das Vorhaben am Geld
gescheitert. Die Vorsitzende des Radfahrerclubs,
Sabine Großmann, lobte die breite Fahrbahn. „Hier
können zwei Lastenräder problemlos aneinander vorbei.
Das ist in unserer Region leider noch die Ausnahme.“
Sie forderte die Stadt auf, jetzt auch die Zufahrten
zur Brücke zügig auszubauen.
Mit der Eröffnung der Brücke ändern sich auch einige
Buslinien. Die Linie 5 fährt künftig nicht mehr über
die Altstadt, sondern direkt zum Bahnhof. Dafür hält
die Linie 8 zusätzlich an der neuen Haltestelle
„Lahnufer“. Die Stadtwerke haben die neuen Fahrpläne
auf ihrer Internetseite und in allen Bussen
ausgehängt.
1987 Erste Pläne für eine Brücke zwischen Altstadt und
Blumenrod 1994 Das Vorhaben wird aus Kostengründen
zurückgestellt
2009 Ein Verkehrsgutachten empfiehlt eine Fuß- und
Radbrücke 2016 Architektenwettbewerb mit 38 Entwürfen
aus 9 Ländern
2018 Der Stadtrat stimmt dem Bau mit knapper Mehrheit
zu
2020 Erster Spatenstich im September
2021 Hochwasser überflutet die Baustelle
2022 Der Stahlbauer meldet Insolvenz an
2023 Einbau der Träger in einer Nacht im Juni
2024 Eröffnung am zweiten Samstag im Oktober
Die Arbeiten sind mit der Eröffnung noch nicht ganz
abgeschlossen. Bis zum Frühjahr sollen am Ufer 40 neue
Bäume gepflanzt werden, vor allem Erlen und Weiden.
Außerdem entsteht unter der Brücke ein kleiner
Spielplatz mit einem Wasserlauf. Die Kosten dafür
(rund 350.000 Euro) sind im Gesamtbetrag bereits
enthalten.
Länge: 148 Meter
Breite: 4,5 Meter
Höhe über dem Wasser: 5,20 Meter
Gewicht des Stahlüberbaus: etwa 610 Tonnen
Anzahl der Pfeiler: 2
Leuchten im Geländer: 612
Bauzeit: 37 Monate
Gesamtkosten: 11,8 Millionen Euro
Erwartete Nutzer pro Tag: bis zu 4.000
Beteiligte Firmen: 23
Die Oberbürgermeisterin schloss ihre Rede mit einem
Dank an alle, die sich in den vergangenen Jahren für
die Brücke eingesetzt haben - auch an die Kritiker.
„Ohne ihre Fragen wäre das Projekt nicht so gründlich
geprüft worden“, sagte sie. Dann schnitt sie gemeinsam
mit zwei Schulkindern das rote Band durch, und die
ersten Radfahrer rollten unter dem Applaus der
Zuschauer über die Lahn.
Am Abend leuchtete die Brücke zum ersten Mal in voller
Länge. Viele Besucher blieben noch lange am Ufer
stehen und machten Fotos. Ein Paar aus Wetzlar
erzählte, es habe sich vor 25 Jahren genau an dieser
Stelle kennengelernt - damals noch auf der Fähre, die
den Fluss bis 1998 überquerte. „Jetzt haben wir einen
Grund, öfter wiederzukommen“, sagte die Frau. Die
Fähre selbst liegt übrigens noch immer am Ufer. Ein
Verein hat sie restauriert und will sie im nächsten
Sommer wieder in Betrieb nehmen, an Wochenenden und
nur für Ausflügler. Der Fährmann von damals,
inzwischen 81 Jahre alt, hat schon angekündigt, dass
er die erste Fahrt selbst übernehmen möchte. Er habe,
so sagt er, die Lahn nie aus den Augen gelassen.
Wetter am Wochenende
Führungen über die Baustelle und durch die Geschichte
der Lahnbrücken bietet die Tourist-Information jeden
Samstag um 11 Uhr an. Treffpunkt ist der Brückenturm
der Alten Lahnbrücke. Die Teilnahme kostet 8 Euro,
Kinder unter 12 Jahren sind frei. Eine Anmeldung ist
nicht nötig. Leserbriefe zur neuen Brücke erreichen
die Redaktion per Post oder über das Formular auf
unserer Internetseite. Bitte fassen Sie sich kurz; wir
behalten uns vor, Zuschriften zu kürzen.
(Text: Anna Bergmann, Fotos: Jörg Pfeiffer))";

}  // namespace

// The caller owns the returned bytes and may change them without touching the report. The text
// starts right after the opening bracket of the raw literal and ends right before its closing one,
// so it has neither an empty first line nor a line break at the end. Inside the literal a
// backslash would be an ordinary character, and a closing bracket directly followed by a straight
// quotation mark would end the text early; the quoted café name in the report is harmless because
// no bracket stands before its marks.
std::string sampleText() {
    // The detour over QString is needed because the two encodings differ in length as well as in
    // values: ü is the two bytes C3 BC in UTF-8 but the single byte FC in Windows-1252, and the
    // low opening quotation mark shrinks from three bytes, E2 80 9E, to the one byte 84. Positions
    // counted in the literal's bytes therefore do not fit the result. fromUtf8() reads up to the
    // terminating null and relies on the compiler storing the literal as UTF-8. A character added
    // to the report needs a place in Windows-1252, or it has no byte of its own here.
    return toolkit::toWindows1252(QString::fromUtf8(kReport));
}

}  // namespace homophon::window
