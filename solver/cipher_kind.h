// Which cipher a ciphertext is under a key set: the homophonic one, where each symbol has as many
// codes as the homophone table gives it, or the one-to-one substitution beside it, where each
// symbol always gets the one code of its first slot. The search, the hints and the hand attack's
// answers all depend on it: a letter of the one-to-one substitution never has a second code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "detection.h"

namespace homophon::solver {

enum class CipherKind { Homophonic, OneToOne };

// How many codes the cipher gives the symbol of index `symbol` (0..27).
std::size_t codesOfSymbol(CipherKind kind, std::size_t symbol);

// What the code counts of a ciphertext say about its cipher.
struct CipherRecognition {
    CipherKind kind = CipherKind::Homophonic;
    std::size_t distinct = 0;  // different codes in the text
    // ln of how much likelier the counts are under the one-to-one substitution than under the
    // homophonic cipher (minus infinity with more codes than the 28 symbols).
    double oneToOneOdds = 0;
};

// A one-to-one substitution of German uses at most 28 codes, each as often as its symbol, so
// that its counts sorted fall as German's letter shares do (word gap and E some 15 % each);
// the homophonic cipher spreads the same text over up to 100 codes whose counts fall flatly.
// The counts, sorted, are weighed against both profiles (each count matched to the share of
// its rank, the likeliest pairing), and the likelier cipher wins.
CipherRecognition recogniseCipher(std::span<const std::uint8_t> codes);

// The cleaning of a one-to-one substitution's plaintext. Word gaps as for any ciphertext (the
// gap's code carries some 15 % of the text at the spacing of German words). Full stops, which
// have one code here: a code that stands before the gap's code almost every time (no letter
// ends that many words), weighed as the likelihood of its places under a full stop (95 % before
// a gap) against the letter that ends words most often (45 %); none such in a text of n symbols
// is as unlikely with full stops as seeing none of German's 1.1 % of them.
CleaningDetection detectOneToOneCleaning(std::span<const std::uint8_t> codes);

}  // namespace homophon::solver
