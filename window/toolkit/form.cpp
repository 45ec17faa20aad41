#include "window/toolkit/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "window/toolkit/buttons.h"

namespace toolkit {

TForm::TForm(QSize contentSize, QWidget* parent)
    : QMainWindow(parent), scroller_(new QScrollArea(this)), content_(new QWidget) {
    content_->setObjectName(QStringLiteral("Content"));
    content_->setMinimumSize(contentSize);
    scroller_->setObjectName(QStringLiteral("ScrollBox"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(content_);
    setCentralWidget(scroller_);
    connect(qApp, &QApplication::focusChanged, this, &TForm::focusChanged);
}

TForm::~TForm() {
    // Qt reports focus changes while it takes the controls down, after this part is gone.
    disconnect(qApp, &QApplication::focusChanged, this, &TForm::focusChanged);
}

void TForm::focusChanged(QWidget* old, QWidget* now) {
    if (now == this) {
        return;
    }
    if (old != nullptr && !old->isEnabled() && old->window() == this) {
        keepFocusOf(old);
        return;
    }
    if (keptFocus_ && now != nullptr && now->window() == this) {
        keptFocus_->removeEventFilter(this);
        keptFocus_ = nullptr;
    }
}

void TForm::keepFocusOf(QWidget* disabled) {
    if (keptFocus_) {
        keptFocus_->removeEventFilter(this);
    }
    keptFocus_ = disabled;
    disabled->installEventFilter(this);
    setFocus(Qt::OtherFocusReason);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    // Enabled again while it still holds the focus: it takes its keys again.
    if (watched == keptFocus_ && event->type() == QEvent::EnabledChange &&
        keptFocus_->isEnabled() && focusWidget() == this) {
        QWidget* control = keptFocus_;
        control->removeEventFilter(this);
        keptFocus_ = nullptr;
        control->setFocus(Qt::OtherFocusReason);
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TForm::focusNextPrevChild(bool next) {
    if (keptFocus_ && focusWidget() == this) {
        if (QWidget* target = nextFocus(keptFocus_, next)) {
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QMainWindow::focusNextPrevChild(next);
}

QWidget* TForm::nextFocus(QWidget* from, bool next) const {
    const auto takesTab = [this](QWidget* w) {
        const auto* radio = qobject_cast<QRadioButton*>(w);
        const bool otherRadioItem =
            radio != nullptr && radio->autoExclusive() && !radio->isChecked();
        return w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus) &&
               !otherRadioItem;
    };
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (takesTab(w)) {
            return w;
        }
    }
    return nullptr;
}

void TForm::keyPressEvent(QKeyEvent* event) {
    const bool enter = isPlainKey(*event, Qt::Key_Return);
    const bool escape = isPlainKey(*event, Qt::Key_Escape);
    // A disabled button holding the focus swallows Enter, as it raises no click.
    if (enter && keptFocus_ && qobject_cast<QPushButton*>(keptFocus_.data()) != nullptr) {
        return;
    }
    if (enter || escape) {
        if (TBitBtn* button = buttonWithRole(enter)) {
            button->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

TBitBtn* TForm::buttonWithRole(bool defaultRole) const {
    for (TBitBtn* button : content_->findChildren<TBitBtn*>()) {
        const bool hasRole = defaultRole ? button->IsDefault() : button->IsCancel();
        if (hasRole && button->isEnabled() && button->isVisibleTo(this)) {
            return button;
        }
    }
    return nullptr;
}

void setEnabled(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* control : controls) {
        control->setEnabled(enabled);
    }
}

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

}  // namespace toolkit
