#pragma once

#include <QProcessEnvironment>

namespace vexio::inline app {

// Whether the program should run through XWayland: on a Wayland session a
// program may neither place its own windows nor keep one above the others,
// and the companion windows do both. A platform the user chose
// (QT_QPA_PLATFORM) stands, and without an X server (no DISPLAY) Qt chooses.
bool prefers_xwayland(const QProcessEnvironment& environment);

}  // namespace vexio::inline app
