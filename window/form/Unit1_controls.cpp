// TForm1's control tree: every control at its place, the menus, the tab order, the wiring of the
// controls' events to the handlers (which live in Unit1.cpp), and every caption from the
// catalogue in the language chosen (retranslate()).
#include "window/form/Unit1.h"

#include <QActionGroup>
#include <QEvent>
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
#include "window/toolkit/phrases.h"
#include "window/toolkit/style.h"
#include "window/toolkit/translations.h"

namespace homophon::window {

using toolkit::phrase;
using toolkit::TBitBtnKind;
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

// A note of the notes' row, which takes the width of its text (retranslate() sets it).
toolkit::TStaticText* placeNote(QWidget* parent, const char* name, int left, const QColor& colour) {
    auto* note = place<toolkit::TStaticText>(parent, name, QRect(left, 16, 0, 18), QString());
    note->setFont(noteFont());
    if (colour.isValid()) {
        toolkit::setColours(note, colour);
    }
    return note;
}

void setCaption(QLabel* label, const QString& text) {
    label->setText(text);
}
void setCaption(QAbstractButton* button, const QString& text) {
    button->setText(text);
}
// A group box is known to a screen reader by its own caption, not its parent's.
void setCaption(QGroupBox* box, const QString& text) {
    box->setTitle(text);
    box->setAccessibleName(text);
}
void setCaption(QAction* action, const QString& text) {
    action->setText(text);
}
void setCaption(QMenu* menu, const QString& text) {
    menu->setTitle(text);
}

// Each control of a kind with the phrase of its caption.
template <class Control>
void setCaptions(std::initializer_list<std::pair<Control*, const char*>> captions) {
    for (const auto& [control, id] : captions) {
        setCaption(control, phrase(id));
    }
}

toolkit::TMemo* placeMemo(QWidget* parent, const char* name, QRect geometry, const QColor& text,
                          const QColor& background, bool scrollBar) {
    auto* memo = place<toolkit::TMemo>(parent, name, geometry);
    memo->setFont(textAreaFont());
    toolkit::setColours(memo, text, background);
    memo->SetVerticalScrollBar(scrollBar);
    return memo;
}

toolkit::TEdit* placeCount(QWidget* parent, const char* name, QRect geometry) {
    auto* edit = place<toolkit::TEdit>(parent, name, geometry);
    edit->setFont(toolkit::makeFont(QStringLiteral("Courier New"), 16));
    edit->setEnabled(false);
    toolkit::keepLegibleWhenDisabled(edit);
    return edit;
}

}  // namespace

void TForm1::buildToolBar() {
    QWidget* content = Content();
    Panel2 = place<toolkit::TPanel>(content, "Panel2", QRect(0, 0, 1481, 41));
    toolkit::setShowHint(Panel2, true);
    StaticText10 =
        place<toolkit::TStaticText>(Panel2, "StaticText10", QRect(8, 8, 134, 17), QString());
    StaticText11 =
        place<toolkit::TStaticText>(Panel2, "StaticText11", QRect(288, 8, 135, 17), QString());

    struct PictureButton {
        toolkit::TSpeedButton** button;
        const char* name;
        int left;
        QStyle::StandardPixmap glyph;
    };
    const PictureButton buttons[] = {
        {&SpeedButton1, "SpeedButton1", 160, QStyle::SP_DialogSaveButton},
        {&SpeedButton2, "SpeedButton2", 184, QStyle::SP_DialogOpenButton},
        {&SpeedButton3, "SpeedButton3", 208, QStyle::SP_FileIcon},
        {&SpeedButton4, "SpeedButton4", 232, QStyle::SP_FileDialogDetailedView},
        {&SpeedButton5, "SpeedButton5", 432, QStyle::SP_DialogOpenButton},
        {&SpeedButton6, "SpeedButton6", 456, QStyle::SP_DialogSaveButton},
        {&SpeedButton7, "SpeedButton7", 480, QStyle::SP_FileIcon},
        {&SpeedButton8, "SpeedButton8", 504, QStyle::SP_FileDialogDetailedView},
        // In the free space right of the others, so that no control of the form moves.
        {&SpeedButton9, "SpeedButton9", 552, QStyle::SP_FileDialogContentsView},
    };
    for (const auto& b : buttons) {
        *b.button = place<toolkit::TSpeedButton>(Panel2, b.name, QRect(b.left, 8, 23, 22), b.glyph);
    }
}

