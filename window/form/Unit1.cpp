// TForm1's start and its handlers; the control tree they work on is built in Unit1_controls.cpp.
#include "window/form/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QRect>
#include <QScopedValueRollback>
#include <QTextCursor>

#include <utility>

#include "cipher/cleaning.h"
#include "cipher/decryption.h"
#include "cipher/encryption.h"
#include "cipher/grouping.h"
#include "cipher/keyset.h"
#include "cipher/seed.h"
#include "cipher/segment_encryption.h"
#include "lesson/keyset_words.h"
#include "lesson/workflow.h"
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
#include "window/toolkit/phrases.h"
#include "window/toolkit/question.h"
#include "window/toolkit/savefile.h"
#include "window/toolkit/style.h"
#include "window/toolkit/translations.h"
#include "window/toolkit/worker.h"

namespace homophon::window {

using lesson::Control;
using lesson::Event;
using toolkit::phrase;
using unit1::kGroupsPerRow;
using unit1::kRowsFilter;
using unit1::kTxtFilter;

// The state is built at the first call and lives until the program ends. Callers get a reference
// to the one object, so a change made through it is seen by all of them.
CipherState& Unit1State() {
    static CipherState state;
    return state;
}

namespace {

// Shows a window beside the form (the frequency view, the attack, ...), made on first use.
template <class Window>
void showBeside(Window*& window, Face& face, QWidget* form) {
    // `window` is a reference to the form's own pointer, so the new window is remembered there and
    // later calls show the same one again with what it held. The form goes in as its parent.
    if (window == nullptr) {
        window = new Window(face, form);
    }
    // show() alone does nothing for a window that is open but covered: raise() puts it on top and
    // activateWindow() asks for the keyboard.
    window->show();
    window->raise();
    window->activateWindow();
}

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The status bar's value panels, each with what the workflow shows in it.
struct ValuePanel {
    // The panel's number in StatusBar1. render() writes the panels listed here; the even numbers
    // between them are not among these.
    int index;
    // A pointer to a member rather than a text, so one loop in render() can fetch each panel's
    // text from fresh Controls with `shown.*value`.
    std::string lesson::Controls::*value;
};
constexpr ValuePanel kValuePanels[] = {
    {1, &lesson::Controls::road},       {3, &lesson::Controls::rawCount},
    {5, &lesson::Controls::cleanCount}, {7, &lesson::Controls::periods},
    {9, &lesson::Controls::blanks},     {11, &lesson::Controls::keySet},
    {13, &lesson::Controls::notice},  // the last, which takes the rest of the bar's width
};

}  // namespace

// The order matters: the controls exist before wireHandlers() connects them, and the handlers rely
// on face_, grid_ and highlighter_, which are made only after that. Nothing before FormCreate()
// may therefore set off a handler that reaches the key cells.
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
    buildLanguageMenu();
    setTabOrder();
    wireHandlers();
    // The windows beside the form are given *face_ when they are opened, without a null test, so
    // it has to exist before the user can reach the menus.
    face_ = new FormFace(*this);
    retranslate();
    FormCreate();
    // The menu bar's height comes on top of the 806 pixels planned for the form: with a bar of 22
    // pixels the rectangle is 828 high. The menus must be built and captioned by now, since the
    // size hint depends on them.
    PlaceOnScreen(QRect(130, 153, 1506, 806 + menuBar()->sizeHint().height()));
    PinToView(Panel2, StatusBar1);
    Memo1->setFocus(Qt::OtherFocusReason);
}

// The unique_ptr members need the full types of what they own where the destructor is compiled;
// this source creates those objects and so has the types.
TForm1::~TForm1() = default;

// The handlers change the window through its controls, which the form's constness does not
// cover; const would promise what they do not keep.
// NOLINTBEGIN(readability-make-member-function-const)

void TForm1::FormCreate() {
    // Without a typed seed, the draws of each start differ. A seed read in BitBtn6Click() replaces
    // this one.
    state_.Random.seedFromClock();
    grid_ = std::make_unique<KeyGrid>(GroupBox5);
    // showKeyCells() cannot be used yet: it also calls highlighter_, which is made on the next
    // line and needs the grid itself.
    grid_->showCells(state_.KeyCells);
    highlighter_ = new CodeHighlighter(*this, *grid_);
}

