#include "confidence.h"

#include <algorithm>
#include <cstdlib>

namespace homophon::solver {

namespace {

// A restart within this share of the best cost is near it; never closer than one nat.
constexpr double kNearShare = 0.01;

}  // namespace

bool nearBest(std::int64_t cost, std::int64_t best) {
    const double margin = std::max(kNearShare * double(std::llabs(best)), kUnitsPerNat);
    return double(cost - best) <= margin;
}

Confidence codeConfidence(std::span<const std::uint8_t> ciphertext, const Assignment& best,
                          std::int64_t bestCost, std::span<const RestartOutcome> outcomes) {
    std::vector<const RestartOutcome*> counted;
    for (const RestartOutcome& outcome : outcomes) {
        if (!nearBest(outcome.cost, bestCost)) {
            continue;
        }
        const bool repeated =
            !outcome.fresh && std::any_of(counted.begin(), counted.end(), [&](const auto* seen) {
                return seen->thread == outcome.thread && seen->assignment == outcome.assignment;
            });
        if (!repeated) {
            counted.push_back(&outcome);
        }
    }
    std::array<std::size_t, kSlotCount> occurrences{};
    for (const std::uint8_t code : ciphertext) {
        ++occurrences[code];
    }
    Confidence confidence;
    confidence.restarts = counted.size();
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
