// The hand attack's hints as a student uses them: on a passage of held-out text under a fresh key
// set, a simulated student gives the word gap as "Hinweis: Wortlücke" names it and then does
// nothing but apply what "fast ein Wort" proposes, one proposal after the other, until it
// proposes nothing. Measured for each proposal: whether its letter is the code's true one, and
// how much of the text is then right (a code without a letter counts as wrong).
//
//   homophon-bench-hints --text FILE [--groups 300,1000] [--trials 20] [--seed S]
//       [--cipher homophonic|one-to-one|both] [--proposals 60] [--trace]
//
// One line per trial on standard output (cipher, groups, trial, seed, proposals made, right of
// the first 40, text right after 40 and after 60 proposals, the first wrong proposal's number),
// then a summary per cipher and length on standard error. --trace lists every proposal of every
// trial on standard error.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cipher/cleaning.h"
#include "cipher/encryption.h"
#include "cipher/keyset.h"
#include "cipher/one_to_one.h"
#include "cipher/state.h"
#include "solver/ciphertext.h"
#include "solver/handwork.h"
#include "solver/hints.h"

namespace {

using namespace homophon;
using namespace homophon::solver;

constexpr std::size_t kCountedProposals = 40;  // the proposals whose rightness is counted

struct Settings {
    std::string textFile;
    std::vector<std::size_t> groups{300, 1000};
    std::size_t trials = 20;
    std::uint32_t seed = 1;
    std::vector<bool> oneToOne{false, true};
    std::size_t proposals = 60;
    bool trace = false;
};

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
        if (arg == "--text") {
            s.textFile = value();
        } else if (arg == "--groups") {
            s.groups = numberList(value());
        } else if (arg == "--trials") {
            s.trials = std::stoul(value());
        } else if (arg == "--seed") {
            s.seed = static_cast<std::uint32_t>(std::stoul(value()));
        } else if (arg == "--proposals") {
            s.proposals = std::stoul(value());
        } else if (arg == "--cipher") {
            const std::string cipher = value();
            s.oneToOne = cipher == "both"         ? std::vector<bool>{false, true}
                         : cipher == "one-to-one" ? std::vector<bool>{true}
                                                  : std::vector<bool>{false};
        } else if (arg == "--trace") {
            s.trace = true;
        } else {
            throw std::runtime_error("unknown argument " + arg);
        }
    }
    if (s.textFile.empty()) {
        throw std::runtime_error("--text is required");
    }
    return s;
}

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// `groups` symbols of cleaned text from a random line on, as the solver's trials take them.
std::string passage(const std::vector<std::string>& lines, std::size_t groups,
                    RandomSource& random) {
    for (;;) {
        std::size_t line = random.below(static_cast<unsigned>(lines.size()));
        std::string cleaned;
        while (cleaned.size() < groups + 1 && line < lines.size()) {
            appendCleaned(lines[line++] + "\r\n", CleanOptions{}, cleaned);
        }
        const std::size_t first = cleaned.find_first_not_of("/.");
        if (first != std::string::npos && cleaned.size() - first >= groups) {
            return cleaned.substr(first, groups);
        }
    }
}

struct Trial {
    std::uint32_t seed = 0;
    std::string truth;
    std::vector<std::uint8_t> codes;
    HandAssignment trueLetters{};
};

Trial makeTrial(const Settings& settings, const std::vector<std::string>& lines, bool oneToOne,
                std::size_t groups, std::size_t trial) {
    Trial t;
    t.seed = settings.seed * 1000003u + static_cast<std::uint32_t>(groups * 10007 + trial);
    CipherState state;
    state.Random.seed(t.seed);
    t.truth = passage(lines, groups, state.Random);
    drawKeySet(state);
    std::string ciphertext;
    if (oneToOne) {
        appendOneToOneCiphertext(t.truth, state.KeyCodes, ciphertext);
    } else {
        appendCiphertext(t.truth, state.KeyCodes, state.Random, ciphertext);
    }
    t.codes = readCiphertext(ciphertext).codes;
    t.trueLetters = lettersOfKey(state.KeyCodes);
    return t;
}

// What the student does with "Hinweis: Wortlücke": gives "/" to the codes it names (one on the
// one-to-one substitution, whose word gap has one code).
CipherKind cipherOf(bool oneToOne) {
    return oneToOne ? CipherKind::OneToOne : CipherKind::Homophonic;
}

void giveWordGap(const Trial& t, bool oneToOne, HandAssignment& letters) {
    for (const GapCandidate& gap : wordGapCandidates(t.codes, cipherOf(oneToOne))) {
        letters[gap.code] = kWordGap;
    }
}

std::optional<Completion> proposal(const Trial& t, bool oneToOne, const HandAssignment& letters) {
    return bestCompletion(t.codes, letters, cipherOf(oneToOne));
}

double textRight(const Trial& t, const HandAssignment& letters) {
    std::size_t right = 0;
    for (const std::uint8_t code : t.codes) {
        right += letters[code] != '\0' && letters[code] == t.trueLetters[code] ? 1 : 0;
    }
    return double(right) / double(std::max<std::size_t>(t.codes.size(), 1));
}

