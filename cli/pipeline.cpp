#include "pipeline.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace homophon::cli {

namespace {

struct Chunk {
    std::string text;
    bool last = false;
};

// Thrown inside a thread whose neighbour failed, to end it quietly.
struct Stopped {};

// A short queue between two threads; the whole pipeline stops as one.
class ChunkQueue {
  public:
    explicit ChunkQueue(std::size_t capacity) : capacity_(capacity) {}

    void push(Chunk chunk) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopped_ || chunks_.size() < capacity_; });
        if (stopped_) {
            throw Stopped{};
        }
        chunks_.push_back(std::move(chunk));
        changed_.notify_all();
    }

    Chunk pop() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopped_ || !chunks_.empty(); });
        if (stopped_) {
            throw Stopped{};
        }
        Chunk chunk = std::move(chunks_.front());
        chunks_.pop_front();
        changed_.notify_all();
        return chunk;
    }

    // A consumer hands back the text of a chunk it is done with, so that the producer can
    // fill it again without fresh memory (and fresh page faults) for every chunk.
    void recycle(std::string text) {
        const std::lock_guard lock(mutex_);
        if (spares_.size() < capacity_ + 2) {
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
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Chunk> chunks_;
    std::vector<std::string> spares_;
    std::size_t capacity_;
    bool stopped_ = false;
};

// Enough to ride out uneven chunks; each queued chunk costs memory.
constexpr std::size_t kQueueLength = 3;

}  // namespace

void runPipeline(const ChunkSource& source, const std::vector<ChunkStep>& steps,
                 const ChunkSink& sink) {
    std::vector<std::unique_ptr<ChunkQueue>> queues;
    for (std::size_t i = 0; i <= steps.size(); ++i) {
        queues.push_back(std::make_unique<ChunkQueue>(kQueueLength));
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
            bool more = true;
            while (more) {
                Chunk chunk{queues.front()->spare()};
                more = source(chunk.text);
                chunk.last = !more;
                queues.front()->push(std::move(chunk));
            }
        });
    });
    for (std::size_t i = 0; i < steps.size(); ++i) {
        threads.emplace_back([&, i] {
            guarded([&] {
                for (bool last = false; !last;) {
                    Chunk in = queues[i]->pop();
                    Chunk out{queues[i + 1]->spare(), in.last};
                    steps[i](in.text, in.last, out.text);
                    last = in.last;
                    queues[i]->recycle(std::move(in.text));
                    queues[i + 1]->push(std::move(out));
                }
            });
        });
    }
    guarded([&] {
        for (bool last = false; !last;) {
            Chunk chunk = queues.back()->pop();
            sink(chunk.text);
            last = chunk.last;
            queues.back()->recycle(std::move(chunk.text));
        }
    });
    threads.clear();  // joins
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace homophon::cli
