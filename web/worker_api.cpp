// A worker's calls: its own table of the built-in model, the ciphertext's problem, and the
// solver's restarts for its worker number (solver/restarts.h), one restart a call: the browser
// has no threads to share a stop flag with, so the page decides when to stop.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "bridge.h"
#include "cipher/keyset.h"
#include "hand_bridge.h"
#include "json_writer.h"
#include "solver/builtin_model.h"
#include "solver/ciphertext.h"
#include "solver/language_model.h"
#include "solver/restarts.h"
#include "solver/sampling.h"
#include "solver/search.h"

// Posts a climb's JSON to the page from inside the worker's module.
// clang-format off
EM_JS(void, hp_post_climb, (const char* data, int size), {
    self.postMessage({type: 'climb', json: new TextDecoder().decode(HEAPU8.subarray(data, data + size))});
});
// clang-format on

namespace homophon::web {

namespace {

struct WorkerSearch {
    std::shared_ptr<const solver::LanguageModel> model;
    std::vector<std::uint8_t> codes;       // the whole ciphertext
    std::vector<solver::FixedCode> fixed;  // codes whose symbol the search keeps
    std::unique_ptr<solver::Problem> problem;
    std::unique_ptr<solver::Restarts> restarts;
    std::atomic<bool> never{false};  // a restart here always runs to its end
    solver::ClimbSlot climb;
};

WorkerSearch& search() {
    static WorkerSearch current;
    return current;
}

// The page redraws a few times a second; keys published more often than this are not sent.
constexpr std::chrono::milliseconds kClimbEvery{200};

// A key's members in the page's messages: its cost, its plaintext and its key-set text.
void writeKey(JsonWriter& json, const solver::Assignment& assignment, std::int64_t cost) {
    json.key("cost").number(static_cast<double>(cost));
    json.key("plaintext").string(solver::plaintextOf(*search().problem, assignment));
    json.key("key").string(keySetText(solver::keyCodesOf(assignment)));
}

// Posts the key of the restart in progress to the page while the restart runs: the worker
// answers no message before the restart ends, but it may send.
void postClimb(const solver::Assignment& assignment, std::int64_t cost, void* /*context*/) {
    // The clock of a worker counts from the worker's own start, so "never sent" is a state of its
    // own: a time point of zero would hold back every climb of the worker's first 200 ms.
    static std::optional<std::chrono::steady_clock::time_point> last;
    const auto now = std::chrono::steady_clock::now();
    if (last && now - *last < kClimbEvery) {
        return;
    }
    last = now;
    JsonWriter json;
    json.open('{');
    writeKey(json, assignment, cost);
    const std::string& text = json.close('}').text();
    hp_post_climb(text.data(), static_cast<int>(text.size()));
}

}  // namespace

}  // namespace homophon::web

using homophon::web::argument;
using homophon::web::search;

extern "C" {

// Builds the built-in model's table for one cleaning variant.
EMSCRIPTEN_KEEPALIVE void hp_worker_load_model(int keepBlanks, int keepPeriods) {
    auto& current = search();
    current.restarts.reset();
    current.problem.reset();
    current.model.reset();  // frees the old table before the new one is built
    current.model = homophon::solver::builtInModel({keepBlanks != 0, keepPeriods != 0});
}

// Prepares the ciphertext (argument 0) and the restarts of worker `worker` of a search under
// `seed` on its first `sample` codes (0: on all of them): those of the desktop solver's thread
// `worker` on that sample. Argument 1 holds the fixed codes, a letter per code 00..99 ("-" where
// the code is free); `oneToOne` searches the one-to-one substitution. Returns the number of code
// groups searched, or -1 when the model rules out a fixed code's letter.
EMSCRIPTEN_KEEPALIVE int hp_worker_begin(std::uint32_t seed, unsigned worker, double sample,
                                         int oneToOne) {
    auto& current = search();
    current.restarts.reset();
    current.codes = homophon::solver::readCiphertext(homophon::web::coreText(argument(0))).codes;
    current.fixed = homophon::web::fixedCodesOf(argument(1));
    const auto cipher = oneToOne != 0 ? homophon::solver::CipherKind::OneToOne
                                      : homophon::solver::CipherKind::Homophonic;
    if (!homophon::web::fixedCodesHold(*current.model, current.codes, current.fixed, cipher)) {
        current.problem.reset();
        return -1;
    }
    const std::size_t length = sample > 0 && sample < static_cast<double>(current.codes.size())
                                   ? static_cast<std::size_t>(sample)
                                   : current.codes.size();
    current.problem = std::make_unique<homophon::solver::Problem>(
        *current.model,
        std::vector<std::uint8_t>(current.codes.begin(),
                                  current.codes.begin() + static_cast<std::ptrdiff_t>(length)),
        current.fixed, homophon::solver::Tuning{}, cipher);
    current.restarts = std::make_unique<homophon::solver::Restarts>(
        *current.problem, homophon::solver::scheduleFor(*current.problem), seed, worker);
    current.climb.setListener(homophon::web::postClimb, nullptr);
    return static_cast<int>(current.problem->length());
}

// Runs the worker's next restart, posting its climb meanwhile; the result is its cost,
// plaintext, key-set text, number on this worker, whether it was fresh and the swaps scored, as
// JSON.
EMSCRIPTEN_KEEPALIVE void hp_worker_restart() {
    auto& current = search();
    const homophon::solver::RestartResult result =
        current.restarts->next(current.never, &current.climb);
    homophon::web::JsonWriter json;
    json.open('{');
    homophon::web::writeKey(json, result.assignment, result.cost);
    json.key("restart").number(static_cast<double>(result.restart));
    json.key("fresh").boolean(result.fresh);
    json.key("evaluations").number(static_cast<double>(result.evaluations));
    json.close('}');
    homophon::web::setResult(std::move(json.text()));
}

// Climbs the best key (argument 0, a key-set text) of the search's sample, the ciphertext's
// first `sample` codes, over a beginning of the ciphertext that holds every code, as the desktop
// solver does at the end of a search; the result is its cost, key-set text and the codes climbed
// on (0: the sample held them all), as JSON. The sample is the page's: this worker's own may be
// an earlier, shorter one.
EMSCRIPTEN_KEEPALIVE void hp_worker_complete(double sample) {
    auto& current = search();
    const auto key = homophon::parseKeySet(homophon::web::coreText(argument(0))).codes;
    const bool sampled = sample > 0 && sample < static_cast<double>(current.codes.size());
    homophon::web::JsonWriter json;
    json.open('{');
    const auto completed =
        key && sampled ? homophon::solver::completeSampleKey(
                             *current.model, current.codes, static_cast<std::size_t>(sample),
                             homophon::solver::assignmentOf(*key), current.fixed,
                             homophon::solver::Tuning{}, current.never)
                       : std::nullopt;
    json.key("codes").number(completed ? static_cast<double>(completed->codes) : 0);
    if (completed) {  // no plaintext: the page shows the completed key over the whole text
        json.key("cost").number(static_cast<double>(completed->cost));
        json.key("key").string(
            homophon::keySetText(homophon::solver::keyCodesOf(completed->assignment)));
    }
    json.close('}');
    homophon::web::setResult(std::move(json.text()));
}

}  // extern "C"
