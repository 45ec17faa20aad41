// TForm1's start and its handlers; the control tree they work on is built in Unit1_controls.cpp.
#include "window/form/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QRect>
#include <QScopedValueRollback>

#include <utility>

#include "cipher/cleaning.h"
#include "cipher/decryption.h"
#include "cipher/encryption.h"
#include "cipher/grouping.h"
#include "cipher/keyset.h"
#include "cipher/keyset_check.h"
#include "window/analysis/analysiswindow.h"
#include "window/app_icon.h"
#include "window/attack/attackwindow.h"
#include "window/form/Unit1_captions.h"
#include "window/form/codehighlight.h"
#include "window/form/formface.h"
#include "window/form/printout.h"
#include "window/handattack/handattackwindow.h"
#include "window/stepper/stepperwindow.h"
#include "window/toolkit/dialogs.h"
#include "window/toolkit/encoding.h"
#include "window/toolkit/focus.h"
#include "window/toolkit/handlers.h"
#include "window/toolkit/hints.h"
#include "window/toolkit/question.h"
#include "window/toolkit/savefile.h"
#include "window/toolkit/style.h"
#include "window/toolkit/worker.h"

namespace homophon::window {

using unit1::kGroupsPerRow;
using unit1::kGroupViewOff;
using unit1::kGroupViewOn;
using unit1::kRoads;
using unit1::kRowsFilter;
using unit1::kTxtFilter;
using unit1::RoadCaptions;

CipherState& Unit1State() {
    static CipherState state;
    return state;
}

namespace {

// Shows a window beside the form (the frequency view, the attack, ...), made on first use.
template <class Window>
void showBeside(Window*& window, Face& face, QWidget* form) {
    if (window == nullptr) {
        window = new Window(face, form);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// The status bar's value panels that the handlers write.
constexpr int kRoadPanel = 1;
constexpr int kRawCountPanel = 3;
constexpr int kCleanCountPanel = 5;
constexpr int kPeriodsPanel = 7;
constexpr int kBlanksPanel = 9;
constexpr int kKeySetPanel = 11;
constexpr int kNoticePanel = 13;  // the last, which takes the rest of the bar's width

const QString kInputChanged = QStringLiteral("Eingabe geändert: bitte neu bereinigen");
const QString kNotCleaned = QStringLiteral("Erst den Eingabetext bereinigen");

QString yesNo(bool yes) {
    return yes ? QStringLiteral("JA") : QStringLiteral("NEIN");
}

}  // namespace

TForm1::TForm1(CipherState& state, QWidget* parent)
    : toolkit::TForm(QSize(1506, 806), parent), state_(state) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Homophon"));
    setWindowIcon(applicationIcon());
    setFont(toolkit::makeFont(QStringLiteral("MS Sans Serif"), 11));
    buildToolBar();
    buildInputSide();
    buildOutputSide();
    buildNotes();
    buildMenu();
    buildAnalysisMenu();
    setTabOrder();
    wireHandlers();
    face_ = new FormFace(*this);
    toolkit::applyHints(this);
    // A picture button is known to a screen reader by the hint it shows.
    for (auto* button : Panel2->findChildren<toolkit::TSpeedButton*>()) {
        button->setAccessibleName(button->toolTip());
    }
    // The two page-setup buttons show the tool bar's one hint; their groups tell them apart.
    SpeedButton4->setAccessibleName(QStringLiteral("Druckereinstellungen für den Keysatz"));
    SpeedButton8->setAccessibleName(QStringLiteral("Druckereinstellungen für den Ciphertext"));
    FormCreate();
    PlaceOnScreen(QRect(130, 153, 1506, 806 + menuBar()->sizeHint().height()));
    PinToView(Panel2, StatusBar1);
    Memo1->setFocus(Qt::OtherFocusReason);
}

TForm1::~TForm1() = default;

// The handlers change the window through its controls, which the form's constness does not
// cover; const would promise what they do not keep.
// NOLINTBEGIN(readability-make-member-function-const)

void TForm1::FormCreate() {
    state_.Random.seedFromClock();
    grid_ = std::make_unique<KeyGrid>(GroupBox5);
    grid_->showCells(state_.KeyCells);
    highlighter_ = new CodeHighlighter(*this, *grid_);
}

// "Eingabetext löschen"
void TForm1::BitBtn1Click() {
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(true);
    Memo1->Clear();
    passFocus(BitBtn1, Memo1);
}

// "Eingabetext Bereinigen"
void TForm1::BitBtn2Click() {
    toolkit::setEnabled({CheckBox1, CheckBox2, BitBtn1, BitBtn2}, false);
    toolkit::setEnabled({BitBtn3, BitBtn5, BitBtn6}, true);
    showNotice({});
    const toolkit::WaitCursor wait;
    const QString input = Memo1->writtenText();
    const bool blocksShown = ShowsBlocks();
    bool ungrouped = false;
    const CleanOptions options = cleaning();
    const qsizetype columns = Memo1->rowParagraphColumns();
    std::string bytes;
    bool cleaned = false;
    toolkit::TMemo::PreparedText shown;
    toolkit::runOnWorker(
        QStringLiteral("Eingabetext wird bereinigt ..."), this,
        {[&] {
             bytes = toolkit::toWindows1252(input);
             // The blanks between five-letter blocks are the view's, no gaps.
             if (auto text = blocksShown ? withoutFiveLetterBlocks(bytes) : std::nullopt) {
                 bytes = std::move(*text);
                 ungrouped = true;
             }
         },
         [&] { cleaned = cleanInput(state_, bytes, options); },
         [&] {
             if (cleaned) {
                 shown = toolkit::TMemo::prepareText(toolkit::fromWindows1252(state_.WorkText),
                                                     columns);
             }
         }});
    showCount(Edit1, kRawCountPanel, state_.RawLength);
    // What the user had: the text that a five-letter view stood for, not the view.
    inputBeforeCleaning_ = ungrouped ? toolkit::fromWindows1252(bytes) : input;
    if (cleaned) {
        showInInput(shown);
        BitBtn5->setText(kGroupViewOff);
        Edit2->setText(QString::number(state_.CleanLength));
    }
    inputCleaned_ = true;
    StatusBar1->SetPanelText(kCleanCountPanel, QString::number(state_.CleanLength));
    passFocus(BitBtn2, BitBtn6);
}

// "Fünfer-Gruppen schalten" / "Blocktext"
void TForm1::BitBtn5Click() {
    const toolkit::WaitCursor wait;
    const bool toGroups = BitBtn5->text() == kGroupViewOff;
    const qsizetype columns = Memo1->rowParagraphColumns();
    QString text;
    toolkit::TMemo::PreparedText shown;
    toolkit::runOnWorker(QStringLiteral("Text wird umgestellt ..."), this,
                         {[&] {
                              text = toolkit::fromWindows1252(
                                  toGroups ? fiveLetterBlocks(state_.WorkText) : state_.WorkText);
                          },
                          [&] { shown = toolkit::TMemo::prepareText(text, columns); }});
    BitBtn5->setText(toGroups ? kGroupViewOn : kGroupViewOff);
    showInInput(shown);
}

// "Keysatz zufällig bestimmen"
void TForm1::BitBtn6Click() {
    BitBtn6->setEnabled(false);
    BitBtn7->setEnabled(true);
    BitBtn9->setEnabled(false);
    Memo2->SetText(drawKeySet(state_));
    keySetUnsaved_ = true;
    showKeyCells();
    StatusBar1->SetPanelText(kKeySetPanel, yesNo(true));
    passFocus(BitBtn6, BitBtn7);
}

// "Alles korrekt eingestellt?"
void TForm1::BitBtn7Click() {
    BitBtn7->setEnabled(false);
    BitBtn8->setEnabled(true);
    passFocus(BitBtn7, BitBtn8);
}

// "Keysatz von Datei geladen"
void TForm1::BitBtn9Click() {
    BitBtn8->setEnabled(true);
    // Any text decrypts by position, but only a whole key set is one.
    StatusBar1->SetPanelText(kKeySetPanel, yesNo(keySetFaults(Memo2->Text()).empty()));
}

// "Encrypt" / "Decrypt"
void TForm1::BitBtn8Click() {
    if (encrypting() && !inputCleaned_) {
        backToCleaning(kNotCleaned);  // what the input area shows is not what WorkText holds
        passFocus(BitBtn8, BitBtn2);
        return;
    }
    BitBtn8->setEnabled(false);
    showNotice({});
    Memo3->SetText({});
    const toolkit::WaitCursor wait;
    const qsizetype columns = Memo3->rowParagraphColumns();
    std::string output;
    toolkit::TMemo::PreparedText shown;
    const auto showOutput = [&] {
        shown = toolkit::TMemo::prepareText(toolkit::fromWindows1252(output), columns);
    };
    if (encrypting()) {
        // The marks need the ciphertext's groups; the worker has the text at hand.
        CodeHighlighter::GroupIndex groups;
        lastEncryption_ = EncryptionDraws{.codes = state_.KeyCodes, .random = state_.Random};
        toolkit::runOnWorker(QStringLiteral("Text wird verschlüsselt ..."), this,
                             {[&] { output = encryptWorkText(state_); }, showOutput,
                              [&] { groups = CodeHighlighter::indexOfText(shown.written); }});
        Memo3->showPrepared(shown);
        highlighter_->useIndex(Memo3, std::move(groups));
        passFocus(BitBtn8, Memo3);
        return;
    }
    const QString ciphertext = Memo1->writtenText();
    const QString keySet = Memo2->writtenText();
    std::string ciphertextBytes;
    std::string keySetBytes;
    toolkit::runOnWorker(
        QStringLiteral("Text wird entschlüsselt ..."), this,
        {[&] {
             ciphertextBytes = toolkit::toWindows1252(ciphertext);
             keySetBytes = toolkit::toWindows1252(keySet);
         },
         [&] { output = decryptInput(state_, ciphertextBytes, keySetBytes).output; }, showOutput});
    Memo3->showPrepared(shown);
    showKeyCells();
    passFocus(BitBtn8, Memo3);
}

void TForm1::RadioGroup1Click() {
    clearTextAreas();
    // The key-set area is empty now: no key set is there for the new road.
    StatusBar1->SetPanelText(kKeySetPanel, yesNo(false));
    showRoad();
}

// "Wiederholen"
void TForm1::BitBtn3Click() {
    resetWorkflow();
    passFocus(BitBtn3, Memo1);
}

void TForm1::resetWorkflow() {
    resetKeyCells(state_);
    showKeyCells();
    toolkit::setEnabled({CheckBox1, CheckBox2, BitBtn1}, true);
    BitBtn2->setEnabled(encrypting());
    toolkit::setEnabled({BitBtn3, BitBtn5, BitBtn7, BitBtn8}, false);
    BitBtn9->setEnabled(true);
    if (encrypting()) {
        BitBtn6->setEnabled(true);
    }
    clearTextAreas();
    StatusBar1->SetPanelText(kKeySetPanel, yesNo(false));
    showNotice({});
}

void TForm1::CheckBox1Click() {
    showOptionRow(CheckBox1, kWordGap, kBlanksPanel);
}

void TForm1::CheckBox2Click() {
    showOptionRow(CheckBox2, kFullStop, kPeriodsPanel);
}

void TForm1::SpeedButton1Click() {
    saveKeySet(false);
}

void TForm1::SpeedButton2Click() {
    if (OpenDialog1.Execute()) {
        loadKeySet(OpenDialog1.FileName());
    }
}

void TForm1::SpeedButton3Click() {
    print(true, false);
}

void TForm1::SpeedButton4Click() {
    pageSetup();
}

void TForm1::SpeedButton5Click() {
    if (OpenDialog1.Execute()) {
        loadInput(OpenDialog1.FileName());
    }
}

// A ciphertext is saved as the area's exact bytes, or in the rows the area shows, which
// decryption reads as the same groups.
void TForm1::SpeedButton6Click() {
    const bool ciphertext = encrypting();
    SaveDialog2.Filter = SaveDialog1.Filter;
    if (ciphertext) {
        SaveDialog2.Filter += QStringLiteral("|15 Gruppen pro Zeile|*.txt");
    }
    SaveDialog2.FilterIndex = kTxtFilter;
    if (!SaveDialog2.Execute()) {
        return;
    }
    const bool inRows = ciphertext && SaveDialog2.FilterIndex == kRowsFilter;
    toolkit::saveToFile(SaveDialog2.FileName(),
                        inRows ? ciphertextInRows(Memo3->Text(), kGroupsPerRow) : Memo3->Text());
}

void TForm1::SpeedButton7Click() {
    print(false, true);
}

void TForm1::SpeedButton8Click() {
    pageSetup();
}

// A new run, as at the start: only the chosen direction and the options stay.
void TForm1::Neu1Click() {
    resetWorkflow();
    BitBtn6->setEnabled(false);  // there is no cleaned text to draw a key set for
    keySetFile_.clear();
    state_.RawText.clear();
    state_.WorkText.clear();
    state_.RawLength = 0;
    state_.CleanLength = 0;
    Memo1->setFocus(Qt::OtherFocusReason);
}

void TForm1::ffnen1Click() {
    SpeedButton5Click();
}

void TForm1::Speichern1Click() {
    saveKeySet(false);
}

void TForm1::Speichernunter2Click() {
    saveKeySet(true);
}

void TForm1::Drucken1Click() {
    print(true, true);
}

void TForm1::Druckereinrichtung1Click() {
    pageSetup();
}

void TForm1::Beenden1Click() {
    close();
}

bool TForm1::saveKeySet(bool askForName) {
    QString fileName = keySetFile_;
    if (askForName || fileName.isEmpty()) {
        if (!SaveDialog1.Execute()) {
            return false;
        }
        fileName = SaveDialog1.FileName();
    }
    toolkit::saveToFile(fileName, Memo2->Text());
    keySetFile_ = fileName;
    keySetUnsaved_ = false;
    return true;
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (keySetUnsaved_ && !Memo2->document()->isEmpty()) {
        const auto choice = toolkit::askAboutUnsaved(
            this, QStringLiteral("Der gezogene Keysatz wurde noch nicht gespeichert. Ohne ihn "
                                 "lässt sich der Ciphertext nicht mehr entschlüsseln."));
        bool saved = false;
        if (choice == toolkit::UnsavedChoice::Save) {
            toolkit::runHandler([&] { saved = saveKeySet(false); });
        }
        if (choice == toolkit::UnsavedChoice::Cancel ||
            (choice == toolkit::UnsavedChoice::Save && !saved)) {
            event->ignore();
            return;
        }
        keySetUnsaved_ = false;  // asked once: a second close ends at once
    }
    toolkit::TForm::closeEvent(event);
}

// Stored files may rely on the positional read, so a file that is no whole key set is loaded
// still, with a word of what is wrong with it.
void TForm1::loadKeySet(const QString& fileName) {
    if (!Memo2->LoadFromFile(fileName)) {
        return;
    }
    if (const auto faults = keySetFaults(Memo2->Text()); !faults.empty()) {
        toolkit::showWarningBox(
            QString::fromStdString(keySetWarning(fileName.toStdString(), faults)));
    }
}

void TForm1::loadInput(const QString& fileName) {
    Memo1->LoadFromFile(fileName, toolkit::TMemo::FileText::Utf8OrWindows1252);
}

void TForm1::print(bool keySet, bool output) {
    QPrinter& chosen = printer();
    offerFreshName(chosen, keySet && output ? QStringLiteral("Keysatz und Ciphertext")
                           : keySet         ? QStringLiteral("Keysatz")
                                            : QStringLiteral("Ciphertext"));
    if (!PrintDialog1.Execute(chosen)) {
        return;
    }
    const toolkit::WaitCursor wait;
    Printout printout;
    if (keySet) {
        printout.addKeySet(Memo2->Text());
    }
    if (output) {
        printout.addOutput(Memo3->Text());
    }
    printout.print(chosen);
}

// The dialog would offer the last print's file again, and a second print would replace the
// first: each print is named after what it prints, in the last one's folder, under a name that
// is not taken yet. A print to a printer stays one (a file name would make it a PDF).
void TForm1::offerFreshName(QPrinter& chosen, const QString& what) {
    chosen.setDocName(what);
    const QString last = chosen.outputFileName();
    if (last.isEmpty()) {
        return;
    }
    const QDir folder = QFileInfo(last).dir();
    QString name = folder.filePath(what + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(name); ++n) {
        name = folder.filePath(QStringLiteral("%1 (%2).pdf").arg(what).arg(n));
    }
    chosen.setOutputFileName(name);
}

void TForm1::pageSetup() {
    PageSetupDialog1.Execute(printer());
}

QPrinter& TForm1::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setDocName(windowTitle());
    }
    return *printer_;
}

