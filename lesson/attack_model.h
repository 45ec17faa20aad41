// What the attack window and the page's attack view decide beside the search (which itself runs in
// lesson/attack_run): the cleaning the search expects, which letters of an answer are uncertain,
// and the comparison of a recovered key with the true one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "cipher/cleaning.h"
#include "cipher/state.h"
#include "solver/confidence.h"
#include "solver/detection.h"

namespace homophon::lesson {

// A recovered key measured against the true one.
struct KeyComparison {
    std::vector<bool> rightPositions;  // per code of the ciphertext: its symbol is the true one
    std::size_t rightSymbols = 0;      // positions right
    std::size_t rightCodes = 0;        // distinct codes of the ciphertext with the true symbol
    std::size_t codes = 0;             // distinct codes of the ciphertext

    double shareRight() const {
        return rightPositions.empty() ? 0 : double(rightSymbols) / double(rightPositions.size());
    }
};

// A detected cleaning overrides the main window's option only from this sureness on: at 200 code
// groups and more the word gaps are told at least so sure, and no wrong call was.
inline constexpr double kSureDetection = 0.99;

// One half of the cleaning (word gaps or full stops): the main window's option, the ciphertext's
// call, and which one the search expects.
struct CleaningHalf {
    bool option = true;
    bool detected = true;
    double sureness = 0.5;     // of the call; 0.5: the ciphertext tells nothing
    bool followsText = false;  // the search expects the call, not the option

    bool told() const { return sureness > 0.5; }
    bool differs() const { return told() && detected != option; }
    bool used() const { return followsText ? detected : option; }
};

struct CleaningChoice {
    CleaningHalf blanks;
    CleaningHalf periods;
    CleanOptions used() const {
        return {.keepBlanks = blanks.used(), .keepPeriods = periods.used()};
    }
};

// Per half, the detection where `detect` and it is sure, the main window's `options` otherwise.
CleaningChoice chooseCleaning(CleanOptions options, const solver::CleaningDetection& detection,
                              bool detect);

// Per code of the ciphertext: whether its letter under `key` is uncertain. A code is sure only
// where the confidence counts it sure for the same symbol; a code it does not know (placed after
// the sample was searched) is not.
std::vector<bool> uncertainPositions(const std::vector<std::uint8_t>& codes,
                                     const KeyCodeArray& key, const solver::Confidence& confidence);

// Where the attack stands, as its controls see it.
struct AttackStanding {
    bool running = false;             // a search has begun and not ended
    bool stopAsked = false;           // Stop was pressed and the search is ending
    bool keyFound = false;            // the last search left a key
    bool attackedDecrypting = false;  // that search's ciphertext came from the decryption road
    bool decrypting = false;          // the main window is on the decryption road now
};

// Which of the attack's controls take a click: "Start" and the options beside it, "Stop", and
// "Übernehmen" (the key into the key-set area, on the decryption road only, where it came from).
struct AttackControls {
    bool start = true;
    bool stop = false;
    bool takeOver = false;
};
AttackControls attackControls(const AttackStanding& standing);

KeyComparison compareKeys(const std::vector<std::uint8_t>& codes, const KeyCodeArray& trueKey,
                          const KeyCodeArray& recovered);

}  // namespace homophon::lesson
