#include "search.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace homophon::solver {

namespace {

// A uniform draw in [0, 1).
double unitDraw(RandomSource& random) {
    return random.word() * (1.0 / 4294967296.0);
}

}  // namespace

std::string fixedCodesFault(const std::vector<FixedCode>& fixed, CipherKind cipher) {
    std::array<bool, kSlotCount> given{};
    std::array<std::size_t, kSymbolCount> perSymbol{};
    for (const FixedCode& f : fixed) {
        const auto symbol = symbolIndex(f.symbol);
        if (f.code >= kSlotCount) {
            return "code " + std::to_string(f.code) + " is not one of 00 to 99";
        }
        const std::string code = TwoDigitCode(f.code);
        if (!symbol || f.symbol == 0) {
            return "code " + code + " is given a symbol that is not one of " +
                   std::string(kAlphabet);
        }
        if (given[f.code]) {
            return "code " + code + " is given twice";
        }
        given[f.code] = true;
        if (const std::size_t most = codesOfSymbol(cipher, *symbol); ++perSymbol[*symbol] > most) {
            return std::string("\"") + f.symbol + "\" is given more codes than its " +
                   std::to_string(most);
        }
    }
    return {};
}

Problem::Problem(const LanguageModel& model, std::vector<std::uint8_t> codes,
                 const std::vector<FixedCode>& fixed, const Tuning& tuning, CipherKind cipher)
    : model_(model), codes_(std::move(codes)), tuning_(tuning), cipher_(cipher) {
    for (std::size_t i = 0; i < codes_.size(); ++i) {
        positions_[codes_[i]].push_back(static_cast<std::uint32_t>(i));
    }
    for (std::size_t code = 0; code < kSlotCount; ++code) {
        if (!positions_[code].empty()) {
            occurring_.push_back(static_cast<std::uint8_t>(code));
        }
    }
    fix(fixed);
    if (cipher_ == CipherKind::OneToOne) {
        parkSpareCodes();
    } else {
        pinWordGap();
    }
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        choiceCost_[s] =
            std::llround(std::log(static_cast<double>(codesOfSymbol(cipher_, s))) * kUnitsPerNat);
    }
}

void Problem::fix(const std::vector<FixedCode>& fixed) {
    if (const std::string fault = fixedCodesFault(fixed, cipher_); !fault.empty()) {
        throw std::invalid_argument(fault);
    }
    fixed_.fill(kFree);
    for (const FixedCode& f : fixed) {
        const auto symbol = static_cast<std::uint8_t>(*symbolIndex(f.symbol));
        if (!model_.possible(symbol) && !positions_[f.code].empty()) {
            throw std::invalid_argument("code " + TwoDigitCode(f.code) + " is given \"" + f.symbol +
                                        "\", which the text was cleaned without");
        }
        fixed_[f.code] = symbol;
        ++fixedCount_[symbol];
    }
}

void Problem::pinWordGap() {
    // In German text with word gaps about one symbol in six is a "/", which has two codes: each
    // of them occurs some four times as often as the most frequent letter's codes. When the two
    // most frequent codes stand that far out, they are the word gap, and fixing them spares the
    // search its largest wrong turn.
    if (model_.frequency(kGapSymbol) < tuning_.gapShare || HomophoneTable[kGapSymbol].count != 2 ||
        fixedCount_[kGapSymbol] > 0) {
        return;  // given word gap codes are the user's word, not to be second-guessed
    }
    std::array<std::uint8_t, kSlotCount> byCount{};
    for (std::size_t c = 0; c < kSlotCount; ++c) {
        byCount[c] = static_cast<std::uint8_t>(c);
    }
    std::stable_sort(byCount.begin(), byCount.end(), [&](std::uint8_t a, std::uint8_t b) {
        return positions_[a].size() > positions_[b].size();
    });
    const auto second = static_cast<double>(positions_[byCount[1]].size());
    const auto third = static_cast<double>(positions_[byCount[2]].size());
    const bool bothFree = fixed_[byCount[0]] == kFree && fixed_[byCount[1]] == kFree;
    if (bothFree && second >= double(tuning_.gapLeastCount) &&
        second >= tuning_.gapStandOut * third) {
        fixed_[byCount[0]] = fixed_[byCount[1]] = kGapSymbol;
        fixedCount_[kGapSymbol] = 2;
    }
}