// "Eingabetext löschen"
void TForm1::BitBtn1Click() {
    // applyEffects() comes before apply() here and in the other handlers that use both: it asks
    // whether the step is offered, and clearInputArea() asks what the input shows, both of the
    // workflow as it was before the step. apply() replaces that workflow.
    applyEffects(lesson::Step::ClearInput);
    apply({.step = lesson::Step::ClearInput}, BitBtn1);
}

// "Eingabetext Bereinigen"
void TForm1::BitBtn2Click() {
    const toolkit::WaitCursor wait;
    // Whatever the worker needs from the controls is read here first, because widgets may be
    // touched only on the window's own thread. The worker's steps then use local values and
    // state_, each step building on the result of the one before: bytes, then the cleaning, then
    // the text laid out for showing.
    const QString input = Memo1->writtenText();
    const bool blocksShown = ShowsBlocks();
    const CleanOptions options = cleaning();
    const qsizetype columns = Memo1->rowParagraphColumns();
    std::string bytes;
    lesson::Cleaning done;
    toolkit::TMemo::PreparedText shown;
    toolkit::runOnWorker(phrase("form.busy.cleaning"), this,
                         {[&] { bytes = toolkit::toWindows1252(input); },
                          [&] { done = lesson::cleanStep(state_, bytes, blocksShown, options); },
                          [&] {
                              if (done.shown) {
                                  shown = toolkit::TMemo::prepareText(
                                      toolkit::fromWindows1252(state_.WorkText), columns);
                              }
                          }});
    // What the user had: the text that a five-letter view stood for, not the view.
    inputBeforeCleaning_ = done.before != bytes ? toolkit::fromWindows1252(done.before) : input;
    // If cleaning has nothing to show, `shown` was never prepared, and putting it into the area
    // would blank the user's text.
    if (done.shown) {
        showInInput(shown);
    }
    // lesson::after() works from the old workflow and this event alone, so the counts have to
    // travel in the event.
    apply({.step = lesson::Step::Clean,
           .rawCount = state_.RawLength,
           .cleanCount = state_.CleanLength,
           .shown = done.shown},
          BitBtn2);
}

// "Fünfer-Gruppen schalten" / "Blocktext"
void TForm1::BitBtn5Click() {
    const toolkit::WaitCursor wait;
    // The switch goes to the opposite of what is shown now. The text for both directions is made
    // from state_.WorkText and not from the area, so switching back and forth cannot wear it down:
    // groups not shown gives the five-letter blocks, groups shown gives WorkText as it is.
    const bool toGroups = !workflow_.groupsShown;
    const qsizetype columns = Memo1->rowParagraphColumns();
    QString text;
    toolkit::TMemo::PreparedText shown;
    toolkit::runOnWorker(phrase("form.busy.groups"), this,
                         {[&] {
                              text = toolkit::fromWindows1252(
                                  toGroups ? fiveLetterBlocks(state_.WorkText) : state_.WorkText);
                          },
                          [&] { shown = toolkit::TMemo::prepareText(text, columns); }});
    showInInput(shown);
    apply({.step = lesson::Step::ToggleGroups}, BitBtn5);
}

// "Keysatz zufällig bestimmen"
void TForm1::BitBtn6Click() {
    std::optional<std::uint32_t> seed;
    // An invalid seed ends the handler before a key is drawn, so the old key set and its cells
    // stay.
    if (!readSeed(seed)) {
        return;
    }
    // The same seed starts the generator afresh at each press and so gives the same key set again.
    // With an empty field the generator runs on from where it stood.
    if (seed) {
        state_.Random.seed(*seed);  // as `homophon-cli keyset --seed` draws
    }
    // The draw has to come before showKeyCells(), which takes the cells from state_.
    Memo2->SetText(drawKeySet(state_));
    showKeyCells();
    apply({.step = lesson::Step::DrawKey}, BitBtn6);
}

