// The page's calls for the frequency view (lesson/frequency_view.h), the code marks between grid
// and ciphertext, and the attack's checks and bookkeeping (the restarts themselves run in the
// workers: worker_api.cpp).
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "attack_coordinator.h"
#include "bridge.h"
#include "cipher/decryption.h"
#include "cipher/keyset.h"
#include "cipher/one_to_one.h"
#include "cipher/statistics.h"
#include "json_writer.h"
#include "lesson/attack_limits.h"
#include "lesson/attack_model.h"
#include "lesson/attack_texts.h"
#include "lesson/frequency_view.h"
#include "lesson/hand_texts.h"
#include "lesson/language.h"
#include "lesson/texts.h"
#include "solver/ciphertext.h"
#include "solver/detection.h"
#include "solver/restarts.h"
#include "solver/search.h"
#include "solver/solver.h"

namespace homophon::web {

namespace {

void writeFigures(JsonWriter& json, const FrequencyFigures& figures) {
    json.key("figures").open('{');
    json.key("length").number(static_cast<double>(figures.length));
    json.key("distinct").number(static_cast<double>(figures.distinct));
    json.key("ic").number(figures.ic);
    json.key("icNormalized").number(figures.icNormalized);
    json.key("entropyBits").number(figures.entropyBits);
    json.key("entropyMaxBits").number(figures.entropyMaxBits);
    json.close('}');
}

void writeScale(JsonWriter& json, const lesson::FrequencyScale& scale) {
    json.open('{');
    json.key("top").number(scale.top);
    json.key("value").number(scale.value);
    json.key("text").string(scale.text);
    json.key("spoken").string(scale.spoken);
    json.key("marks").open('[');
    for (const lesson::ScaleMark& mark : scale.marks) {
        json.open('{').key("value").number(mark.value).key("label").string(mark.label).close('}');
    }
    json.close(']').close('}');
}

void writeStrings(JsonWriter& json, const std::vector<std::string>& texts) {
    json.open('[');
    for (const std::string& text : texts) {
        json.string(text);
    }
    json.close(']');
}

void writeColumn(JsonWriter& json, const lesson::FrequencyColumn& column) {
    json.open('{');
    json.key("title").string(column.title);
    writeFigures(json, column.figures);
    json.key("lines");
    writeStrings(json, column.lines);
    json.key("ic");
    writeScale(json, column.ic);
    json.key("entropy");
    writeScale(json, column.entropy);
    json.key("bars").open('[');
    for (const lesson::FrequencyBar& bar : column.bars) {
        json.open('{');
        json.key("label").string(bar.label);
        json.key("share").number(bar.share);
        json.key("symbol").number(bar.symbol);
        if (bar.expected) {
            json.key("expected").number(*bar.expected);
        }
        json.key("tip").string(bar.tip);
        json.close('}');
    }
    json.close(']').close('}');
}

void writePairs(JsonWriter& json, const lesson::PairMap& map) {
    json.open('{');
    json.key("shares").open('[');
    for (const double share : map.shares) {
        json.number(share);
    }
    json.close(']');
    json.key("labels");
    writeStrings(json, map.labels);
    json.close('}');
}

void writeView(JsonWriter& json, const lesson::FrequencyView& view) {
    json.key("headline").open('{');
    json.key("title").string(view.headline.title);
    json.key("rows").open('[');
    for (const lesson::FrequencyScale& row : view.headline.rows) {
        writeScale(json, row);
    }
    json.close(']');
    json.key("sentence").string(view.headline.sentence);
    json.close('}');
    json.key("symbols");
    writeColumn(json, view.symbols);
    json.key("codes");
    writeColumn(json, view.codes);
    if (view.oneToOne) {
        json.key("oneToOne");
        writeColumn(json, *view.oneToOne);
    }
    json.key("shareTop").number(view.shareTop);
    json.key("shareTopText").string(view.shareTopText);
    json.key("shareTicks").open('[');
    for (const lesson::ScaleMark& tick : view.shareTicks) {
        json.string(tick.label);
    }
    json.close(']');
}

// The page names its language with each call, so that the view never depends on which call set
// the core's language last.
lesson::Language languageOf(std::string_view tag) {
    return lesson::languageOfTag(tag).value_or(lesson::Language::German);
}

// The counts of the last call, for the CSV that the page saves of the view it shows.
lesson::FrequencyCounts& lastCounts() {
    static lesson::FrequencyCounts counts;
    return counts;
}

// The symbol index of every code under a whole key.
std::array<std::uint8_t, kSlotCount> symbolsOfCodes(const KeyCodeArray& key) {
    std::array<std::uint8_t, kSlotCount> symbols{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        symbols[key[slot]] = static_cast<std::uint8_t>(*symbolIndex(symbolOfSlot(slot)));
    }
    return symbols;
}

}  // namespace

}  // namespace homophon::web

