#pragma once

#include "qt_host/zoom.h"

namespace vexio::inline qt_host {

// The zoom is the desktop's business, not the calculator's: it is kept in the user's desktop
// configuration folder (vexio/vexio.conf there), never in the program's settings file.
Zoom saved_zoom();
void save_zoom(Zoom zoom);

}  // namespace vexio::inline qt_host