void TForm1::retranslateToolBar() {
    setCaptions<QLabel>(
        {{StaticText10, "form.toolbar.keyFiles"}, {StaticText11, "form.toolbar.textFiles"}});
    // The two page-setup buttons show the tool bar's hint.
    toolkit::setHint(Panel2, phrase("form.toolbar.pageSetup"));
    const std::pair<toolkit::TSpeedButton*, const char*> hints[] = {
        {SpeedButton1, "form.toolbar.saveKey"},    {SpeedButton2, "form.toolbar.openKey"},
        {SpeedButton3, "form.toolbar.printKey"},   {SpeedButton5, "form.toolbar.openInput"},
        {SpeedButton6, "form.toolbar.saveOutput"}, {SpeedButton7, "form.toolbar.printOutput"},
        {SpeedButton9, "form.toolbar.analysis"},
    };
    for (const auto& [button, id] : hints) {
        toolkit::setHint(button, phrase(id));
    }
    toolkit::applyHints(this);
    // A picture button is known to a screen reader by the hint it shows.
    for (auto* button : Panel2->findChildren<toolkit::TSpeedButton*>()) {
        button->setAccessibleName(button->toolTip());
    }
    // The two page-setup buttons show the tool bar's one hint; their groups tell them apart.
    SpeedButton4->setAccessibleName(phrase("form.toolbar.pageSetupKey"));
    SpeedButton8->setAccessibleName(phrase("form.toolbar.pageSetupOutput"));
}

void TForm1::buildInputSide() {
    Panel1 = place<toolkit::TPanel>(Content(), "Panel1", QRect(0, 40, 1481, 705));
    StatusBar1 = place<toolkit::TStatusBar>(Panel1, "StatusBar1", QRect(1, 684, 1479, 20),
                                            std::vector<toolkit::TStatusBar::Panel>{
                                                {QString(), 120},
                                                {QString(), 150},
                                                {QString(), 140},
                                                {QString(), 50},
                                                {QString(), 150},
                                                {QString(), 50},
                                                {QString(), 120},
                                                {QString(), 40},
                                                {QString(), 135},
                                                {QString(), 50},
                                                {QString(), 120},
                                                {QString(), 50},
                                                {QString(), 110},
                                                {QString(), 50},
                                            });

    GroupBox1 = place<toolkit::TGroupBox>(Panel1, "GroupBox1", QRect(8, 8, 617, 665), QString());
    Memo1 = placeMemo(GroupBox1, "Memo1", QRect(16, 24, 593, 121), toolkit::clYellow,
                      toolkit::clNavy, true);
    Memo1->SetText(lesson::startingSampleBytes());
    StaticText5 =
        place<toolkit::TStaticText>(GroupBox1, "StaticText5", QRect(16, 168, 99, 17), QString());
    Edit1 = placeCount(GroupBox1, "Edit1", QRect(128, 168, 57, 26));
    StaticText6 =
        place<toolkit::TStaticText>(GroupBox1, "StaticText6", QRect(376, 168, 142, 17), QString());
    Edit2 = placeCount(GroupBox1, "Edit2", QRect(544, 168, 57, 26));
    buildProgramControl();
}