void Problem::parkSpareCodes() {
    // Every symbol keeps one code free (or its fixed one); its other slots go to codes that the
    // text lacks, lowest first, fixed there, so that they never take part in a move.
    std::size_t spare = 0;
    const auto nextSpare = [&] {
        while (spare < kSlotCount && (!positions_[spare].empty() || fixed_[spare] != kFree)) {
            ++spare;
        }
        if (spare == kSlotCount) {
            throw std::invalid_argument(
                "the text holds more codes than a one-to-one substitution has symbols");
        }
        return spare;
    };
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        const std::size_t kept = std::max<std::size_t>(fixedCount_[s], 1);
        for (std::size_t k = kept; k < HomophoneTable[s].count; ++k) {
            fixed_[nextSpare()] = static_cast<std::uint8_t>(s);
            ++fixedCount_[s];
        }
    }
}

namespace {

// The code to swap with when `code` is to take `symbol`: one that holds it and is not fixed to
// it (one exists, since the symbol has no more fixed codes than codes and `code` does not hold
// it), where possible one that fits what `code` holds now.
std::size_t swapPartner(const Problem& problem, const Assignment& assignment, std::size_t code,
                        std::uint8_t symbol) {
    std::optional<std::size_t> partner;
    for (std::size_t other = 0; other < kSlotCount; ++other) {
        if (assignment[other] != symbol || problem.fixedSymbol(other) == symbol) {
            continue;
        }
        if (problem.fits(other, assignment[code])) {
            return other;
        }
        partner = partner.value_or(other);
    }
    return *partner;
}

}  // namespace

Assignment withFixedCodes(const Problem& problem, Assignment assignment) {
    for (std::size_t code = 0; code < kSlotCount; ++code) {
        const auto symbol = problem.fixedSymbol(code);
        if (symbol && assignment[code] != *symbol) {
            std::swap(assignment[code],
                      assignment[swapPartner(problem, assignment, code, *symbol)]);
        }
    }
    return assignment;
}

Assignment randomAssignment(const Problem& problem, RandomSource& random) {
    // Symbols the text cannot hold go first, onto codes the ciphertext lacks; then the rest.
    std::array<std::uint8_t, kSlotCount> codes{};
    for (std::size_t c = 0; c < kSlotCount; ++c) {
        codes[c] = static_cast<std::uint8_t>(c);
    }
    for (std::size_t k = kSlotCount - 1; k > 0; --k) {
        std::swap(codes[k], codes[random.below(static_cast<unsigned>(k + 1))]);
    }
    std::stable_partition(codes.begin(), codes.end(),
                          [&](std::uint8_t c) { return problem.positionsOf(c).empty(); });
    std::vector<std::uint8_t> symbols;  // one entry per slot, impossible symbols first
    for (const bool possible : {false, true}) {
        for (std::size_t s = 0; s < kSymbolCount; ++s) {
            if (problem.model().possible(s) == possible) {
                symbols.insert(symbols.end(), HomophoneTable[s].count,
                               static_cast<std::uint8_t>(s));
            }
        }
    }
    Assignment assignment{};
    for (std::size_t k = 0; k < kSlotCount; ++k) {
        assignment[codes[k]] = symbols[k];
    }
    return withFixedCodes(problem, assignment);
}

