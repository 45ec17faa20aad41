/*
 * Moves the form's record from step to step and derives from it what the form shows. after()
 * copies the record, asks offers() whether the step is allowed and lets apply() change the copy.
 * controls() turns a record into enabled flags, captions and status texts, which controlsJson()
 * writes out. Since offers() reads the flags of controls(), they also decide which steps count.
 * The table of steps links each step with its id, its effects and the control that offers it.
 */
#include "workflow.h"

#include <algorithm>
#include <utility>

#include "cipher/alphabet.h"
#include "cipher/grouping.h"
#include "cipher/keyset.h"
#include "cipher/keyset_check.h"
#include "numbers.h"
#include "texts.h"

namespace homophon::lesson {

namespace {

// Indexed by the numeric value of Control, so the ids must stand in the order of that enum.
constexpr std::string_view kControlIds[] = {
    "clearInput", "clean",      "repeat",      "groups", "drawKey", "check",  "run",
    "loadedKey",  "keepBlanks", "keepPeriods", "input",  "keyText", "output",
};
// This checks the number of ids, not their order: two swapped ids would still compile.
static_assert(std::size(kControlIds) == kControlCount);

// Input, KeyText and Output are left out, because controls() enables them whatever the record
// says.
constexpr Control kSwitched[] = {
    Control::ClearInput, Control::Clean,       Control::Repeat, Control::Groups,
    Control::DrawKey,    Control::Check,       Control::Run,    Control::LoadedKey,
    Control::KeepBlanks, Control::KeepPeriods,
};

struct StepRow {
    Step step;
    std::string_view id;
    StepEffects effects;
    Control offeredBy;  // the control whose enabled state offers the step; None: always offered
};

// What each step is called by the views and the scenarios, and what it empties.
// A switch of direction leaves nothing of the other road: no text, no key set in the grid.
constexpr StepEffects kEmptiesAll{
    .emptiesInput = true, .emptiesKeyText = true, .emptiesOutput = true, .resetsKeyCells = true};
// The two switches of direction carry Control::None, but offers() decides them by the road before
// it reads that column.
constexpr StepRow kSteps[] = {
    {Step::ClearInput, "clearInput", {.emptiesInput = true}, Control::ClearInput},
    {Step::Clean, "clean", {}, Control::Clean},
    {Step::ToggleGroups, "groups", {}, Control::Groups},
    {Step::DrawKey, "drawKey", {}, Control::DrawKey},
    {Step::Check, "check", {}, Control::Check},
    {Step::ConfirmLoadedKey, "loadedKey", {}, Control::LoadedKey},
    {Step::Run, "run", {}, Control::Run},  // the view writes the output over what was there
    {Step::Repeat,
     "repeat",
     {.emptiesInput = true, .emptiesKeyText = true, .emptiesOutput = true, .resetsKeyCells = true},
     Control::Repeat},
    {Step::New,
     "new",
     {.emptiesInput = true,
      .emptiesKeyText = true,
      .emptiesOutput = true,
      .resetsKeyCells = true,
      .forgetsRun = true},
     Control::None},
    {Step::ToEncryption, "toEncryption", kEmptiesAll, Control::None},
    {Step::ToDecryption, "toDecryption", kEmptiesAll, Control::None},
    {Step::InputEdited, "inputEdited", {}, Control::None},
    {Step::KeepBlanks, "keepBlanks", {}, Control::KeepBlanks},
    {Step::KeepPeriods, "keepPeriods", {}, Control::KeepPeriods},
    {Step::KeySetSaved, "keySetSaved", {}, Control::None},
};

// The search result is dereferenced without a test for the end, so each Step needs its row in
// kSteps; a new step must be added there too.
const StepRow& rowOf(Step step) {
    return *std::find_if(std::begin(kSteps), std::end(kSteps),
                         [step](const StepRow& row) { return row.step == step; });
}

// Compares the range directly, so no locale plays a part and a byte that is negative in a signed
// char is simply no digit.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool encrypting(const Workflow& w) {
    return w.road == Road::Encryption;
}

// The steps after the cleaning are undone; the cleaning is offered again, with a word why.
void backToCleaning(Workflow& w, Notice why) {
    // controls() derives more from this flag: with it down, the blanks and periods options can be
    // changed again and the five-letter switch is disabled.
    w.cleaned = false;
    w.inputCleared = false;
    w.cleaningOffered = true;
    // keyPresent, keyDrawn and keyUnsaved are left alone, so a drawn key set still counts as
    // present and asksFirst() still guards it.
    w.keyDrawOffered = false;
    w.checkOffered = false;
    w.runOffered = false;
    w.notice = why;
}

// Back to the start of the chosen road, the areas emptied.
void restartRoad(Workflow& w) {
    // The road and the two keep options are not reset; they outlast both "Wiederholen" and "Neu".
    w.cleaned = false;
    w.begun = false;
    w.inputCleared = false;
    w.cleaningOffered = encrypting(w);
    w.inputShowsCleaning = false;
    w.groupsShown = false;
    // On the decryption road the offer keeps whatever value it had.
    if (encrypting(w)) {
        w.keyDrawOffered = true;  // the kept cleaning may have a key set drawn for it
    }
    w.keyDrawn = false;
    w.checkOffered = false;
    w.runOffered = false;
    w.keyPresent = false;
    w.keyUnsaved = false;
    w.ran = false;
    w.rawCount.reset();
    w.cleanCount.reset();
    w.cleanCountField.reset();
    // noticeCount may keep an old figure: noticeText() reads it for Ready and Unmatched only, and
    // both set it anew.
    w.notice = Notice::None;
}

void switchRoad(Workflow& w, Road road) {
    // The road has to be set first, because encrypting() reads it below for the two offers.
    w.road = road;
    // The areas are emptied: no cleaning shown, no key set there.
    w.inputShowsCleaning = false;
    w.groupsShown = false;
    w.keyPresent = false;
    w.keyUnsaved = false;
    // The drawn key set went with the areas: a loaded one is offered again.
    w.keyDrawn = false;
    w.ran = false;
    w.checkOffered = false;
    // If the record is still marked as cleaned, this offer has no effect yet: controls() enables
    // the cleaning only while cleaned is false.
    w.cleaningOffered = encrypting(w);
    w.keyDrawOffered = encrypting(w);
    // The counts were those of the text that went.
    w.rawCount.reset();
    w.cleanCount.reset();
    w.cleanCountField.reset();
    w.notice = Notice::None;  // what it said was of the areas that were emptied
}

void inputEdited(Workflow& w, const Event& event) {
    // On the decryption road a ciphertext is the expected input, so the event's flag is ignored
    // there.
    const bool ciphertext = encrypting(w) && event.looksLikeCiphertext;
    if (ciphertext) {
        w.notice = Notice::LooksLikeCiphertext;
    } else if (w.notice == Notice::LooksLikeCiphertext) {
        w.notice = Notice::None;  // the text that looked so is gone
    }
    // With no cleaning shown there is nothing to undo, so ordinary typing changes the notice at
    // most.
    if (!w.inputShowsCleaning) {
        return;
    }
    w.inputShowsCleaning = false;
    if (encrypting(w)) {
        // This replaces a LooksLikeCiphertext set above. Pasting a ciphertext over a cleaned text
        // first says InputChanged; the next edit that still looks so returns early and keeps the
        // ciphertext notice.
        backToCleaning(w, Notice::InputChanged);
    }
}

void clean(Workflow& w, const Event& event) {
    w.cleaned = true;
    w.begun = true;
    w.cleaningOffered = false;
    w.keyDrawOffered = true;
    // From here runs() holds on the encryption road until an edit, a restart or a switch of
    // direction lowers the flag.
    w.inputShowsCleaning = true;
    w.rawCount = event.rawCount;
    w.cleanCount = event.cleanCount;
    if (event.shown) {
        w.cleanCountField = event.cleanCount;
        w.groupsShown = false;
    }
    w.notice = Notice::None;
    w.focus = Control::DrawKey;
}

void run(Workflow& w, const Event& event) {
    // An offered run can still be turned back. On a fresh encryption road ConfirmLoadedKey offers
    // the run with no cleaning taken; Run then finds inputShowsCleaning false and lands here.
    if (!runs(w)) {
        backToCleaning(w,
                       Notice::NotCleaned);  // what the area shows is not what would be encrypted
        w.focus = Control::Clean;
        return;
    }
    // One run uses up the offer; Check and ConfirmLoadedKey are the steps that raise it again.
    w.runOffered = false;
    w.ran = true;
    const bool unmatched = !encrypting(w) && event.unmatched > 0;
    w.notice = unmatched ? Notice::Unmatched : Notice::None;
    w.noticeCount = event.unmatched;
    w.focus = Control::Output;
}

// after() has already passed the step through offers(), so no case tests whether it is allowed.
// The focus arrives as None, and a case that sets none leaves the keyboard where it is.
void apply(Workflow& w, const Event& event) {
    switch (event.step) {
        case Step::ClearInput:
            // Disables the control that raised this step until a restart or a return to the
            // cleaning lowers the flag.
            w.inputCleared = true;
            w.cleaningOffered = true;
            w.groupsShown = false;
            w.focus = Control::Input;
            break;
        case Step::Clean:
            clean(w, event);
            break;
        case Step::ToggleGroups:
            w.groupsShown = !w.groupsShown;
            break;
        case Step::DrawKey:
            w.keyDrawOffered = false;
            w.keyDrawn = true;
            w.checkOffered = true;
            w.keyPresent = true;
            // From now on asksFirst() can hold, until the key set is saved or a restart or switch
            // of direction drops it.
            w.keyUnsaved = true;
            w.focus = Control::Check;
            break;
        case Step::Check:
            w.checkOffered = false;
            w.runOffered = true;
            w.notice = Notice::Ready;
            // The count can be absent: "Wiederholen" on the encryption road clears it but offers
            // the key draw, so DrawKey and Check may follow without a new cleaning. The figure is
            // then 0.
            w.noticeCount = w.cleanCount.value_or(0);
            w.focus = Control::Run;
            break;
        case Step::ConfirmLoadedKey:
            w.runOffered = true;
            w.keyPresent =
                event.whole;  // any text decrypts by position, but only a whole set is one
            break;
        case Step::Run:
            run(w, event);
            break;
        case Step::Repeat:
            restartRoad(w);
            w.focus = Control::Input;
            break;
        case Step::New:
            restartRoad(w);
            // Must come after restartRoad(), which has just raised this offer if the road is the
            // encryption.
            w.keyDrawOffered = false;  // no cleaned text is left to draw a key set for
            w.focus = Control::Input;
            break;
        case Step::ToEncryption:
            switchRoad(w, Road::Encryption);
            break;
        case Step::ToDecryption:
            switchRoad(w, Road::Decryption);
            w.focus = Control::LoadedKey;  // the step the decryption waits for
            break;
        case Step::InputEdited:
            inputEdited(w, event);
            break;
        case Step::KeepBlanks:
            w.keepBlanks = event.on;
            break;
        case Step::KeepPeriods:
            w.keepPeriods = event.on;
            break;
        case Step::KeySetSaved:
            w.keyUnsaved = false;
            break;
    }
}

// No count gives an empty text while a count of 0 gives "0", so a missing cleaning and one that
// kept nothing read differently.
std::string countText(const std::optional<std::size_t>& count) {
    return count ? std::to_string(*count) : std::string();
}

std::string yesNo(bool yes) {
    return std::string(text(yes ? "common.yes" : "common.no"));
}

// On the decryption road, until "Decrypt" is offered the first time, the status bar names the
// step that offers it: the key set on screen is not taken before "Keysatz von Datei geladen".
std::string nextStepText(const Workflow& w) {
    if (encrypting(w) || w.runOffered || w.ran) {
        return {};
    }
    return std::string(text("form.notice.nextLoadedKey"));
}

std::string noticeText(const Workflow& w) {
    switch (w.notice) {
        case Notice::None:
            // The hint to the next step appears only when no notice is set, so it never hides one.
            return nextStepText(w);
        case Notice::InputChanged:
            return std::string(text("form.notice.inputChanged"));
        case Notice::NotCleaned:
            return std::string(text("form.notice.notCleaned"));
        case Notice::Ready:
            return format("form.notice.ready", {formatCount(w.noticeCount)});
        case Notice::LooksLikeCiphertext:
            return std::string(text("form.notice.looksLikeCiphertext"));
        case Notice::Unmatched:
            // run() sets this notice only for a count above 0, so the plural text starts at 2.
            return format(w.noticeCount == 1 ? "form.notice.unmatchedOne" : "form.notice.unmatched",
                          {formatCount(w.noticeCount)});
    }
    return {};
}

// The function of the same name in texts.cpp escapes control characters, while this one turns each
// into a blank. Both are local to their files and do not clash.
void appendJsonString(std::string_view value, std::string& out) {
    out += '"';
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += ' ';  // the status texts hold no control characters of their own
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

std::string_view controlId(Control control) {
    // None has the value kControlCount, one past the last id, so it must be caught before the
    // array is indexed.
    return control == Control::None ? std::string_view()
                                    : kControlIds[static_cast<std::size_t>(control)];
}

std::optional<Control> controlOfId(std::string_view id) {
    const auto* at = std::find(std::begin(kControlIds), std::end(kControlIds), id);
    if (at == std::end(kControlIds)) {
        return std::nullopt;
    }
    // The position in the array is the enum value, the reverse of controlId(). The empty id given
    // for None is not in the array and does not lead back to None.
    return static_cast<Control>(at - std::begin(kControlIds));
}

std::span<const Control> switchedControls() {
    return kSwitched;
}

std::optional<Step> stepOfId(std::string_view id) {
    for (const StepRow& row : kSteps) {
        if (row.id == id) {
            return row.step;
        }
    }
    return std::nullopt;
}

void applyToState(const StepEffects& effects, CipherState& state) {
    if (effects.resetsKeyCells) {
        resetKeyCells(state);
    }
    // Among the steps only New sets this effect. After "Wiederholen" or a switch of direction the
    // core's texts and lengths remain, and a key set can still be drawn for them.
    if (effects.forgetsRun) {
        state.RawText.clear();
        state.WorkText.clear();
        state.RawLength = 0;
        state.CleanLength = 0;
    }
}

StepEffects effectsOf(Step step) {
    return rowOf(step).effects;
}

bool offers(const Workflow& workflow, Step step) {
    // A switch of direction is offered towards the other road only: choosing the chosen item
    // again raises nothing.
    if (step == Step::ToEncryption || step == Step::ToDecryption) {
        // On the encryption road ToEncryption compares Encryption with itself and is refused,
        // while ToDecryption is offered.
        return workflow.road != (step == Step::ToEncryption ? Road::Encryption : Road::Decryption);
    }
    const Control control = rowOf(step).offeredBy;
    // Reading the flag from controls() keeps one rule for both what is enabled and what is
    // accepted; a condition changed there applies here at once.
    return control == Control::None || controls(workflow).isEnabled(control);
}

bool asksFirst(const Workflow& workflow, Step step) {
    // These are the steps whose row in kSteps has emptiesKeyText. A new step that empties the
    // key-set area belongs in both places.
    constexpr Step kEmptying[] = {Step::Repeat, Step::New, Step::ToEncryption, Step::ToDecryption};
    return workflow.keyUnsaved &&
           std::find(std::begin(kEmptying), std::end(kEmptying), step) != std::end(kEmptying) &&
           offers(workflow, step);
}

bool runs(const Workflow& workflow) {
    return !encrypting(workflow) || workflow.inputShowsCleaning;
}

Workflow after(const Workflow& workflow, const Event& event) {
    Workflow next = workflow;
    // Cleared even if the step is then refused, so that the focus wish of an earlier step is not
    // carried out a second time.
    next.focus = Control::None;
    if (offers(workflow, event.step)) {
        apply(next, event);
    }
    return next;
}

Controls controls(const Workflow& w) {
    // All flags start as false. For a default record the lines below enable ClearInput, Clean,
    // LoadedKey, KeepBlanks and KeepPeriods, and leave Repeat, Groups, DrawKey, Check and Run off.
    Controls shown;
    const auto set = [&shown](Control control, bool on) {
        shown.enabled[static_cast<std::size_t>(control)] = on;
    };
    set(Control::ClearInput, !w.cleaned && !w.inputCleared);
    set(Control::Clean, w.cleaningOffered && !w.cleaned);
    set(Control::Repeat, w.begun);
    set(Control::Groups, w.cleaned);
    set(Control::DrawKey, w.keyDrawOffered);
    set(Control::Check, w.checkOffered);
    set(Control::Run, w.runOffered);
    set(Control::LoadedKey, !w.keyDrawn);
    set(Control::KeepBlanks, !w.cleaned);
    set(Control::KeepPeriods, !w.cleaned);
    for (const Control area : {Control::Input, Control::KeyText, Control::Output}) {
        set(area, true);
    }
    // The captions stay ids until controlsJson() looks them up, while the status texts below are
    // resolved now. Both take the language current at the time of the call, so it should not
    // change in between.
    shown.groupsCaption = w.groupsShown ? "form.groups.on" : "form.groups.off";
    shown.runCaption = encrypting(w) ? "form.run.encrypt" : "form.run.decrypt";
    shown.road = std::string(text(encrypting(w) ? "form.road.encryption" : "form.road.decryption"));
    shown.rawCount = countText(w.rawCount);
    shown.cleanCount = countText(w.cleanCount);
    shown.periods = yesNo(w.keepPeriods);
    shown.blanks = yesNo(w.keepBlanks);
    shown.keySet = yesNo(w.keyPresent);
    shown.notice = noticeText(w);
    shown.rawCountField = countText(w.rawCount);
    shown.cleanCountField = countText(w.cleanCountField);
    shown.focus = w.focus;
    shown.chosen = w.road;
    shown.runs = runs(w);
    shown.inputCleaned = w.inputShowsCleaning;
    shown.keyDrawn = w.keyDrawn;
    shown.keyUnsaved = w.keyUnsaved;
    return shown;
}

std::string controlsJson(const Controls& shown) {
    std::string out = "{\"enabled\":{";
    for (std::size_t k = 0; k < kControlCount; ++k) {
        if (k > 0) {
            out += ',';
        }
        appendJsonString(kControlIds[k], out);
        out += shown.enabled[k] ? ":true" : ":false";
    }
    out += R"(},"captions":{"groups":)";
    appendJsonString(text(shown.groupsCaption), out);
    out += ",\"run\":";
    appendJsonString(text(shown.runCaption), out);
    out += "},\"status\":{";
    // Holds pointers to the strings of `shown` instead of copies; they are used only within this
    // call, while `shown` is alive.
    const std::pair<std::string_view, const std::string*> status[] = {
        {"road", &shown.road},       {"raw", &shown.rawCount},  {"clean", &shown.cleanCount},
        {"periods", &shown.periods}, {"blanks", &shown.blanks}, {"keySet", &shown.keySet},
        {"notice", &shown.notice},
    };
    for (std::size_t k = 0; k < std::size(status); ++k) {
        if (k > 0) {
            out += ',';
        }
        appendJsonString(status[k].first, out);
        out += ':';
        appendJsonString(*status[k].second, out);
    }
    out += R"(},"counts":{"raw":)";
    appendJsonString(shown.rawCountField, out);
    out += ",\"clean\":";
    appendJsonString(shown.cleanCountField, out);
    out += "},\"focus\":";
    // With no focus to move, controlId() gives an empty view and the member is written as "".
    appendJsonString(controlId(shown.focus), out);
    out += ",\"road\":";
    appendJsonString(shown.chosen == Road::Encryption ? "encryption" : "decryption", out);
    out += shown.runs ? ",\"runs\":true" : ",\"runs\":false";
    out += shown.inputCleaned ? ",\"inputCleaned\":true" : ",\"inputCleaned\":false";
    out += shown.keyDrawn ? ",\"keyDrawn\":true" : ",\"keyDrawn\":false";
    // The last member also closes the object, so a new member has to be written before it.
    out += shown.keyUnsaved ? ",\"keyUnsaved\":true}" : ",\"keyUnsaved\":false}";
    return out;
}

Cleaning cleanStep(CipherState& state, std::string_view input, bool groupsShown,
                   CleanOptions options) {
    Cleaning done;
    done.before.assign(input);
    // The blanks between five-letter blocks are the view's, no gaps.
    if (auto letters = groupsShown ? withoutFiveLetterBlocks(input) : std::nullopt) {
        // Replaced only if the view is on and could be read back into letters; otherwise the input
        // goes to the cleaning as it came.
        done.before = std::move(*letters);
    }
    // The core gets done.before, not `input`, so the text must be settled first. Both the state
    // and the returned text then come from the same letters.
    done.shown = cleanInput(state, done.before, options);
    return done;
}

bool looksLikeCiphertext(std::string_view text) {
    // substr() shortens the count for a shorter text. A word that crosses the limit is cut and
    // judged by the part that remains.
    text = text.substr(0, kCiphertextProbe);
    std::size_t words = 0;
    std::size_t groups = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    for (std::size_t at = 0; at < text.size();) {
        if (blank(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        // The character at `at` is no blank here, so `end` moves on by at least one and the outer
        // loop cannot stand still.
        while (end < text.size() && !blank(text[end])) {
            ++end;
        }
        const std::string_view word = text.substr(at, end - at);
        ++words;
        // The word must be exactly two digits: "07" counts, but "7", "123" and "07," do not.
        groups += word.size() == 2 && isDigit(word[0]) && isDigit(word[1]) ? 1 : 0;
        at = end;
    }
    // "12 34 56 78 und so" has 6 words and 4 groups: 8 > 6, so it reads as a ciphertext. With two
    // more plain words 8 > 8 fails. An empty text has no groups and gives false.
    return groups >= 4 && 2 * groups > words;
}

bool isWholeKeySet(std::string_view text) {
    return keySetFaults(text).whole();
}

}  // namespace homophon::lesson
