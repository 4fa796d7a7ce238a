#pragma once

#include "session/session.h"

namespace vexio {

// Whether the always-on-top setting is on (-1 as written, any nonzero value read).
inline bool always_on_top(const CalcState& st) {
    return st.always_on_top != 0;
}

// Puts the main window into the topmost band or takes it out, when it is loaded.
void place_main_topmost(Session& s, bool on);

// Shows a dialog modally above the main window: the main window leaves the
// topmost band while the dialog is open when always-on-top is on, and comes
// back into it when the dialog closes; then `after` runs.
void show_above_main(Session& s, Form& dialog, std::function<void()> after = {});

}  // namespace vexio
