/*
 * Runs a whole attack on a thread of its own, which loads the model, starts the workers, waits for
 * the end, completes the best key and publishes the answer. The workers take restarts in a loop
 * and report each result to the shared driver, which decides whether to go on, to enlarge the
 * sample or to end. The mutex guards the driver and the changing worker state, while the restarts
 * themselves run outside it so that snapshots and Stop get through. Results are written before the
 * finished flag is set, and readers rely on that order.
 */
#include "attack_run.h"

#include <algorithm>
#include <exception>
#include <span>
#include <utility>

#include "solver/restarts.h"
#include "solver/sampling.h"
#include "solver/search.h"

namespace homophon::lesson {

// One thread's restarts: the sample it searches, and the flag that cuts its restart short.
struct AttackRun::Worker {
    std::size_t sample = 0;
    std::atomic<bool> cut{false};
    // Filled by the running restart and read by progress(). Its own worker replaces it between
    // restarts, under mutex_, because progress() follows this pointer from another thread.
    std::unique_ptr<solver::ClimbSlot> climb = std::make_unique<solver::ClimbSlot>();
    std::thread thread;
};

// Members are initialised in the order of their declaration, not of this list, so thread_ has to
// stay the last member: search() may use the mutex, the flags and the driver at once.
AttackRun::AttackRun(solver::Ciphertext ciphertext, ModelSource model, solver::SolveOptions options)
    : ciphertext_(std::move(ciphertext)),
      modelSource_(std::move(model)),
      options_(std::move(options)),
      threads_(options_.threads > 0 ? options_.threads : solver::availableCores()),
      thread_([this] { search(); }) {}

AttackRun::~AttackRun() {
    stop();
    thread_.join();
}

// The flags are set under the mutex that searchOn() holds when it checks cancel_ and creates the
// driver. So a Stop either comes first and is seen by that check, or finds a driver to stop here.
// After the end the driver is left alone.
void AttackRun::stop() {
    const std::lock_guard lock(mutex_);
    stopRequested_.store(true);
    cancel_.store(true);
    if (driver_ && !finished()) {
        driver_->stop();
        cutRestarts();
        changed_.notify_all();
    }
}

// Only sets flags and waits for nothing. The caller holds mutex_, because workers_ is filled under
// it; the flags are atomic because a running restart reads them without the lock.
void AttackRun::cutRestarts() {
    for (const auto& worker : workers_) {
        worker->cut.store(true);
    }
}

double AttackRun::secondsSinceStart() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void AttackRun::search() {
    // The edge of the thread: whatever the model or the search throws ends this run with its
    // message, never the program.
    try {
        const std::shared_ptr<const solver::LanguageModel> model = modelSource_();
        searchOn(*model);
    } catch (const std::exception& failure) {
        fail(failure.what());
    }
    // Picks up threads that searchOn() left running when it threw, for instance because a later
    // thread could not be started. Destroying a joinable std::thread would terminate the program;
    // after a normal end they are already joined and skipped.
    for (const auto& worker : workers_) {
        if (worker->thread.joinable()) {
            worker->thread.join();
        }
    }
    finish();
}

// Only the first reason is kept, so a second worker failing while the run winds down doesn't
// replace it. The driver is still absent if the model source threw. Stopping the driver and
// notifying wakes waitForTheEnd(), which would otherwise sleep on until the time limit, or for
// good without one.
void AttackRun::fail(const std::string& reason) {
    const std::lock_guard lock(mutex_);
    if (error_.empty()) {
        error_ = reason;
    }
    if (driver_) {
        driver_->stop();
    }
    cutRestarts();
    changed_.notify_all();
}

void AttackRun::searchOn(const solver::LanguageModel& model) {
    {
        const std::lock_guard lock(mutex_);
        if (cancel_.load()) {
            outcome_.reason = solver::StopReason::Cancelled;
            return;  // stopped while the model loaded: nothing searched
        }
        // The clock starts after the model has loaded, so loading doesn't use up the time limit.
        start_ = std::chrono::steady_clock::now();
        driver_.emplace(ciphertext_.codes, threads_, options_.restarts);
        // All workers exist before the first thread starts: the threads index workers_ without a
        // lock, and a push_back in the meantime could move its storage.
        for (unsigned w = 0; w < threads_; ++w) {
            workers_.push_back(std::make_unique<Worker>());
        }
    }
    for (unsigned w = 0; w < threads_; ++w) {
        workers_[w]->thread = std::thread([this, &model, w] {
            // A fixed code that the model rules out throws here, on the worker's thread.
            try {
                runWorker(model, w);
            } catch (const std::exception& failure) {
                fail(failure.what());
            }
        });
    }
    {
        // The lock is released at the end of this block, before the joins below, since a worker
        // needs mutex_ to report its last restart and leave.
        std::unique_lock lock(mutex_);
        waitForTheEnd(lock);
    }
    for (const auto& worker : workers_) {
        worker->thread.join();
    }
    complete(model);
}

// Until the driver says the search is over: by a report, Stop, or its time limit on this clock.
void AttackRun::waitForTheEnd(std::unique_lock<std::mutex>& lock) {
    const auto limit = driver_->timeLimitSeconds();
    const auto over = [this] { return driver_->over(); };
    if (limit) {
        const auto deadline =
            start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(*limit));
        changed_.wait_until(lock, deadline, over);
        // Past the deadline the limit is reached, whatever a rounding of the seconds says.
        driver_->tick(std::chrono::steady_clock::now() >= deadline ? *limit : secondsSinceStart());
    }
    // Returns at once if the tick ended the search. Without a time limit this is the only wait,
    // ended by a report, an idle worker, Stop or a failure.
    changed_.wait(lock, over);
    cutRestarts();
}

