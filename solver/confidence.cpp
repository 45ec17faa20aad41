/*
 * Rates each code of an answer by how many independent restarts gave it the same symbol.
 * codeConfidence filters the restarts through nearBest and independent, then turns the agreement
 * per code into a share. wholeTextConfidence carries those shares over to a longer text's answer,
 * and uncertainCodes counts the codes that are not sure. Costs are integers, and lower is better.
 */
#include "confidence.h"

#include <algorithm>
#include <cstdlib>

namespace homophon::solver {

namespace {

// A restart within this share of the best cost is near it; never closer than one nat.
constexpr double kNearShare = 0.01;

}  // namespace

bool nearBest(std::int64_t cost, std::int64_t best) {
    // The floor of one nat keeps the margin from vanishing when the best cost is near zero. A cost
    // below best gives a negative difference and passes.
    const double margin = std::max(kNearShare * double(std::llabs(best)), kUnitsPerNat);
    return double(cost - best) <= margin;
}

namespace {

// The independent restarts among those near the best.
std::vector<const RestartResult*> independent(std::span<const RestartResult> outcomes,
                                              std::int64_t bestCost, unsigned threads) {
    // These point into outcomes, whose storage must outlive the list.
    std::vector<const RestartResult*> counted;
    const RestartResult* bestOne = nullptr;
    for (const RestartResult& o : outcomes) {
        if (o.cutShort || !nearBest(o.cost, bestCost)) {
            continue;  // a restart cut short by a stop is no evidence
        }
        if (bestOne == nullptr || o.cost < bestOne->cost) {
            bestOne = &o;
        }
        // With enough threads, each one contributes its cheapest near restart, fresh or not: costs
        // 105 and 102 from one thread leave only 102.
        if (threads >= kAgreeingRestarts) {
            const auto same = std::find_if(counted.begin(), counted.end(), [&](const auto* seen) {
                return seen->thread == o.thread;
            });
            if (same == counted.end()) {
                counted.push_back(&o);
            } else if (o.cost < (*same)->cost) {
                *same = &o;
            }
        } else if (o.fresh) {
            counted.push_back(&o);
        }
    }
    // With enough threads the best restart is already listed as its thread's cheapest, so this
    // adds something only in the other case.
    if (bestOne != nullptr && std::find(counted.begin(), counted.end(), bestOne) == counted.end()) {
        counted.push_back(bestOne);  // fewer threads: the answer's own restart, fresh or not
    }
    return counted;
}

}  // namespace

CodeOccurrences occurrencesOf(std::span<const std::uint8_t> codes) {
    CodeOccurrences occurrences{};
    for (const std::uint8_t code : codes) {
        ++occurrences[code];
    }
    return occurrences;
}

Confidence wholeTextConfidence(const Confidence& sample, const CodeOccurrences& occurrences,
                               const Assignment& answer) {
    // Indexed by code; null marks a code the sample doesn't list.
    std::array<const CodeConfidence*, kSlotCount> rated{};
    for (const CodeConfidence& c : sample.codes) {
        rated[c.code] = &c;
    }
    Confidence whole;
    whole.restarts = sample.restarts;
    for (std::size_t code = 0; code < kSlotCount; ++code) {
        if (occurrences[code] == 0) {
            continue;
        }
        const char symbol = kAlphabet[answer[code]];
        // Starts as unrated with share 0, which stands unless the sample gave this code the same
        // symbol.
        CodeConfidence c{static_cast<std::uint8_t>(code), symbol, occurrences[code], 0, false};
        if (rated[code] != nullptr && rated[code]->symbol == symbol) {
            c.share = rated[code]->share;
            c.rated = rated[code]->rated;
        }
        whole.codes.push_back(c);
    }
    return whole;
}

std::size_t uncertainCodes(const Confidence& confidence) {
    return static_cast<std::size_t>(
        std::count_if(confidence.codes.begin(), confidence.codes.end(),
                      [](const CodeConfidence& c) { return !c.sure(); }));
}

Confidence codeConfidence(std::span<const std::uint8_t> ciphertext, const Assignment& best,
                          std::int64_t bestCost, std::span<const RestartResult> outcomes,
                          unsigned threads) {
    const std::vector<const RestartResult*> counted = independent(outcomes, bestCost, threads);
    const CodeOccurrences occurrences = occurrencesOf(ciphertext);
    Confidence confidence;
    confidence.restarts = counted.size();
    // Two restarts that both agree give 2/3, below kSureShare; three of four give 0.75, just
    // enough. The floor also prevents division by zero when nothing was counted.
    const auto evidence = double(std::max(counted.size(), kAgreeingRestarts));
    for (std::size_t code = 0; code < kSlotCount; ++code) {
        if (occurrences[code] == 0) {
            continue;
        }
        const auto agreeing = std::count_if(counted.begin(), counted.end(), [&](const auto* o) {
            return o->assignment[code] == best[code];
        });
        confidence.codes.push_back({static_cast<std::uint8_t>(code), kAlphabet[best[code]],
                                    occurrences[code], double(agreeing) / evidence});
    }
    return confidence;
}

}  // namespace homophon::solver
