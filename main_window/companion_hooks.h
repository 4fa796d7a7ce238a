#pragma once

#include "platform/session.h"

namespace vexio {

// Registers the registers window (Form2) and the memories window (Form18) with the desktop.
void register_companion_windows(Session& s);

// Lets register and memory writes from other windows redraw the open companion windows.
void attach_companion_hooks(Session& s);

}  // namespace vexio
