// The page's calls for breaking a ciphertext by hand: the code table, the partial plaintext,
// the hints, checking against the true key, the work's file, the key set it makes, and the
// solver's help ("Tipp", "Rest ergänzen"), whose restarts run in the workers (worker_api.cpp)
// with the locked codes fixed and come back to an attack driver of the hand attack's own
// (lesson/attack_driver.h).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "attack_coordinator.h"
#include "bridge.h"
#include "cipher/alphabet.h"
#include "cipher/cleaning.h"
#include "cipher/keyset.h"
#include "cipher/one_to_one.h"
#include "hand_bridge.h"
#include "json_writer.h"
#include "lesson/attack_limits.h"
#include "lesson/hand_texts.h"
#include "lesson/numbers.h"
#include "solver/confidence.h"
#include "solver/handwork.h"
#include "solver/sampling.h"
#include "solver/search.h"
#include "solver/solver.h"

namespace homophon::web {

namespace {

struct HandView {
    solver::Ciphertext ciphertext;
    std::optional<KeyCodeArray> trueKey;
    bool oneToOne = false;
    solver::CodeCounts counts{};
    std::unique_ptr<lesson::AttackDriver> solve;
    std::vector<std::uint8_t> searched;  // the beginning of the text the solver searches
    bool completing = false;             // "Rest ergänzen" rather than "Tipp"
};

// The partial plaintext shows the beginning of a long text: a browser lays out a text area
// whole, and 16.9 million symbols stood the page still for seconds at every change; a class
// reads no further than this.
constexpr std::size_t kShownSymbols = 100000;

std::size_t shownSymbols(const std::vector<std::uint8_t>& codes) {
    return std::min(codes.size(), kShownSymbols);
}

HandView& view() {
    static HandView current;
    return current;
}

// A restart over the whole of a long text would outlast the time limit: the solver's help
// searches the beginning that holds every code twice, at least a sample's length and at most
// two, so that a restart takes seconds. A rare code that this beginning holds fewer than twice
// (a Q, X or Y of the one-to-one substitution may first stand thousands of groups on) would get
// its letter from nothing: the stretch around each of its next places is searched after the
// beginning, until it has been seen twice.
constexpr std::size_t kAroundRareCode = 8;  // codes on either side: the 5-grams through it

std::vector<std::uint8_t> searchedCodes(const std::vector<std::uint8_t>& codes) {
    const std::size_t sample = solver::Tuning{}.sampleCodes;
    const std::size_t beginning = solver::coveringPrefix(codes, sample, 2 * sample);
    std::vector<std::uint8_t> searched(codes.begin(),
                                       codes.begin() + static_cast<std::ptrdiff_t>(beginning));
    solver::CodeCounts seen = solver::codeCounts(searched);
    std::size_t taken = beginning;  // the text before this is searched already
    for (std::size_t at = beginning; at < codes.size(); ++at) {
        if (seen[codes[at]] >= 2) {
            continue;
        }
        const std::size_t from = std::max(taken, at >= kAroundRareCode ? at - kAroundRareCode : 0);
        taken = std::min(codes.size(), at + kAroundRareCode + 1);
        for (std::size_t k = from; k < taken; ++k) {
            searched.push_back(codes[k]);
            ++seen[codes[k]];
        }
    }
    return searched;
}

solver::CipherKind cipherOf(const HandView& hand) {
    return hand.oneToOne ? solver::CipherKind::OneToOne : solver::CipherKind::Homophonic;
}

solver::HandAssignment lettersOf(std::string_view letters) {
    return handWorkOf(letters, {}).letters;
}

void writeTable(JsonWriter& json, const HandView& hand) {
    const auto total = static_cast<double>(std::max<std::size_t>(hand.ciphertext.codes.size(), 1));
    json.key("codes").open('[');
    for (std::size_t code = 0; code < 100; ++code) {
        if (hand.counts[code] > 0) {
            json.open('{').key("code").string(TwoDigitCode(static_cast<unsigned>(code)));
            json.key("count").number(static_cast<double>(hand.counts[code]));
            json.key("share").string(
                lesson::formatPercent(static_cast<double>(hand.counts[code]) / total, 1));
            json.close('}');
        }
    }
    json.close(']');
}

// The letters the solver's best key gives, for every code of the text that is not locked
// ("Rest ergänzen"), or for the one free code that most restarts agree on ("Tipp"), with the
// sentence that says so.
std::pair<solver::HandWork, std::string> solverAnswer(const HandView& hand, solver::HandWork work) {
    const solver::Judge& judge = hand.solve->judge();
    const solver::HandAssignment answer = solver::lettersOfKey(hand.solve->bestKey());
    if (hand.completing) {
        solver::fillUnlocked(work, answer, hand.counts);
        return {work, lesson::completedSentence()};
    }
    const solver::Confidence confidence =
        judge.best()
            ? solver::codeConfidence(hand.searched, judge.best()->assignment, judge.best()->cost,
                                     judge.results(), hand.solve->workers())
            : solver::Confidence{};
    const auto tip = solver::tipCode(confidence, work.letters, hand.counts, cipherOf(hand));
    if (!tip) {
        return {work, lesson::whyNoTipSentence(work.letters, hand.counts)};
    }
    work.letters[*tip] = answer[*tip];
    return {work, lesson::tipSentence(*tip, answer[*tip])};
}

}  // namespace

}  // namespace homophon::web

