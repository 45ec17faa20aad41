/*
 * Turns the window's texts into Windows-1252 bytes and hands them to the lesson code for counting,
 * so that a worker thread needs no more than a copy of the sides.
 */
#include "window/analysis/analysis.h"

#include "window/toolkit/encoding.h"

namespace homophon::window {

lesson::FrequencySides frequencySides(const Sides& sides) {
    return {.plain = toolkit::toWindows1252(sides.plain),
            .plainIsCleaned = sides.plainIsCleaned,
            .cleaning = sides.cleaning,
            .cipher = toolkit::toWindows1252(sides.cipher),
            .keySet = toolkit::toWindows1252(sides.keySet)};
}

lesson::FrequencyCounts analyse(const Sides& sides) {
    return lesson::countFrequencies(frequencySides(sides));
}

}  // namespace homophon::window