struct Outcome {
    std::size_t made = 0;          // proposals made, up to the settings' number
    std::size_t rightOfFirst = 0;  // right among the first kCountedProposals
    std::size_t firstWrong = 0;    // the number (1-based) of the first wrong proposal, 0: none
    double rightAfterCounted = 0;  // the text right after kCountedProposals (or the last one)
    double rightAfterAll = 0;      // after the settings' number of proposals (or the last one)
    double rightAfterGap = 0;
};

Outcome runStudent(const Settings& settings, const Trial& t, bool oneToOne) {
    HandAssignment letters{};
    giveWordGap(t, oneToOne, letters);
    Outcome outcome;
    outcome.rightAfterGap = textRight(t, letters);
    outcome.rightAfterCounted = outcome.rightAfterAll = outcome.rightAfterGap;
    while (outcome.made < settings.proposals) {
        const auto next = proposal(t, oneToOne, letters);
        if (!next) {
            break;
        }
        letters[next->code] = next->letter;
        ++outcome.made;
        const bool right = t.trueLetters[next->code] == next->letter;
        if (!right && outcome.firstWrong == 0) {
            outcome.firstWrong = outcome.made;
        }
        const double now = textRight(t, letters);
        if (outcome.made <= kCountedProposals) {
            outcome.rightOfFirst += right ? 1 : 0;
            outcome.rightAfterCounted = now;
        }
        outcome.rightAfterAll = now;
        if (settings.trace) {
            std::fprintf(stderr, "  %2zu  %02u=%c  %s  %-6s %3zu  sure %.3f  text %.1f %%\n",
                         outcome.made, unsigned{next->code}, next->letter,
                         right ? "right" : "WRONG", next->pattern.c_str(), next->places,
                         next->sureness, 100 * now);
        }
    }
    return outcome;
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void summarise(const char* cipher, std::size_t groups, const std::vector<Outcome>& outcomes) {
    std::size_t made = 0;
    std::size_t right = 0;
    std::size_t nineOfTen = 0;
    std::vector<double> afterCounted;
    std::vector<double> afterAll;
    std::vector<double> madeEach;
    std::size_t ninety = 0;
    for (const Outcome& o : outcomes) {
        const std::size_t counted = std::min(o.made, kCountedProposals);
        made += counted;
        right += o.rightOfFirst;
        nineOfTen += counted > 0 && 10 * o.rightOfFirst >= 9 * counted ? 1 : 0;
        afterCounted.push_back(o.rightAfterCounted);
        afterAll.push_back(o.rightAfterAll);
        madeEach.push_back(double(o.made));
        ninety += o.rightAfterAll >= 0.9 ? 1 : 0;
    }
    const double share = made > 0 ? double(right) / double(made) : 0;
    std::fprintf(
        stderr,
        "| %s | %zu | %zu | %.0f | %zu of %zu (%.1f %%) | %zu | %.1f %% | %.1f %% | %zu |\n",
        cipher, groups, outcomes.size(), median(madeEach), right, made, 100 * share, nineOfTen,
        100 * median(afterCounted), 100 * median(afterAll), ninety);
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const Settings settings = parse(argc, argv);
        const std::vector<std::string> lines = linesOf(settings.textFile);
        std::printf(
            "cipher\tgroups\ttrial\tseed\tmade\tright_of_first_40\tright_after_gap\t"
            "text_after_40\ttext_after_all\tfirst_wrong\n");
        std::fprintf(stderr,
                     "| Cipher | Groups | Trials | Proposals made (median) | Right of the first "
                     "40 | Trials ≥ 9 of 10 right | Text right after 40 (median) | Text right "
                     "after %zu (median) | Trials ≥ 90 %% after %zu |\n|---|---:|---:|---:|---:|"
                     "---:|---:|---:|---:|\n",
                     settings.proposals, settings.proposals);
        for (const bool oneToOne : settings.oneToOne) {
            const char* cipher = oneToOne ? "one-to-one" : "homophonic";
            for (const std::size_t groups : settings.groups) {
                std::vector<Outcome> outcomes;
                for (std::size_t trial = 0; trial < settings.trials; ++trial) {
                    const Trial t = makeTrial(settings, lines, oneToOne, groups, trial);
                    if (settings.trace) {
                        std::fprintf(stderr, "%s %zu groups, trial %zu\n", cipher, groups, trial);
                    }
                    const Outcome o = runStudent(settings, t, oneToOne);
                    std::printf("%s\t%zu\t%zu\t%u\t%zu\t%zu\t%.4f\t%.4f\t%.4f\t%zu\n", cipher,
                                groups, trial, t.seed, o.made, o.rightOfFirst, o.rightAfterGap,
                                o.rightAfterCounted, o.rightAfterAll, o.firstWrong);
                    outcomes.push_back(o);
                }
                summarise(cipher, groups, outcomes);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "homophon-bench-hints: %s\n", error.what());
        return 1;
    }
    return 0;
}
