// The "Hilfe" menu's windows: the guide to the cipher and each window with the lesson plan
// (lesson/help.h, the page's "Anleitung" too), and the "Über Homophon" box with the version and
// the licence. Neither knows the main window.
#pragma once

#include <QWidget>

namespace homophon::window {

// The guide as a window of its own, owned by `parent`; shown again where it is open already.
QWidget* showGuide(QWidget* parent);

// Sets the guide's title and text in the current language (after a change of language).
void retranslateGuide(QWidget* guide);

// The box "Über Homophon", not modal, owned by `parent`.
QWidget* showAbout(QWidget* parent);

}  // namespace homophon::window
