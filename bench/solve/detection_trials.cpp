// How well the cleaning is told from the ciphertext: for every length and cleaning, passages of
// a text (Windows-1252, line breaks as the window's CR LF), a fresh random key set each, the
// core's encryption, then the detection. One line per length and cleaning on standard output:
//   groups  blanks  periods  trials  blanks_right  periods_right  blanks_sure  periods_sure
//   blanks_wrong_sure  periods_wrong_sure
// the shares right, the mean sureness, and the largest sureness of a wrong call. Then, per length,
// the word-gap calls made at least 90 % sure: how many, and the share of them right. --calls FILE
// writes every word-gap call (groups, truth, call, sureness, plaintext), for calibrating on the
// development text.
//
//   homophon-bench-detection --text FILE --groups 100,200 --trials N [--seed S] [--calls FILE]
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cipher/cleaning.h"
#include "cipher/encryption.h"
#include "cipher/keyset.h"
#include "cipher/state.h"
#include "solver/ciphertext.h"
#include "solver/detection.h"

namespace {

using namespace homophon;

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line + "\r\n");
    }
    return lines;
}

std::string passage(const std::vector<std::string>& lines, std::size_t groups,
                    CleanOptions cleaning, RandomSource& random) {
    for (;;) {
        std::size_t line = random.below(static_cast<unsigned>(lines.size()));
        std::string cleaned;
        while (cleaned.size() < groups && line < lines.size()) {
            appendCleaned(lines[line++], cleaning, cleaned);
        }
        if (cleaned.size() >= groups) {
            return cleaned.substr(0, groups);
        }
    }
}

struct Tally {
    std::size_t trials = 0;
    std::size_t blanksRight = 0;
    std::size_t periodsRight = 0;
    double blanksSure = 0;
    double periodsSure = 0;
    double blanksWrongSure = 0;
    double periodsWrongSure = 0;
};

// The word-gap calls of one length that claimed at least kSureCall.
constexpr double kSureCall = 0.9;
struct SureCalls {
    std::size_t made = 0;
    std::size_t right = 0;
};

void count(Tally& t, const solver::CleaningDetection& d, CleanOptions truth) {
    ++t.trials;
    const bool blanks = d.cleaning.keepBlanks == truth.keepBlanks;
    const bool periods = d.cleaning.keepPeriods == truth.keepPeriods;
    t.blanksRight += blanks ? 1 : 0;
    t.periodsRight += periods ? 1 : 0;
    t.blanksSure += d.blanksSureness;
    t.periodsSure += d.periodsSureness;
    if (!blanks) {
        t.blanksWrongSure = std::max(t.blanksWrongSure, d.blanksSureness);
    }
    if (!periods) {
        t.periodsWrongSure = std::max(t.periodsWrongSure, d.periodsSureness);
    }
}

}  // namespace

int main(int argc, char* argv[]) try {
    std::string text;
    std::vector<std::size_t> lengths;
    std::size_t trials = 200;
    std::uint32_t seed = 1;
    std::string callsPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const std::string value = argv[i + 1];
        if (arg == "--text") {
            text = value;
        } else if (arg == "--groups") {
            std::stringstream in(value);
            for (std::string item; std::getline(in, item, ',');) {
                lengths.push_back(std::stoul(item));
            }
        } else if (arg == "--trials") {
            trials = std::stoul(value);
        } else if (arg == "--calls") {
            callsPath = value;
        } else if (arg == "--seed") {
            seed = static_cast<std::uint32_t>(std::stoul(value));
        } else {
            throw std::runtime_error("unknown argument " + arg);
        }
    }
    if (text.empty() || lengths.empty()) {
        throw std::runtime_error("--text and --groups are required");
    }
    const std::vector<std::string> lines = linesOf(text);
    RandomSource random(seed);
    std::FILE* calls = callsPath.empty() ? nullptr : std::fopen(callsPath.c_str(), "w");
    if (!callsPath.empty() && calls == nullptr) {
        throw std::runtime_error("cannot write " + callsPath);
    }
    std::vector<SureCalls> sure(lengths.size());
    for (std::size_t length = 0; length < lengths.size(); ++length) {
        const std::size_t groups = lengths[length];
        for (const bool blanks : {true, false}) {
            for (const bool periods : {true, false}) {
                const CleanOptions cleaning{.keepBlanks = blanks, .keepPeriods = periods};
                Tally tally;
                for (std::size_t trial = 0; trial < trials; ++trial) {
                    CipherState state;
                    state.Random.seed(random.word());
                    drawKeySet(state);
                    std::string ciphertext;
                    const std::string plaintext = passage(lines, groups, cleaning, random);
                    appendCiphertext(plaintext, state.KeyCodes, state.Random, ciphertext);
                    const auto detection =
                        solver::detectCleaning(solver::readCiphertext(ciphertext).codes);
                    count(tally, detection, cleaning);
                    const bool right = detection.cleaning.keepBlanks == blanks;
                    if (detection.blanksSureness >= kSureCall) {
                        ++sure[length].made;
                        sure[length].right += right ? 1 : 0;
                    }
                    if (calls != nullptr) {
                        std::fprintf(calls, "%zu\t%d\t%d\t%.6f\t%s\n", groups, blanks ? 1 : 0,
                                     detection.cleaning.keepBlanks ? 1 : 0,
                                     detection.blanksSureness, plaintext.c_str());
                    }
                }
                const auto n = double(tally.trials);
                std::printf("%zu\t%s\t%s\t%zu\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\n", groups,
                            blanks ? "yes" : "no", periods ? "yes" : "no", tally.trials,
                            double(tally.blanksRight) / n, double(tally.periodsRight) / n,
                            tally.blanksSure / n, tally.periodsSure / n, tally.blanksWrongSure,
                            tally.periodsWrongSure);
            }
        }
    }
    for (std::size_t length = 0; length < lengths.size(); ++length) {
        std::printf("%zu groups: %zu word-gap calls at least 90 %% sure, %.1f %% of them right\n",
                    lengths[length], sure[length].made,
                    sure[length].made == 0
                        ? 100.0
                        : 100.0 * double(sure[length].right) / double(sure[length].made));
    }
    if (calls != nullptr) {
        std::fclose(calls);
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "homophon-bench-detection: %s\n", error.what());
    return 1;
}