std::shared_ptr<const AttackRun::Stage> AttackRun::stageOf(const solver::LanguageModel& model,
                                                           std::size_t sample) {
    // A lock of its own, so that building a problem holds up only workers who want a stage, not
    // progress() or stop(). The first worker on a sample builds it while the others wait and then
    // share it.
    const std::lock_guard lock(stageMutex_);
    if (stage_ == nullptr || stage_->sample != sample) {
        auto problem = std::make_shared<const solver::Problem>(
            model,
            std::vector<std::uint8_t>(
                ciphertext_.codes.begin(),
                ciphertext_.codes.begin() + static_cast<std::ptrdiff_t>(sample)),
            options_.fixed, options_.tuning, options_.cipher);
        const solver::Schedule schedule = options_.schedule.value_or(solver::scheduleFor(*problem));
        stage_ = std::make_shared<const Stage>(Stage{sample, std::move(problem), schedule});
    }
    return stage_;
}

void AttackRun::runWorker(const solver::LanguageModel& model, unsigned w) {
    Worker& worker = *workers_[w];
    std::shared_ptr<const Stage> stage;
    std::unique_ptr<solver::Restarts> restarts;
    // Counts this worker's restarts on the current sample, not over the run; it goes back to 0
    // when the worker moves to another sample.
    for (std::uint64_t done = 0;; ++done) {
        std::size_t sample = 0;
        solver::ClimbSlot* climb = nullptr;
        {
            const std::lock_guard lock(mutex_);
            const bool first = done == 0 && driver_->wantsFirstRestart(w);
            // A new sample, or the first: after the end no sample grows, but a worker's first
            // restart still runs, cut short at once, to show its start.
            if (driver_->sampleCodes() != worker.sample &&
                (worker.sample == 0 || !driver_->over())) {
                worker.sample = driver_->sampleCodes();
                worker.climb = std::make_unique<solver::ClimbSlot>();
                worker.cut.store(false);
                stage.reset();
                done = 0;
            }
            if (!first && !driver_->wantsRestart(w, done)) {
                // A worker with nothing left to do tells the driver, and if that ends the search
                // the waiting run thread must be woken, as no further report may come.
                if (!driver_->over() && driver_->workerIdle()) {
                    changed_.notify_all();
                }
                return;
            }
            // Copied under the lock, because the driver's sample may grow during the restart and
            // the report must name the sample this result belongs to.
            sample = worker.sample;
            climb = worker.climb.get();
        }
        // Null only after a change of sample, so the Restarts object carries on from one round to
        // the next. The local stage also keeps its problem alive once another worker has replaced
        // stage_.
        if (stage == nullptr) {
            stage = stageOf(model, sample);
            restarts = std::make_unique<solver::Restarts>(*stage->problem, stage->schedule,
                                                          options_.seed, w);
        }
        const solver::RestartResult result = restarts->next(worker.cut, climb);
        const std::lock_guard lock(mutex_);
        const bool over = driver_->report(result, sample, secondsSinceStart());
        if (over || driver_->sampleCodes() != sample) {
            cutRestarts();  // the end, or a grown sample: restarts on the old one prove nothing
            changed_.notify_all();
        }
        if (driver_->over()) {
            return;
        }
    }
}

