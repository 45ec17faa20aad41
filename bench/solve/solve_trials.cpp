// Accuracy trials of the solver and its baselines on held-out text: for every trial a passage
// of the text, a fresh random key set, a ciphertext made by the core's encryption (the function
// that `homophon-cli encrypt` runs), then the attack. One line per trial on standard output:
//   method  groups  trial  seed  accuracy  seconds  restarts  evaluations  threads  stop  gap
//   sure_right  sure_wrong  unsure_right  unsure_wrong
// where gap is the found key's score less the true key's (nats; above zero the model prefers a
// wrong text, below zero the search missed the truth's better score), and the last four count
// the codes of the ciphertext by the solver's confidence mark and whether their symbol is right.
// With --show the true and the found text of every trial go to standard error. The method
// truth-climb is no attack: it starts from the true key, to show where the model itself leads away
// from the truth.
//
//   homophon-bench-solve --model FILE --text FILE --groups 200,400 --trials N [--seed S]
//       [--threads T] [--restarts R | --seconds S] [--no-blanks] [--no-periods]
//       [--method solver|random|frequency|hill4|truth-climb] [--show]
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cipher/cleaning.h"
#include "cipher/encryption.h"
#include "cipher/keyset.h"
#include "cipher/state.h"
#include "solver/ciphertext.h"
#include "solver/language_model.h"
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
    std::optional<std::size_t> moves;   // annealing moves per restart, for tuning
    std::optional<double> temperature;  // start temperature per symbol, for tuning
    std::optional<double> endFraction;  // the last sweep's share of it, for tuning
    bool showTexts = false;             // the true and the found text of every trial, on stderr
};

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
        } else if (arg == "--show") {
            s.showTexts = true;
        } else if (arg == "--method") {
            s.method = value();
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

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const Settings settings = parse(argc, argv);
        const std::string modelBytes = readFile(settings.modelFile);
        const auto counts = countsFromModelFile(modelBytes, settings.cleaning);
        const LanguageModel model(counts, settings.method == "hill4" ? 4 : 5);
        std::vector<std::string> lines;
        std::stringstream text(readFile(settings.textFile));
        for (std::string line; std::getline(text, line);) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            lines.push_back(line);
        }
        for (const std::size_t groups : settings.groups) {
            for (std::size_t trial = 0; trial < settings.trials; ++trial) {
                const std::uint32_t trialSeed =
                    settings.seed * 1000003u + static_cast<std::uint32_t>(groups * 10007 + trial);
                CipherState state;
                state.Random.seed(trialSeed);
                const std::string truth = passage(lines, groups, settings.cleaning, state.Random);
                drawKeySet(state);
                std::string ciphertext;
                appendCiphertext(truth, state.KeyCodes, state.Random, ciphertext);
                const Ciphertext parsed = readCiphertext(ciphertext);
                const Problem problem(model, parsed.codes);

                const auto start = std::chrono::steady_clock::now();
                std::string found;
                SolveResult result;
                // The occurring codes by the confidence's mark and by truth (solver only).
                std::array<std::size_t, 4> marks{};  // sure right, sure wrong, unsure ...
                if (settings.method == "random") {
                    found = plaintextOf(problem, randomAssignment(problem, state.Random));
                } else if (settings.method == "frequency") {
                    found = plaintextOf(problem, frequencyAssignment(problem, counts));
                } else if (settings.method == "truth-climb") {
                    // Not an attack but the model's ceiling: the climb from the true key ends on
                    // a key beside the truth that scores at least as well and that no single swap
                    // improves. A search for the best score never prefers the truth to it.
                    const std::atomic<bool> never{false};
                    const SearchResult climbed = anneal(problem, assignmentOf(state.KeyCodes),
                                                        Schedule{}, state.Random, never);
                    found = plaintextOf(problem, climbed.assignment);
                } else {
                    SolveOptions options{
                        .threads = settings.threads,
                        .timeLimit = std::chrono::duration<double>(settings.seconds),
                        .restarts = settings.restarts,
                        .seed = trialSeed,
                        .schedule = std::nullopt,
                        .fixed = {}};
                    if (settings.moves || settings.temperature || settings.endFraction) {
                        Schedule schedule = scheduleFor(problem);
                        schedule.moves = settings.moves.value_or(schedule.moves);
                        schedule.startTemperature = settings.temperature
                                                        ? *settings.temperature * double(groups)
                                                        : schedule.startTemperature;
                        schedule.endFraction = settings.endFraction.value_or(schedule.endFraction);
                        options.schedule = schedule;
                    }
                    if (settings.method == "hill4") {
                        options.schedule = Schedule{.moves = 0, .startTemperature = 0};
                    }
                    Solver solver(model, parsed, options);
                    result = solver.run();
                    found = result.plaintext;
                    const Assignment truthKey = assignmentOf(state.KeyCodes);
                    for (const CodeConfidence& c : solver.confidence().codes) {
                        const bool right = kAlphabet[truthKey[c.code]] == c.symbol;
                        ++marks[(c.sure() ? 0 : 2) + (right ? 0 : 1)];
                    }
                }
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                static constexpr std::array<const char*, 4> kReasons = {"agreement", "budget",
                                                                        "time", "cancelled"};
                const double gap = scoreOf(fullCost(problem, assignmentOf(state.KeyCodes))) -
                                   scoreOf(fullCost(problem, assignmentFromText(problem, found)));
                std::printf(
                    "%s\t%zu\t%zu\t%u\t%.4f\t%.3f\t%llu\t%llu\t%u\t%s\t%.1f\t%zu\t%zu\t%zu\t%zu\n",
                    settings.method.c_str(), groups, trial, trialSeed, accuracy(truth, found),
                    seconds, static_cast<unsigned long long>(result.restarts),
                    static_cast<unsigned long long>(result.evaluations), result.threads,
                    kReasons[static_cast<std::size_t>(result.reason)], -gap, marks[0], marks[1],
                    marks[2], marks[3]);
                if (settings.showTexts) {
                    std::fprintf(stderr, "truth %s\nfound %s\n", truth.c_str(), found.c_str());
                }
                std::fflush(stdout);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "homophon-bench-solve: %s\n", error.what());
        return 1;
    }
    return 0;
}
