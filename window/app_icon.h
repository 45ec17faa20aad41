// The program's own icon, compiled in, for the window's title bar and task bar.
#pragma once

#include <QIcon>

namespace homophon::window {

// The icon from the resources ":/icons/homophon.png" (256 pixels) and, where Qt has an SVG image
// plugin, ":/icons/homophon.svg". Needs a QGuiApplication.
QIcon applicationIcon();

}  // namespace homophon::window
