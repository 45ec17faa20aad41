#include "window/toolkit/focus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace homophon::toolkit {
namespace {

// Waits for its window's next activation and then gives its control the focus, if the
// activation left the focus nowhere (with the window itself, or with a disabled control).
class FocusOnActivation : public QObject {
  public:
    FocusOnActivation(QWidget* window, QWidget* next)
        : QObject(window), window_(window), next_(next) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            // After Qt has given the window's focus back as it does on activation.
            QTimer::singleShot(0, next_, [window = window_, next = next_] {
                const QWidget* focused = QApplication::focusWidget();
                const bool lost = focused == nullptr || focused == window || !focused->isEnabled();
                if (lost && next && next->isEnabled()) {
                    next->setFocus(Qt::OtherFocusReason);
                }
            });
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QPointer<QWidget> window_;
    QPointer<QWidget> next_;
};

}  // namespace

void focusOnceActive(QWidget* next) {
    QWidget* window = next->window();
    next->setFocus(Qt::OtherFocusReason);
    if (!window->isActiveWindow()) {
        new FocusOnActivation(window, next);
    }
}

}  // namespace homophon::toolkit
