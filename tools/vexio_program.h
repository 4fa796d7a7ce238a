#pragma once

#include "tools/script_runner.h"

namespace vexio::inline tools::script {

// Vexio! itself as a script drives it: its windows, its start-up, and the key
// of the main window (or of the notepad) that opens each companion window.
Program vexio_program();

}  // namespace vexio::inline tools::script