// "Alles korrekt eingestellt?"
void TForm1::BitBtn7Click() {
    apply({.step = lesson::Step::Check}, BitBtn7);
}

// "Keysatz von Datei geladen"
void TForm1::BitBtn9Click() {
    // The key text is judged as it stands in the area at this moment, including anything typed
    // since it was loaded.
    apply({.step = lesson::Step::ConfirmLoadedKey, .whole = keySetFaults(Memo2->Text()).whole()},
          BitBtn9);
}

// "Encrypt" / "Decrypt"
void TForm1::BitBtn8Click() {
    if (!lesson::runs(workflow_)) {
        apply({.step = lesson::Step::Run}, BitBtn8);  // back to the cleaning, with a word why
        return;
    }
    Memo3->SetText({});
    const toolkit::WaitCursor wait;
    // The row width is taken from Memo3 because the result is laid out for that area, whichever
    // the direction.
    const qsizetype columns = Memo3->rowParagraphColumns();
    std::string output;
    toolkit::TMemo::PreparedText shown;
    // The last step of decryption and the middle one of encryption. It holds `output` by
    // reference, so it must run after the step that fills it.
    const auto showOutput = [&] {
        shown = toolkit::TMemo::prepareText(toolkit::fromWindows1252(output), columns);
    };
    if (encrypting()) {
        std::optional<std::uint32_t> seed;
        if (!readSeed(seed)) {
            return;
        }
        // The marks need the ciphertext's groups; the worker has the text at hand.
        CodeHighlighter::GroupIndex groups;
        // The draws are recorded before the worker starts, because an encryption without a seed
        // draws from state_.Random and moves it on. The copy keeps the generator as it was at the
        // start of this ciphertext; with a typed seed, segmentSeed is set as well.
        lastEncryption_ = EncryptionDraws{
            .codes = state_.KeyCodes,
            .random = state_.Random,
            .segmentSeed = seed ? std::optional<std::uint64_t>(*seed) : std::nullopt};
        // There are two ways to a ciphertext. Without a seed the draws come from the generator in
        // state_; with one, the seed itself is passed and state_.Random is not. The second way
        // appends, so `output` must still be empty, as it is here.
        const auto encrypt = [&] {
            if (!seed) {
                output = encryptWorkText(state_);
                return;
            }
            // With a seed, segment by segment as `homophon-cli encrypt --seed` and the page do.
            appendSegmentedCiphertext(state_.WorkText, 0, state_.KeyCodes, *seed, output);
        };
        // The group index is built from shown.written, so its step has to follow showOutput.
        toolkit::runOnWorker(
            phrase("form.busy.encrypting"), this,
            {encrypt, showOutput, [&] { groups = CodeHighlighter::indexOfText(shown.written); }});
        Memo3->showPrepared(shown);
        // The index describes the text just prepared, so it is handed over only once Memo3 holds
        // that text. It is moved, and `groups` is not used again.
        highlighter_->useIndex(Memo3, std::move(groups));
        apply({.step = lesson::Step::Run}, BitBtn8);
        return;
    }
    // Decryption works on what the two areas hold now and not on state_.WorkText, so both texts
    // are copied out before the worker starts.
    const QString ciphertext = Memo1->writtenText();
    const QString keySet = Memo2->writtenText();
    std::string ciphertextBytes;
    std::string keySetBytes;
    std::size_t unmatched = 0;
    toolkit::runOnWorker(phrase("form.busy.decrypting"), this,
                         {[&] {
                              ciphertextBytes = toolkit::toWindows1252(ciphertext);
                              keySetBytes = toolkit::toWindows1252(keySet);
                          },
                          [&] {
                              const auto result =
                                  decryptInput(state_, ciphertextBytes, keySetBytes);
                              output = result.output;
                              unmatched = result.unmatchedGroups;
                          },
                          showOutput});
    Memo3->showPrepared(shown);
    // decryptInput() was given state_ together with the key text of Memo2, so the grid and the
    // marks are brought in line with state_.KeyCells afterwards.
    showKeyCells();
    apply({.step = lesson::Step::Run, .unmatched = unmatched}, BitBtn8);
}

