// A long ciphertext searched on a sample of it: its first `Tuning::sampleCodes` codes, twice as
// many each time the sample's restarts fail to agree, and at the end a climb over a longer
// beginning that holds every code, which places the codes the sample lacks. The rules of the
// desktop solver's threads (solver.cpp) and of the browser's workers alike.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "language_model.h"
#include "restarts.h"
#include "search.h"

namespace homophon::solver {

// The length of the first sample of a ciphertext of `wholeCodes` codes.
std::size_t firstSampleLength(std::size_t wholeCodes, const Tuning& tuning);

// The length of the sample after one of `sampleCodes`, once its restarts failed to agree.
std::size_t grownSampleLength(std::size_t sampleCodes, std::size_t wholeCodes);

// Whether the restarts that `judge` took on a sample of `sampleCodes` codes call for a longer
// sample: the text is longer, they do not agree, and enough of them finished (two a thread at
// least, so that every thread has had its say).
bool sampleShouldGrow(const Judge& judge, std::size_t sampleCodes, std::size_t wholeCodes,
                      unsigned threads, const Tuning& tuning);

// The length of the shortest beginning of `codes`, at least `least` long, that holds every code
// of the whole text twice (or as often as the whole holds it): a key from a sample says nothing
// about codes the sample lacks. A code not seen twice within `most` codes is left out.
std::size_t coveringPrefix(const std::vector<std::uint8_t>& codes, std::size_t least,
                           std::size_t most);

// A sample's key climbed over a longer beginning of the text.
struct CompletedKey {
    Assignment assignment{};
    std::int64_t cost = 0;
    std::size_t codes = 0;  // the beginning's length
};

// The best key of a sample of `sampleCodes` codes, climbed with improving swaps only over the
// covering beginning of the whole text `codes` (at most 8 times the sample), so that the codes
// the sample lacks take the symbols their contexts ask for. None when the sample holds them
// all already. Ends early, with the key as it stands, once `stop` is set. Under the one-to-one
// substitution the longer beginning parks other codes than the sample did: the key is first
// moved onto them.
std::optional<CompletedKey> completeSampleKey(const LanguageModel& model,
                                              const std::vector<std::uint8_t>& codes,
                                              std::size_t sampleCodes, const Assignment& best,
                                              const std::vector<FixedCode>& fixed,
                                              const Tuning& tuning, const std::atomic<bool>& stop,
                                              CipherKind cipher = CipherKind::Homophonic);

}  // namespace homophon::solver
