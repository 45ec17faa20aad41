/*
 * Counts symbols, codes and their neighbouring pairs in texts that may arrive in pieces, and
 * derives frequency figures from the counts. Each tally remembers the last symbol or code, so that
 * a pair split between two pieces is still counted. The code tally also counts a group left open
 * at the end of a piece, and takes it back before reading on. Further functions join code counts
 * with the key cells, to leave out word gaps or to show how each symbol spreads over its codes.
 */
#include "statistics.h"

#include <cmath>
#include <numeric>

namespace homophon {

namespace {

constexpr std::uint8_t kNotASymbol = 0xFF;

constexpr std::array<std::uint8_t, 256> makeSymbolIndexTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(kNotASymbol);
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        table[static_cast<unsigned char>(kAlphabet[k])] = static_cast<std::uint8_t>(k);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> kSymbolIndexOfByte = makeSymbolIndexTable();

}  // namespace

double shareOf(Count count, Count length) {
    return length == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(length);
}

// Counts 2, 1, 1 give length 4, entropy 1.5 bits of at most log2(3), about 1.58, and an index of
// coincidence of 2 / 12, about 0.167, normalized by the 3 classes to 0.5.
FrequencyFigures frequencyFigures(std::span<const Count> counts) {
    FrequencyFigures figures;
    figures.length = std::accumulate(counts.begin(), counts.end(), Count{0});
    figures.entropyMaxBits = std::log2(static_cast<double>(counts.size()));
    double coincidences = 0;
    for (const Count n : counts) {
        // Skipped because log2(0) is not finite, and because n - 1 would wrap around if Count is
        // unsigned.
        if (n == 0) {
            continue;
        }
        ++figures.distinct;
        coincidences += static_cast<double>(n) * static_cast<double>(n - 1);
        const double p = shareOf(n, figures.length);
        figures.entropyBits -= p * std::log2(p);
    }
    // A single character forms no pair, and the divisor would be 0.
    if (figures.length >= 2) {
        const auto length = static_cast<double>(figures.length);
        figures.ic = coincidences / (length * (length - 1));
    }
    figures.icNormalized = figures.ic * static_cast<double>(counts.size());
    return figures;
}

// An empty pair table is what later tells that pairs are not wanted. kSymbolCount, one past the
// last index, stands for "no symbol before".
SymbolTally::SymbolTally(Pairs pairs)
    : pairs_(pairs == Pairs::Counted ? kSymbolCount * kSymbolCount : 0), previous_(kSymbolCount) {}

void SymbolTally::append(std::string_view text) {
    if (pairs_.empty()) {
        countSymbols(text);
    } else {
        countSymbolsAndPairs(text);
    }
}

// Four byte histograms, filled in turn, so that a run of one symbol does not make every count
// wait for the one before it.
void SymbolTally::countSymbols(std::string_view text) {
    std::array<std::array<Count, 256>, 4> histograms{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        ++histograms[0][bytes[i]];
        ++histograms[1][bytes[i + 1]];
        ++histograms[2][bytes[i + 2]];
        ++histograms[3][bytes[i + 3]];
    }
    // The up to three bytes left over: of 10 bytes, the last two.
    for (; i < n; ++i) {
        ++histograms[0][bytes[i]];
    }
    // Bytes were counted without asking whether they are symbols; those that are none drop out
    // here, as only the alphabet's bytes are summed.
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        const auto byte = static_cast<unsigned char>(kAlphabet[k]);
        for (const auto& histogram : histograms) {
            counts_[k] += histogram[byte];
        }
    }
}

void SymbolTally::countSymbolsAndPairs(std::string_view text) {
    std::size_t previous = previous_;
    for (const char c : text) {
        const std::size_t k = kSymbolIndexOfByte[static_cast<unsigned char>(c)];
        // `previous` stays as it is, so the symbols on both sides of a skipped byte count as
        // neighbours.
        if (k == kNotASymbol) {
            continue;
        }
        ++counts_[k];
        if (previous != kSymbolCount) {
            // One row per first symbol: with 28 symbols, symbol 2 followed by symbol 3 is entry 2
            // * 28 + 3 = 59.
            ++pairs_[previous * kSymbolCount + k];
        }
        previous = k;
    }
    previous_ = previous;
}

CodeTally::CodeTally(Pairs pairs)
    : pairs_(pairs == Pairs::Counted ? kCodeCount * kCodeCount : 0), previous_(kCodeCount) {}

void CodeTally::append(std::string_view ciphertext) {
    // Must come before the new text is read: the open group may go on in it and would otherwise be
    // counted twice.
    takeBackOpenGroup();
    if (pairs_.empty()) {
        countGroupsByBytes(ciphertext);
    } else {
        reader_.append(
            ciphertext, [this](char first, char second) { countGroup(first, second); },
            [this](std::string_view /*shown*/) { countOther(); });
    }
    // Makes the counts complete after every call, as if the ciphertext ended here.
    countOpenGroup();
}

