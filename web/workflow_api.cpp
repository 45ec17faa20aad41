// The page's calls into the main form's workflow (lesson/workflow.h): the page tells each step,
// the core keeps the one workflow record and answers with everything the form then shows, as
// JSON (lesson::controlsJson, with what the step does to the areas and the grid). The page holds
// no rule of its own about which control is offered.
#include <emscripten/emscripten.h>

#include <string>
#include <utility>

#include "bridge.h"
#include "cipher/grouping.h"
#include "cipher/keyset.h"
#include "lesson/workflow.h"
#include "page_state.h"

namespace homophon::web {

namespace {

lesson::Workflow& workflow() {
    static lesson::Workflow record;
    return record;
}

// The controls, and the step's effects for the page to carry out: {"controls": ..., "effects":
// {"input", "keyText", "output", "keyCells"}}.
std::string answer(const lesson::StepEffects& effects) {
    const std::pair<const char*, bool> flags[] = {
        {"input", effects.emptiesInput},
        {"keyText", effects.emptiesKeyText},
        {"output", effects.emptiesOutput},
        {"keyCells", effects.resetsKeyCells},
    };
    std::string out = R"({"controls":)" + lesson::controlsJson(lesson::controls(workflow()));
    out += R"(,"effects":{)";
    for (const auto& [name, on] : flags) {
        out += out.back() == '{' ? "\"" : ",\"";
        out += name;
        out += on ? "\":true" : "\":false";
    }
    out += "}}";
    return out;
}

// The core's part of a step's effects: the grid's cells, and the texts that "Neu" forgets.
void applyCoreEffects(const lesson::StepEffects& effects) {
    lesson::applyToState(effects, pageState());
}

}  // namespace

}  // namespace homophon::web

using homophon::web::argument;
using homophon::web::coreText;
using homophon::web::pageState;
using homophon::web::pageText;
using homophon::web::setResult;
using homophon::web::workflow;

extern "C" {

// The step named by argument 0 ("clearInput", "toDecryption", "inputEdited", ...). Argument 1 is
// the key-set area's text, which "loadedKey" checks (for "inputEdited": the input's start);
// `unmatched` the code groups the decryption just made could not read; `on` the state of a ticked
// option. The result: the answer above.
EMSCRIPTEN_KEEPALIVE void hp_workflow_event(double unmatched, int on) {
    const auto step = homophon::lesson::stepOfId(argument(0));
    homophon::lesson::StepEffects effects;
    if (step && homophon::lesson::offers(workflow(), *step)) {
        homophon::lesson::Event event{.step = *step};
        event.unmatched = static_cast<std::size_t>(unmatched);
        event.on = on != 0;
        if (*step == homophon::lesson::Step::ConfirmLoadedKey) {
            event.whole = homophon::lesson::isWholeKeySet(coreText(argument(1)));
        }
        if (*step == homophon::lesson::Step::InputEdited) {  // argument 1: the input's start
            event.looksLikeCiphertext =
                homophon::lesson::looksLikeCiphertext(coreText(argument(1)));
        }
        effects = homophon::lesson::effectsOf(*step);
        homophon::web::applyCoreEffects(effects);
        workflow() = homophon::lesson::after(workflow(), event);
    }
    setResult(homophon::web::answer(effects));
}

// Everything the form shows now, in the language chosen last: after a change of language.
EMSCRIPTEN_KEEPALIVE void hp_workflow_controls() {
    setResult(homophon::web::answer({}));
}

// "Eingabetext Bereinigen" on the input area's text (argument 0), with the options as their
// boxes are ticked and the five-letter view as the workflow has it. Returns whether the area is
// to show the cleaning (hp_work_text gives it); the controls after it come from
// hp_workflow_controls.
EMSCRIPTEN_KEEPALIVE int hp_workflow_clean(int keepBlanks, int keepPeriods) {
    const homophon::lesson::Workflow& now = workflow();
    const homophon::lesson::Cleaning done = homophon::lesson::cleanStep(
        pageState(), coreText(argument(0)), now.groupsShown,
        {.keepBlanks = keepBlanks != 0, .keepPeriods = keepPeriods != 0});
    workflow() = homophon::lesson::after(now, {.step = homophon::lesson::Step::Clean,
                                               .rawCount = pageState().RawLength,
                                               .cleanCount = pageState().CleanLength,
                                               .shown = done.shown});
    return done.shown ? 1 : 0;
}

// "Fünfer-Gruppen schalten" / "Blocktext": the text the input area shows next, the cleaned text
// in blocks of five or without them.
EMSCRIPTEN_KEEPALIVE void hp_workflow_groups() {
    const bool toGroups = !workflow().groupsShown;
    workflow() =
        homophon::lesson::after(workflow(), {.step = homophon::lesson::Step::ToggleGroups});
    setResult(pageText(toGroups ? homophon::fiveLetterBlocks(pageState().WorkText)
                                : pageState().WorkText));
}

}  // extern "C"
