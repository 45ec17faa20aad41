#include "window/toolkit/file_reading.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "window/toolkit/phrases.h"
#include "window/toolkit/worker.h"

namespace homophon::toolkit {
namespace {

// What the worker and the waiting window share; the worker holds it as long as it runs, also
// after a cancelled wait has returned.
struct Job {
    std::atomic<bool> cancelled{false};
    WorkerStatus status;
    std::mutex mutex;
    FileRead result;
};

void readOnWorker(const std::shared_ptr<Job>& job, const QString& fileName, std::size_t capacity,
                  const std::function<void()>& startHook) {
    if (startHook) {
        startHook();
    }
    FileRead read;
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        if (!file.isSequential()) {
            job->status.total = file.size();
        }
        read = readUpTo(file, capacity, job->cancelled, job->status.done);
    } else {
        read = {FileRead::Outcome::Unreadable, {}, file.errorString()};
    }
    const std::lock_guard lock(job->mutex);
    job->result = std::move(read);
    job->status.finished = true;
}

}  // namespace

FileRead readUpTo(QIODevice& device, std::size_t capacity, const std::atomic<bool>& cancelled,
                  std::atomic<qint64>& done) {
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    FileRead read;
    while (read.bytes.size() <= capacity) {
        if (cancelled) {
            read.outcome = FileRead::Outcome::Cancelled;
            return read;
        }
        const std::size_t before = read.bytes.size();
        const std::size_t wanted = std::min(kChunk, capacity + 1 - before);
        read.bytes.resize(before + wanted);
        const qint64 got = device.read(read.bytes.data() + before, static_cast<qint64>(wanted));
        if (got < 0) {
            return {FileRead::Outcome::Unreadable, {}, device.errorString()};
        }
        read.bytes.resize(before + static_cast<std::size_t>(got));
        done = static_cast<qint64>(read.bytes.size());
        if (got == 0) {
            break;
        }
    }
    return read;
}

FileRead readFile(const QString& fileName, std::size_t capacity, QWidget* owner) {
    // Looking does not open: a FIFO is refused before anything could wait on it. A folder or a
    // missing file is left to the open, which says what it is.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        return {FileRead::Outcome::Unreadable, {}, phrase("form.files.notRegular")};
    }
    auto job = std::make_shared<Job>();
    std::thread([job, fileName, capacity, hook = workerStartHook()] {
        readOnWorker(job, fileName, capacity, hook);
    }).detach();

    if (!waitForWorker(job->status, phrase("form.busy.reading", {fileName}), owner, true)) {
        job->cancelled = true;
        return {FileRead::Outcome::Cancelled, {}, {}};
    }
    const std::lock_guard lock(job->mutex);
    return std::move(job->result);
}

}  // namespace homophon::toolkit