void TForm1::RadioGroup1Click() {
    const lesson::Step step =
        RadioGroup1->ItemIndex() == 0 ? lesson::Step::ToEncryption : lesson::Step::ToDecryption;
    // The question comes before anything is emptied. The radio group has already jumped to the new
    // item by now, while workflow_ still holds the old road.
    if (!settleUnsavedKey(step)) {
        RadioGroup1->SetItemIndex(encrypting() ? 0 : 1);  // the road stays
        return;
    }
    applyEffects(step);
    apply({.step = step});
}

// "Wiederholen"
void TForm1::BitBtn3Click() {
    if (!settleUnsavedKey(lesson::Step::Repeat)) {
        return;
    }
    applyEffects(lesson::Step::Repeat);
    apply({.step = lesson::Step::Repeat}, BitBtn3);
}

void TForm1::CheckBox1Click() {
    showOptionRow(CheckBox1, kWordGap);
    apply({.step = lesson::Step::KeepBlanks, .on = CheckBox1->Checked()});
}

void TForm1::CheckBox2Click() {
    showOptionRow(CheckBox2, kFullStop);
    apply({.step = lesson::Step::KeepPeriods, .on = CheckBox2->Checked()});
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
    // The filter is copied afresh at each save. The line below appends to it, so otherwise the
    // entry for rows would be added once more with every ciphertext saved.
    SaveDialog2.Filter = SaveDialog1.Filter;
    if (ciphertext) {
        SaveDialog2.Filter += QLatin1Char('|') + phrase("form.filter.rows");
    }
    // The choice goes back to plain text each time, since the last one may have been the rows
    // entry, which is offered for a ciphertext only.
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
    if (!settleUnsavedKey(lesson::Step::New)) {
        return;
    }
    applyEffects(lesson::Step::New);
    apply({.step = lesson::Step::New});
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
    // close() leads to closeEvent(), so leaving by the menu asks about an unsaved key set just as
    // the window's own close button does.
    close();
}

// Writes to the file used last, and asks for a name if there is none or if `askForName` is set. It
// returns false when the user leaves the dialog without a name.
bool TForm1::saveKeySet(bool askForName) {
    QString fileName = keySetFile_;
    if (askForName || fileName.isEmpty()) {
        if (!SaveDialog1.Execute()) {
            return false;
        }
        fileName = SaveDialog1.FileName();
    }
    // The name is remembered and the key set counted as saved only after the write has returned.
    // If the write throws, both stay as they were.
    toolkit::saveToFile(fileName, Memo2->Text());
    keySetFile_ = fileName;
    apply({.step = lesson::Step::KeySetSaved});
    return true;
}

// Returns true if the caller may go on. Saving that completes and discarding give true; Cancel, or
// Save followed by leaving the file dialog, gives false, and the caller must then change nothing.
bool TForm1::settleUnsavedKey(lesson::Step step) {
    // closeEvent() passes KeySetSaved to mean no step of the workflow, so the unsaved mark alone
    // decides. For other steps lesson::asksFirst() decides.
    const bool asks = step == lesson::Step::KeySetSaved ? workflow_.keyUnsaved
                                                        : lesson::asksFirst(workflow_, step);
    // An empty key area holds nothing that could be lost, so no question is asked even if the mark
    // is set.
    if (!asks || Memo2->document()->isEmpty()) {
        return true;
    }
    const auto choice = toolkit::askAboutUnsaved(this, phrase("form.unsavedKey"));
    // Stays false unless saveKeySet() runs through and reports success, so a save that did not
    // happen is treated like Cancel below.
    bool saved = false;
    if (choice == toolkit::UnsavedChoice::Save) {
        toolkit::runHandler([&] { saved = saveKeySet(false); });
    }
    if (choice == toolkit::UnsavedChoice::Cancel ||
        (choice == toolkit::UnsavedChoice::Save && !saved)) {
        return false;
    }
    apply({.step = lesson::Step::KeySetSaved});  // asked once: the key set is let go
    return true;
}

