// Zooming a window that Qt's layouts lay out: its texts at a factor of their designed size, its
// pictures drawn at that factor, so that a projector shows every window of the program as large as
// the main window's zoom.
#pragma once

#include <QWidget>

namespace homophon::toolkit {

// Lays `window` out at `factor` of its design: the font of the window and of every control in it
// that has a font of its own at that factor of its designed size (taken at the first call), and
// each picture (TPicture) drawn at that factor in its designed font. Factor 1 gives the design
// back exactly.
void zoomWindow(QWidget* window, double factor);

}  // namespace homophon::toolkit