void TForm1::buildProgramControl() {
    GroupBox3 =
        place<toolkit::TGroupBox>(GroupBox1, "GroupBox3", QRect(16, 200, 585, 457), QString());
    const auto button = [this](const char* name, int top, TBitBtnKind kind) {
        return place<toolkit::TBitBtn>(GroupBox3, name, QRect(16, top, 185, 25), kind, QString());
    };
    BitBtn1 = button("BitBtn1", 24, TBitBtnKind::bkCancel);
    BitBtn2 = button("BitBtn2", 56, TBitBtnKind::bkOK);
    BitBtn5 = button("BitBtn5", 96, TBitBtnKind::bkIgnore);
    BitBtn3 = button("BitBtn3", 128, TBitBtnKind::bkRetry);
    BitBtn6 = button("BitBtn6", 160, TBitBtnKind::bkAll);
    BitBtn7 = button("BitBtn7", 192, TBitBtnKind::bkHelp);
    BitBtn8 = button("BitBtn8", 232, TBitBtnKind::bkAll);
    BitBtn4 = button("BitBtn4", 272, TBitBtnKind::bkClose);

    CheckBox1 =
        place<toolkit::TCheckBox>(GroupBox3, "CheckBox1", QRect(16, 312, 169, 17), QString());
    CheckBox2 =
        place<toolkit::TCheckBox>(GroupBox3, "CheckBox2", QRect(16, 344, 169, 17), QString());
    // The "Startwert" beneath the options: a number or a word that the whole class types, so
    // that every window draws the key set and ciphertext of `homophon-cli ... --seed`.
    StaticText15 =
        place<toolkit::TStaticText>(GroupBox3, "StaticText15", QRect(16, 380, 80, 17), QString());
    Edit3 = place<toolkit::TEdit>(GroupBox3, "Edit3", QRect(96, 376, 105, 26));
    CheckBox1->SetChecked(workflow_.keepBlanks);
    CheckBox2->SetChecked(workflow_.keepPeriods);

    GroupBox4 =
        place<toolkit::TGroupBox>(GroupBox3, "GroupBox4", QRect(216, 16, 353, 433), QString());
    RadioGroup1 = place<toolkit::TRadioGroup>(GroupBox4, "RadioGroup1", QRect(16, 32, 313, 81),
                                              QString(), QStringList{QString(), QString()});
    RadioGroup1->SetItemIndex(0);
    BitBtn9 = place<toolkit::TBitBtn>(GroupBox4, "BitBtn9", QRect(24, 144, 185, 25),
                                      TBitBtnKind::bkHelp, QString());
    Memo2 = placeMemo(GroupBox4, "Memo2", QRect(16, 208, 313, 193), toolkit::clWhite,
                      toolkit::clBlack, false);
    // Ten codes of three characters to a line, so the 300-character key set shows at once.
    Memo2->document()->setDocumentMargin(0);
    Memo2->SetWrapColumns(30.5);

    StaticText7 =
        place<toolkit::TStaticText>(GroupBox3, "StaticText7", QRect(232, 208, 161, 17), QString());
    StaticText8 =
        place<toolkit::TStaticText>(GroupBox3, "StaticText8", QRect(232, 424, 231, 17), QString());
    StaticText8->setFont(warningFont());
    toolkit::setColours(StaticText8, toolkit::clRed);
    StaticText8->hide();
}

void TForm1::buildOutputSide() {
    GroupBox5 = place<toolkit::TGroupBox>(Panel1, "GroupBox5", QRect(648, 48, 321, 625), QString());
    GroupBox2 = place<toolkit::TGroupBox>(Panel1, "GroupBox2", QRect(976, 48, 497, 625), QString());
    Memo3 = placeMemo(GroupBox2, "Memo3", QRect(8, 16, 481, 577), toolkit::clYellow,
                      toolkit::clMaroon, true);
    // Fifteen codes of three characters to a line, as the note beneath promises.
    Memo3->SetWrapColumns(45.5);
    StaticText9 =
        place<toolkit::TStaticText>(GroupBox2, "StaticText9", QRect(8, 600, 335, 17), QString());
    StaticText9->setFont(warningFont());
    toolkit::setColours(StaticText9, toolkit::clRed);
}

void TForm1::buildNotes() {
    const QColor windowText;
    StaticText1 = placeNote(Panel1, "StaticText1", 656, windowText);
    StaticText2 = placeNote(Panel1, "StaticText2", 736, toolkit::clGreen);
    StaticText3 = placeNote(Panel1, "StaticText3", 808, windowText);
    StaticText4 = placeNote(Panel1, "StaticText4", 928, toolkit::clRed);
    StaticText12 = placeNote(Panel1, "StaticText12", 1192, windowText);
    StaticText13 = placeNote(Panel1, "StaticText13", 1352, toolkit::clRed);
    StaticText14 = placeNote(Panel1, "StaticText14", 1416, toolkit::clNavy);
}

