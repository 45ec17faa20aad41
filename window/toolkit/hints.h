// Hints: shown only under a control whose show-hint setting is on (its own, or else its
// parent's), with the first non-empty hint up the parent chain. The result is the tool tip.
#pragma once

#include <QString>
#include <QWidget>

namespace homophon::toolkit {

void setHint(QWidget* widget, const QString& hint);
void setShowHint(QWidget* widget, bool on);

// Gives every widget under `root` (and `root` itself) its effective hint as its tool tip.
void applyHints(QWidget* root);

}  // namespace homophon::toolkit
