/*
 * Lets a search work on a prefix of a long text and widen it when the restarts do not agree. A
 * first length is chosen, sampleShouldGrow asks the judge after restarts whether that length has
 * had its chance, and grownSampleLength gives the next one. completeSampleKey then carries a
 * sample's best key over to a longer prefix that shows more of the codes.
 */
#include "sampling.h"

#include <algorithm>
#include <array>

#include "cipher/random_source.h"
#include "cipher/state.h"

namespace homophon::solver {

// A sampleCodes of 0 turns sampling off, and the whole text is searched from the start.
std::size_t firstSampleLength(std::size_t wholeCodes, const Tuning& tuning) {
    return tuning.sampleCodes > 0 ? std::min(wholeCodes, tuning.sampleCodes) : wholeCodes;
}

// Doubles up to the whole text: 300 of 1000 codes become 600, then 1000.
std::size_t grownSampleLength(std::size_t sampleCodes, std::size_t wholeCodes) {
    return std::min(wholeCodes, 2 * sampleCodes);
}

bool sampleShouldGrow(const Judge& judge, std::size_t sampleCodes, std::size_t wholeCodes,
                      unsigned threads, const Tuning& tuning) {
    // At least two finished restarts per thread on average: with 8 threads and restartsPerSample
    // at 10, it waits for 16.
    const std::uint64_t patience =
        std::max<std::uint64_t>(tuning.restartsPerSample, 2ULL * threads);
    return sampleCodes < wholeCodes && judge.finishedRestarts() >= patience && !judge.agreed();
}

std::size_t coveringPrefix(const std::vector<std::uint8_t>& codes, std::size_t least,
                           std::size_t most) {
    std::array<std::size_t, kSlotCount> total{};
    for (const std::uint8_t code : codes) {
        ++total[code];
    }
    std::array<std::size_t, kSlotCount> seen{};
    std::size_t wanted = 0;
    for (std::size_t code = 0; code < kSlotCount; ++code) {
        // Two sightings of a code are enough, but a code that occurs once can give only one;
        // asking for two would keep wanted above zero to the end.
        wanted += std::min<std::size_t>(total[code], 2);
    }
    std::size_t length = 0;
    // For codes 5 5 7 7 5 and a least of 2, wanted starts at 4 and reaches 0 after four codes, so
    // the length is 4.
    for (; length < codes.size() && length < most && (wanted > 0 || length < least); ++length) {
        if (seen[codes[length]]++ < 2) {
            --wanted;
        }
    }
    return std::max(length, std::min(least, codes.size()));
}

std::optional<CompletedKey> completeSampleKey(const LanguageModel& model,
                                              const std::vector<std::uint8_t>& codes,
                                              std::size_t sampleCodes, const Assignment& best,
                                              const std::vector<FixedCode>& fixed,
                                              const Tuning& tuning, const std::atomic<bool>& stop,
                                              CipherKind cipher) {
    const std::size_t wider = coveringPrefix(codes, sampleCodes, 8 * sampleCodes);
    // No longer prefix was needed or available, so the sample's key has nothing to gain.
    if (wider <= sampleCodes) {
        return std::nullopt;
    }
    const Problem problem(model,
                          std::vector<std::uint8_t>(
                              codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(wider)),
                          fixed, tuning, cipher);
    RandomSource unused(0);  // a schedule of no moves draws nothing
    const SearchResult climbed =
        anneal(problem, withFixedCodes(problem, best), Schedule{}, unused, stop);
    // The cost belongs to the wider prefix, so it does not compare with costs from the sample.
    return CompletedKey{climbed.assignment, climbed.cost, wider};
}

}  // namespace homophon::solver
