#include "window/toolkit/restored_place.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace homophon::toolkit {
namespace {

bool isNear(int coordinate) {
    return std::abs(static_cast<long long>(coordinate)) <= kFarthestPlace;
}

// QRect keeps its corners, so width and height are computed from them: a corner far out makes
// them overflow. Both corners near the origin keep every computation with them in range.
QRect usableGeometry(const QVariant& kept) {
    const QRect rect = kept.toRect();
    const bool near =
        isNear(rect.left()) && isNear(rect.top()) && isNear(rect.right()) && isNear(rect.bottom());
    return near && rect.isValid() ? rect : QRect();
}

}  // namespace

double usableZoom(double zoom) {
    return std::isfinite(zoom) ? std::clamp(zoom, kLeastZoom, kMostZoom) : 1.0;
}

RestoredPlace restoredPlace(const QVariant& geometry, const QVariant& maximized,
                            const QVariant& zoom) {
    bool isNumber = false;
    const double number = zoom.toDouble(&isNumber);
    return {.geometry = usableGeometry(geometry),
            .maximized = maximized.toBool(),
            .zoom = isNumber ? usableZoom(number) : 1.0};
}

}  // namespace homophon::toolkit
