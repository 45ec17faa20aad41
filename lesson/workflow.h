// The main form's workflow, for the window and the page alike: one record of where the user is
// on the chosen road, the steps that move it, and one function that says from the record alone
// which controls are offered, what the two-state buttons and the status panels read and where
// the keyboard focus goes next. The views do the steps' work (cleaning, drawing, ciphering) and
// show what controls() gives; no caption or enabled state of theirs decides anything.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cipher/cleaning.h"
#include "cipher/state.h"

namespace homophon::lesson {

// The two ways through the form.
enum class Road { Encryption, Decryption };

// The controls of the form that the workflow speaks of, by one id list for both editions: the
// page's element ids are these ids, the window maps them to its controls' object names.
enum class Control {
    ClearInput,   // "Eingabetext löschen"
    Clean,        // "Eingabetext Bereinigen"
    Repeat,       // "Wiederholen"
    Groups,       // "Fünfer-Gruppen schalten" / "Blocktext"
    DrawKey,      // "Keysatz zufällig bestimmen"
    Check,        // "Alles korrekt eingestellt?"
    Run,          // "Encrypt" / "Decrypt"
    LoadedKey,    // "Keysatz von Datei geladen"
    KeepBlanks,   // "Leerzeichen bleiben erhalten"
    KeepPeriods,  // "Punkte bleiben erhalten"
    Input,        // the input area
    KeyText,      // the key-set area
    Output,       // the output area
    None,         // no control: the focus stays where it is
};
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::None);

// The id of `control` ("clearInput", "clean", ...), and back.
std::string_view controlId(Control control);
std::optional<Control> controlOfId(std::string_view id);
// The controls whose enabled state the workflow decides, in the order of Control.
std::span<const Control> switchedControls();

// What the status bar's last panel tells the user.
enum class Notice {
    None,
    InputChanged,  // an edit after cleaning sent the road back to the cleaning step
    NotCleaned,    // "Encrypt" was pressed while the input area showed no cleaning of its own
    Ready,         // the settings were confirmed: so many characters are encrypted
    Unmatched,     // a decryption met code groups that match no entry of the key set
    // The input on the encryption road reads as a ciphertext: the switch to decryption is offered.
    LooksLikeCiphertext,
};

struct Workflow {
    Road road = Road::Encryption;
    bool keepBlanks = true;   // "Leerzeichen bleiben erhalten"
    bool keepPeriods = true;  // "Punkte bleiben erhalten"
    // The cleaning step was taken and not undone: its options are fixed and the five-letter
    // view is offered. A switch of the road leaves it so; "Wiederholen" and "Neu" undo it.
    bool cleaned = false;
    // The run has begun (cleaning was taken), so "Wiederholen" has something to go back from.
    bool begun = false;
    // "Eingabetext löschen" emptied the input since the road began; the cleaning of what is
    // typed next is offered on either road.
    bool inputCleared = false;
    // "Eingabetext Bereinigen" is offered: on the encryption road from its start, after an
    // emptying of the input, and when an edit sent the road back to it.
    bool cleaningOffered = true;
    // The input area shows the cleaning of its own text (or its five-letter view): what the
    // encryption encrypts. An edit by the user ends it.
    bool inputShowsCleaning = false;
    bool groupsShown = false;  // the input area shows the cleaned text in blocks of five
    // "Keysatz zufällig bestimmen" is offered: after cleaning, and when the encryption road is
    // chosen again (by the switch or "Wiederholen"), not at the program's start or after "Neu".
    bool keyDrawOffered = false;
    // A key set was drawn since the road began: "Keysatz von Datei geladen" is no longer offered,
    // so that a drawn key set is not taken for a loaded one.
    bool keyDrawn = false;
    bool checkOffered = false;  // "Alles korrekt eingestellt?" is offered: a key set was drawn
    bool runOffered = false;    // "Encrypt"/"Decrypt" is offered: confirmed, or a key set taken
    bool ran = false;           // "Encrypt"/"Decrypt" did its work since the road began
    bool keyPresent = false;    // the status bar's "Keysatz vorhanden:"
    bool keyUnsaved = false;    // a drawn key set that was never saved: closing asks first
    // The counts of the last cleaning; none after "Wiederholen" and "Neu". The cleaned count's
    // field keeps its value when an empty input was cleaned; its panel shows what the core kept.
    std::optional<std::size_t> rawCount;
    std::optional<std::size_t> cleanCount;       // the status panel
    std::optional<std::size_t> cleanCountField;  // the field beneath the input area
    Notice notice = Notice::None;
    std::size_t noticeCount = 0;  // the figure of a Ready or Unmatched notice
    // Where the keyboard focus goes after the last step; None: where it is.
    Control focus = Control::None;

    bool operator==(const Workflow&) const = default;
};

