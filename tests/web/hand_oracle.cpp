// What the core computes for a hand attack, natively, for the browser tests to hold the page
// to: hand_oracle LETTERS LOCKS SELECTED [KEYSET] < CIPHERTEXT prints the hints' values, the
// partial plaintext, the work's file, the key set the letters make and, given a key-set text,
// the true letter of every code, as one JSON object. LETTERS and LOCKS are a character per
// code 00..99 ("-" for no letter, "1" for a lock).
#include <cmath>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "cipher/alphabet.h"
#include "cipher/keyset.h"
#include "solver/ciphertext.h"
#include "solver/handwork.h"
#include "solver/hints.h"

namespace {

using namespace homophon;

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string neighbourArray(const std::vector<solver::Neighbour>& neighbours) {
    std::string out = "[";
    for (const auto& n : neighbours) {
        out += (out.size() > 1 ? "," : "") + std::string("[") + quoted(TwoDigitCode(n.code)) + "," +
               std::to_string(n.count) + "]";
    }
    return out + "]";
}

std::string gapArray(const std::vector<solver::GapCandidate>& gaps) {
    std::string out = "[";
    for (const auto& g : gaps) {
        char figures[96];
        std::snprintf(figures, sizeof figures, ",\"share\":%.17g,\"meanSpacing\":%.17g}", g.share,
                      g.meanSpacing);
        out += (out.size() > 1 ? "," : "") + std::string("{\"code\":") +
               quoted(TwoDigitCode(g.code)) + figures;
    }
    return out + "]";
}

std::string shortArray(const std::vector<solver::MissingCodes>& missing) {
    std::string out = "[";
    for (const auto& m : missing) {
        out += (out.size() > 1 ? "," : "") + std::string("[") + quoted(std::string(1, m.symbol)) +
               "," + std::to_string(m.given) + "," + std::to_string(m.inTable) + "]";
    }
    return out + "]";
}

// A sureness in whole per cent as a class reads it: never "100" short of certainty, never "0"
// above nothing.
long shownSureness(double sureness) {
    const long rounded = std::lround(100 * sureness);
    return sureness < 1 && rounded > 99 ? 99 : sureness > 0 && rounded < 1 ? 1 : rounded;
}

std::string completionObject(const std::optional<solver::Completion>& best) {
    if (!best) {
        return "null";
    }
    return "{\"code\":" + quoted(TwoDigitCode(best->code)) +
           ",\"letter\":" + quoted(std::string(1, best->letter)) +
           ",\"pattern\":" + quoted(std::string(best->pattern)) +
           ",\"places\":" + std::to_string(best->places) +
           ",\"sure\":" + std::to_string(shownSureness(best->sureness)) + "}";
}

// The symbol of every code under a whole key-set text, "-" for none.
std::string trueLetters(const std::string& keySet) {
    std::string letters(100, '-');
    if (const auto key = parseKeySet(keySet).codes) {
        for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
            letters[(*key)[slot]] = symbolOfSlot(slot);
        }
    }
    return letters;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: hand_oracle LETTERS LOCKS SELECTED [KEYSET] < CIPHERTEXT\n";
        return 2;
    }
    const std::string letters = argv[1];
    const std::string locks = argv[2];
    const auto selected = static_cast<std::uint8_t>(std::stoi(argv[3]));
    solver::HandWork work;
    for (std::size_t code = 0; code < 100 && code < letters.size(); ++code) {
        if (isSymbol(letters[code])) {
            work.letters[code] = letters[code];
            work.locked[code] = code < locks.size() && locks[code] == '1';
        }
    }
    const std::string input{std::istreambuf_iterator<char>(std::cin), {}};
    const auto codes = solver::readCiphertext(input).codes;
    const auto around = solver::neighboursOf(codes, selected);
    std::cout << "{\"gaps\":" << gapArray(solver::wordGapCandidates(codes))
              << ",\"before\":" << neighbourArray(around.before)
              << ",\"after\":" << neighbourArray(around.after)
              << ",\"short\":" << shortArray(solver::symbolsShortOfCodes(work.letters))
              << ",\"completion\":" << completionObject(solver::bestCompletion(codes, work.letters))
              << ",\"plaintext\":" << quoted(solver::partialPlaintext(codes, work.letters))
              << ",\"file\":" << quoted(solver::handWorkText(work))
              << ",\"keySet\":" << quoted(keySetText(solver::keyOfLetters(work.letters)));
    if (argc == 5) {
        std::cout << ",\"truth\":" << quoted(trueLetters(argv[4]));
    }
    std::cout << "}\n";
    return 0;
}