// The sample's best key climbed over a beginning that holds every code; only Stop ends it early.
void AttackRun::complete(const solver::LanguageModel& model) {
    solver::Assignment best;
    std::size_t sample = 0;
    {
        const std::lock_guard lock(mutex_);
        if (!driver_->wantsCompletion()) {
            return;
        }
        // Copied out so that the climb below runs without the lock and progress() keeps answering.
        best = driver_->judge().best()->assignment;
        sample = driver_->sampleCodes();
    }
    const auto completed =
        solver::completeSampleKey(model, ciphertext_.codes, sample, best, options_.fixed,
                                  options_.tuning, cancel_, options_.cipher);
    if (completed) {
        const std::lock_guard lock(mutex_);
        driver_->takeCompletion(*completed);
    }
}

// The caller holds mutex_, and driver_ must exist.
solver::SolveResult AttackRun::answerLocked() const {
    const AttackDriver& driver = *driver_;
    solver::SolveResult answer;
    answer.key = driver.bestKey();
    answer.plaintext = driver.bestPlaintext();
    answer.score = driver.bestScore();
    answer.restarts = driver.finishedRestarts();
    answer.found = driver.found();
    answer.evaluations = driver.evaluations();
    answer.agreement = driver.judge().agreement();
    answer.searchedCodes = driver.searchedCodes();
    answer.sampleCodes = driver.sampleCodes();
    answer.agreed = driver.judge().agreed();
    answer.elapsedSeconds = secondsSinceStart();
    answer.threads = threads_;
    answer.reason = driver.outcome().reason;
    return answer;
}

// After an error no result is stored. Without a driver, outcome_ keeps what searchOn() wrote, such
// as Cancelled for a Stop during loading.
void AttackRun::finish() {
    const std::lock_guard lock(mutex_);
    if (driver_ && error_.empty()) {
        outcome_ = driver_->outcome();
        if (driver_->found()) {
            result_ = answerLocked();
            const solver::RestartResult& best = *driver_->judge().best();
            // Every code of the whole text is rated: one the sample lacks, or whose symbol the
            // completion changed, is uncertain (as the tool counts them).
            const solver::Confidence sample = solver::codeConfidence(
                std::span(ciphertext_.codes).first(driver_->sampleCodes()), best.assignment,
                best.cost, driver_->judge().results(), threads_);
            confidence_ = solver::wholeTextConfidence(
                sample, solver::occurrencesOf(ciphertext_.codes), driver_->bestAssignment());
        }
    }
    // Set last and with release order, so whoever sees finished() return true may read the result,
    // confidence and error without the lock. Setting it under mutex_ keeps waitFor() from missing
    // the notification between its check and its sleep.
    finished_.store(true, std::memory_order_release);
    changed_.notify_all();
}

bool AttackRun::waitFor(std::chrono::milliseconds time) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, time, [this] { return finished(); });
}

std::optional<solver::Progress> AttackRun::progress() const {
    const std::lock_guard lock(mutex_);
    if (!driver_) {
        return std::nullopt;
    }
    const AttackDriver& driver = *driver_;
    solver::Progress p;
    p.elapsedSeconds = secondsSinceStart();
    p.restarts = driver.finishedRestarts();
    p.restartsPerSecond = p.elapsedSeconds > 0 ? double(p.restarts) / p.elapsedSeconds : 0;
    p.bestScore = driver.bestScore();
    p.agreement = driver.judge().agreement();
    p.agreementNeeded = driver.judge().agreementNeeded();
    p.bestKey = driver.bestKey();
    p.found = driver.found();
    p.scoreHistory = driver.history();
    p.searchedCodes = driver.searchedCodes();
    p.finished = finished();
    if (!p.finished) {
        // The climb that scores best among those on the sample searched now.
        for (const auto& worker : workers_) {
            // Costs on samples of different length don't compare: if the driver is at 800 codes, a
            // worker still on 400 is left out.
            const auto climb =
                worker->sample == driver.sampleCodes() ? worker->climb->read() : std::nullopt;
            if (climb && (!p.climb || solver::scoreOf(climb->cost) > p.climb->score)) {
                p.climb = solver::Climb{solver::scoreOf(climb->cost),
                                        solver::keyCodesOf(climb->assignment)};
            }
        }
    }
    return p;
}

}  // namespace homophon::lesson