using homophon::web::argument;
using homophon::web::coreText;
using homophon::web::setResult;

extern "C" {

// The frequency view of the main areas: the input area (argument 0), the output area (argument
// 1) and the key-set text (argument 2) on the encryption road when `encrypting` (the input
// cleaned already when `inputCleaned`, else with the options), with the view's switches, as JSON
// in the language tagged by argument 3 ("de", "en"): the headline, the columns, and the pairs
// when `pairs`.
EMSCRIPTEN_KEEPALIVE void hp_frequency_view(int encrypting, int inputCleaned, int keepBlanks,
                                            int keepPeriods, int byCount, int contrast,
                                            int withoutGaps, int pairs) {
    homophon::lesson::FrequencyCounts& counts = homophon::web::lastCounts();
    counts = homophon::lesson::countFrequencies(homophon::lesson::frequencySidesOf(
        {.encrypting = encrypting != 0,
         .input = coreText(argument(0)),
         .inputIsCleaned = inputCleaned != 0,
         .cleaning = {.keepBlanks = keepBlanks != 0, .keepPeriods = keepPeriods != 0},
         .output = coreText(argument(1)),
         .keySet = coreText(argument(2))}));
    const homophon::lesson::FrequencyView view = homophon::lesson::frequencyView(
        counts,
        {.byCount = byCount != 0, .contrast = contrast != 0, .withoutGaps = withoutGaps != 0},
        homophon::web::languageOf(argument(3)));
    homophon::web::JsonWriter json;
    json.open('{');
    homophon::web::writeView(json, view);
    if (pairs != 0) {
        json.key("symbolPairs");
        homophon::web::writePairs(json, homophon::lesson::symbolPairs(counts, false));
        json.key("codePairs");
        homophon::web::writePairs(json, homophon::lesson::codePairs(counts, false));
    }
    json.close('}');
    setResult(std::move(json.text()));
}

// The numbers of the symbols (`codes` 0) or of the codes (1) of the last view as CSV, in the
// language tagged by argument 0.
EMSCRIPTEN_KEEPALIVE void hp_frequency_csv(int codes) {
    const auto& counts = homophon::web::lastCounts();
    const homophon::lesson::Language language = homophon::web::languageOf(argument(0));
    setResult(codes != 0 ? homophon::lesson::codeCsv(counts, language)
                         : homophon::lesson::symbolCsv(counts, language));
}

// Whether the ciphertext (argument 0) can be attacked, and what the view says of it: its groups,
// the verdict (0 refused, 1 unreliable, 2 fine), the refusal's sentence or the note on where it
// comes from (`decrypting`: the input area, else the output area; `truth`: a true key set is
// known), with the groups skipped and the cleaning under the main view's options, as JSON.
EMSCRIPTEN_KEEPALIVE void hp_attack_check(int decrypting, int truth, int keepBlanks,
                                          int keepPeriods) {
    using homophon::lesson::format;
    using homophon::lesson::text;
    const auto ciphertext = homophon::solver::readCiphertext(coreText(argument(0)));
    const auto verdict = homophon::solver::verdictFor(ciphertext);
    const std::string area(text(decrypting != 0 ? "attack.source.input" : "attack.source.output"));
    const std::string groups = std::to_string(ciphertext.codes.size());
    std::string refusal;
    if (ciphertext.codes.empty()) {
        refusal = format("attack.source.empty", {area});
    } else if (verdict == homophon::solver::Verdict::Refused) {
        refusal = homophon::lesson::refusalSentence(ciphertext);
    }
    std::string note =
        format("attack.source.read",
               {area, groups, text(truth != 0 ? "attack.source.truth" : "attack.source.noTruth")});
    if (verdict == homophon::solver::Verdict::Unreliable) {
        note += ' ' + format("attack.source.unreliable",
                             {groups, std::to_string(homophon::solver::kReliableGroups)});
    }
    // The page's search takes the main view's cleaning; the ciphertext's calls are told beside.
    const auto choice = homophon::lesson::chooseCleaning(
        {.keepBlanks = keepBlanks != 0, .keepPeriods = keepPeriods != 0},
        homophon::solver::detectCleaning(ciphertext.codes), false);
    note += ' ' + homophon::lesson::cleaningText(choice);
    const std::string firstSkipped = homophon::web::pageText(ciphertext.firstSkipped);
    if (ciphertext.skippedGroups == 1) {
        note += ' ' + format("attack.source.skippedOne", {firstSkipped});
    } else if (ciphertext.skippedGroups > 1) {
        note += ' ' + format("attack.source.skipped",
                             {std::to_string(ciphertext.skippedGroups), firstSkipped});
    }
    homophon::web::JsonWriter json;
    json.open('{');
    json.key("groups").number(static_cast<double>(ciphertext.codes.size()));
    json.key("verdict").number(static_cast<double>(verdict));
    json.key("refused").string(refusal);
    json.key("note").string(note);
    json.close('}');
    setResult(std::move(json.text()));
}

// Which of the attack view's controls take a click (lesson::attackControls), from where the
// attack stands: running, Stop asked, a key found, the attack's ciphertext from the decryption
// road, the main view on it now; as JSON.
EMSCRIPTEN_KEEPALIVE void hp_attack_controls(int running, int stopAsked, int keyFound,
                                             int attackedDecrypting, int decrypting) {
    const homophon::lesson::AttackControls controls =
        homophon::lesson::attackControls({.running = running != 0,
                                          .stopAsked = stopAsked != 0,
                                          .keyFound = keyFound != 0,
                                          .attackedDecrypting = attackedDecrypting != 0,
                                          .decrypting = decrypting != 0});
    homophon::web::JsonWriter json;
    json.open('{');
    json.key("start").boolean(controls.start);
    json.key("stop").boolean(controls.stop);
    json.key("takeOver").boolean(controls.takeOver);
    json.close('}');
    setResult(std::move(json.text()));
}

// The attack's limits (lesson/attack_limits.h): the time limit in seconds, the most workers of
// the attack view and of the hand attack, and the largest restart budget, as JSON.
EMSCRIPTEN_KEEPALIVE void hp_attack_limits() {
    const homophon::lesson::AttackLimits& limits = homophon::lesson::kAttackLimits;
    homophon::web::JsonWriter json;
    json.open('{');
    json.key("timeLimit").number(limits.timeLimit.count());
    json.key("mostWorkers").number(limits.mostPageWorkers);
    json.key("mostHandWorkers").number(limits.mostHandWorkers);
    json.key("mostRestarts").number(static_cast<double>(limits.mostRestarts));
    json.close('}');
    setResult(std::move(json.text()));
}

// A new attack on the ciphertext (argument 0) by `workers` workers; with `budget` above 0
// exactly that many restarts.
EMSCRIPTEN_KEEPALIVE void hp_attack_begin(unsigned workers, double budget) {
    std::optional<std::uint64_t> restarts;
    if (budget > 0) {
        restarts = static_cast<std::uint64_t>(budget);
    }
    homophon::web::attackDriver() = std::make_unique<homophon::lesson::AttackDriver>(
        homophon::solver::readCiphertext(coreText(argument(0))).codes, workers, restarts);
}

EMSCRIPTEN_KEEPALIVE int hp_attack_wants_restart(unsigned worker, double doneOnWorker) {
    const auto& attack = homophon::web::attackDriver();
    return attack && attack->wantsRestart(worker, static_cast<std::uint64_t>(doneOnWorker)) ? 1 : 0;
}

// A worker that wants no more restarts; returns 1 when the search is over.
EMSCRIPTEN_KEEPALIVE int hp_attack_worker_idle() {
    const auto& attack = homophon::web::attackDriver();
    return attack && attack->workerIdle() ? 1 : 0;
}

// The sample the workers are to search now: the ciphertext's first this many codes.
EMSCRIPTEN_KEEPALIVE double hp_attack_sample() {
    const auto& attack = homophon::web::attackDriver();
    return attack ? static_cast<double>(attack->sampleCodes()) : 0;
}

// Restart `restart` of worker `worker` on the first `sample` codes, finished: its key-set text
// (argument 0), cost, whether it started fresh and the swaps it scored, `seconds` after the
// start. Returns 1 when the search is over.
EMSCRIPTEN_KEEPALIVE int hp_attack_report(unsigned worker, double restart, double cost, int fresh,
                                          double evaluations, double sample, double seconds) {
    const auto result =
        homophon::web::workerRestart(argument(0), worker, restart, cost, fresh != 0, evaluations);
    const auto& attack = homophon::web::attackDriver();
    if (!result || !attack) {
        return 0;
    }
    return attack->report(*result, static_cast<std::size_t>(sample), seconds) ? 1 : 0;
}

// The clock, `seconds` after the start; returns 1 when the search is over (by its time limit).
EMSCRIPTEN_KEEPALIVE int hp_attack_tick(double seconds) {
    const auto& attack = homophon::web::attackDriver();
    return attack && attack->tick(seconds) ? 1 : 0;
}

// The user's Stop: the search ends with the best key so far.
EMSCRIPTEN_KEEPALIVE void hp_attack_stop() {
    if (const auto& attack = homophon::web::attackDriver()) {
        attack->stop();
    }
}

// Whether the best key is still to be climbed over more of the text (hp_worker_complete).
EMSCRIPTEN_KEEPALIVE int hp_attack_wants_completion() {
    const auto& attack = homophon::web::attackDriver();
    return attack && attack->wantsCompletion() ? 1 : 0;
}

// A worker's climb of the best key over the first `codes` codes: its key-set text (argument 0)
// and cost.
EMSCRIPTEN_KEEPALIVE void hp_attack_complete(double cost, double codes) {
    const auto key = homophon::web::wholeKey(argument(0));
    const auto& attack = homophon::web::attackDriver();
    if (!key || !attack) {
        return;
    }
    attack->takeCompletion({.assignment = homophon::solver::assignmentOf(*key),
                            .cost = static_cast<std::int64_t>(cost),
                            .codes = static_cast<std::size_t>(codes)});
}

// The attack's state as JSON: the best key so far, its text and score, the counts, the
// agreement as the view shows it, the score's history, and once over how it ended and the
// verdict; before the first attack, an attack that found nothing.
EMSCRIPTEN_KEEPALIVE void hp_attack_state() {
    const auto& driver = homophon::web::attackDriver();
    if (!driver) {
        setResult(R"({"found":false,"agreed":false,"score":0,"searched":0,"plaintext":"","key":"",)"
                  R"("restarts":0,"evaluations":0,"agreement":"","over":false,"history":[]})");
        return;
    }
    const auto& attack = *driver;
    const homophon::solver::Judge& judge = attack.judge();
    homophon::web::JsonWriter json;
    json.open('{');
    json.key("found").boolean(attack.found());
    json.key("agreed").boolean(judge.agreed());
    json.key("score").number(attack.bestScore());
    json.key("searched").number(static_cast<double>(attack.searchedCodes()));
    json.key("plaintext").string(attack.bestPlaintext());
    json.key("key").string(homophon::keySetText(attack.bestKey()));
    json.key("restarts").number(static_cast<double>(attack.finishedRestarts()));
    json.key("evaluations").number(static_cast<double>(attack.evaluations()));
    json.key("agreement")
        .string(homophon::lesson::format(
            "attack.figure.agreement",
            {std::to_string(judge.agreement()), std::to_string(judge.agreementNeeded())}));
    json.key("over").boolean(attack.over());
    if (attack.over()) {
        json.key("reason").string(homophon::lesson::reasonTag(attack.outcome().reason));
        json.key("verdict").string(attack.verdict());
    }
    json.key("history").open('[');
    for (const auto& [seconds, score] : attack.history()) {
        json.open('[').number(seconds).number(score).close(']');
    }
    json.close(']').close('}');
    setResult(std::move(json.text()));
}

// How much of a found key (argument 1) is right against the true key (argument 2) on the
// ciphertext (argument 0): a mark per code group ('1' right, '0' wrong) and the shares, as
// JSON; {"known":false} when the true key is no whole key set.
EMSCRIPTEN_KEEPALIVE void hp_attack_accuracy() {
    const auto truth = homophon::web::wholeKey(argument(2));
    const auto found = homophon::web::wholeKey(argument(1));
    homophon::web::JsonWriter json;
    json.open('{');
    json.key("known").boolean(truth && found);
    if (truth && found) {
        const auto right = homophon::web::symbolsOfCodes(*truth);
        const auto guessed = homophon::web::symbolsOfCodes(*found);
        const auto codes = homophon::solver::readCiphertext(coreText(argument(0))).codes;
        std::string marks;
        std::array<bool, homophon::kSlotCount> occurs{};
        std::size_t rightSymbols = 0;
        for (const std::uint8_t code : codes) {
            const bool ok = right[code] == guessed[code];
            marks += ok ? '1' : '0';
            rightSymbols += ok ? 1 : 0;
            occurs[code] = true;
        }
        std::size_t codesSeen = 0;
        std::size_t rightCodes = 0;
        for (std::size_t code = 0; code < homophon::kSlotCount; ++code) {
            codesSeen += occurs[code] ? 1 : 0;
            rightCodes += occurs[code] && right[code] == guessed[code] ? 1 : 0;
        }
        json.key("marks").string(marks);
        json.key("rightSymbols").number(static_cast<double>(rightSymbols));
        json.key("symbols").number(static_cast<double>(codes.size()));
        json.key("rightCodes").number(static_cast<double>(rightCodes));
        json.key("codes").number(static_cast<double>(codesSeen));
    }
    json.close('}');
    setResult(std::move(json.text()));
}

}  // extern "C"