void TForm1::Haeufigkeitsanalyse1Click() {
    showBeside(analysis_, *face_, this);
}

bool TForm1::ShowsBlocks() const {
    return BitBtn5->text() == kGroupViewOn;
}

Road TForm1::road() const {
    return RadioGroup1->ItemIndex() == 0 ? Road::Encryption : Road::Decryption;
}

toolkit::TMemo* TForm1::cipherArea() const {
    return encrypting() ? Memo3 : Memo1;
}

toolkit::TMemo* TForm1::plainArea() const {
    return encrypting() ? Memo1 : Memo3;
}

CleanOptions TForm1::cleaning() const {
    return {.keepBlanks = CheckBox1->Checked(), .keepPeriods = CheckBox2->Checked()};
}

Face& TForm1::face() const {
    return *face_;
}

void TForm1::Angriff1Click() {
    showBeside(attack_, *face_, this);
}

void TForm1::VonHand1Click() {
    showBeside(handAttack_, *face_, this);
}

void TForm1::SchrittfuerSchritt1Click() {
    showBeside(stepper_, *face_, this);
}

void TForm1::showRoad() {
    const RoadCaptions& captions = kRoads[static_cast<std::size_t>(road())];
    StatusBar1->SetPanelText(kRoadPanel, captions.panel);
    toolkit::setEnabled({BitBtn2, BitBtn6}, captions.cleansAndDraws);
    BitBtn8->setText(captions.caption);
}

