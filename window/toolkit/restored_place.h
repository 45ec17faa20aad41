// What a window kept in the settings (its place and size, whether it was maximised, its zoom),
// read back so that no value there can break the window: a settings file is a text file that
// anyone (or a half-written save) may have changed. A value that is no number, not finite or out
// of range gives the design back.
#pragma once

#include <QRect>
#include <QVariant>

namespace homophon::toolkit {

inline constexpr double kLeastZoom = 0.5;
inline constexpr double kMostZoom = 3;
// Farther than any screen's coordinates and larger than any screen: kept by no real window.
inline constexpr int kFarthestPlace = 1 << 20;

struct RestoredPlace {
    QRect geometry;  // invalid: the window takes its designed place
    bool maximized = false;
    double zoom = 1;
};

// A zoom the window can lay out at: 1 for a value that is not a finite number, else `zoom`
// within kLeastZoom..kMostZoom.
double usableZoom(double zoom);

// The settings' values as a window takes them: the geometry only where it is a valid rectangle
// whose corners lie within kFarthestPlace of the origin, `maximized` as QVariant::toBool reads
// it, the zoom only where it is a number (usableZoom).
RestoredPlace restoredPlace(const QVariant& geometry, const QVariant& maximized,
                            const QVariant& zoom);

}  // namespace homophon::toolkit
