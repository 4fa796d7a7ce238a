#pragma once

#include "session/session.h"

namespace vexio::inline help {

// Registers the help windows: the keyboard card (Form32) and the about box (Form15).
void register_help_windows(Session& s);

}  // namespace vexio::inline help