void TForm1::showOptionRow(const toolkit::TCheckBox* option, char symbol, int panel) {
    const bool ticked = option->Checked();
    grid_->setRowShown(symbol, ticked);
    StaticText8->setVisible(!ticked);
    StatusBar1->SetPanelText(panel, yesNo(ticked));
}

void TForm1::showCount(toolkit::TEdit* edit, int panel, std::size_t count) {
    edit->setText(QString::number(count));
    StatusBar1->SetPanelText(panel, QString::number(count));
}

void TForm1::clearTextAreas() {
    clearInputArea();
    Memo2->Clear();
    Memo3->Clear();
    keySetUnsaved_ = false;  // a key set no longer there cannot be saved
    // The counts were those of the text that went (on the other road too).
    for (toolkit::TEdit* count : {Edit1, Edit2}) {
        count->clear();
    }
    StatusBar1->SetPanelText(kRawCountPanel, {});
    StatusBar1->SetPanelText(kCleanCountPanel, {});
}

void TForm1::clearInputArea() {
    const QScopedValueRollback filling(fillingInput_, true);
    if (inputCleaned_ && !Memo1->document()->isEmpty()) {
        Memo1->setWrittenText(inputBeforeCleaning_);
    }
    Memo1->Clear();
    BitBtn5->setText(kGroupViewOff);  // the emptied area shows no blocks
    inputCleaned_ = false;
    inputBeforeCleaning_.clear();
}