void TForm1::retranslateSides() {
    setCaptions<QGroupBox>({{GroupBox1, "form.inputSide"},
                            {GroupBox3, "form.programControl"},
                            {GroupBox4, "form.settings"},
                            {RadioGroup1, "form.road.choice"},
                            {GroupBox5, "form.keyGrid"},
                            {GroupBox2, "form.outputSide"}});
    setCaptions<QAbstractButton>({{BitBtn1, "form.clearInput"},
                                  {BitBtn2, "form.clean"},
                                  {BitBtn3, "form.repeat"},
                                  {BitBtn6, "form.drawKey"},
                                  {BitBtn7, "form.check"},
                                  {BitBtn4, "form.close"},
                                  {BitBtn9, "form.loadedKey"},
                                  {CheckBox1, "form.keepBlanks"},
                                  {CheckBox2, "form.keepPeriods"},
                                  {RadioGroup1->Item(0), "form.run.encrypt"},
                                  {RadioGroup1->Item(1), "form.run.decrypt"}});
    setCaptions<QLabel>({{StaticText5, "form.rawCount"},
                         {StaticText6, "form.cleanCount"},
                         {StaticText7, "form.keyText.caption"},
                         {StaticText8, "form.keyText.unused"},
                         {StaticText9, "form.output.rows"},
                         {StaticText15, "form.seed"},
                         {StaticText1, "form.notes.begun"},
                         {StaticText2, "form.notes.begunDate"},
                         {StaticText3, "form.notes.state"},
                         {StaticText4, "form.notes.stateDate"},
                         {StaticText12, "form.notes.consistent"},
                         {StaticText13, "form.notes.consistentDate"},
                         {StaticText14, "form.notes.consistentTime"}});
    for (QLabel* note : {StaticText1, StaticText2, StaticText3, StaticText4, StaticText12,
                         StaticText13, StaticText14}) {
        note->resize(note->sizeHint().width(), 18);
    }
    const std::pair<QWidget*, const char*> accessible[] = {
        {Memo1, "form.input"},   {Edit1, "form.rawCount"}, {Edit2, "form.cleanCount"},
        {Memo2, "form.keyText"}, {Memo3, "form.output"},   {Edit3, "form.page.seedLabel"},
    };
    for (const auto& [widget, id] : accessible) {
        widget->setAccessibleName(phrase(id));
    }
    const std::pair<int, const char*> labels[] = {
        {0, "form.status.road"},    {2, "form.status.raw"},    {4, "form.status.clean"},
        {6, "form.status.periods"}, {8, "form.status.blanks"}, {10, "form.status.keySet"},
    };
    for (const auto& [index, id] : labels) {
        StatusBar1->SetPanelText(index, phrase(id));
    }
}

