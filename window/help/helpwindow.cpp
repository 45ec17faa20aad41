#include "window/help/helpwindow.h"

#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace homophon::window {

namespace {

// What to press and what to notice, window by window; short enough to read in class.
const char* const kGuide = R"(<h2>Homophon: so funktioniert es</h2>
<p><b>Die Chiffre.</b> Der Text wird bereinigt: Großbuchstaben A–Z, „/“ für Wortlücken, „.“ für
Punkte; Umlaute werden zu AE, OE, UE, ß zu SZ. Jedes Zeichen hat eine Reihe von Codes 00–99,
häufige Zeichen mehr (E acht, I und N sieben, seltene zwei). Beim Verschlüsseln wird für jedes
Zeichen zufällig einer seiner Codes gewählt: so sehen häufige Buchstaben nicht häufig aus.</p>
<p><b>Hauptfenster.</b> Verschlüsseln: „Eingabetext Bereinigen“ → „Keysatz zufällig bestimmen“ →
„Alles korrekt eingestellt?“ → „Encrypt“. Entschlüsseln: „Decrypt“ wählen, Ciphertext und
Keysatz laden, „Keysatz von Datei geladen“ → „Decrypt“.</p>
<p><b>Schritt für Schritt</b> (Analyse, F9). Zeichen für Zeichen: das Zeichen, seine Zeile im
Keygitter, der gezogene Code. Achten Sie darauf: dasselbe Zeichen bekommt immer wieder einen
anderen Code. Am Ende steht derselbe Ciphertext, den „Encrypt“ schreibt. Beim Entschlüsseln
umgekehrt: die Zweiergruppe, ihr Feld im Keygitter, das Zeichen seiner Zeile.</p>
<p><b>Häufigkeitsanalyse</b> (Analyse). Links die Zeichen, rechts die Codes, auf einer Skala.
Achten Sie darauf: die Codes sind viel flacher verteilt – nur die zwei Codes der Wortlücke
ragen heraus. „Zum Vergleich: einfache Ersetzung“ zeigt, wie es mit nur einem Code pro Zeichen
aussähe; „Ohne Wortlücken“ zeigt, wie flach der Rest ist.</p>
<p><b>Von Hand brechen</b> (Analyse). Tragen Sie in der Tabelle Buchstaben ein, der Klartext
füllt sich. Beginnen Sie mit „Hinweis: Wortlücke“, dann „fast ein Wort“ und „fehlende Codes“.
Sperren Sie sichere Codes mit „Fest“ und lassen Sie „Rest ergänzen“ den Rest tun. „Prüfen“
zählt, wie viele Codes stimmen.</p>
<p><b>Angriff</b> (Analyse). Der Rechner bricht den Ciphertext allein, mit einem Modell des
Deutschen; beobachten Sie, wie der Klartext Schritt für Schritt lesbar wird.</p>)";

}  // namespace

QWidget* showGuide(QWidget* parent) {
    auto* guide = parent->findChild<QWidget*>(QStringLiteral("GuideWindow"));
    if (guide == nullptr) {
        guide = new QWidget(parent, Qt::Window);
        guide->setObjectName(QStringLiteral("GuideWindow"));
        guide->setWindowTitle(QStringLiteral("Anleitung – Homophon"));
        auto* text = new QTextBrowser(guide);
        text->setObjectName(QStringLiteral("GuideText"));
        text->setAccessibleName(QStringLiteral("Anleitung"));
        text->setHtml(QString::fromUtf8(kGuide));
        auto* layout = new QVBoxLayout(guide);
        layout->addWidget(text);
        guide->resize(640, 560);
    }
    guide->show();
    guide->raise();
    guide->activateWindow();
    return guide;
}

QWidget* showAbout(QWidget* parent) {
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Über Homophon"),
                                QStringLiteral("Homophon %1\n\nEine homophone Ersetzungschiffre "
                                               "auf deutschem Text, zum Lernen und Brechen.\n\n"
                                               "Lizenz: MIT. Copyright (c) 2026 The Homophon "
                                               "developers.")
                                    .arg(QStringLiteral(HOMOPHON_VERSION)),
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("AboutBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    return box;
}

}  // namespace homophon::window
