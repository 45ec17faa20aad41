// Accuracy trials of the solver and its baselines on held-out text: for every trial a passage
// of the text, a fresh random key set, a ciphertext made by the core's encryption (the function
// that `homophon-cli encrypt` runs), then the attack. One line per trial on standard output:
//   method  groups  trial  seed  accuracy  seconds  restarts  evaluations  threads  stop  gap
//   sure_right  sure_wrong  unsure_right  unsure_wrong  locked  codes  asked
// where gap is the found key's score less the true key's (nats; above zero the model prefers a
// wrong text, below zero the search missed the truth's better score), and the last four count
// the codes of the ciphertext by the solver's confidence mark and whether their symbol is right;
// locked is how many codes were locked, codes how many different ones occur, and asked the
// number of locked codes the trial was run for (more than occur: every code locked).
// With --show the true and the found text of every trial go to standard error. The method
// truth-climb is no attack: it starts from the true key, to show where the model itself leads away
// from the truth.
//
// The method complete is the hand attack's "Rest ergänzen": the first `locked` codes a class
// would find, each locked to its right letter, then the search with the options that button
// gives (every core, its time limit and stop rule; --threads, --seconds and --restarts do not
// apply) on the built-in model. --lock-order count locks the most frequent codes first (the
// table sorted by count), random draws them among the codes that occur. Every number in
// --locked runs on the same passages and keys (method complete-count or complete-random).
//
//   homophon-bench-solve --model FILE --text FILE --groups 200,400 --trials N [--seed S]
//       [--threads T] [--restarts R | --seconds S] [--no-blanks] [--no-periods]
//       [--method solver|random|frequency|hill4|truth-climb|complete] [--show]
//       [--tune NAME=VALUE]... [--locked 0,1,2,4 --lock-order count|random]
#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "cipher/cleaning.h"
#include "cipher/encryption.h"
#include "cipher/keyset.h"
#include "cipher/state.h"
#include "solver/builtin_model.h"
#include "solver/ciphertext.h"
#include "solver/handwork.h"
#include "solver/hints.h"
#include "solver/language_model.h"
#include "solver/solve_run.h"
#include "solver/solver.h"

