#include "window/toolkit/file_reading.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "window/toolkit/form.h"

namespace homophon::toolkit {
namespace {

// How long a read may keep the window waiting before the progress dialog shows: well below the
// half second after which a window that does not repaint looks hung.
constexpr int kMomentMs = 250;
constexpr int kPollMs = 10;

// What the worker and the waiting window share; the worker holds it as long as it runs, also
// after a cancelled wait has returned.
struct Job {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{-1};  // -1: unknown, as for a FIFO
    std::mutex mutex;
    FileRead result;
};

void readOnWorker(const std::shared_ptr<Job>& job, const QString& fileName, std::size_t capacity) {
    FileRead read;
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        if (!file.isSequential()) {
            job->total = file.size();
        }
        read = readUpTo(file, capacity, job->cancelled, job->done);
    } else {
        read.outcome = FileRead::Outcome::Unreadable;
    }
    const std::lock_guard lock(job->mutex);
    job->result = std::move(read);
    job->finished = true;
}

// Runs an event loop until `stop` says so, looking every few milliseconds.
void waitUntil(const std::function<bool()>& stop, QEventLoop::ProcessEventsFlags flags) {
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (stop()) {
            loop.quit();
        }
    });
    poll.start();
    if (!stop()) {
        loop.exec(flags);
    }
}

// The dialog's bar in thousandths of the file, or a busy bar while the size is unknown.
void showProgress(QProgressDialog& dialog, const Job& job) {
    const qint64 total = job.total;
    if (total <= 0) {
        dialog.setRange(0, 0);
        return;
    }
    dialog.setRange(0, 1000);
    dialog.setValue(static_cast<int>(std::min<qint64>(1000, job.done * 1000 / total)));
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
            return {FileRead::Outcome::Unreadable, {}};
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
    auto job = std::make_shared<Job>();
    std::thread([job, fileName, capacity] { readOnWorker(job, fileName, capacity); }).detach();

    const WaitCursor wait;
    QElapsedTimer clock;
    clock.start();
    waitUntil([&] { return job->finished || clock.elapsed() >= kMomentMs; },
              QEventLoop::ExcludeUserInputEvents);
    if (!job->finished) {
        QProgressDialog dialog(QStringLiteral("Datei %1 wird gelesen ...").arg(fileName),
                               QStringLiteral("Abbrechen"), 0, 0, owner);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setMinimumDuration(0);
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        showProgress(dialog, *job);
        dialog.show();
        waitUntil(
            [&] {
                showProgress(dialog, *job);
                return job->finished || dialog.wasCanceled();
            },
            QEventLoop::AllEvents);
        if (!job->finished) {
            job->cancelled = true;
            return {FileRead::Outcome::Cancelled, {}};
        }
    }
    const std::lock_guard lock(job->mutex);
    return std::move(job->result);
}

}  // namespace homophon::toolkit
