/*
 * Keeps hints and show-hint switches as dynamic properties of the widgets and resolves both up the
 * parent chain into tool tips. The setters only store, so applyHints must run after hints,
 * switches or parents change.
 */
#include "window/toolkit/hints.h"

#include <QVariant>

namespace homophon::toolkit {
namespace {

constexpr auto kHint = "toolkitHint";
constexpr auto kShowHint = "toolkitShowHint";

bool showsHint(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        // The nearest widget with a switch of its own decides, so a false here overrules a true
        // further up; with no switch at all nothing shows.
        if (const QVariant own = w->property(kShowHint); own.isValid()) {
            return own.toBool();
        }
    }
    return false;
}

QString effectiveHint(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (QString hint = w->property(kHint).toString(); !hint.isEmpty()) {
            return hint;
        }
    }
    return {};
}

}  // namespace

void setHint(QWidget* widget, const QString& hint) {
    widget->setProperty(kHint, hint);
}

void setShowHint(QWidget* widget, bool on) {
    widget->setProperty(kShowHint, on);
}

void applyHints(QWidget* root) {
    const auto apply = [](QWidget* w) {
        w->setToolTip(showsHint(w) ? effectiveHint(w) : QString());
    };
    apply(root);
    for (QWidget* w : root->findChildren<QWidget*>()) {
        apply(w);
    }
}

}  // namespace homophon::toolkit