namespace {

using namespace homophon;
using namespace homophon::solver;

struct Settings {
    std::string modelFile;
    std::string textFile;
    std::vector<std::size_t> groups;
    std::size_t trials = 20;
    std::uint32_t seed = 1;
    unsigned threads = 1;
    std::optional<std::uint64_t> restarts;
    double seconds = 10;
    CleanOptions cleaning;
    std::string method = "solver";
    std::optional<std::size_t> moves;    // annealing moves per restart, for tuning
    std::optional<double> temperature;   // start temperature per symbol, for tuning
    std::optional<double> endFraction;   // the last sweep's share of it, for tuning
    bool showTexts = false;              // the true and the found text of every trial, on stderr
    Tuning tuning;                       // --tune NAME=VALUE changes one of its numbers
    std::vector<std::size_t> locked{0};  // method complete: right codes locked before the search
    bool lockAtRandom = false;           // method complete: which codes, see lockOrder
};

// The numbers of the solver's Tuning by the names --tune takes.
template <typename Number>
using TuningField = Number Tuning::*;
struct TuningName {
    const char* name;
    std::variant<TuningField<std::size_t>, TuningField<double>> field;
};
const std::array<TuningName, 15> kTuningNames = {{
    {"agreement", &Tuning::agreement},
    {"perturbation", &Tuning::perturbation},
    {"freshEvery", &Tuning::freshEvery},
    {"startNoise", &Tuning::startNoise},
    {"gapShare", &Tuning::gapShare},
    {"gapLeastCount", &Tuning::gapLeastCount},
    {"gapStandOut", &Tuning::gapStandOut},
    {"movesOverLength", &Tuning::movesOverLength},
    {"fewestMoves", &Tuning::fewestMoves},
    {"mostMoves", &Tuning::mostMoves},
    {"movesWithoutGap", &Tuning::movesWithoutGap},
    {"temperaturePerSymbol", &Tuning::temperaturePerSymbol},
    {"endFraction", &Tuning::endFraction},
    {"sampleCodes", &Tuning::sampleCodes},
    {"restartsPerSample", &Tuning::restartsPerSample},
}};

// Sets the Tuning's number NAME from "NAME=VALUE".
void tune(Tuning& tuning, const std::string& setting) {
    const std::size_t equals = setting.find('=');
    const std::string name = setting.substr(0, equals);
    for (const TuningName& entry : kTuningNames) {
        if (equals != std::string::npos && name == entry.name) {
            const double value = std::stod(setting.substr(equals + 1));
            std::visit(
                [&](auto field) {
                    using Number = std::remove_reference_t<decltype(tuning.*field)>;
                    tuning.*field = static_cast<Number>(value);
                },
                entry.field);
            return;
        }
    }
    throw std::runtime_error("--tune takes NAME=VALUE with a name of the solver's Tuning, not " +
                             setting);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::size_t> numberList(const std::string& text) {
    std::vector<std::size_t> numbers;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        numbers.push_back(std::stoul(item));
    }
    return numbers;
}

Settings parse(int argc, char* argv[]) {
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw std::runtime_error(arg + " needs a value");
            }
            return argv[++i];
        };
        if (arg == "--model") {
            s.modelFile = value();
        } else if (arg == "--text") {
            s.textFile = value();
        } else if (arg == "--groups") {
            s.groups = numberList(value());
        } else if (arg == "--trials") {
            s.trials = std::stoul(value());
        } else if (arg == "--seed") {
            s.seed = static_cast<std::uint32_t>(std::stoul(value()));
        } else if (arg == "--threads") {
            s.threads = static_cast<unsigned>(std::stoul(value()));
        } else if (arg == "--restarts") {
            s.restarts = std::stoull(value());
        } else if (arg == "--seconds") {
            s.seconds = std::stod(value());
        } else if (arg == "--no-blanks") {
            s.cleaning.keepBlanks = false;
        } else if (arg == "--no-periods") {
            s.cleaning.keepPeriods = false;
        } else if (arg == "--moves") {
            s.moves = std::stoul(value());
        } else if (arg == "--end") {
            s.endFraction = std::stod(value());
        } else if (arg == "--temperature") {
            s.temperature = std::stod(value());
        } else if (arg == "--tune") {
            tune(s.tuning, value());
        } else if (arg == "--show") {
            s.showTexts = true;
        } else if (arg == "--method") {
            s.method = value();
        } else if (arg == "--locked") {
            s.locked = numberList(value());
        } else if (arg == "--lock-order") {
            const std::string order = value();
            if (order != "count" && order != "random") {
                throw std::runtime_error("--lock-order takes count or random, not " + order);
            }
            s.lockAtRandom = order == "random";
        } else {
            throw std::runtime_error("unknown argument " + arg);
        }
    }
    if (s.modelFile.empty() || s.textFile.empty() || s.groups.empty()) {
        throw std::runtime_error("--model, --text and --groups are required");
    }
    return s;
}

// `groups` symbols of cleaned text from a random line of the text on.
std::string passage(const std::vector<std::string>& lines, std::size_t groups,
                    CleanOptions cleaning, RandomSource& random) {
    for (;;) {
        std::size_t line = random.below(static_cast<unsigned>(lines.size()));
        std::string cleaned;
        while (cleaned.size() < groups + 1 && line < lines.size()) {
            appendCleaned(lines[line++] + "\r\n", cleaning, cleaned);
        }
        const std::size_t first = cleaned.find_first_not_of("/.");
        if (first != std::string::npos && cleaned.size() - first >= groups) {
            return cleaned.substr(first, groups);
        }
    }
}

double accuracy(const std::string& truth, const std::string& found) {
    std::size_t right = 0;
    for (std::size_t i = 0; i < truth.size() && i < found.size(); ++i) {
        right += truth[i] == found[i] ? 1 : 0;
    }
    return double(right) / double(truth.size());
}

