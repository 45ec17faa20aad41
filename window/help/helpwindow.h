// The "Hilfe" menu's windows: a short German guide to the cipher and each window, and the
// "Über Homophon" box with the version and the licence. Neither knows the main window.
#pragma once

#include <QWidget>

namespace homophon::window {

// The guide as a window of its own, owned by `parent`; shown again where it is open already.
QWidget* showGuide(QWidget* parent);

// The box "Über Homophon", not modal, owned by `parent`.
QWidget* showAbout(QWidget* parent);

}  // namespace homophon::window
