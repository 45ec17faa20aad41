// The window's settings read back (toolkit::restoredPlace over the values QSettings reads from an
// INI file, as TForm::RememberAs takes them). Input layout: all of it, the settings file.
// Checks: the zoom is finite and within the zoom's range, and a number within it is taken as it
// stands; the geometry is the design (invalid) or a valid rectangle with its corners near the
// origin, which the window fits into a screen's area without leaving it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "window/toolkit/form.h"
#include "window/toolkit/restored_place.h"

namespace {

using homophon::toolkit::kFarthestPlace;
using homophon::toolkit::kLeastZoom;
using homophon::toolkit::kMostZoom;

// A file of its own for every input: QSettings keeps what it read of a file name and would not
// notice a change within the same second and size.
QString settingsFile() {
    static unsigned count = 0;
    return QDir::temp().filePath(QStringLiteral("homophon-settings-fuzz-%1-%2.ini")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(++count));
}

bool isNear(int coordinate) {
    return std::llabs(coordinate) <= kFarthestPlace;
}

void checkZoom(const QVariant& kept, double zoom) {
    FUZZ_REQUIRE(std::isfinite(zoom));
    FUZZ_REQUIRE(zoom >= kLeastZoom && zoom <= kMostZoom);
    bool isNumber = false;
    const double number = kept.toDouble(&isNumber);
    if (isNumber && number >= kLeastZoom && number <= kMostZoom) {
        FUZZ_REQUIRE(zoom == number);
    }
    if (!kept.isValid()) {
        FUZZ_REQUIRE(zoom == 1);
    }
}

void checkGeometry(const QRect& geometry) {
    if (!geometry.isValid()) {
        return;
    }
    FUZZ_REQUIRE(isNear(geometry.left()) && isNear(geometry.top()));
    FUZZ_REQUIRE(isNear(geometry.right()) && isNear(geometry.bottom()));
    const QRect screen(0, 0, 1280, 720);
    const QRect fitted = homophon::toolkit::fitInto(geometry, QMargins(4, 30, 4, 4), screen);
    FUZZ_REQUIRE(screen.contains(fitted.marginsAdded(QMargins(4, 30, 4, 4))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = settingsFile();
    {
        QFile file(path);
        FUZZ_REQUIRE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    {
        const QSettings settings(path, QSettings::IniFormat);
        const QVariant zoom = settings.value(QStringLiteral("MainWindow/zoom"));
        const homophon::toolkit::RestoredPlace place =
            homophon::toolkit::restoredPlace(settings.value(QStringLiteral("MainWindow/geometry")),
                                             settings.value(QStringLiteral("MainWindow/maximized")),
                                             zoom.isValid() ? zoom : QVariant(1.0));
        checkZoom(zoom, place.zoom);
        checkGeometry(place.geometry);
    }
    QFile::remove(path);
    return 0;
}
