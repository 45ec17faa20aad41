#include "window/toolkit/worker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

#include "window/toolkit/form.h"
#include "window/toolkit/phrases.h"

namespace homophon::toolkit {
namespace {

// How long work may keep the window waiting before the progress dialog shows: well below the
// half second after which a window that does not repaint looks hung.
constexpr int kMomentMs = 250;
constexpr int kPollMs = 10;

std::function<void()>& startHook() {
    static std::function<void()> hook;
    return hook;
}

// Runs an event loop until `stop` says so, looking every `intervalMs` milliseconds (0: whenever
// the loop has nothing else to do) after a `step` of the work.
void waitUntil(const std::function<void()>& step, const std::function<bool()>& stop,
               QEventLoop::ProcessEventsFlags flags, int intervalMs) {
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(intervalMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        step();
        if (stop()) {
            loop.quit();
        }
    });
    poll.start();
    if (!stop()) {
        loop.exec(flags);
    }
}

// The dialog's bar in thousandths of the work, or a busy bar while its size is unknown.
void showProgress(QProgressDialog& dialog, const WorkerStatus& status) {
    const qint64 total = status.total;
    if (total <= 0) {
        dialog.setRange(0, 0);
        return;
    }
    dialog.setRange(0, 1000);
    dialog.setValue(static_cast<int>(std::min<qint64>(1000, status.done * 1000 / total)));
}

// The window and the control that had the keyboard focus before the dialog took it get it back
// once the dialog is gone, as after any dialog; not every platform gives it back by itself.
class KeepFocus {
  public:
    KeepFocus() : window_(QApplication::activeWindow()), control_(QApplication::focusWidget()) {}
    ~KeepFocus() {
        if (window_ != nullptr) {
            window_->activateWindow();
        }
        if (control_ != nullptr) {
            control_->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    KeepFocus(const KeepFocus&) = delete;
    KeepFocus& operator=(const KeepFocus&) = delete;

  private:
    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
};

// Serves the event loop until `status` says finished, taking a `step` of the work (a slice of
// it, or nothing while a worker does it) every `intervalMs` milliseconds; the user's input
// waits, and once that takes longer than a moment the progress dialog shows. As waitForWorker
// returns.
bool waitWithProgress(const WorkerStatus& status, const QString& label, QWidget* owner,
                      bool cancellable, const std::function<void()>& step, int intervalMs) {
    const WaitCursor wait;
    QElapsedTimer clock;
    clock.start();
    waitUntil(
        step, [&] { return status.finished || clock.elapsed() >= kMomentMs; },
        QEventLoop::ExcludeUserInputEvents, intervalMs);
    if (status.finished) {
        return true;
    }
    const KeepFocus keep;
    QProgressDialog dialog(label, phrase("form.question.cancel"), 0, 0, owner);
    if (!cancellable) {
        dialog.setCancelButton(nullptr);
    }
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    showProgress(dialog, status);
    dialog.show();
    // Without "Abbrechen", Esc or closing the dialog only hides it; the wait goes on.
    waitUntil(
        step,
        [&] {
            showProgress(dialog, status);
            return status.finished || (cancellable && dialog.wasCanceled());
        },
        QEventLoop::AllEvents, intervalMs);
    return status.finished;
}

}  // namespace

bool waitForWorker(const WorkerStatus& status, const QString& label, QWidget* owner,
                   bool cancellable) {
    return waitWithProgress(
        status, label, owner, cancellable, [] {}, kPollMs);
}

void runOnWorker(const QString& label, QWidget* owner,
                 std::initializer_list<std::function<void()>> stages) {
    WorkerStatus status;
    status.total = static_cast<qint64>(stages.size());
    std::exception_ptr thrown;
    const std::function<void()> hook = startHook();
    std::thread worker([&] {
        try {
            if (hook) {
                hook();
            }
            for (const auto& stage : stages) {
                stage();
                ++status.done;
            }
        } catch (...) {
            thrown = std::current_exception();
        }
        status.finished = true;
    });
    waitForWorker(status, label, owner, false);
    worker.join();
    if (thrown) {
        std::rethrow_exception(thrown);
    }
}

void runInSlices(const QString& label, QWidget* owner, const std::function<bool()>& slice,
                 const std::atomic<qint64>& done, qint64 total) {
    WorkerStatus status;
    status.total = total;
    std::exception_ptr thrown;
    const auto next = [&] {
        if (status.finished) {
            return;
        }
        try {
            status.finished = slice();
        } catch (...) {
            thrown = std::current_exception();
            status.finished = true;
        }
        status.done = done.load();
    };
    next();  // short work ends here, without a wait
    if (!status.finished) {
        waitWithProgress(status, label, owner, false, next, 0);
    }
    if (thrown) {
        std::rethrow_exception(thrown);
    }
}

void setWorkerStartHook(std::function<void()> hook) {
    startHook() = std::move(hook);
}

std::function<void()> workerStartHook() {
    return startHook();
}

}  // namespace homophon::toolkit
