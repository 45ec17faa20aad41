#include "pipeline.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace homophon::cli {

namespace {

struct Chunk {
    std::string text;
    ChunkPlace place;
    std::size_t number = 0;
};

// Thrown inside a thread whose neighbour failed, to end it quietly.
struct Stopped {};

// Between two steps: takes chunks in any order and hands them out in order, each once. A
// chunk may enter only while it is among the next few to leave, which bounds the memory.
// Waking only who can go on keeps the threads from waking each other for nothing.
class ChunkQueue {
  public:
    // `start`: where the first chunk to come lies in the text that the next step reads.
    ChunkQueue(std::size_t depth, std::size_t start) : depth_(depth), nextStart_(start) {}

    void push(Chunk chunk) {
        bool wakePopper = false;
        {
            std::unique_lock lock(mutex_);
            canPush_.wait(lock, [&] { return stopped_ || chunk.number < nextOut_ + depth_; });
            throwIfStopped();
            wakePopper = chunk.number == nextOut_;
            chunks_.emplace(chunk.number, std::move(chunk));
        }
        if (wakePopper) {
            canPop_.notify_one();
        }
    }

    // The next chunk in order, or nothing once the last one has been handed out.
    std::optional<Chunk> pop() {
        std::optional<Chunk> chunk;
        bool wakeAllPoppers = false;
        bool wakeNextPopper = false;
        {
            std::unique_lock lock(mutex_);
            canPop_.wait(lock,
                         [&] { return stopped_ || lastHandedOut_ || chunks_.contains(nextOut_); });
            throwIfStopped();
            if (lastHandedOut_) {
                return std::nullopt;
            }
            auto node = chunks_.extract(nextOut_++);
            chunk = std::move(node.mapped());
            chunk->place.start = nextStart_;
            nextStart_ += chunk->text.size();
            lastHandedOut_ = chunk->place.last;
            wakeAllPoppers = lastHandedOut_;  // they all end now
            wakeNextPopper = chunks_.contains(nextOut_);
        }
        canPush_.notify_all();  // the next chunks may enter now
        if (wakeAllPoppers) {
            canPop_.notify_all();
        } else if (wakeNextPopper) {
            canPop_.notify_one();
        }
        return chunk;
    }

    // A consumer hands back the text of a chunk it is done with, so that the producer can
    // fill it again without fresh memory (and fresh page faults) for every chunk.
    void recycle(std::string text) {
        const std::lock_guard lock(mutex_);
        if (spares_.size() < depth_) {
            spares_.push_back(std::move(text));
        }
    }

    std::string spare() {
        const std::lock_guard lock(mutex_);
        if (spares_.empty()) {
            return {};
        }
        std::string text = std::move(spares_.back());
        spares_.pop_back();
        text.clear();
        return text;
    }

    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        canPush_.notify_all();
        canPop_.notify_all();
    }

  private:
    void throwIfStopped() const {
        if (stopped_) {
            throw Stopped{};
        }
    }

    std::mutex mutex_;
    std::condition_variable canPush_;
    std::condition_variable canPop_;
    std::map<std::size_t, Chunk> chunks_;
    std::vector<std::string> spares_;
    std::size_t depth_;
    std::size_t nextOut_ = 0;
    std::size_t nextStart_;
    bool lastHandedOut_ = false;
    bool stopped_ = false;
};

// Enough to ride out uneven chunks; each chunk in a queue costs memory.
constexpr std::size_t kQueueDepth = 4;

// Chunks that go through in the calling thread before any other starts: a short text is done
// before threads would pay off, and on a busy machine every hand-over waits for a time slice.
constexpr std::size_t kChunksBeforeThreads = 3;

// Passes the first chunks through every step in this thread; false once the last has gone.
// `starts` gets, for every step, where the next chunk lies in the text it reads.
bool runFirstChunksHere(const ChunkSource& source, const std::vector<ChunkStep>& steps,
                        const ChunkSink& sink, std::vector<std::size_t>& starts) {
    starts.assign(steps.size(), 0);
    std::string in;
    std::string out;
    for (std::size_t number = 0; number < kChunksBeforeThreads; ++number) {
        ChunkPlace place{number == 0, !source(in)};
        for (std::size_t i = 0; i < steps.size(); ++i) {
            place.start = starts[i];
            starts[i] += in.size();
            out.clear();
            steps[i].run(in, place, out);
            in.swap(out);
        }
        sink(in);
        if (place.last) {
            return false;
        }
    }
    return true;
}

// Threads for an independent step: more gain little, as the steps around them take turns.
std::size_t workersForIndependentStep(std::size_t workers) {
    if (workers > 0) {
        return workers;
    }
    return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, 3);
}

}  // namespace

void runPipeline(const ChunkSource& source, const std::vector<ChunkStep>& steps,
                 const ChunkSink& sink, std::size_t workers) {
    std::vector<std::size_t> starts;
    if (!runFirstChunksHere(source, steps, sink, starts)) {
        return;
    }
    starts.push_back(0);  // the sink's place in its text is nobody's concern
    std::vector<std::unique_ptr<ChunkQueue>> queues;
    queues.reserve(starts.size());
    for (const std::size_t start : starts) {
        queues.push_back(std::make_unique<ChunkQueue>(kQueueDepth, start));
    }
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto guarded = [&](auto&& body) {
        try {
            body();
        } catch (const Stopped&) {
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            if (!failure) {
                failure = std::current_exception();
            }
            for (const auto& queue : queues) {
                queue->stop();
            }
        }
    };
    std::vector<std::jthread> threads;
    threads.emplace_back([&] {
        guarded([&] {
            for (std::size_t number = 0;; ++number) {
                Chunk chunk{queues.front()->spare(), {false, false}, number};
                chunk.place.last = !source(chunk.text);
                const bool last = chunk.place.last;
                queues.front()->push(std::move(chunk));
                if (last) {
                    return;
                }
            }
        });
    });
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::size_t count = steps[i].independent ? workersForIndependentStep(workers) : 1;
        for (std::size_t w = 0; w < count; ++w) {
            threads.emplace_back([&, i] {
                guarded([&] {
                    while (std::optional<Chunk> in = queues[i]->pop()) {
                        Chunk out{queues[i + 1]->spare(), in->place, in->number};
                        steps[i].run(in->text, in->place, out.text);
                        queues[i]->recycle(std::move(in->text));
                        queues[i + 1]->push(std::move(out));
                    }
                });
            });
        }
    }
    guarded([&] {
        while (std::optional<Chunk> chunk = queues.back()->pop()) {
            sink(chunk->text);
            queues.back()->recycle(std::move(chunk->text));
        }
    });
    threads.clear();  // joins
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace homophon::cli
