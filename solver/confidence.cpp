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

namespace {

// The independent restarts among those near the best.
std::vector<const RestartOutcome*> independent(std::span<const RestartOutcome> outcomes,
                                               std::int64_t bestCost, unsigned threads) {
    std::vector<const RestartOutcome*> counted;
    const RestartOutcome* bestOne = nullptr;
    for (const RestartOutcome& o : outcomes) {
        if (!nearBest(o.cost, bestCost)) {
            continue;
        }
        if (bestOne == nullptr || o.cost < bestOne->cost) {
            bestOne = &o;
        }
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
    if (bestOne != nullptr && std::find(counted.begin(), counted.end(), bestOne) == counted.end()) {
        counted.push_back(bestOne);  // fewer threads: the answer's own restart, fresh or not
    }
    return counted;
}

}  // namespace

Confidence codeConfidence(std::span<const std::uint8_t> ciphertext, const Assignment& best,
                          std::int64_t bestCost, std::span<const RestartOutcome> outcomes,
                          unsigned threads) {
    const std::vector<const RestartOutcome*> counted = independent(outcomes, bestCost, threads);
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
