#pragma once

#include "session/session.h"

namespace vexio::inline program {

// Start-up: reads the settings (and the snapshot when saving at exit is on),
// loads and shows the main window. Returns false when an unexpected failure
// ended the program (its message box has been shown).
bool start_up(Session& s);

}  // namespace vexio::inline program
