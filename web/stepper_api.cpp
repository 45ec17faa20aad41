// The page's "Schritt für Schritt": the steps of the lesson room (lesson/steps.h) over the page's
// state record, as the window's stepper takes them over the form's, and every sentence, caption
// and enablement from lesson/step_texts.h. The page draws and marks; it computes none of it.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>

#include "bridge.h"
#include "cipher/alphabet.h"
#include "cipher/cleaning.h"
#include "cipher/decryption.h"
#include "json_writer.h"
#include "lesson/step_texts.h"
#include "lesson/steps.h"
#include "page_state.h"

namespace homophon::web {

namespace {

struct PageSteps {
    std::optional<lesson::Steps> steps;
    bool encrypting = true;
    lesson::StepSource source = lesson::StepSource::NoKeySet;
    KeyCellArray cells;
};

PageSteps& current() {
    static PageSteps shown;
    return shown;
}

const lesson::Steps* steps() {
    return current().steps ? &*current().steps : nullptr;
}

KeyCellArray cellsOfCodes(const KeyCodeArray& codes) {
    KeyCellArray cells;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        cells[slot] = TwoDigitCode(codes[slot]);
    }
    return cells;
}

KeyCellArray slotNumbers() {
    KeyCellArray cells;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        cells[slot] = TwoDigitCode(static_cast<unsigned>(slot));
    }
    return cells;
}

// The page has no access keys: a caption's "&" goes.
std::string withoutAccessKey(std::string caption) {
    std::erase(caption, '&');
    return caption;
}

// Units of the page that the view holds, in the view's rows, as the page shows them.
std::string shownRows(std::string_view units, std::size_t unit, std::size_t first) {
    return pageText(lesson::inRows(lesson::visibleUnits(units), unit, first));
}

void markOf(JsonWriter& json, std::string_view name, std::optional<std::size_t> index,
            std::size_t unit, std::size_t length) {
    json.key(name);
    if (index) {
        json.open('[').number(static_cast<double>(lesson::positionInRows(*index, unit)));
        json.number(static_cast<double>(length)).close(']');
    } else {
        json.number(-1);
    }
}

void writeView(bool playing) {
    const PageSteps& page = current();
    const lesson::Steps* shown = steps();
    const std::size_t done = shown ? shown->done() : 0;
    const std::size_t first = lesson::pageStart(done);
    const std::size_t count =
        page.source == lesson::StepSource::NoKeySet || !shown ? 0 : shown->count();
    JsonWriter json;
    json.open('{');
    json.key("encrypting").boolean(page.encrypting);
    json.key("count").number(static_cast<double>(count));
    json.key("done").number(static_cast<double>(done));
    json.key("first").number(static_cast<double>(first));
    json.key("explanation").string(lesson::stepsExplanation(page.encrypting));
    json.key("source").string(lesson::stepsSourceText(page.source, count));
    json.key("inputCaption")
        .string(withoutAccessKey(lesson::stepsInputCaption(page.encrypting, shown)));
    json.key("outputCaption")
        .string(withoutAccessKey(lesson::stepsOutputCaption(page.encrypting, shown)));
    json.key("sentence").string(lesson::stepSentence(shown));
    const lesson::StepControls controls = lesson::stepControls(shown, playing);
    json.key("controls").open('{');
    json.key("forward").boolean(controls.forward).key("back").boolean(controls.back);
    json.key("play").boolean(controls.play).key("pause").boolean(controls.pause);
    json.key("end").boolean(controls.end).key("start").boolean(controls.start);
    json.close('}');
    const std::size_t unit = shown ? shown->outputUnit() : 1;
    json.key("output").string(shown ? shownRows(shown->output().substr(first * unit), unit, 0)
                                    : std::string());
    std::optional<std::size_t> inPage;
    std::optional<lesson::Step> step;
    if (done > 0) {
        step = shown->step(done - 1);
        inPage = step->index - first;
    }
    markOf(json, "inputMark", inPage, shown ? shown->inputUnit() : 1, step ? step->read.size() : 0);
    markOf(json, "outputMark", inPage, unit,
           step ? std::min<std::size_t>(step->written.size(), 2) : 0);
    json.key("row").number(step && step->row ? static_cast<double>(*step->row) : -1);
    json.key("slot").number(step && step->slot ? static_cast<double>(*step->slot) : -1);
    json.close('}');
    setResult(std::move(json.text()));
}

