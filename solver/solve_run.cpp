#include "solve_run.h"

#include <exception>
#include <utility>

namespace homophon::solver {

SolveRun::SolveRun(Ciphertext ciphertext, ModelSource model, SolveOptions options)
    : ciphertext_(std::move(ciphertext)),
      modelSource_(std::move(model)),
      options_(std::move(options)),
      worker_([this] { search(); }) {}

SolveRun::~SolveRun() {
    stop();
    worker_.join();
}

void SolveRun::stop() {
    const std::lock_guard lock(mutex_);
    stopRequested_.store(true);
    if (solver_ != nullptr) {
        solver_->cancel();
    }
}

void SolveRun::search() {
    // The edge of the thread: whatever the model or the search throws ends this run with its
    // message, never the program.
    try {
        model_ = modelSource_();
        {
            const std::lock_guard lock(mutex_);
            if (stopRequested_.load()) {
                finish();
                return;
            }
            solver_ = std::make_unique<Solver>(*model_, ciphertext_, options_);
        }
        SolveResult answer = solver_->run();
        restartResults_ = solver_->restartResults();
        confidence_ = solver_->confidence();
        if (answer.found) {
            result_ = std::move(answer);
        }
    } catch (const std::exception& failure) {
        error_ = failure.what();
        result_.reset();
    }
    const std::lock_guard lock(mutex_);
    finish();
}

void SolveRun::finish() {
    finished_.store(true, std::memory_order_release);
    ended_.notify_all();
}

bool SolveRun::waitFor(std::chrono::milliseconds time) const {
    std::unique_lock lock(mutex_);
    return ended_.wait_for(lock, time, [this] { return finished(); });
}

std::optional<Progress> SolveRun::progress() const {
    const std::lock_guard lock(mutex_);
    if (solver_ == nullptr) {
        return std::nullopt;
    }
    return solver_->progress();
}

}  // namespace homophon::solver