// Assignment by frequency alone: the codes seen most often get the symbols whose every code is
// expected most often (the symbol's share of German text over its number of codes).
Assignment frequencyAssignment(const Problem& problem,
                               const std::vector<FiveGramCounts::Entry>& counts) {
    std::array<double, kSymbolCount> share{};
    for (const auto& entry : counts) {
        share[entry.index % kSymbolCount] += entry.count;
    }
    std::vector<std::pair<double, std::uint8_t>> slots;
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        for (std::size_t k = 0; k < HomophoneTable[s].count; ++k) {
            slots.emplace_back(share[s] / HomophoneTable[s].count, static_cast<std::uint8_t>(s));
        }
    }
    std::stable_sort(slots.begin(), slots.end(), [](auto a, auto b) { return a.first > b.first; });
    std::vector<std::uint8_t> codes(kSlotCount);
    for (std::size_t c = 0; c < kSlotCount; ++c) {
        codes[c] = static_cast<std::uint8_t>(c);
    }
    std::stable_sort(codes.begin(), codes.end(), [&](std::uint8_t a, std::uint8_t b) {
        return problem.positionsOf(a).size() > problem.positionsOf(b).size();
    });
    Assignment assignment{};
    for (std::size_t k = 0; k < kSlotCount; ++k) {
        assignment[codes[k]] = slots[k].second;
    }
    return assignment;
}

// An assignment that gives `text`: each code takes the symbol it stands for there, the others
// fill the remaining slots (for the score of a baseline's text).
Assignment assignmentFromText(const Problem& problem, const std::string& text) {
    std::array<int, kSlotCount> symbolOf{};
    symbolOf.fill(-1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        symbolOf[problem.codes()[i]] = static_cast<int>(*symbolIndex(text[i]));
    }
    std::array<std::size_t, kSymbolCount> left{};
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        left[s] = HomophoneTable[s].count;
    }
    for (const int s : symbolOf) {
        if (s >= 0) {
            --left[static_cast<std::size_t>(s)];
        }
    }
    Assignment assignment{};
    std::size_t next = 0;
    for (std::size_t code = 0; code < kSlotCount; ++code) {
        if (symbolOf[code] >= 0) {
            assignment[code] = static_cast<std::uint8_t>(symbolOf[code]);
            continue;
        }
        while (left[next] == 0) {
            ++next;
        }
        --left[next];
        assignment[code] = static_cast<std::uint8_t>(next);
    }
    return assignment;
}

// One trial's ciphertext: a passage of the text under a fresh key set, by the core's encryption.
struct Trial {
    std::uint32_t seed = 0;
    std::string truth;
    CipherState state;
    Ciphertext parsed;
};

Trial makeTrial(const Settings& settings, const std::vector<std::string>& lines, std::size_t groups,
                std::size_t trial) {
    Trial t;
    t.seed = settings.seed * 1000003u + static_cast<std::uint32_t>(groups * 10007 + trial);
    t.state.Random.seed(t.seed);
    t.truth = passage(lines, groups, settings.cleaning, t.state.Random);
    drawKeySet(t.state);
    std::string ciphertext;
    appendCiphertext(t.truth, t.state.KeyCodes, t.state.Random, ciphertext);
    t.parsed = readCiphertext(ciphertext);
    return t;
}

