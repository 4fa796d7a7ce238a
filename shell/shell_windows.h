#pragma once

#include "platform/session.h"

namespace vexio {

// Registers the keyboard commands window (Form32) and the about box (Form15).
void register_shell_windows(Session& s);

}  // namespace vexio