using homophon::web::argument;
using homophon::web::coreText;
using homophon::web::setResult;
using homophon::web::view;

extern "C" {

// Reads the text to break: the ciphertext (argument 0), or with `oneToOne` the plaintext
// (argument 0; cleaned with the options first when `clean`) under the one-to-one substitution of
// the true key set (argument 1, empty when none is known); `encrypting` when the ciphertext is
// the output area's. The result: the sentences about it and about checking, the code table and
// whether a true key is known, as JSON.
EMSCRIPTEN_KEEPALIVE void hp_hand_read(int oneToOne, int clean, int keepBlanks, int keepPeriods,
                                       int encrypting) {
    auto& hand = view();
    hand.trueKey = homophon::web::wholeKey(argument(1));
    hand.oneToOne = oneToOne != 0 && hand.trueKey;
    std::string text = coreText(argument(0));
    if (hand.oneToOne) {
        const std::string plain =
            clean != 0 ? homophon::cleanedText(text, {keepBlanks != 0, keepPeriods != 0}) : text;
        text.clear();
        homophon::appendOneToOneCiphertext(plain, *hand.trueKey, text);
    }
    hand.ciphertext = homophon::solver::readCiphertext(text);
    hand.counts = homophon::solver::codeCounts(hand.ciphertext.codes);
    const auto distinct = static_cast<std::size_t>(
        std::count_if(hand.counts.begin(), hand.counts.end(), [](auto n) { return n > 0; }));
    homophon::web::JsonWriter json;
    json.open('{');
    using homophon::lesson::HandSource;
    const HandSource source = hand.oneToOne     ? HandSource::OneToOne
                              : encrypting != 0 ? HandSource::Output
                                                : HandSource::Input;
    json.key("source").string(
        homophon::lesson::sourceSentence(source, hand.ciphertext.codes.size(), distinct));
    const std::size_t shown = homophon::web::shownSymbols(hand.ciphertext.codes);
    json.key("shownPart")
        .string(shown < hand.ciphertext.codes.size()
                    ? homophon::lesson::shownPartSentence(shown, hand.ciphertext.codes.size())
                    : std::string());
    json.key("checkNote").string(hand.trueKey ? "" : homophon::lesson::noTrueKeySentence());
    json.key("known").boolean(hand.trueKey.has_value());
    json.key("oneToOne").boolean(hand.oneToOne);
    homophon::web::writeTable(json, hand);
    json.close('}');
    setResult(std::move(json.text()));
}

// The partial plaintext under the letters (argument 0): one character per code group, of the
// shown part of the text.
EMSCRIPTEN_KEEPALIVE void hp_hand_plaintext() {
    const auto& codes = view().ciphertext.codes;
    setResult(homophon::solver::partialPlaintext(
        std::span(codes).first(homophon::web::shownSymbols(codes)),
        homophon::web::lettersOf(argument(0))));
}

// Every position of `code` in the text, as a JSON array.
EMSCRIPTEN_KEEPALIVE void hp_hand_positions(int code) {
    homophon::web::JsonWriter json;
    json.open('[');
    const auto& codes = view().ciphertext.codes;
    for (std::size_t at = 0; at < homophon::web::shownSymbols(codes); ++at) {
        if (codes[at] == code) {
            json.number(static_cast<double>(at));
        }
    }
    json.close(']');
    setResult(std::move(json.text()));
}

// The code at position `at` of the text, -1 past its end.
EMSCRIPTEN_KEEPALIVE int hp_hand_code_at(double at) {
    const auto& codes = view().ciphertext.codes;
    return at >= 0 && at < static_cast<double>(codes.size()) ? codes[static_cast<std::size_t>(at)]
                                                             : -1;
}

// Hint `kind` (0 word gap, 1 neighbours of `selected`, 2 codes missing, 3 almost a word) under
// the letters (argument 0), as its sentence; `selected` -1 for no code chosen.
EMSCRIPTEN_KEEPALIVE void hp_hand_hint(int kind, int selected) {
    const auto& hand = view();
    const auto chosen = selected >= 0 && selected < 100
                            ? std::optional(static_cast<std::uint8_t>(selected))
                            : std::nullopt;
    setResult(homophon::lesson::hintSentence(
        static_cast<homophon::lesson::HandHint>(kind), hand.ciphertext.codes,
        homophon::web::lettersOf(argument(0)), chosen, homophon::web::cipherOf(hand)));
}

// Why the text a student typed into a letter cell (argument 0) is no letter.
EMSCRIPTEN_KEEPALIVE void hp_hand_not_a_symbol() {
    setResult(homophon::lesson::notASymbolSentence(argument(0)));
}

// The letters (argument 0) against the true key: the sentence "Prüfen" shows (with
// `showWrong` the one of "Welche sind falsch?") and the codes whose letter is wrong, as JSON.
EMSCRIPTEN_KEEPALIVE void hp_hand_check(int showWrong) {
    const auto& hand = view();
    homophon::web::JsonWriter json;
    json.open('{');
    if (hand.trueKey) {
        const auto check = homophon::solver::checkAgainst(
            homophon::web::lettersOf(argument(0)), *hand.trueKey, homophon::web::cipherOf(hand));
        json.key("text").string(homophon::lesson::checkSentence(check, showWrong != 0));
        json.key("wrong").open('[');
        for (std::size_t code = 0; code < 100; ++code) {
            if (check.wrong[code]) {
                json.number(static_cast<double>(code));
            }
        }
        json.close(']');
    }
    json.close('}');
    setResult(std::move(json.text()));
}

// The work's file (letters in argument 0, locks in argument 1), as the desktop saves it.
EMSCRIPTEN_KEEPALIVE void hp_hand_file() {
    setResult(homophon::solver::handWorkText(homophon::web::handWorkOf(argument(0), argument(1))));
}

// A work file's bytes (argument 0) named argument 1: its letters and locks with the sentence
// that says it is open, or the sentence that says why it is no work file, as JSON.
EMSCRIPTEN_KEEPALIVE void hp_hand_open_file() {
    const auto parse = homophon::solver::parseHandWork(argument(0));
    homophon::web::JsonWriter json;
    json.open('{');
    if (parse.work) {
        json.key("letters").string(homophon::web::lettersText(parse.work->letters));
        json.key("locks").string(homophon::web::locksText(parse.work->locked));
        json.key("text").string(homophon::lesson::loadedSentence(argument(1)));
    } else {
        json.key("error").string(
            homophon::lesson::notHandWorkSentence(argument(1), parse.faultLine));
    }
    json.close('}');
    setResult(std::move(json.text()));
}

// The key-set text that the letters (argument 0) make ("Übernehmen").
EMSCRIPTEN_KEEPALIVE void hp_hand_key_set() {
    setResult(homophon::keySetText(
        homophon::solver::keyOfLetters(homophon::web::lettersOf(argument(0)))));
}

// Asks the solver on `workers` workers: with `complete` to fill every code that is not locked
// (letters in argument 0, locks in argument 1), else for one tip; the workers clean with
// `keepBlanks` and `keepPeriods`. The search runs on the
// beginning of a long text and around its rare codes (searchedCodes). The result: the sentence why
// not, or the fixed codes and the ciphertext for the workers (hp_worker_begin) with the sentence to
// show while they search, as JSON.
EMSCRIPTEN_KEEPALIVE void hp_hand_solve_begin(unsigned workers, int complete, int keepBlanks,
                                              int keepPeriods) {
    auto& hand = view();
    const auto work = homophon::web::handWorkOf(argument(0), argument(1));
    homophon::solver::HandAssignment fixed{};
    for (std::size_t code = 0; complete != 0 && code < 100; ++code) {
        fixed[code] = work.locked[code] ? work.letters[code] : '\0';
    }
    const std::string fixedText = homophon::web::lettersText(fixed);
    std::string refusal = homophon::lesson::refusalSentence(hand.ciphertext);
    const auto fixedCodes = homophon::web::fixedCodesOf(fixedText);
    const auto cipher = homophon::web::cipherOf(hand);
    if (refusal.empty() && !homophon::solver::fixedCodesFault(fixedCodes, cipher).empty()) {
        refusal = homophon::lesson::fixedCodesClashSentence();
    }
    if (refusal.empty() && homophon::solver::fixedCodeCleanedAway(
                               fixedCodes, hand.counts, {keepBlanks != 0, keepPeriods != 0})) {
        refusal = homophon::lesson::cleanedAwaySentence();
    }
    homophon::web::JsonWriter json;
    json.open('{');
    if (!refusal.empty()) {
        json.key("error").string(refusal);
    } else {
        hand.completing = complete != 0;
        // One worker a core, as the desktop solver's threads, and a few at most: each holds a
        // model table of its own.
        workers = std::clamp(workers, 1U, homophon::lesson::kAttackLimits.mostHandWorkers);
        hand.searched = homophon::web::searchedCodes(hand.ciphertext.codes);
        // The searched beginning is the sample already: it holds every code twice.
        hand.solve = std::make_unique<homophon::lesson::AttackDriver>(
            hand.searched, workers, std::nullopt, homophon::lesson::AttackDriver::Sampling::Whole);
        json.key("workers").number(workers);
        json.key("fixed").string(fixedText);
        json.key("oneToOne").boolean(cipher == homophon::solver::CipherKind::OneToOne);
        // The workers read the codes as text, the one-to-one ciphertext among them.
        std::string text;
        for (const std::uint8_t code : hand.searched) {
            text += homophon::TwoDigitCode(code) + ' ';
        }
        json.key("ciphertext").string(text);
        json.key("text").string(homophon::lesson::searchingSentence());
    }
    json.close('}');
    setResult(std::move(json.text()));
}

// What the view says when a worker cannot hold a fixed code under its cleaning.
EMSCRIPTEN_KEEPALIVE void hp_hand_cleaned_away() {
    setResult(homophon::lesson::cleanedAwaySentence());
}

EMSCRIPTEN_KEEPALIVE int hp_hand_solve_wants_restart(unsigned worker, double doneOnWorker) {
    return view().solve->wantsRestart(worker, static_cast<std::uint64_t>(doneOnWorker)) ? 1 : 0;
}

// A worker that wants no more restarts; returns 1 when the search is over.
EMSCRIPTEN_KEEPALIVE int hp_hand_solve_idle() {
    return view().solve && view().solve->workerIdle() ? 1 : 0;
}

// The clock, `seconds` after the start; returns 1 when the search is over (by its time limit).
EMSCRIPTEN_KEEPALIVE int hp_hand_solve_tick(double seconds) {
    return view().solve && view().solve->tick(seconds) ? 1 : 0;
}

// The user's Stop: the best key so far answers.
EMSCRIPTEN_KEEPALIVE void hp_hand_solve_stop() {
    if (view().solve) {
        view().solve->stop();
    }
}

// A worker's finished restart, as hp_attack_report takes it; returns 1 when the search is done.
EMSCRIPTEN_KEEPALIVE int hp_hand_solve_report(unsigned worker, double restart, double cost,
                                              int fresh, double evaluations, double seconds) {
    const auto result =
        homophon::web::workerRestart(argument(0), worker, restart, cost, fresh != 0, evaluations);
    if (!result) {
        return 0;
    }
    return view().solve->report(*result, view().searched.size(), seconds) ? 1 : 0;
}

// The solver's answer to the work (letters in argument 0, locks in argument 1): the new
// letters and the sentence, as JSON; {"text": ...} alone when no restart ended.
EMSCRIPTEN_KEEPALIVE void hp_hand_solve_answer() {
    auto& hand = view();
    homophon::web::JsonWriter json;
    json.open('{');
    if (!hand.solve || !hand.solve->judge().best()) {
        json.key("text").string(homophon::lesson::stoppedEarlySentence());
    } else {
        const auto [work, sentence] =
            homophon::web::solverAnswer(hand, homophon::web::handWorkOf(argument(0), argument(1)));
        json.key("letters").string(homophon::web::lettersText(work.letters));
        json.key("text").string(sentence);
    }
    json.close('}');
    setResult(std::move(json.text()));
}

}  // extern "C"
