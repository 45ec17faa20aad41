// Zooming a window that Qt's layouts lay out: its texts at a factor of their designed size, its
// pictures drawn at that factor, so that a projector shows every window of the program as large as
// the main window's zoom.
#pragma once

#include <QWidget>

namespace homophon::toolkit {

// A window with a part that it places by pixels (a key grid) lays that part out itself at the
// zoom, places and fonts at once, as the main window lays out its content: zoomWindow passes the
// part by and hands the window the factor.
class PlacedPart {
  public:
    virtual QWidget* placedPart() const = 0;
    virtual void zoomPlacedPart(double factor) = 0;

  protected:
    PlacedPart() = default;
    PlacedPart(const PlacedPart&) = default;
    PlacedPart& operator=(const PlacedPart&) = default;
    ~PlacedPart() = default;
};

// Lays `window` out at `factor` of its design: the font of the window and of every control in it
// that has a font of its own at that factor of its designed size (taken at the first call), and
// each picture (TPicture) drawn at that factor in its designed font. Factor 1 gives the design
// back exactly. A window that is a PlacedPart scales its part itself.
void zoomWindow(QWidget* window, double factor);

}  // namespace homophon::toolkit
