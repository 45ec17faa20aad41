// Handing the keyboard focus on when a step's own control can no longer take it.
#pragma once

#include <QWidget>

namespace homophon::toolkit {

// Gives `next` the focus. When its window is not active (a progress dialog just closed, which
// gives the focus back to where it came from once the window is active again: a control that
// may meanwhile be disabled), `next` takes it again on that activation if it went nowhere.
void focusOnceActive(QWidget* next);

}  // namespace homophon::toolkit
