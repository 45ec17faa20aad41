// The frequency view's seam to the lesson room: the main window's sides as the bytes that
// lesson/frequency_view.h counts. Everything the window shows and exports comes from there.
#pragma once

#include "lesson/frequency_view.h"
#include "window/sides.h"

namespace homophon::window {

// The texts are converted to the core's Windows-1252 bytes here, on the analysing thread.
lesson::FrequencySides frequencySides(const Sides& sides);

// The counts of the three texts of `sides`.
lesson::FrequencyCounts analyse(const Sides& sides);

}  // namespace homophon::window
