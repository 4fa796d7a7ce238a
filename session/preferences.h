#pragma once

#include "session/session.h"

namespace vexio::inline session {

// The preference items that the main window and the companion windows share.

// A "Suono" menu item of any window: the own-sound item plays in the new mode,
// the system-sound item in the mode still in force, the no-sound item plays
// nothing; the mode is then kept in the settings file, and the check marks of
// every loaded window's sound items show it.
void choose_sound_mode(Session& s, SoundMode mode);

// The sound mode as the check marks of a window's items suo1, suo and suo2.
void show_sound_marks(Form& f, SoundMode mode);

}  // namespace vexio::inline session