namespace {

// The start by frequency of the one-to-one substitution: the codes that are not fixed, by their
// counts with noise, take the symbols that keep a free code, by the model's shares; the fixed
// codes (the parked ones among them) keep theirs.
Assignment oneToOneFrequencyAssignment(const Problem& problem, RandomSource& random, double noise) {
    Assignment assignment{};
    std::array<std::size_t, kSymbolCount> free{};
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        free[s] = HomophoneTable[s].count;
    }
    std::vector<std::pair<double, std::uint8_t>> codes;  // occurrences with noise, code
    for (std::size_t c = 0; c < kSlotCount; ++c) {
        if (const auto symbol = problem.fixedSymbol(c)) {
            assignment[c] = *symbol;
            --free[*symbol];
            continue;
        }
        const auto seen = static_cast<double>(problem.positionsOf(c).size());
        const double jitter = (unitDraw(random) * 2 - 1) * noise * std::sqrt(seen + 1);
        codes.emplace_back(seen > 0 ? seen + jitter : -1.0 - unitDraw(random),
                           static_cast<std::uint8_t>(c));
    }
    std::vector<std::pair<double, std::uint8_t>> symbols;  // share, symbol
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        const double share = problem.model().possible(s) ? problem.model().frequency(s) : -1.0;
        symbols.insert(symbols.end(), free[s], {share, static_cast<std::uint8_t>(s)});
    }
    std::stable_sort(symbols.begin(), symbols.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::sort(codes.begin(), codes.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t k = 0; k < codes.size(); ++k) {
        assignment[codes[k].second] = symbols[k].second;
    }
    return assignment;
}

}  // namespace

