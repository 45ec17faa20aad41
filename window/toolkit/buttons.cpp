#include "window/toolkit/buttons.h"

#include <QKeyEvent>

#include <utility>

#include "window/toolkit/handlers.h"

namespace homophon::toolkit {
namespace {

struct KindLook {
    TBitBtnKind kind;
    QStyle::StandardPixmap glyph;
    const char* caption;  // UTF-8
};

constexpr KindLook kKindLooks[] = {
    {TBitBtnKind::bkCustom, QStyle::SP_CustomBase, ""},
    {TBitBtnKind::bkOK, QStyle::SP_DialogOkButton, "OK"},
    {TBitBtnKind::bkCancel, QStyle::SP_DialogCancelButton, "Abbrechen"},
    {TBitBtnKind::bkHelp, QStyle::SP_DialogHelpButton, "&Hilfe"},
    {TBitBtnKind::bkRetry, QStyle::SP_BrowserReload, "&Wiederholen"},
    {TBitBtnKind::bkIgnore, QStyle::SP_DialogDiscardButton, "&Ignorieren"},
    {TBitBtnKind::bkAll, QStyle::SP_DialogYesButton, "&Alles"},
    {TBitBtnKind::bkClose, QStyle::SP_DialogCloseButton, "S&chließen"},
};

const KindLook& lookOf(TBitBtnKind kind) {
    for (const auto& look : kKindLooks) {
        if (look.kind == kind) {
            return look;
        }
    }
    return kKindLooks[0];
}

}  // namespace

bool isPlainKey(const QKeyEvent& event, Qt::Key key) {
    const bool modified = (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier;
    if (modified) {
        return false;
    }
    if (key == Qt::Key_Return) {
        return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    }
    return event.key() == key;
}

TBitBtn::TBitBtn(TBitBtnKind kind, const QString& caption, QWidget* parent)
    : QPushButton(parent), kind_(kind) {
    const KindLook& look = lookOf(kind);
    setText(caption.isEmpty() ? QString::fromUtf8(look.caption) : caption);
    if (kind != TBitBtnKind::bkCustom) {
        setIcon(style()->standardIcon(look.glyph, nullptr, this));
    }
    setAutoDefault(false);
    if (kind == TBitBtnKind::bkClose) {
        connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
    }
}

void TBitBtn::OnClick(std::function<void()> handler) {
    connect(this, &QPushButton::clicked, this,
            [handler = std::move(handler)] { runHandler(handler); });
}

bool TBitBtn::event(QEvent* event) {
    // The access letter presses the button at once, not after Qt's click animation, so that
    // the handler has run when the key press returns.
    if (event->type() == QEvent::Shortcut && isEnabled()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
    // A focused button takes Enter for itself, before the window's default button can.
    if (isPlainKey(*event, Qt::Key_Return)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TSpeedButton::TSpeedButton(QStyle::StandardPixmap glyph, QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    setIcon(style()->standardIcon(glyph, nullptr, this));
}

void TSpeedButton::OnClick(std::function<void()> handler) {
    connect(this, &QToolButton::clicked, this,
            [handler = std::move(handler)] { runHandler(handler); });
}

}  // namespace homophon::toolkit