// Returns false only for a seed that cannot be read, after a warning and with the focus on the
// field; `seed` is then untouched. An empty field is no fault: the result is true, and the callers
// take a missing seed as the sign to draw without one.
bool TForm1::readSeed(std::optional<std::uint32_t>& seed) {
    const SpokenSeed read = seedOfSpoken(toolkit::toWindows1252(Edit3->text()));
    if (read.fault != SeedFault::None && read.fault != SeedFault::Empty) {
        toolkit::showWarningBox(phrase("seed.invalid"));
        Edit3->setFocus(Qt::OtherFocusReason);
        return false;
    }
    seed = read.seed;
    return true;
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing empties everything: the question of the steps that do so, asked for any road.
    if (!settleUnsavedKey(lesson::Step::KeySetSaved)) {
        event->ignore();
        return;
    }
    toolkit::TForm::closeEvent(event);
}

// Stored files may rely on the positional read, so a file that is no whole key set is loaded
// still, with a word of what is wrong with it.
void TForm1::loadKeySet(const QString& fileName) {
    // If nothing was loaded, the area's text is not the file's, and a warning naming the file
    // would be misplaced.
    if (!Memo2->LoadFromFile(fileName)) {
        return;
    }
    if (const KeySetFaults faults = keySetFaults(Memo2->Text()); !faults.whole()) {
        toolkit::showWarningBox(
            QString::fromStdString(lesson::keySetWarning(fileName.toStdString(), faults)));
    }
}

void TForm1::loadInput(const QString& fileName) {
    // The area's change is the user's edit (inputEdited()).
    Memo1->LoadFromFile(fileName, toolkit::TMemo::FileText::Utf8OrWindows1252);
}

void TForm1::print(bool keySet, bool output) {
    QPrinter& chosen = printer();
    // The name has to be set before the dialog opens, because the dialog offers what the printer
    // object holds.
    offerFreshName(chosen, keySet && output ? phrase("form.print.both")
                           : keySet         ? phrase("form.print.keySet")
                                            : phrase("form.print.output"));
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
    // Counting starts at 2 because the plain name is the first. If "X.pdf" and "X (2).pdf" exist,
    // the loop tries n = 2, finds it taken, and stops at "X (3).pdf".
    for (int n = 2; QFileInfo::exists(name); ++n) {
        name = folder.filePath(QStringLiteral("%1 (%2).pdf").arg(what).arg(n));
    }
    chosen.setOutputFileName(name);
}

void TForm1::pageSetup() {
    PageSetupDialog1.Execute(printer());
}

// One printer object is made at first use and kept, so what is set in pageSetup() still holds when
// print() runs.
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
    return workflow_.groupsShown;
}

Road TForm1::road() const {
    return workflow_.road == lesson::Road::Encryption ? Road::Encryption : Road::Decryption;
}

// Encrypting, the ciphertext is the output in Memo3; decrypting, it is the input in Memo1.
// plainArea() makes the opposite choice, so the two never name the same area.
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

// Moves the workflow on by one event and shows the result. render() comes first because
// passFocus() gives the focus only to an enabled control, and render() is what enables it. A
// caller that passes no `done` leaves the focus where it is.
void TForm1::apply(const Event& event, const QWidget* done) {
    workflow_ = lesson::after(workflow_, event);
    render();
    if (QWidget* next = widgetOf(workflow_.focus); next != nullptr && done != nullptr) {
        passFocus(done, next);
    }
}

void TForm1::applyEffects(lesson::Step step) {
    // A step the workflow does not offer now has no effects at all, so a handler may call this
    // without testing first.
    if (!lesson::offers(workflow_, step)) {
        return;
    }
    const lesson::StepEffects effects = lesson::effectsOf(step);
    // state_ is changed first, since showKeyCells() below draws the cells from it.
    lesson::applyToState(effects, state_);
    if (effects.resetsKeyCells) {
        showKeyCells();
    }
    if (effects.emptiesInput && effects.emptiesKeyText && effects.emptiesOutput) {
        clearTextAreas();
    } else if (effects.emptiesInput) {
        clearInputArea();
    }
    // With the name forgotten, the next save asks for a file, so a new key set does not replace
    // the one saved in the run before.
    if (effects.forgetsRun) {
        keySetFile_.clear();
    }
}

