#pragma once

#include "session/session.h"

namespace vexio::inline program {

// Registers every window of the program with the session's desktop and lets a
// value written in one window redraw the others that show it. The program and
// the script driver assemble the same program through this.
void register_windows(Session& s);

// The same without the main window, for a desktop whose main window, registered first, is
// another: every name is registered once.
void register_companion_windows(Session& s);

}  // namespace vexio::inline program