Assignment frequencyAssignment(const Problem& problem, RandomSource& random, double noise) {
    if (problem.cipher() == CipherKind::OneToOne) {
        return oneToOneFrequencyAssignment(problem, random, noise);
    }
    std::vector<std::pair<double, std::uint8_t>> slots;  // expected share of one code, symbol
    for (std::size_t s = 0; s < kSymbolCount; ++s) {
        const double perCode = problem.model().frequency(s) / HomophoneTable[s].count;
        slots.insert(slots.end(), HomophoneTable[s].count,
                     {problem.model().possible(s) ? perCode : -1.0, static_cast<std::uint8_t>(s)});
    }
    std::stable_sort(slots.begin(), slots.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::pair<double, std::uint8_t>> codes;  // occurrences with noise, code
    for (std::size_t c = 0; c < kSlotCount; ++c) {
        const auto seen = static_cast<double>(problem.positionsOf(c).size());
        const double jitter = (unitDraw(random) * 2 - 1) * noise * std::sqrt(seen + 1);
        codes.emplace_back(seen > 0 ? seen + jitter : -1.0 - unitDraw(random),
                           static_cast<std::uint8_t>(c));
    }
    std::sort(codes.begin(), codes.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    Assignment assignment{};
    for (std::size_t k = 0; k < kSlotCount; ++k) {
        assignment[codes[k].second] = slots[k].second;
    }
    return withFixedCodes(problem, assignment);
}

KeyCodeArray keyCodesOf(const Assignment& assignment) {
    KeyCodeArray keyCodes{};
    std::array<std::size_t, kSymbolCount> dealt{};
    for (std::size_t code = 0; code < kSlotCount; ++code) {
        const std::size_t s = assignment[code];
        keyCodes[HomophoneTable[s].first + dealt[s]++] = static_cast<std::uint8_t>(code);
    }
    return keyCodes;
}

Assignment assignmentOf(const KeyCodeArray& keyCodes) {
    Assignment assignment{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        assignment[keyCodes[slot]] = static_cast<std::uint8_t>(*symbolIndex(symbolOfSlot(slot)));
    }
    return assignment;
}

std::string plaintextOf(const Problem& problem, const Assignment& assignment) {
    std::string text;
    text.reserve(problem.length());
    for (const std::uint8_t code : problem.codes()) {
        text.push_back(kAlphabet[assignment[code]]);
    }
    return text;
}

std::string plaintextOf(std::span<const std::uint8_t> codes, const KeyCodeArray& key) {
    std::array<char, kSlotCount> symbolOfCode{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        symbolOfCode[key[slot]] = symbolOfSlot(slot);
    }
    std::string text(codes.size(), '\0');
    std::transform(codes.begin(), codes.end(), text.begin(),
                   [&](std::uint8_t code) { return symbolOfCode[code]; });
    return text;
}

std::int64_t fullCost(const Problem& problem, const Assignment& assignment) {
    std::vector<std::uint8_t> plain;
    plain.reserve(problem.length());
    std::int64_t cost = 0;
    for (const std::uint8_t code : problem.codes()) {
        plain.push_back(assignment[code]);
        cost += problem.choiceCost(assignment[code]);
    }
    for (std::size_t s = 0; s + kOrder <= plain.size(); ++s) {
        cost += problem.model().cost(fiveGramIndexAt(&plain[s]));
    }
    return cost;
}

Climber::Climber(const Problem& problem, const Assignment& start)
    : problem_(problem),
      assignment_(start),
      plain_(problem.length()),
      cost_(fullCost(problem, start)),
      stamps_(problem.length() >= kOrder ? problem.length() - kOrder + 1 : 0, 0) {
    for (std::size_t i = 0; i < plain_.size(); ++i) {
        plain_[i] = assignment_[problem.codes()[i]];
    }
}

bool Climber::canSwap(std::size_t a, std::size_t b) const {
    return assignment_[a] != assignment_[b] && problem_.fits(a, assignment_[b]) &&
           problem_.fits(b, assignment_[a]);
}

std::int64_t Climber::windowCost() const {
    std::int64_t cost = 0;
    const std::uint8_t* table = problem_.model().table();
    for (const std::uint32_t start : windows_) {
        cost += table[fiveGramIndexAt(&plain_[start])];
    }
    return cost;
}

void Climber::setPositions(std::size_t code, std::uint8_t symbol) {
    for (const std::uint32_t p : problem_.positionsOf(code)) {
        plain_[p] = symbol;
    }
}

std::int64_t Climber::swap(std::size_t a, std::size_t b) {
    // The 5-grams that hold a position of either code, each listed once.
    windows_.clear();
    ++stamp_;
    const auto starts = static_cast<std::uint32_t>(stamps_.size());
    for (const std::size_t code : {a, b}) {
        for (const std::uint32_t p : problem_.positionsOf(code)) {
            const std::uint32_t first = p >= kOrder - 1 ? p - (kOrder - 1) : 0;
            for (std::uint32_t s = first; s <= p && s < starts; ++s) {
                if (stamps_[s] != stamp_) {
                    stamps_[s] = stamp_;
                    windows_.push_back(s);
                }
            }
        }
    }
    const std::uint8_t symbolA = assignment_[a];
    const std::uint8_t symbolB = assignment_[b];
    const std::int64_t before = windowCost();
    setPositions(a, symbolB);
    setPositions(b, symbolA);
    std::swap(assignment_[a], assignment_[b]);
    const auto countA = static_cast<std::int64_t>(problem_.positionsOf(a).size());
    const auto countB = static_cast<std::int64_t>(problem_.positionsOf(b).size());
    const std::int64_t choices =
        (countA - countB) * (problem_.choiceCost(symbolB) - problem_.choiceCost(symbolA));
    lastA_ = a;
    lastB_ = b;
    lastDelta_ = windowCost() - before + choices;
    cost_ += lastDelta_;
    return lastDelta_;
}

void Climber::undo() {
    std::swap(assignment_[lastA_], assignment_[lastB_]);
    setPositions(lastA_, assignment_[lastA_]);
    setPositions(lastB_, assignment_[lastB_]);
    cost_ -= lastDelta_;
    lastDelta_ = 0;
}

void ClimbSlot::publish(const Assignment& assignment, std::int64_t cost) {
    {
        const std::lock_guard lock(mutex_);
        published_ = Published{assignment, cost};
    }
    if (listener_ != nullptr) {
        listener_(assignment, cost, context_);
    }
}

std::optional<ClimbSlot::Published> ClimbSlot::read() const {
    const std::lock_guard lock(mutex_);
    return published_;
}

namespace {

// Shows the climber's key to the watcher every kPublishEvery evaluations.
void publishNowAndThen(ClimbSlot* watch, const Climber& climber, std::uint64_t evaluations) {
    if (watch != nullptr && evaluations % kPublishEvery == 0) {
        watch->publish(climber.assignment(), climber.cost());
    }
}

}  // namespace

Schedule scheduleFor(const Problem& problem) {
    // A swap in a longer text changes more 5-grams, so the temperature grows with the length;
    // a longer text also needs fewer moves, each of which costs more. Without the word gap fixed
    // the search has two more codes to place and a landscape without its landmarks: four times
    // the moves (at 400 symbols without gaps, a quarter of the development trials with the
    // shorter runs missed the true key's score after 10 s). The numbers are the Tuning's.
    const Tuning& tuning = problem.tuning();
    const double symbols = double(std::max<std::size_t>(problem.length(), 1));
    const double longer = problem.gapPinned() ? 1 : tuning.movesWithoutGap;
    const double moves =
        std::clamp(tuning.movesOverLength / symbols, tuning.fewestMoves, tuning.mostMoves);
    return {.moves = static_cast<std::size_t>(moves * longer),
            .startTemperature = tuning.temperaturePerSymbol * symbols,
            .endFraction = tuning.endFraction};
}

SearchResult anneal(const Problem& problem, const Assignment& start, const Schedule& schedule,
                    RandomSource& random, const std::atomic<bool>& stop, ClimbSlot* watch) {
    Climber climber(problem, start);
    SearchResult result{climber.assignment(), climber.cost(), 0};
    const auto& occurring = problem.occurringCodes();
    if (occurring.empty()) {
        return result;
    }
    const auto stopped = [&] {
        result.cutShort = result.cutShort || stop.load(std::memory_order_relaxed);
        return result.cutShort;
    };
    // Sweeps over every pair (a code of the text, any code), the temperature falling linearly
    // from sweep to sweep; a fixed order reaches every move once a sweep.
    const std::size_t perSweep = occurring.size() * kSlotCount;
    const std::size_t sweeps = std::max<std::size_t>(1, schedule.moves / perSweep);
    for (std::size_t sweep = 0; sweep < sweeps && schedule.moves > 0; ++sweep) {
        const double temperature = schedule.startTemperature *
                                   std::pow(schedule.endFraction, double(sweep) / double(sweeps));
        for (const std::size_t a : occurring) {
            for (std::size_t b = 0; b < kSlotCount; ++b) {
                if (!climber.canSwap(a, b)) {
                    continue;
                }
                if (stopped()) {
                    return result;
                }
                const std::int64_t delta = climber.swap(a, b);
                ++result.evaluations;
                if (delta > 0 && unitDraw(random) >= std::exp(-double(delta) / temperature)) {
                    climber.undo();
                } else if (climber.cost() < result.cost) {
                    result.cost = climber.cost();
                    result.assignment = climber.assignment();
                }
                publishNowAndThen(watch, climber, result.evaluations);
            }
        }
    }
    // From the best point of the run, take every improving swap until there is none.
    Climber final(problem, result.assignment);
    for (bool improved = true; improved && !stopped();) {
        improved = false;
        for (const std::size_t a : occurring) {
            for (std::size_t b = 0; b < kSlotCount && !stopped(); ++b) {
                if (!final.canSwap(a, b)) {
                    continue;
                }
                ++result.evaluations;
                if (final.swap(a, b) < 0) {
                    improved = true;
                } else {
                    final.undo();
                }
                publishNowAndThen(watch, final, result.evaluations);
            }
        }
    }
    result.cost = final.cost();
    result.assignment = final.assignment();
    return result;
}

Assignment perturbed(const Problem& problem, Assignment start, std::size_t swaps,
                     RandomSource& random) {
    for (std::size_t done = 0, tries = 0; done < swaps && tries < 100 * swaps; ++tries) {
        const std::size_t a = random.below(kSlotCount);
        const std::size_t b = random.below(kSlotCount);
        if (start[a] != start[b] && problem.fits(a, start[b]) && problem.fits(b, start[a])) {
            std::swap(start[a], start[b]);
            ++done;
        }
    }
    return start;
}

}  // namespace homophon::solver
