/*
 * Runs annealing restarts one after another and decides when their results agree well enough to
 * stop. Restarts turns its random state and its own best key into the next start, and hands back
 * each result; Judge takes results from any number of such threads and keeps the overall best with
 * the evidence for it. The two share no state, so the caller must pass each result on to take()
 * before agreement() can reflect it.
 */
#include "restarts.h"

#include <algorithm>
#include <array>
#include <random>
#include <tuple>

namespace homophon::solver {

Restarts::Restarts(const Problem& problem, const Schedule& schedule, std::uint32_t seed,
                   unsigned thread)
    : problem_(problem), schedule_(schedule), thread_(thread) {
    // The thread number is mixed in with the seed so that threads sharing one seed do not all run
    // the same restarts.
    std::seed_seq sequence{seed, thread};
    random_.seed(sequence);
}

RestartResult Restarts::next(const std::atomic<bool>& stop, ClimbSlot* watch) {
    const Tuning& tuning = problem_.tuning();
    // With freshEvery at 4, restarts 0, 4 and 8 start afresh and the others perturb the best key.
    // As long as no restart has run to its end there is no best key, so the start is fresh
    // whatever the number.
    const bool fresh = !best_ || done_ % tuning.freshEvery == 0;
    const Assignment start =
        fresh ? frequencyAssignment(problem_, random_, tuning.startNoise)
              : perturbed(problem_, best_->assignment, tuning.perturbation, random_);
    const SearchResult searched = anneal(problem_, start, schedule_, random_, stop, watch);
    const RestartResult result{.assignment = searched.assignment,
                               .cost = searched.cost,
                               .thread = thread_,
                               .restart = done_++,
                               .fresh = fresh,
                               .cutShort = searched.cutShort,
                               .evaluations = searched.evaluations};
    // A key cut short is returned but never becomes a starting point here. On equal cost the
    // earlier key stays.
    if (!result.cutShort && (!best_ || result.cost < best_->cost)) {
        best_ = result;
    }
    return result;
}

Judge::Judge(const Problem& problem, unsigned threads, std::size_t agreementNeeded)
    : occurring_(problem.occurringCodes()),
      threads_(threads),
      agreementNeeded_(agreementNeeded),
      agreeingThreads_(threads, false) {}

Judge::Judge(std::span<const std::uint8_t> codes, unsigned threads, std::size_t agreementNeeded)
    : threads_(threads), agreementNeeded_(agreementNeeded), agreeingThreads_(threads, false) {
    // Marking codes first and collecting them afterwards lists each code once, in ascending order,
    // however often the text repeats it.
    std::array<bool, kSlotCount> occurs{};
    for (const std::uint8_t code : codes) {
        occurs[code] = true;
    }
    for (std::size_t code = 0; code < kSlotCount; ++code) {
        if (occurs[code]) {
            occurring_.push_back(static_cast<std::uint8_t>(code));
        }
    }
}

bool Judge::sameText(const Assignment& a, const Assignment& b) const {
    // The text is the same when every code that occurs stands for the same symbol.
    return std::all_of(occurring_.begin(), occurring_.end(),
                       [&](std::uint8_t code) { return a[code] == b[code]; });
}

// With 2 threads and 3 agreements needed, counting threads could never reach 3, so restarts are
// counted instead.
std::size_t Judge::agreement() const {
    if (!best_) {
        return 0;
    }
    // With few threads, a thread that finds the same text again counts too.
    if (threads_ < agreementNeeded_) {
        return agreeingRestarts_;
    }
    return static_cast<std::size_t>(
        std::count(agreeingThreads_.begin(), agreeingThreads_.end(), true));
}

bool Judge::take(const RestartResult& result) {
    results_.push_back(result);
    finished_ += result.cutShort ? 0 : 1;
    const auto order = [](const RestartResult& r) {
        return std::tuple(r.cost, r.thread, r.restart);
    };
    // Both flags compare with the old best, so they must be computed before best_ is replaced
    // below.
    const bool before = !best_ || order(result) < order(*best_);
    const bool same = best_ && sameText(result.assignment, best_->assignment);
    if (same && !result.cutShort) {
        agreeingThreads_[result.thread] = true;
        // A restart near the thread's best that falls back into it is no independent evidence.
        agreeingRestarts_ += result.fresh ? 1 : 0;
    }
    if (before) {
        best_ = result;
    }
    // A new text makes the evidence for the old one void, and counting starts again from this
    // result alone. A better-ranked result with the same text, such as an equal cost from a lower
    // thread, keeps what was gathered.
    if (before && !same) {
        agreeingThreads_.assign(threads_, false);
        agreeingThreads_[result.thread] = !result.cutShort;
        agreeingRestarts_ = result.cutShort ? 0 : 1;
    }
    return before;
}

}  // namespace homophon::solver