void readEncryption(bool cleaned, CleanOptions options, bool keyDrawn, int seeded,
                    std::uint32_t seed) {
    PageSteps& page = current();
    page.encrypting = true;
    if (!keyDrawn) {
        page.source = lesson::StepSource::NoKeySet;
        page.cells = slotNumbers();
        return;
    }
    const CipherState& state = pageState();
    // What "Encrypt" encrypts: the cleaned text, or the input area cleaned as it stands.
    const std::string plain =
        cleaned ? state.WorkText : cleanedText(coreText(argument(0)), options);
    const lesson::EncryptionDraws next{
        state.KeyCodes, state.Random,
        seeded != 0 ? std::optional<std::uint64_t>(seed) : std::nullopt};
    lesson::EncryptionStepsChoice choice =
        lesson::encryptionSteps(plain, coreText(argument(1)), lastPageEncryption(), next);
    page.steps = std::move(choice.steps);
    page.source = choice.source;
    page.cells = cellsOfCodes(choice.codes);
}

void readDecryption() {
    PageSteps& page = current();
    page.encrypting = false;
    page.source = lesson::StepSource::Decryption;
    const std::string keySet = coreText(argument(2));
    page.steps = lesson::Steps::decryption(coreText(argument(0)), keySet);
    page.cells = keyCellsFromText(keySet);
}

}  // namespace

}  // namespace homophon::web

extern "C" {

// Reads the main view anew and starts at the first step. Arguments: 0 the input area, 1 the
// output area, 2 the key-set area. `encrypting` is the road; on the encryption road `cleaned`
// says whether the input was cleaned (then the state's cleaned text is what "Encrypt" takes),
// `keepBlanks`/`keepPeriods` the options to clean it with otherwise, `keyDrawn` whether a key set
// was drawn, and `seeded`/`seed` the "Startwert" that "Encrypt" would take. The result is the
// view, as hp_steps_view gives it.
EMSCRIPTEN_KEEPALIVE void hp_steps_read(int encrypting, int cleaned, int keepBlanks,
                                        int keepPeriods, int keyDrawn, int seeded,
                                        std::uint32_t seed) {
    homophon::web::current().steps.reset();
    if (encrypting != 0) {
        homophon::web::readEncryption(cleaned != 0,
                                      homophon::CleanOptions{keepBlanks != 0, keepPeriods != 0},
                                      keyDrawn != 0, seeded, seed);
    } else {
        homophon::web::readDecryption();
    }
    homophon::web::writeView(false);
}

// One move: 0 a step on, 1 a step back, 2 to the end, 3 to the start. The result is the view;
// the return value whether the move went anywhere.
EMSCRIPTEN_KEEPALIVE int hp_steps_move(int move, int playing) {
    auto& steps = homophon::web::current().steps;
    bool moved = false;
    if (steps) {
        const std::size_t before = steps->done();
        switch (move) {
            case 0:
                moved = steps->forward();
                break;
            case 1:
                moved = steps->back();
                break;
            case 2:
                steps->toEnd();
                break;
            default:
                steps->toStart();
                break;
        }
        moved = moved || steps->done() != before;
    }
    homophon::web::writeView(playing != 0);
    return moved ? 1 : 0;
}

// The view as it stands: a JSON object with the sentences, the captions, which buttons work, the
// output of the page up to the last step done, the marks in the page's rows ([start, length] or
// -1), and the grid's row and slot of the last step (-1 for none).
EMSCRIPTEN_KEEPALIVE void hp_steps_view(int playing) {
    homophon::web::writeView(playing != 0);
}

// The read text of the page that holds the last step done, in the view's rows.
EMSCRIPTEN_KEEPALIVE void hp_steps_page() {
    const homophon::lesson::Steps* steps = homophon::web::steps();
    if (steps == nullptr) {
        homophon::web::setResult({});
        return;
    }
    const std::size_t first = homophon::lesson::pageStart(steps->done());
    const std::size_t unit = steps->inputUnit();
    const std::size_t length =
        std::min(steps->count() - first, homophon::lesson::kStepsPerPage) * unit;
    homophon::web::setResult(
        homophon::web::shownRows(steps->input().substr(first * unit, length), unit, 0));
}

// The cells of the grid the steps go through, separated by NUL characters.
EMSCRIPTEN_KEEPALIVE void hp_steps_cells() {
    const auto& cells = homophon::web::current().cells;
    std::string joined = homophon::web::pageText(cells[0]);
    for (std::size_t slot = 1; slot < homophon::kSlotCount; ++slot) {
        joined += '\0';
        joined += homophon::web::pageText(cells[slot]);
    }
    homophon::web::setResult(std::move(joined));
}

// The slider's range and where it starts, steps a second: [slowest, fastest, start].
EMSCRIPTEN_KEEPALIVE void hp_steps_tempo() {
    homophon::web::JsonWriter json;
    json.open('[').number(homophon::lesson::kSlowestSteps).number(homophon::lesson::kFastestSteps);
    json.number(homophon::lesson::kStartSteps).close(']');
    homophon::web::setResult(std::move(json.text()));
}

// The tempo beside the slider.
EMSCRIPTEN_KEEPALIVE void hp_steps_speed(int stepsPerSecond) {
    homophon::web::setResult(homophon::lesson::stepsSpeedText(stepsPerSecond));
}

}  // extern "C"
