#include "window/toolkit/form.h"

#include <QApplication>
#include <QKeyEvent>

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
}

void TForm::keyPressEvent(QKeyEvent* event) {
    const bool enter = isPlainKey(*event, Qt::Key_Return);
    const bool escape = isPlainKey(*event, Qt::Key_Escape);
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