// What an attack found, and how.
struct Outcome {
    std::string found;
    SolveResult result;
    // The occurring codes by the confidence's mark and by truth (solver only): sure right, sure
    // wrong, unsure right, unsure wrong.
    std::array<std::size_t, 4> marks{};
    double seconds = 0;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Outcome solve(const Settings& settings, const LanguageModel& model, const Problem& problem,
              const Trial& t) {
    SolveOptions options{.threads = settings.threads,
                         .timeLimit = std::chrono::duration<double>(settings.seconds),
                         .restarts = settings.restarts,
                         .seed = t.seed,
                         .schedule = std::nullopt,
                         .tuning = settings.tuning,
                         .fixed = {}};
    if (settings.moves || settings.temperature || settings.endFraction) {
        Schedule schedule = scheduleFor(problem);
        schedule.moves = settings.moves.value_or(schedule.moves);
        schedule.startTemperature = settings.temperature
                                        ? *settings.temperature * double(t.truth.size())
                                        : schedule.startTemperature;
        schedule.endFraction = settings.endFraction.value_or(schedule.endFraction);
        options.schedule = schedule;
    }
    if (settings.method == "hill4") {
        options.schedule = Schedule{.moves = 0, .startTemperature = 0};
    }
    const auto start = std::chrono::steady_clock::now();
    Solver solver(model, t.parsed, options);
    Outcome outcome;
    outcome.result = solver.run();
    outcome.seconds = secondsSince(start);
    outcome.found = outcome.result.plaintext;
    const Assignment truthKey = assignmentOf(t.state.KeyCodes);
    for (const CodeConfidence& c : solver.confidence().codes) {
        const bool right = kAlphabet[truthKey[c.code]] == c.symbol;
        ++outcome.marks[(c.sure() ? 0 : 2) + (right ? 0 : 1)];
    }
    return outcome;
}

// The attacks that are no search: a key at random, by frequency, or the climb from the truth.
Outcome baseline(const Settings& settings, const std::vector<FiveGramCounts::Entry>& counts,
                 const Problem& problem, Trial& t) {
    const auto start = std::chrono::steady_clock::now();
    Outcome outcome;
    if (settings.method == "random") {
        outcome.found = plaintextOf(problem, randomAssignment(problem, t.state.Random));
    } else if (settings.method == "frequency") {
        outcome.found = plaintextOf(problem, frequencyAssignment(problem, counts));
    } else {
        // Not an attack but the model's ceiling: the climb from the true key ends on a key beside
        // the truth that scores at least as well and that no single swap improves. A search for
        // the best score never prefers the truth to it.
        const std::atomic<bool> never{false};
        const SearchResult climbed =
            anneal(problem, assignmentOf(t.state.KeyCodes), Schedule{}, t.state.Random, never);
        outcome.found = plaintextOf(problem, climbed.assignment);
    }
    outcome.seconds = secondsSince(start);
    return outcome;
}

// The order in which a class finds the codes of `codes`: by count as the table sorted by count
// lists them, or at random among the codes that occur.
std::vector<std::uint8_t> lockOrder(std::span<const std::uint8_t> codes, bool atRandom,
                                    RandomSource& random) {
    std::vector<std::uint8_t> order;
    for (const Neighbour& code : codesByCount(codes)) {
        order.push_back(code.code);
    }
    for (std::size_t k = order.size(); atRandom && k > 1; --k) {
        std::swap(order[k - 1], order[random.below(static_cast<unsigned>(k))]);
    }
    return order;
}

// "Rest ergänzen" after the first `locked` codes of `order` were locked to their true letters:
// the button's own options, its search run and its model.
Outcome complete(const Trial& t, const std::vector<std::uint8_t>& order, std::size_t locked,
                 CleanOptions cleaning) {
    HandWork work;
    const Assignment truthKey = assignmentOf(t.state.KeyCodes);
    for (std::size_t k = 0; k < locked; ++k) {
        work.letters[order[k]] = kAlphabet[truthKey[order[k]]];
        work.locked[order[k]] = true;
    }
    const auto start = std::chrono::steady_clock::now();
    SolveRun run(
        t.parsed, [cleaning] { return builtInModel(cleaning); }, completionOptions(work));
    while (!run.waitFor(std::chrono::seconds(1))) {
    }
    if (!run.result()) {
        throw std::runtime_error("Rest ergänzen found nothing: " + run.error());
    }
    Outcome outcome;
    outcome.seconds = secondsSince(start);
    outcome.result = *run.result();
    outcome.found = outcome.result.plaintext;
    return outcome;
}

// How many right codes the method complete locked, and how many it was asked to lock.
struct Locking {
    std::size_t locked = 0;
    std::size_t asked = 0;
};

void printLine(const std::string& method, std::size_t trial, const Trial& t, const Problem& problem,
               const Outcome& o, Locking locking, bool showTexts) {
    static constexpr std::array<const char*, 4> kReasons = {"agreement", "budget", "time",
                                                            "cancelled"};
    const double gap = scoreOf(fullCost(problem, assignmentOf(t.state.KeyCodes))) -
                       scoreOf(fullCost(problem, assignmentFromText(problem, o.found)));
    std::printf(
        "%s\t%zu\t%zu\t%u\t%.4f\t%.3f\t%llu\t%llu\t%u\t%s\t%.1f\t%zu\t%zu\t%zu\t%zu\t%zu\t%zu"
        "\t%zu\n",
        method.c_str(), t.truth.size(), trial, t.seed, accuracy(t.truth, o.found), o.seconds,
        static_cast<unsigned long long>(o.result.restarts),
        static_cast<unsigned long long>(o.result.evaluations), o.result.threads,
        kReasons[static_cast<std::size_t>(o.result.reason)], -gap, o.marks[0], o.marks[1],
        o.marks[2], o.marks[3], locking.locked, codesByCount(t.parsed.codes).size(), locking.asked);
    if (showTexts) {
        std::fprintf(stderr, "truth %s\nfound %s\n", t.truth.c_str(), o.found.c_str());
    }
    std::fflush(stdout);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// Every trial of one length: its ciphertext, then the method's attack (for complete, one for
// every number of locked codes) and its line.
void runTrials(const Settings& settings, const LanguageModel& model,
               const std::vector<FiveGramCounts::Entry>& counts,
               const std::vector<std::string>& lines, std::size_t groups) {
    const bool searches = settings.method == "solver" || settings.method == "hill4";
    for (std::size_t trial = 0; trial < settings.trials; ++trial) {
        Trial t = makeTrial(settings, lines, groups, trial);
        const Problem problem(model, t.parsed.codes, {}, settings.tuning);
        if (settings.method != "complete") {
            const Outcome o = searches ? solve(settings, model, problem, t)
                                       : baseline(settings, counts, problem, t);
            printLine(settings.method, trial, t, problem, o, {}, settings.showTexts);
            continue;
        }
        RandomSource lockRandom(t.seed);
        const auto order = lockOrder(t.parsed.codes, settings.lockAtRandom, lockRandom);
        const std::string name = settings.lockAtRandom ? "complete-random" : "complete-count";
        for (const std::size_t wanted : settings.locked) {
            const std::size_t locked = std::min(wanted, order.size());
            const Outcome o = complete(t, order, locked, settings.cleaning);
            printLine(name, trial, t, problem, o, {locked, wanted}, settings.showTexts);
        }
    }
}

const std::array<const char*, 6> kMethods = {"solver", "random",      "frequency",
                                             "hill4",  "truth-climb", "complete"};

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const Settings settings = parse(argc, argv);
        if (std::find(kMethods.begin(), kMethods.end(), settings.method) == kMethods.end()) {
            throw std::runtime_error("unknown method " + settings.method);
        }
        const auto counts = countsFromModelFile(readFile(settings.modelFile), settings.cleaning);
        // complete searches on the model the window loads, the same file built in.
        const std::shared_ptr<const LanguageModel> model =
            settings.method == "complete"
                ? builtInModel(settings.cleaning)
                : std::make_shared<const LanguageModel>(counts, settings.method == "hill4" ? 4 : 5);
        const std::vector<std::string> lines = linesOf(readFile(settings.textFile));
        for (const std::size_t groups : settings.groups) {
            runTrials(settings, *model, counts, lines, groups);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "homophon-bench-solve: %s\n", error.what());
        return 1;
    }
    return 0;
}
