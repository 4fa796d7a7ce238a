#pragma once

#include "session/session.h"

namespace vexio::inline files {

// Registers the notepad (Form3), the file error boxes (Form4, Form9, Form10),
// the snapshot dialogs (Form5, Form6) and the notepad's dialogs (Form7, Form8).
void register_file_windows(Session& s);

}  // namespace vexio::inline files
