// A worker's calls: its own copy of the model and of the ciphertext's problem, and its chain of
// restarts, one restart a call (restart_chain.h).
#include <emscripten/emscripten.h>

#include <chrono>
#include <memory>
#include <optional>
#include <span>

#include "bridge.h"
#include "cipher/keyset.h"
#include "json_writer.h"
#include "restart_chain.h"
#include "solver/ciphertext.h"
#include "solver/language_model.h"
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
    std::optional<solver::LanguageModel> model;
    std::unique_ptr<solver::Problem> problem;
    std::unique_ptr<RestartChain> chain;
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
    static auto last = std::chrono::steady_clock::time_point{};
    const auto now = std::chrono::steady_clock::now();
    if (now - last < kClimbEvery) {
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

// Builds the model for one cleaning variant from the model file's bytes (argument 0).
EMSCRIPTEN_KEEPALIVE void hp_worker_load_model(int keepBlanks, int keepPeriods) {
    const std::string_view file = argument(0);
    search().chain.reset();
    search().problem.reset();
    search().model.emplace(homophon::solver::LanguageModel::fromFile(
        std::span<const char>(file.data(), file.size()), {keepBlanks != 0, keepPeriods != 0}));
}

// Prepares the ciphertext (argument 0) and starts chain `chain` of a search under `seed`.
// Returns the number of code groups.
EMSCRIPTEN_KEEPALIVE int hp_worker_begin(std::uint32_t seed, unsigned chain) {
    auto ciphertext = homophon::solver::readCiphertext(homophon::web::coreText(argument(0)));
    auto& current = search();
    current.chain.reset();
    current.problem =
        std::make_unique<homophon::solver::Problem>(*current.model, std::move(ciphertext.codes));
    current.chain = std::make_unique<homophon::web::RestartChain>(*current.problem, seed, chain);
    current.chain->watch(homophon::web::postClimb, nullptr);
    return static_cast<int>(current.problem->length());
}

// Runs the chain's next restart, posting its climb meanwhile; the result is its cost, plaintext,
// key-set text, whether it was fresh and the swaps scored, as JSON.
EMSCRIPTEN_KEEPALIVE void hp_worker_restart() {
    auto& current = search();
    const homophon::web::RestartOutcome outcome = current.chain->next();
    homophon::web::JsonWriter json;
    json.open('{');
    homophon::web::writeKey(json, outcome.result.assignment, outcome.result.cost);
    json.key("fresh").boolean(outcome.fresh);
    json.key("evaluations").number(static_cast<double>(outcome.result.evaluations));
    json.close('}');
    homophon::web::setResult(std::move(json.text()));
}

}  // extern "C"
