#include "window/toolkit/buttons.h"

#include <QKeyEvent>

#include <string_view>
#include <utility>

#include "lesson/texts.h"
#include "window/toolkit/handlers.h"
#include "window/toolkit/phrases.h"

namespace homophon::toolkit {
namespace {

struct KindLook {
    TBitBtnKind kind;
    QStyle::StandardPixmap glyph;
    std::string_view caption;  // the catalogue's id, empty for none
};

constexpr KindLook kKindLooks[] = {
    {TBitBtnKind::bkCustom, QStyle::SP_CustomBase, ""},
    {TBitBtnKind::bkOK, QStyle::SP_DialogOkButton, "common.button.ok"},
    {TBitBtnKind::bkCancel, QStyle::SP_DialogCancelButton, "common.button.cancel"},
    {TBitBtnKind::bkHelp, QStyle::SP_DialogHelpButton, "common.button.help"},
    {TBitBtnKind::bkRetry, QStyle::SP_BrowserReload, "common.button.retry"},
    {TBitBtnKind::bkIgnore, QStyle::SP_DialogDiscardButton, "common.button.ignore"},
    {TBitBtnKind::bkAll, QStyle::SP_DialogYesButton, "common.button.all"},
    {TBitBtnKind::bkClose, QStyle::SP_DialogCloseButton, "common.button.close"},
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
    setText(caption.isEmpty() ? phrase(look.caption) : caption);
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
    if (event->type() == QEvent::LanguageChange) {
        retranslateKindCaption();
    }
    return QPushButton::event(event);
}

// A caption of the kind is said in the language chosen; a caption its window set, whenever,
// stays the window's to change, so only a caption that is the kind's in some language changes.
void TBitBtn::retranslateKindCaption() {
    const std::string_view id = lookOf(kind_).caption;
    if (id.empty()) {
        return;
    }
    for (const lesson::Language language : lesson::kLanguages) {
        if (text() ==
            QString::fromUtf8(lesson::text(id, language).data(),
                              static_cast<qsizetype>(lesson::text(id, language).size()))) {
            setText(phrase(id));
            return;
        }
    }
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