void TForm1::buildMenu() {
    // One menu of files, each tool-bar button in it under the tool bar's hint and with a key,
    // so that a keyboard user reaches all of them.
    Datei1 = menuBar()->addMenu(QString());
    Datei1->menuAction()->setObjectName(QStringLiteral("Datei1"));
    const auto item = [this](const char* name, const QList<QKeySequence>& keys) {
        QAction* action = Datei1->addAction(QString());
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
    Neu1 = item("Neu1", keys(Key::New));
    ffnen1 = item("ffnen1", keys(Key::Open));
    Schluesselsatzoeffnen1 = item("Schluesselsatzoeffnen1", key(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    Speichern1 = item("Speichern1", keys(Key::Save));
    Speichernunter2 = item("Speichernunter2", keys(Key::SaveAs));
    Finaltextspeichern1 = item("Finaltextspeichern1", key(Qt::CTRL | Qt::Key_E));
    N2 = separator("N2");
    Drucken1 = item("Drucken1", keys(Key::Print));
    Schluesselsatzdrucken1 = item("Schluesselsatzdrucken1", key(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    Ciphertextdrucken1 = item("Ciphertextdrucken1", key(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    Druckereinrichtung1 = item("Druckereinrichtung1", key(Qt::CTRL | Qt::ALT | Qt::Key_P));
    N1 = separator("N1");
    Beenden1 = item("Beenden1", keys(Key::Quit));
    SaveDialog1.FilterIndex = kTxtFilter;
    // F10 opens the menu, as on the platforms whose menus take it themselves.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(Datei1->menuAction()); });
}

void TForm1::buildAnalysisMenu() {
    Analyse1 = menuBar()->addMenu(QString());
    Analyse1->menuAction()->setObjectName(QStringLiteral("Analyse1"));
    Haeufigkeitsanalyse1 = Analyse1->addAction(QString());
    Haeufigkeitsanalyse1->setObjectName(QStringLiteral("Haeufigkeitsanalyse1"));
    Haeufigkeitsanalyse1->setShortcut(QKeySequence(Qt::Key_F7));
    Angriff1 = Analyse1->addAction(QString());
    Angriff1->setObjectName(QStringLiteral("Angriff1"));
    Angriff1->setShortcut(QKeySequence(Qt::Key_F8));
    VonHand1 = Analyse1->addAction(QString());
    VonHand1->setObjectName(QStringLiteral("VonHand1"));
    SchrittfuerSchritt1 = Analyse1->addAction(QString());
    SchrittfuerSchritt1->setObjectName(QStringLiteral("SchrittfuerSchritt1"));
    SchrittfuerSchritt1->setShortcut(QKeySequence(Qt::Key_F9));
    Hilfe1 = menuBar()->addMenu(QString());
    Hilfe1->menuAction()->setObjectName(QStringLiteral("Hilfe1"));
    Anleitung1 = Hilfe1->addAction(QString());
    Anleitung1->setObjectName(QStringLiteral("Anleitung1"));
    Anleitung1->setShortcut(QKeySequence::HelpContents);
    connect(Anleitung1, &QAction::triggered, this, [this] { showGuide(this); });
    UeberHomophon1 = Hilfe1->addAction(QString());
    UeberHomophon1->setObjectName(QStringLiteral("UeberHomophon1"));
    connect(UeberHomophon1, &QAction::triggered, this, [this] { showAbout(this); });
}

// "Sprache / Language": German or English, one of them ticked; kept in the settings.
void TForm1::buildLanguageMenu() {
    Sprache1 = menuBar()->addMenu(QString());
    Sprache1->menuAction()->setObjectName(QStringLiteral("Sprache1"));
    auto* choices = new QActionGroup(Sprache1);
    const std::pair<QAction**, lesson::Language> languages[] = {
        {&Deutsch1, lesson::Language::German},
        {&English1, lesson::Language::English},
    };
    for (const auto& [action, language] : languages) {
        *action = Sprache1->addAction(QString());
        (*action)->setObjectName(language == lesson::Language::German ? QStringLiteral("Deutsch1")
                                                                      : QStringLiteral("English1"));
        (*action)->setCheckable(true);
        choices->addAction(*action);
        const lesson::Language chosen = language;
        connect(*action, &QAction::triggered, this, [this, chosen] { chooseLanguage(chosen); });
    }
}

void TForm1::chooseLanguage(lesson::Language language) {
    toolkit::useLanguage(language);
    toolkit::keepLanguage(language);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && Memo1 != nullptr) {
        retranslate();
    }
    toolkit::TForm::changeEvent(event);
}

void TForm1::retranslateMenus() {
    setCaptions<QMenu>({{Datei1, "form.menu.file"},
                        {Analyse1, "form.menu.analysis"},
                        {Hilfe1, "form.menu.help"},
                        {Sprache1, "form.menu.language"}});
    setCaptions<QAction>({{Neu1, "form.menu.new"},
                          {ffnen1, "form.menu.open"},
                          {Schluesselsatzoeffnen1, "form.menu.openKey"},
                          {Speichern1, "form.menu.save"},
                          {Speichernunter2, "form.menu.saveAs"},
                          {Finaltextspeichern1, "form.menu.saveOutput"},
                          {Drucken1, "form.menu.print"},
                          {Schluesselsatzdrucken1, "form.menu.printKey"},
                          {Ciphertextdrucken1, "form.menu.printOutput"},
                          {Druckereinrichtung1, "form.menu.pageSetup"},
                          {Beenden1, "form.menu.quit"},
                          {Haeufigkeitsanalyse1, "form.menu.frequencies"},
                          {Angriff1, "form.menu.attack"},
                          {VonHand1, "form.menu.byHand"},
                          {SchrittfuerSchritt1, "form.menu.stepper"},
                          {Anleitung1, "form.menu.guide"},
                          {UeberHomophon1, "form.menu.about"},
                          {Deutsch1, "common.language.german"},
                          {English1, "common.language.english"}});
    const bool english = lesson::currentLanguage() == lesson::Language::English;
    (english ? English1 : Deutsch1)->setChecked(true);
    SaveDialog1.Filter = phrase("form.filter.files");
}

void TForm1::retranslate() {
    retranslateToolBar();
    retranslateSides();
    retranslateMenus();
    render();
    emit retranslated();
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
                              Edit3,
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
