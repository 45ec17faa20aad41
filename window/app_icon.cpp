#include "window/app_icon.h"

#include <QImageReader>

namespace homophon::window {

QIcon applicationIcon() {
    // Qt reads the PNG by itself; the SVG needs the optional Qt SVG plugin, so it is added only
    // where that plugin is there to read it.
    QIcon icon(QStringLiteral(":/icons/homophon.png"));
    if (QImageReader::supportedImageFormats().contains("svg")) {
        icon.addFile(QStringLiteral(":/icons/homophon.svg"));
    }
    return icon;
}

}  // namespace homophon::window