// What the user (or the view's work for the user) did.
enum class Step {
    ClearInput,        // "Eingabetext löschen" (or Esc in the input area)
    Clean,             // "Eingabetext Bereinigen", with the counts of the cleaning
    ToggleGroups,      // "Fünfer-Gruppen schalten" / "Blocktext"
    DrawKey,           // "Keysatz zufällig bestimmen"
    Check,             // "Alles korrekt eingestellt?"
    ConfirmLoadedKey,  // "Keysatz von Datei geladen", with whether the area holds a whole key set
    Run,               // "Encrypt"/"Decrypt"; with the unmatched groups of a decryption
    Repeat,            // "Wiederholen"
    New,               // "Neu"
    ToEncryption,      // the switch of direction
    ToDecryption,
    InputEdited,  // the input area changed by the user's hand: typed, pasted, a file loaded
    KeepBlanks,   // the option was ticked or unticked, to `on`
    KeepPeriods,
    KeySetSaved,  // the key-set area was saved to a file
};

struct Event {
    Step step;
    std::size_t rawCount = 0;    // Clean: the input's characters
    std::size_t cleanCount = 0;  // Clean: the cleaned characters the core holds
    bool shown = true;           // Clean: whether the cleaning is shown (not for an empty input)
    bool whole = false;          // ConfirmLoadedKey: the key-set area holds a whole key set
    std::size_t unmatched = 0;   // Run: code groups a decryption could not read
    bool on = false;             // KeepBlanks, KeepPeriods
    bool looksLikeCiphertext = false;  // InputEdited: looksLikeCiphertext() of the input
};

// Whether the form offers `step` now. The views offer only what is enabled; a step not offered
// (a screen reader's action on a disabled button, Esc after cleaning) is none.
bool offers(const Workflow& workflow, Step step);

// The workflow after `event`. A step the record does not offer changes nothing.
Workflow after(const Workflow& workflow, const Event& event);

// Whether "Encrypt"/"Decrypt" does its work now: an encryption needs the input area to show its
// own cleaning, else the step goes back to the cleaning (after() says so).
bool runs(const Workflow& workflow);

// Whether the view asks about an unsaved key set before it does `step`, as closing does:
// "Wiederholen", "Neu" and the switch of direction empty the key-set area.
bool asksFirst(const Workflow& workflow, Step step);

// What a step does to the areas and the grid besides the workflow's record, for the view to do
// where the step is offered.
struct StepEffects {
    bool emptiesInput = false;
    bool emptiesKeyText = false;
    bool emptiesOutput = false;
    bool resetsKeyCells = false;  // the key grid shows the slot numbers again
    bool forgetsRun = false;      // "Neu": the core's texts and the key set's file are forgotten
};
StepEffects effectsOf(Step step);
// The state record's part of a step's effects, the same in both editions: the key cells reset,
// and the texts that "Neu" forgets.
void applyToState(const StepEffects& effects, CipherState& state);

// Whether the step named by `id` is a step of the workflow ("clean", "toDecryption", ...).
std::optional<Step> stepOfId(std::string_view id);

// Everything the form shows of the workflow, its texts in the current language.
struct Controls {
    std::array<bool, kControlCount> enabled{};
    // The catalogue ids of the two-state buttons' captions.
    std::string_view groupsCaption;
    std::string_view runCaption;
    // The status bar's values, and the count fields beneath the input area.
    std::string road;
    std::string rawCount;
    std::string cleanCount;
    std::string periods;
    std::string blanks;
    std::string keySet;
    std::string notice;
    std::string rawCountField;
    std::string cleanCountField;
    Control focus = Control::None;
    Road chosen = Road::Encryption;
    bool runs = true;           // runs(): whether "Encrypt"/"Decrypt" does its work now
    bool inputCleaned = false;  // the input area shows the cleaning of its own text
    bool keyDrawn = false;      // a key set was drawn on this road (the steps window replays it)
    bool keyUnsaved = false;    // a drawn key set was never saved: asksFirst() holds

    bool isEnabled(Control control) const { return enabled[static_cast<std::size_t>(control)]; }
};

Controls controls(const Workflow& workflow);

// The controls as a JSON object, for the page: {"enabled": {id: bool}, "captions": {"groups",
// "run"}, "status": {"road", "raw", "clean", "periods", "blanks", "keySet", "notice"},
// "counts": {"raw", "clean"}, "focus": id or "", "road": "encryption" or "decryption", "runs",
// "inputCleaned", "keyDrawn", "keyUnsaved"}.
std::string controlsJson(const Controls& shown);

// The cleaning step of the form: the five-letter view's blanks are the view's and no word gaps,
// so a view shown is read back into its letters first; then the core cleans the text into its
// state record. `input` is Windows-1252.
struct Cleaning {
    std::string before;  // the text the user had (the letters of a five-letter view)
    bool shown = false;  // whether the input area is to show the cleaning (not for an empty input)
};
Cleaning cleanStep(CipherState& state, std::string_view input, bool groupsShown,
                   CleanOptions options);

// Whether `text` (Windows-1252) reads as a ciphertext rather than a plaintext: of its words
// (runs of characters between blanks and line breaks), at least four and more than half are
// two-digit code groups. Only the first kCiphertextProbe bytes are looked at, so that the test
// after each keystroke costs the same on a text of any length.
inline constexpr std::size_t kCiphertextProbe = 4096;
bool looksLikeCiphertext(std::string_view text);

// Whether `text` (Windows-1252) is a whole key set: 300 characters (a final line break aside),
// a two-digit code at each of the 100 entries, every code once.
bool isWholeKeySet(std::string_view text);

}  // namespace homophon::lesson
