// Work that takes long runs on a worker thread while the window waits for it painted: once the
// wait lasts longer than a moment, a modal progress dialog shows how far the work is.
#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <initializer_list>

class QWidget;

namespace homophon::toolkit {

// What a worker tells the waiting window. `done` of `total`; a total of -1 (unknown, as for a
// FIFO) shows a busy bar.
struct WorkerStatus {
    std::atomic<bool> finished{false};
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{-1};
};

// Waits until `status` says finished, without taking the user's input, the window repainting
// meanwhile. Once that takes longer than a moment, a modal progress dialog over `owner` shows
// `label` and how far the worker is, with "Abbrechen" when `cancellable`. Returns false when the
// user cancelled (at once, whatever the worker does), true once the worker has finished.
bool waitForWorker(const WorkerStatus& status, const QString& label, QWidget* owner,
                   bool cancellable);

// Runs `stages` one after another on a worker thread and waits for them as waitForWorker does,
// without "Abbrechen": the work changes what the window shows only once it is done, so there is
// nothing to take back. The bar counts the stages done. What a stage throws is thrown here, and
// the stages after it do not run.
void runOnWorker(const QString& label, QWidget* owner,
                 std::initializer_list<std::function<void()>> stages);

// Runs `slice` on the window's thread again and again until it returns true (done), serving the
// event loop between two calls and waiting as runOnWorker does, the dialog's bar at `done` of
// `total`: for work that only the window's thread may do, such as filling a widget with a long
// text, cut into slices short enough that the window repaints in time. `slice` runs at least
// once; what it throws is thrown here, and no further slice runs.
void runInSlices(const QString& label, QWidget* owner, const std::function<bool()>& slice,
                 const std::atomic<qint64>& done, qint64 total);

// Runs `hook` on each worker of runOnWorker before its stages, and on each file read's worker
// before it opens the file (an empty function: none), so that a test can hold the work until it
// has seen the progress dialog.
void setWorkerStartHook(std::function<void()> hook);
// The hook set last; a worker takes a copy when it starts.
std::function<void()> workerStartHook();

}  // namespace homophon::toolkit
