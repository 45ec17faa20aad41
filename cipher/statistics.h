// Frequency statistics of cleaned texts and ciphertexts: counts, shares, the index of coincidence,
// entropy, how each symbol spreads over its codes, and adjacent pairs. Every tally takes its text
// in pieces of any size, so a stream is counted in one pass with flat memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "alphabet.h"
#include "code_groups.h"
#include "state.h"

namespace homophon {

// The codes 00..99 of a ciphertext.
inline constexpr std::size_t kCodeCount = 100;

using Count = std::uint64_t;

// The figures of one frequency table.
struct FrequencyFigures {
    Count length = 0;          // all members counted
    std::size_t distinct = 0;  // members seen at least once
    // Probability that two positions drawn without replacement hold the same member:
    // sum n(n-1) / (length (length-1)); 0 below two members counted.
    double ic = 0;
    double icNormalized = 0;    // ic times the alphabet size: 1 for a flat text
    double entropyBits = 0;     // Shannon entropy of the shares; 0 for an empty text
    double entropyMaxBits = 0;  // log2 of the alphabet size
};

// The figures of `counts`, one entry per member of the alphabet.
FrequencyFigures frequencyFigures(std::span<const Count> counts);

// count / length, and 0 for an empty text.
double shareOf(Count count, Count length);

// Whether a tally counts adjacent pairs too; counting them costs several times the counting of
// single members, which a report of the frequencies alone need not pay.
enum class Pairs { Counted, Skipped };

// The 28 symbols of a cleaned text and the pairs of symbols that follow each other. Bytes that
// are not symbols are passed over, and the symbols on either side of them count as a pair.
class SymbolTally {
  public:
    explicit SymbolTally(Pairs pairs = Pairs::Counted);

    void append(std::string_view text);

    const std::array<Count, kSymbolCount>& counts() const { return counts_; }
    // How often symbol `second` follows symbol `first` (indices in alphabet order); 0 when
    // pairs are skipped.
    Count pair(std::size_t first, std::size_t second) const {
        return pairs_.empty() ? 0 : pairs_[first * kSymbolCount + second];
    }
    FrequencyFigures figures() const { return frequencyFigures(counts_); }

  private:
    void countSymbols(std::string_view text);
    void countSymbolsAndPairs(std::string_view text);

    std::array<Count, kSymbolCount> counts_{};
    std::vector<Count> pairs_;
    std::size_t previous_;  // index of the last symbol, kSymbolCount before the first
};

// The codes of a ciphertext, its groups read as the runs between blanks (CodeGroupReader). A
// group that is not two digits is counted apart and ends the run of pairs: the codes on either
// side of it are no pair. After every piece the tally is that of the text so far, as if it ended
// there: a group that the piece's end cuts off is counted until the next piece goes on with it.
class CodeTally {
  public:
    explicit CodeTally(Pairs pairs = Pairs::Counted);

    void append(std::string_view ciphertext);

    const std::array<Count, kCodeCount>& counts() const { return counts_; }
    Count otherGroups() const { return otherGroups_; }
    // How often code `second` follows code `first`; 0 when pairs are skipped.
    Count pair(std::size_t first, std::size_t second) const {
        return pairs_.empty() ? 0 : pairs_[first * kCodeCount + second];
    }
    FrequencyFigures figures() const { return frequencyFigures(counts_); }

  private:
    void countGroup(char first, char second);
    void countOther();
    // Without pairs, groups of two are counted by their two bytes first, with no branch per
    // group, and sorted into codes and others at the end of each piece.
    void countGroupsByBytes(std::string_view ciphertext);
    // The group that the end of the last piece cut off, counted as it stands, and taken back
    // before the next piece.
    void countOpenGroup();
    void takeBackOpenGroup();

    CodeGroupReader reader_;
    std::vector<Count> byBytes_;  // by first byte * 256 + second byte; kept empty between pieces
    std::array<Count, kCodeCount> counts_{};
    std::vector<Count> pairs_;
    Count otherGroups_ = 0;
    std::size_t previous_;  // the last group's code, kCodeCount after a group that is none
    bool openCounted_ = false;
    std::size_t openCode_ = 0;    // what the open group counted as: a code or kCodeCount
    std::size_t beforeOpen_ = 0;  // previous_ before it
};

// The slot that each code stands for as decryption reads the key cells: the lowest slot whose
// cell holds the code's two digits; kNoSlot for a code that no cell holds.
std::array<std::uint8_t, kCodeCount> slotsOfCodes(const KeyCellArray& cells);

struct CodeShare {
    unsigned code = 0;
    Count count = 0;
    double share = 0;          // of all two-digit groups
    double expectedShare = 0;  // the symbol's share divided among its codes
};

struct SymbolSpread {
    char symbol = 0;
    Count count = 0;  // groups that stand for it
    double share = 0;
    std::vector<CodeShare> codes;  // its codes in the key cells, ascending
};

// The counts with the word gap left out, for the figures of the letters alone: the symbol "/",
// or every code that `slotOfCode` (as slotsOfCodes gives it) reads as a slot of "/".
std::array<Count, kSymbolCount> symbolCountsWithoutGaps(std::array<Count, kSymbolCount> counts);
std::array<Count, kCodeCount> codeCountsWithoutGaps(
    std::array<Count, kCodeCount> counts, const std::array<std::uint8_t, kCodeCount>& slotOfCode);

// For every symbol in alphabet order, how the groups that stand for it spread over its codes in
// the key cells. A flat spread is what the homophones are for.
std::vector<SymbolSpread> spreadOverCodes(const CodeTally& tally, const KeyCellArray& cells);

}  // namespace homophon
