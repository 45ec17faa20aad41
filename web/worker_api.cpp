// A worker's calls: its own copy of the model and of the ciphertext's problem, and its chain of
// restarts, one restart a call (restart_chain.h).
#include <emscripten/emscripten.h>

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
    return static_cast<int>(current.problem->length());
}

// Runs the chain's next restart; its cost, whether it was fresh, the swaps scored, its plaintext
// and its key-set text as JSON.
EMSCRIPTEN_KEEPALIVE void hp_worker_restart() {
    auto& current = search();
    const homophon::web::RestartOutcome outcome = current.chain->next();
    homophon::web::JsonWriter json;
    json.open('{');
    json.key("cost").number(static_cast<double>(outcome.result.cost));
    json.key("fresh").boolean(outcome.fresh);
    json.key("evaluations").number(static_cast<double>(outcome.result.evaluations));
    json.key("plaintext")
        .string(homophon::solver::plaintextOf(*current.problem, outcome.result.assignment));
    json.key("key").string(
        homophon::keySetText(homophon::solver::keyCodesOf(outcome.result.assignment)));
    json.close('}');
    homophon::web::setResult(std::move(json.text()));
}

}  // extern "C"