void TForm1::showInInput(const toolkit::TMemo::PreparedText& shown) {
    const QScopedValueRollback filling(fillingInput_, true);
    Memo1->showPrepared(shown);
}

void TForm1::inputEdited() {
    if (fillingInput_ || !inputCleaned_) {
        return;
    }
    inputCleaned_ = false;
    if (encrypting()) {
        backToCleaning(kInputChanged);
    }
}

void TForm1::backToCleaning(const QString& why) {
    toolkit::setEnabled({CheckBox1, CheckBox2, BitBtn1, BitBtn2}, true);
    toolkit::setEnabled({BitBtn5, BitBtn6, BitBtn7, BitBtn8}, false);
    showNotice(why);
}

void TForm1::showNotice(const QString& notice) {
    StatusBar1->SetPanelText(kNoticePanel, notice);
}

void TForm1::showKeyCells() {
    grid_->showCells(state_.KeyCells);
    highlighter_->keyChanged();
}

void TForm1::passFocus(const QWidget* done, QWidget* next) {
    const QWidget* focused = QApplication::focusWidget();
    // A progress dialog gives the focus back to where it was, which may be `done`, now
    // disabled: the window itself then holds it.
    const bool lost =
        focused == nullptr || focused == done || focused == next->window() || !focused->isEnabled();
    if (lost && next->isEnabled()) {
        toolkit::focusOnceActive(next);
    }
}

// NOLINTEND(readability-make-member-function-const)

}  // namespace homophon::window