// Returns nullptr for a control without an entry. apply() tests for that, but render() does not,
// so whatever lesson::switchedControls() lists needs a row here. The table is built at each call
// because it holds this form's own widgets.
QWidget* TForm1::widgetOf(Control control) const {
    const std::pair<Control, QWidget*> widgets[] = {
        {Control::ClearInput, BitBtn1},   {Control::Clean, BitBtn2},
        {Control::Repeat, BitBtn3},       {Control::Groups, BitBtn5},
        {Control::DrawKey, BitBtn6},      {Control::Check, BitBtn7},
        {Control::Run, BitBtn8},          {Control::LoadedKey, BitBtn9},
        {Control::KeepBlanks, CheckBox1}, {Control::KeepPeriods, CheckBox2},
        {Control::Input, Memo1},          {Control::KeyText, Memo2},
        {Control::Output, Memo3},
    };
    for (const auto& [id, widget] : widgets) {
        if (id == control) {
            return widget;
        }
    }
    return nullptr;
}

void TForm1::render() {
    // The controls below are set from the workflow alone, so calling this again without a new
    // event changes nothing.
    const lesson::Controls shown = lesson::controls(workflow_);
    for (const Control control : lesson::switchedControls()) {
        widgetOf(control)->setEnabled(shown.isEnabled(control));
    }
    BitBtn5->setText(phrase(shown.groupsCaption));
    BitBtn8->setText(phrase(shown.runCaption));
    for (const auto& [index, value] : kValuePanels) {
        StatusBar1->SetPanelText(index, fromUtf8(shown.*value));
    }
    Edit1->setText(fromUtf8(shown.rawCountField));
    Edit2->setText(fromUtf8(shown.cleanCountField));
}

void TForm1::showOptionRow(const toolkit::TCheckBox* option, char symbol) {
    const bool ticked = option->Checked();
    grid_->setRowShown(symbol, ticked);
    StaticText8->setVisible(!ticked);
}

void TForm1::clearTextAreas() {
    clearInputArea();
    Memo2->Clear();
    Memo3->Clear();
}

void TForm1::clearInputArea() {
    // The flag keeps inputEdited() from taking these changes for the user's typing. The rollback
    // restores its former value however the function is left, also when something throws.
    const QScopedValueRollback filling(fillingInput_, true);
    // While the input shows a cleaned text, the user's own text is put back first, so that Clear()
    // acts on that and not on the cleaned one. This has to happen before inputBeforeCleaning_ is
    // emptied below.
    if (workflow_.inputShowsCleaning && !Memo1->document()->isEmpty()) {
        Memo1->setWrittenText(inputBeforeCleaning_);
    }
    Memo1->Clear();
    inputBeforeCleaning_.clear();
}

void TForm1::showInInput(const toolkit::TMemo::PreparedText& shown) {
    // Without this flag, showing a cleaned or regrouped text would count as an edit of the input
    // and send the workflow an InputEdited event.
    const QScopedValueRollback filling(fillingInput_, true);
    Memo1->showPrepared(shown);
}

void TForm1::inputEdited() {
    if (fillingInput_) {
        return;
    }
    // The start of the text suffices for the test, so a keystroke in a long text stays quick.
    QTextCursor start(Memo1->document());
    // KeepAnchor makes the movement a selection from the start of the text. In a text shorter than
    // the probe the cursor stops at the end, and the whole text is selected.
    start.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor,
                       static_cast<int>(lesson::kCiphertextProbe));
    // Qt gives the breaks between paragraphs as U+2029, which Windows-1252 does not have, so they
    // become line feeds before the conversion below.
    const QString probe = start.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    apply({.step = lesson::Step::InputEdited,
           .looksLikeCiphertext = lesson::looksLikeCiphertext(toolkit::toWindows1252(probe))});
}

void TForm1::showKeyCells() {
    grid_->showCells(state_.KeyCells);
    highlighter_->keyChanged();
}

// The focus is moved only if it was lost: to nobody, to the control just used, to the bare window
// or to something disabled. If the user is already in another working control, it stays there. The
// null test stands first because the last one calls through the pointer.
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
