// TForm1's control tree: every control at its place with its caption, the menus, the tab order
// and the wiring of the controls' events to the handlers, which live in Unit1.cpp.
#include "window/form/Unit1.h"

#include <QKeySequence>
#include <QMenuBar>
#include <QRect>
#include <QShortcut>

#include <utility>

#include "lesson/samples.h"
#include "window/form/Unit1_captions.h"
#include "window/help/helpwindow.h"
#include "window/toolkit/handlers.h"
#include "window/toolkit/hints.h"
#include "window/toolkit/style.h"

namespace homophon::window {

using toolkit::TBitBtnKind;
using unit1::kGroupViewOff;
using unit1::kRoads;
using unit1::kTxtFilter;

namespace {

QFont textAreaFont() {
    return toolkit::makeFont(QStringLiteral("Courier New"), 16, toolkit::FontStyle::Bold);
}

QFont noteFont() {
    return toolkit::makeFont(QStringLiteral("Times New Roman"), 11, toolkit::FontStyle::BoldItalic);
}

QFont warningFont() {
    return toolkit::makeFont(QStringLiteral("MS Sans Serif"), 11);
}

// Creates a control with its name at its place in `parent`.
template <class Control, class... Args>
Control* place(QWidget* parent, const char* name, QRect geometry, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// A caption that takes the width of its text.
toolkit::TStaticText* placeNote(QWidget* parent, const char* name, int left, const QString& text,
                                const QColor& colour) {
    auto* note = place<toolkit::TStaticText>(parent, name, QRect(left, 16, 0, 18), text);
    note->setFont(noteFont());
    if (colour.isValid()) {
        toolkit::setColours(note, colour);
    }
    note->resize(note->sizeHint().width(), 18);
    return note;
}

toolkit::TMemo* placeMemo(QWidget* parent, const char* name, QRect geometry, const QColor& text,
                          const QColor& background, bool scrollBar, const QString& accessibleName) {
    auto* memo = place<toolkit::TMemo>(parent, name, geometry);
    memo->setFont(textAreaFont());
    toolkit::setColours(memo, text, background);
    memo->SetVerticalScrollBar(scrollBar);
    memo->setAccessibleName(accessibleName);
    return memo;
}

toolkit::TEdit* placeCount(QWidget* parent, const char* name, QRect geometry,
                           const QString& accessibleName) {
    auto* edit = place<toolkit::TEdit>(parent, name, geometry);
    edit->setFont(toolkit::makeFont(QStringLiteral("Courier New"), 16));
    edit->setEnabled(false);
    toolkit::keepLegibleWhenDisabled(edit);
    edit->setAccessibleName(accessibleName);
    return edit;
}

}  // namespace

void TForm1::buildToolBar() {
    QWidget* content = Content();
    Panel2 = place<toolkit::TPanel>(content, "Panel2", QRect(0, 0, 1481, 41));
    toolkit::setHint(Panel2, QStringLiteral("Druckereinstellungen"));
    toolkit::setShowHint(Panel2, true);
    StaticText10 = place<toolkit::TStaticText>(Panel2, "StaticText10", QRect(8, 8, 134, 17),
                                               QStringLiteral("Dateimanagement Keyword"));
    StaticText11 = place<toolkit::TStaticText>(Panel2, "StaticText11", QRect(288, 8, 135, 17),
                                               QStringLiteral("Dateimanagement Finaltext:"));

    struct PictureButton {
        toolkit::TSpeedButton** button;
        const char* name;
        int left;
        QStyle::StandardPixmap glyph;
        QString hint;
    };
    const PictureButton buttons[] = {
        {&SpeedButton1, "SpeedButton1", 160, QStyle::SP_DialogSaveButton,
         QStringLiteral("Schlüsselsatz Speichern")},
        {&SpeedButton2, "SpeedButton2", 184, QStyle::SP_DialogOpenButton,
         QStringLiteral("Schlüsselsatz öffnen")},
        {&SpeedButton3, "SpeedButton3", 208, QStyle::SP_FileIcon,
         QStringLiteral("Schlüsselsatz drucken")},
        {&SpeedButton4, "SpeedButton4", 232, QStyle::SP_FileDialogDetailedView, QString()},
        {&SpeedButton5, "SpeedButton5", 432, QStyle::SP_DialogOpenButton,
         QStringLiteral("Ciphertext laden")},
        {&SpeedButton6, "SpeedButton6", 456, QStyle::SP_DialogSaveButton,
         QStringLiteral("Finaltext speichern ...")},
        {&SpeedButton7, "SpeedButton7", 480, QStyle::SP_FileIcon,
         QStringLiteral("Ciphertext drucken")},
        {&SpeedButton8, "SpeedButton8", 504, QStyle::SP_FileDialogDetailedView, QString()},
    };
    for (const auto& b : buttons) {
        *b.button = place<toolkit::TSpeedButton>(Panel2, b.name, QRect(b.left, 8, 23, 22), b.glyph);
        toolkit::setHint(*b.button, b.hint);
    }
    // In the free space right of the others, so that no control of the form moves.
    SpeedButton9 = place<toolkit::TSpeedButton>(Panel2, "SpeedButton9", QRect(552, 8, 23, 22),
                                                QStyle::SP_FileDialogContentsView);
    toolkit::setHint(SpeedButton9, QStringLiteral("Häufigkeitsanalyse"));
}

void TForm1::buildInputSide() {
    Panel1 = place<toolkit::TPanel>(Content(), "Panel1", QRect(0, 40, 1481, 705));
    StatusBar1 = place<toolkit::TStatusBar>(Panel1, "StatusBar1", QRect(1, 684, 1479, 20),
                                            std::vector<toolkit::TStatusBar::Panel>{
                                                {QStringLiteral("Arbeitsrichtung:"), 120},
                                                {QStringLiteral("Verschlüsseln"), 150},
                                                {QStringLiteral("Eingabezeichenzahl:"), 140},
                                                {QString(), 50},
                                                {QStringLiteral("Zeichenzahl bereinigt:"), 150},
                                                {QString(), 50},
                                                {QStringLiteral("Punkte zugelassen:"), 120},
                                                {QStringLiteral("JA"), 40},
                                                {QStringLiteral("Leerzeichen zugelassen:"), 135},
                                                {QStringLiteral("JA"), 50},
                                                {QStringLiteral("Keysatz vorhanden:"), 120},
                                                {QStringLiteral("NEIN"), 50},
                                                {QString(), 110},
                                                {QString(), 50},
                                            });

    GroupBox1 = place<toolkit::TGroupBox>(Panel1, "GroupBox1", QRect(8, 8, 617, 665),
                                          QStringLiteral("Eingabeseite"));
    Memo1 = placeMemo(GroupBox1, "Memo1", QRect(16, 24, 593, 121), toolkit::clYellow,
                      toolkit::clNavy, true, QStringLiteral("Eingabetext"));
    Memo1->SetText(lesson::startingSampleBytes());
    StaticText5 = place<toolkit::TStaticText>(GroupBox1, "StaticText5", QRect(16, 168, 99, 17),
                                              QStringLiteral("Eingabezeichenzahl"));
    Edit1 = placeCount(GroupBox1, "Edit1", QRect(128, 168, 57, 26),
                       QStringLiteral("Eingabezeichenzahl"));
    StaticText6 = place<toolkit::TStaticText>(GroupBox1, "StaticText6", QRect(376, 168, 142, 17),
                                              QStringLiteral("Eingabezeichenzahl bereinigt"));
    Edit2 = placeCount(GroupBox1, "Edit2", QRect(544, 168, 57, 26),
                       QStringLiteral("Eingabezeichenzahl bereinigt"));
    buildProgramControl();
}

void TForm1::buildProgramControl() {
    GroupBox3 = place<toolkit::TGroupBox>(GroupBox1, "GroupBox3", QRect(16, 200, 585, 457),
                                          QStringLiteral("Programmsteuerung"));
    const auto button = [this](const char* name, int top, TBitBtnKind kind, const QString& text) {
        return place<toolkit::TBitBtn>(GroupBox3, name, QRect(16, top, 185, 25), kind, text);
    };
    BitBtn1 = button("BitBtn1", 24, TBitBtnKind::bkCancel, QStringLiteral("Eingabetext löschen"));
    BitBtn2 = button("BitBtn2", 56, TBitBtnKind::bkOK, QStringLiteral("Eingabetext Bereinigen"));
    BitBtn5 = button("BitBtn5", 96, TBitBtnKind::bkIgnore, kGroupViewOff);
    BitBtn3 = button("BitBtn3", 128, TBitBtnKind::bkRetry, QString());
    BitBtn6 =
        button("BitBtn6", 160, TBitBtnKind::bkAll, QStringLiteral("Keysatz zufällig bestimmen"));
    BitBtn7 =
        button("BitBtn7", 192, TBitBtnKind::bkHelp, QStringLiteral("Alles korrekt eingestellt?"));
    BitBtn8 = button("BitBtn8", 232, TBitBtnKind::bkAll, kRoads[0].caption);
    BitBtn4 = button("BitBtn4", 272, TBitBtnKind::bkClose, QString());
    toolkit::setEnabled({BitBtn5, BitBtn3, BitBtn6, BitBtn7, BitBtn8}, false);

    CheckBox1 = place<toolkit::TCheckBox>(GroupBox3, "CheckBox1", QRect(16, 312, 169, 17),
                                          QStringLiteral("Leerzeichen bleiben erhalten"));
    CheckBox2 = place<toolkit::TCheckBox>(GroupBox3, "CheckBox2", QRect(16, 344, 169, 17),
                                          QStringLiteral("Punkte bleiben erhalten"));
    CheckBox1->SetChecked(true);
    CheckBox2->SetChecked(true);

    GroupBox4 = place<toolkit::TGroupBox>(GroupBox3, "GroupBox4", QRect(216, 16, 353, 433),
                                          QStringLiteral("Aktuelle Chiffrierungseinstellungen"));
    RadioGroup1 = place<toolkit::TRadioGroup>(GroupBox4, "RadioGroup1", QRect(16, 32, 313, 81),
                                              QStringLiteral("Encrypt/Decrypt"),
                                              QStringList{kRoads[0].caption, kRoads[1].caption});
    RadioGroup1->SetItemIndex(0);
    BitBtn9 =
        place<toolkit::TBitBtn>(GroupBox4, "BitBtn9", QRect(24, 144, 185, 25), TBitBtnKind::bkHelp,
                                QStringLiteral("Keysatz von Datei geladen"));
    Memo2 = placeMemo(GroupBox4, "Memo2", QRect(16, 208, 313, 193), toolkit::clWhite,
                      toolkit::clBlack, false, QStringLiteral("Keysatz"));
    // Ten codes of three characters to a line, so the 300-character key set shows at once.
    Memo2->document()->setDocumentMargin(0);
    Memo2->SetWrapColumns(30.5);

    StaticText7 = place<toolkit::TStaticText>(GroupBox3, "StaticText7", QRect(232, 208, 161, 17),
                                              QStringLiteral("Keysatz vollständig von 00 bis 99"));
    StaticText8 = place<toolkit::TStaticText>(
        GroupBox3, "StaticText8", QRect(232, 424, 231, 17),
        QStringLiteral("... wird aber gerade jetzt nicht so auch benutzt!!!"));
    StaticText8->setFont(warningFont());
    toolkit::setColours(StaticText8, toolkit::clRed);
    StaticText8->hide();
}

void TForm1::buildOutputSide() {
    GroupBox5 = place<toolkit::TGroupBox>(Panel1, "GroupBox5", QRect(648, 48, 321, 625),
                                          QStringLiteral("Keyzuordnung"));
    GroupBox2 = place<toolkit::TGroupBox>(Panel1, "GroupBox2", QRect(976, 48, 497, 625),
                                          QStringLiteral("Ausgabeseite"));
    Memo3 = placeMemo(GroupBox2, "Memo3", QRect(8, 16, 481, 577), toolkit::clYellow,
                      toolkit::clMaroon, true, QStringLiteral("Ausgabetext"));
    // Fifteen codes of three characters to a line, as the note beneath promises.
    Memo3->SetWrapColumns(45.5);
    StaticText9 = place<toolkit::TStaticText>(
        GroupBox2, "StaticText9", QRect(8, 600, 335, 17),
        QStringLiteral("immer 15 Zeichen pro Zeile, damit man sich möglichst wenig verzählt!!!"));
    StaticText9->setFont(warningFont());
    toolkit::setColours(StaticText9, toolkit::clRed);
}

void TForm1::buildNotes() {
    const QColor windowText;
    StaticText1 = placeNote(Panel1, "StaticText1", 656, QStringLiteral("Begonnen am:"), windowText);
    StaticText2 =
        placeNote(Panel1, "StaticText2", 736, QStringLiteral("10.2.2020"), toolkit::clGreen);
    StaticText3 = placeNote(Panel1, "StaticText3", 808, QStringLiteral("Aktueller Arbeitsstand:"),
                            windowText);
    StaticText4 =
        placeNote(Panel1, "StaticText4", 928, QStringLiteral("19.2.2020"), toolkit::clRed);
    StaticText12 = placeNote(Panel1, "StaticText12", 1192,
                             QStringLiteral("... arbeitet widerspruchsfrei seit: "), windowText);
    StaticText13 =
        placeNote(Panel1, "StaticText13", 1352, QStringLiteral("19.2.2020"), toolkit::clRed);
    StaticText14 =
        placeNote(Panel1, "StaticText14", 1416, QStringLiteral("16:03 Uhr"), toolkit::clNavy);
}

void TForm1::buildMenu() {
    // One menu of files, each tool-bar button in it under the tool bar's hint and with a key,
    // so that a keyboard user reaches all of them.
    Datei1 = menuBar()->addMenu(QStringLiteral("&Datei"));
    Datei1->menuAction()->setObjectName(QStringLiteral("Datei1"));
    const auto item = [this](const char* name, const QString& caption,
                             const QList<QKeySequence>& keys) {
        QAction* action = Datei1->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        return action;
    };
    const auto separator = [this](const char* name) {
        QAction* action = Datei1->addSeparator();
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    const auto keys = [](QKeySequence::StandardKey key) { return QKeySequence::keyBindings(key); };
    const auto key = [](QKeyCombination combination) {
        return QList<QKeySequence>{QKeySequence(combination)};
    };
    using Key = QKeySequence::StandardKey;
    Neu1 = item("Neu1", QStringLiteral("&Neu"), keys(Key::New));
    ffnen1 = item("ffnen1", QStringLiteral("Ö&ffnen..."), keys(Key::Open));
    Schluesselsatzoeffnen1 =
        item("Schluesselsatzoeffnen1", QStringLiteral("Sc&hlüsselsatz öffnen..."),
             key(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    Speichern1 = item("Speichern1", QStringLiteral("&Speichern"), keys(Key::Save));
    Speichernunter2 =
        item("Speichernunter2", QStringLiteral("Speichern &unter..."), keys(Key::SaveAs));
    Finaltextspeichern1 = item("Finaltextspeichern1", QStringLiteral("Final&text speichern ..."),
                               key(Qt::CTRL | Qt::Key_E));
    N2 = separator("N2");
    Drucken1 = item("Drucken1", QStringLiteral("&Drucken..."), keys(Key::Print));
    Schluesselsatzdrucken1 =
        item("Schluesselsatzdrucken1", QStringLiteral("Schlüsselsatz d&rucken..."),
             key(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    Ciphertextdrucken1 = item("Ciphertextdrucken1", QStringLiteral("&Ciphertext drucken..."),
                              key(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    Druckereinrichtung1 = item("Druckereinrichtung1", QStringLiteral("Drucker&einrichtung..."),
                               key(Qt::CTRL | Qt::ALT | Qt::Key_P));
    N1 = separator("N1");
    Beenden1 = item("Beenden1", QStringLiteral("&Beenden"), keys(Key::Quit));
    SaveDialog1.Filter = QStringLiteral("Alle Dateien|*.*|TXT-Dateien|*.txt");
    SaveDialog1.FilterIndex = kTxtFilter;
    // F10 opens the menu, as on the platforms whose menus take it themselves.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(Datei1->menuAction()); });
}

void TForm1::buildAnalysisMenu() {
    Analyse1 = menuBar()->addMenu(QStringLiteral("&Analyse"));
    Analyse1->menuAction()->setObjectName(QStringLiteral("Analyse1"));
    Haeufigkeitsanalyse1 = Analyse1->addAction(QStringLiteral("&Häufigkeitsanalyse"));
    Haeufigkeitsanalyse1->setObjectName(QStringLiteral("Haeufigkeitsanalyse1"));
    Haeufigkeitsanalyse1->setShortcut(QKeySequence(Qt::Key_F7));
    Angriff1 = Analyse1->addAction(QStringLiteral("&Angriff"));
    Angriff1->setObjectName(QStringLiteral("Angriff1"));
    Angriff1->setShortcut(QKeySequence(Qt::Key_F8));
    VonHand1 = Analyse1->addAction(QStringLiteral("Von Hand &brechen"));
    VonHand1->setObjectName(QStringLiteral("VonHand1"));
    SchrittfuerSchritt1 = Analyse1->addAction(QStringLiteral("&Schritt für Schritt"));
    SchrittfuerSchritt1->setObjectName(QStringLiteral("SchrittfuerSchritt1"));
    SchrittfuerSchritt1->setShortcut(QKeySequence(Qt::Key_F9));
    Hilfe1 = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    Hilfe1->menuAction()->setObjectName(QStringLiteral("Hilfe1"));
    Anleitung1 = Hilfe1->addAction(QStringLiteral("&Anleitung"));
    Anleitung1->setObjectName(QStringLiteral("Anleitung1"));
    Anleitung1->setShortcut(QKeySequence::HelpContents);
    connect(Anleitung1, &QAction::triggered, this, [this] { showGuide(this); });
    UeberHomophon1 = Hilfe1->addAction(QStringLiteral("Ü&ber Homophon"));
    UeberHomophon1->setObjectName(QStringLiteral("UeberHomophon1"));
    connect(UeberHomophon1, &QAction::triggered, this, [this] { showAbout(this); });
}

void TForm1::setTabOrder() {
    QWidget* const order[] = {Memo1,
                              BitBtn1,
                              BitBtn2,
                              BitBtn3,
                              BitBtn4,
                              RadioGroup1->Item(0),
                              RadioGroup1->Item(1),
                              Memo2,
                              BitBtn9,
                              BitBtn5,
                              CheckBox1,
                              CheckBox2,
                              BitBtn6,
                              BitBtn7,
                              BitBtn8,
                              Memo3};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
}

void TForm1::wireHandlers() {
    BitBtn1->OnClick([this] { BitBtn1Click(); });
    BitBtn2->OnClick([this] { BitBtn2Click(); });
    BitBtn3->OnClick([this] { BitBtn3Click(); });
    BitBtn5->OnClick([this] { BitBtn5Click(); });
    BitBtn6->OnClick([this] { BitBtn6Click(); });
    BitBtn7->OnClick([this] { BitBtn7Click(); });
    BitBtn8->OnClick([this] { BitBtn8Click(); });
    BitBtn9->OnClick([this] { BitBtn9Click(); });
    RadioGroup1->OnClick([this] { RadioGroup1Click(); });
    CheckBox1->OnClick([this] { CheckBox1Click(); });
    CheckBox2->OnClick([this] { CheckBox2Click(); });
    SpeedButton1->OnClick([this] { SpeedButton1Click(); });
    SpeedButton2->OnClick([this] { SpeedButton2Click(); });
    SpeedButton9->OnClick([this] { Haeufigkeitsanalyse1Click(); });
    connect(Haeufigkeitsanalyse1, &QAction::triggered, this,
            [this] { toolkit::runHandler([this] { Haeufigkeitsanalyse1Click(); }); });
    SpeedButton3->OnClick([this] { SpeedButton3Click(); });
    SpeedButton4->OnClick([this] { SpeedButton4Click(); });
    SpeedButton5->OnClick([this] { SpeedButton5Click(); });
    SpeedButton6->OnClick([this] { SpeedButton6Click(); });
    SpeedButton7->OnClick([this] { SpeedButton7Click(); });
    SpeedButton8->OnClick([this] { SpeedButton8Click(); });
    const std::pair<QAction*, void (TForm1::*)()> items[] = {
        {Neu1, &TForm1::Neu1Click},
        {ffnen1, &TForm1::ffnen1Click},
        {Speichern1, &TForm1::Speichern1Click},
        {Speichernunter2, &TForm1::Speichernunter2Click},
        {Drucken1, &TForm1::Drucken1Click},
        {Druckereinrichtung1, &TForm1::Druckereinrichtung1Click},
        {Schluesselsatzoeffnen1, &TForm1::SpeedButton2Click},
        {Finaltextspeichern1, &TForm1::SpeedButton6Click},
        {Schluesselsatzdrucken1, &TForm1::SpeedButton3Click},
        {Ciphertextdrucken1, &TForm1::SpeedButton7Click},
        {Beenden1, &TForm1::Beenden1Click},
        {Angriff1, &TForm1::Angriff1Click},
        {VonHand1, &TForm1::VonHand1Click},
        {SchrittfuerSchritt1, &TForm1::SchrittfuerSchritt1Click},
    };
    for (const auto& item : items) {
        const auto handler = item.second;  // a structured binding cannot be captured in C++20
        connect(item.first, &QAction::triggered, this,
                [this, handler] { toolkit::runHandler([this, handler] { (this->*handler)(); }); });
    }
    Memo2->OnFileDrop([this](const QString& fileName) { loadKeySet(fileName); });
    Memo1->OnFileDrop([this](const QString& fileName) { loadInput(fileName); });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { inputEdited(); });
}

}  // namespace homophon::window
