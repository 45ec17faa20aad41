// Builds the language model file from the corpus that extract_corpus.py writes, and the held-out
// texts that the solver's benchmark and tests encrypt.
//
//   homophon-build-model CORPUS OUTPUT_DIR
//
// Every document goes, by a hash of its name, to training (18 in 20), development (1 in 20, for
// tuning the search) or held-out (1 in 20, for measuring only). Lines of development and held-out
// documents that also occur in a training document are dropped, since fortunes repeat lines
// across files. Only training documents are counted. Writes OUTPUT_DIR/german.ngrams and the
// texts dev-prose.txt and heldout-prose.txt, dev-manuals.txt and heldout-manuals.txt (Windows-1252,
// CR LF), and prints the model's figures.
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "cipher/cleaning.h"
#include "solver/language_model.h"

namespace {

using homophon::CleanOptions;
using homophon::solver::FiveGramCounts;
using homophon::solver::LanguageModel;

enum class Part { Training, Development, HeldOut };

struct Document {
    std::string name;
    std::vector<std::string> lines;
};

std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

Part partOf(const Document& document) {
    switch (fnv1a(document.name) % 20) {
        case 0:
            return Part::HeldOut;
        case 1:
            return Part::Development;
        default:
            return Part::Training;
    }
}

// The fortunes and the book are the prose of the first model; the manuals came later and keep
// texts of their own, so that figures on the prose stay comparable with those before.
bool isManual(const Document& document) {
    return !document.name.starts_with("fortunes/") && !document.name.starts_with("buch/");
}

std::vector<Document> readCorpus(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::vector<Document> documents;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '\f') {
            documents.push_back({line.substr(1), {}});
        } else if (!documents.empty()) {
            documents.back().lines.push_back(line);
        }
    }
    return documents;
}

// A document as the window holds a text: lines joined by CR LF.
std::string textOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

constexpr std::array<CleanOptions, 4> kVariants = {{
    {.keepBlanks = false, .keepPeriods = false},
    {.keepBlanks = false, .keepPeriods = true},
    {.keepBlanks = true, .keepPeriods = false},
    {.keepBlanks = true, .keepPeriods = true},
}};

void write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Cross-entropy in bits per symbol and the share of 5-grams never seen in training, over the
// full-context positions of development or held-out texts.
void printFigures(const LanguageModel& model, const std::vector<FiveGramCounts::Entry>& seen,
                  const std::vector<std::string>& measured, CleanOptions cleaning) {
    std::unordered_set<std::uint32_t> seenIndices;
    for (const auto& entry : seen) {
        seenIndices.insert(entry.index);
    }
    double nats = 0;
    std::size_t positions = 0;
    std::size_t unseen = 0;
    for (const auto& text : measured) {
        FiveGramCounts counts;
        counts.add(homophon::cleanedText(text, cleaning));
        for (const auto& entry : counts.sorted()) {
            nats += -std::log(model.probability(entry.index)) * entry.count;
            positions += entry.count;
            unseen += seenIndices.contains(entry.index) ? 0 : entry.count;
        }
    }
    const auto count = static_cast<double>(positions);
    std::printf(
        "  blanks %-3s periods %-3s  %8zu 5-grams  %zu positions: %.3f bits/symbol"
        " (perplexity %.2f), unseen %.1f %%\n",
        cleaning.keepBlanks ? "yes" : "no", cleaning.keepPeriods ? "yes" : "no", seen.size(),
        positions, nats / count / std::log(2.0), std::exp(nats / count),
        100.0 * static_cast<double>(unseen) / count);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: homophon-build-model CORPUS OUTPUT_DIR\n";
        return 2;
    }
    try {
        const auto documents = readCorpus(argv[1]);
        const std::string outDir = argv[2];
        std::unordered_set<std::string> trainingLines;
        for (const auto& document : documents) {
            if (partOf(document) == Part::Training) {
                trainingLines.insert(document.lines.begin(), document.lines.end());
            }
        }
        std::array<FiveGramCounts, 4> counts;
        std::map<std::string, std::string> texts;  // output file -> text
        // The development texts for choosing, the held-out ones for reporting, by output file.
        std::map<std::string, std::vector<std::string>> measured;
        std::array<std::size_t, 3> documentsPer{};
        for (const auto& document : documents) {
            const Part part = partOf(document);
            ++documentsPer[static_cast<std::size_t>(part)];
            if (part == Part::Training) {
                const std::string text = textOf(document.lines);
                for (std::size_t v = 0; v < kVariants.size(); ++v) {
                    counts[v].add(homophon::cleanedText(text, kVariants[v]));
                }
                continue;
            }
            std::vector<std::string> kept;
            for (const auto& line : document.lines) {
                if (line.empty() || !trainingLines.contains(line)) {
                    kept.push_back(line);
                }
            }
            const std::string text = textOf(kept);
            const std::string file = std::string(part == Part::HeldOut ? "heldout-" : "dev-") +
                                     (isManual(document) ? "manuals.txt" : "prose.txt");
            texts[file] += text;
            measured[file].push_back(text);
        }
        std::array<std::vector<FiveGramCounts::Entry>, 4> sorted;
        for (std::size_t v = 0; v < kVariants.size(); ++v) {
            sorted[v] = counts[v].sorted();
        }
        const std::string model = homophon::solver::serialiseCounts(sorted);
        write(outDir + "/german.ngrams", model);
        for (const auto& [file, text] : texts) {
            write(std::string(outDir).append("/").append(file), text);
        }
        std::printf(
            "documents: %zu training, %zu development, %zu held-out; model file %zu bytes\n",
            documentsPer[0], documentsPer[1], documentsPer[2], model.size());
        for (std::size_t v = 0; v < kVariants.size(); ++v) {
            const LanguageModel model(sorted[v]);
            for (const auto& [file, texts] : measured) {
                std::printf("%-20s", file.c_str());
                printFigures(model, sorted[v], texts, kVariants[v]);
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "homophon-build-model: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