void CodeTally::countGroupsByBytes(std::string_view ciphertext) {
    // Sized at the first call; later calls find it all zero, as the loop below clears each entry
    // it has used.
    byBytes_.resize(65536);
    reader_.append(
        ciphertext,
        [this](char first, char second) {
            // Both casts go through unsigned char, so that a negative char cannot spoil the index:
            // '1', '2' is entry 0x3132.
            ++byBytes_[static_cast<std::size_t>(static_cast<unsigned char>(first)) << 8 |
                       static_cast<unsigned char>(second)];
        },
        [this](std::string_view /*shown*/) { ++otherGroups_; });
    for (std::size_t bytes = 0; bytes < byBytes_.size(); ++bytes) {
        const Count n = byBytes_[bytes];
        if (n == 0) {
            continue;
        }
        const auto first = static_cast<char>(bytes >> 8);
        const auto second = static_cast<char>(bytes & 0xFF);
        // The code is looked up once per distinct pair of bytes instead of once per group.
        if (const std::size_t code = codeOfGroup(first, second); code != kNotACode) {
            counts_[code] += n;
        } else {
            otherGroups_ += n;
        }
        byBytes_[bytes] = 0;
    }
}

void CodeTally::countGroup(char first, char second) {
    const std::size_t code = codeOfGroup(first, second);
    if (code == kNotACode) {
        countOther();
        return;
    }
    ++counts_[code];
    if (previous_ != kCodeCount && !pairs_.empty()) {
        ++pairs_[previous_ * kCodeCount + code];
    }
    previous_ = code;
}

void CodeTally::countOther() {
    ++otherGroups_;
    // A group that is no code breaks the chain: the codes before and after it form no pair.
    previous_ = kCodeCount;
}

void CodeTally::countOpenGroup() {
    if (!reader_.hasOpenRun()) {
        return;
    }
    // Kept so that the count can be undone, together with the pair it may have added.
    beforeOpen_ = previous_;
    reader_.peekOpen([this](char first, char second) { countGroup(first, second); },
                     [this](std::string_view /*shown*/) { countOther(); });
    // The handlers leave their result in previous_: the code counted, or kCodeCount for a group
    // that is none.
    openCode_ = previous_;
    openCounted_ = true;
}

void CodeTally::takeBackOpenGroup() {
    if (!openCounted_) {
        return;
    }
    // The exact reverse of countOpenGroup: the same counter goes down by one, and so does the pair
    // with the code before it, if one was counted.
    if (openCode_ == kCodeCount) {
        --otherGroups_;
    } else {
        --counts_[openCode_];
        if (beforeOpen_ != kCodeCount && !pairs_.empty()) {
            --pairs_[beforeOpen_ * kCodeCount + openCode_];
        }
    }
    // The group is read again as part of the next piece and must then follow the same code as
    // before.
    previous_ = beforeOpen_;
    openCounted_ = false;
}

std::array<std::uint8_t, kCodeCount> slotsOfCodes(const KeyCellArray& cells) {
    std::array<std::uint8_t, kCodeCount> slots{};
    slots.fill(kNoSlot);
    for (std::size_t slot = kSlotCount; slot-- > 0;) {  // downwards, so the lowest slot wins
        const std::string& cell = cells[slot];
        // A cell of one character, such as the slot number "7", stands for no code.
        const std::size_t code = cell.size() == 2 ? codeOfGroup(cell[0], cell[1]) : kNotACode;
        if (code != kNotACode) {
            slots[code] = static_cast<std::uint8_t>(slot);
        }
    }
    return slots;
}

std::array<Count, kSymbolCount> symbolCountsWithoutGaps(std::array<Count, kSymbolCount> counts) {
    // `counts` is a copy, so the caller's figures keep their gaps.
    counts[*symbolIndex(kWordGap)] = 0;
    return counts;
}

std::array<Count, kCodeCount> codeCountsWithoutGaps(
    std::array<Count, kCodeCount> counts, const std::array<std::uint8_t, kCodeCount>& slotOfCode) {
    for (std::size_t code = 0; code < kCodeCount; ++code) {
        // The test for kNoSlot comes first, as a code without a slot has no symbol to ask for.
        if (slotOfCode[code] != kNoSlot && symbolOfSlot(slotOfCode[code]) == kWordGap) {
            counts[code] = 0;
        }
    }
    return counts;
}

std::vector<SymbolSpread> spreadOverCodes(const CodeTally& tally, const KeyCellArray& cells) {
    std::vector<SymbolSpread> spreads(kSymbolCount);
    for (std::size_t k = 0; k < kSymbolCount; ++k) {
        // Set for all symbols beforehand, so that one without a code still appears, with an empty
        // code list.
        spreads[k].symbol = kAlphabet[k];
    }
    const Count length = tally.figures().length;
    const auto slots = slotsOfCodes(cells);
    for (unsigned code = 0; code < kCodeCount; ++code) {
        if (slots[code] == kNoSlot) {
            continue;
        }
        SymbolSpread& spread = spreads[*symbolIndex(symbolOfSlot(slots[code]))];
        const Count count = tally.counts()[code];
        spread.count += count;
        spread.codes.push_back({code, count, shareOf(count, length), 0.0});
    }
    // A second pass, as a symbol's share is known only after all its codes are added up.
    for (SymbolSpread& spread : spreads) {
        spread.share = shareOf(spread.count, length);
        for (CodeShare& code : spread.codes) {
            // An even spread is expected: a share of 0.12 over 4 codes gives 0.03 each. The list
            // cannot be empty inside this loop, so there is no division by zero.
            code.expectedShare = spread.share / static_cast<double>(spread.codes.size());
        }
    }
    return spreads;
}

}  // namespace homophon
