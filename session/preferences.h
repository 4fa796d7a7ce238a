#pragma once

#include <span>
#include <string_view>

#include "session/session.h"

namespace vexio::inline session {

// The preference items that the main window and the companion windows share.

// A "Suono" menu item of any window: the own-sound item plays in the new mode,
// the system-sound item in the mode still in force, the no-sound item plays
// nothing; the mode is then kept in the settings file, and the check marks of
// every loaded window's sound items show it.
void choose_sound_mode(Session& s, SoundMode mode);

// The "Suono" menu of a window, items suo1, suo and suo2, with its Italian captions.
MenuItem sound_menu();

// Tips of the "Suono" menu and its items.
std::span<const Tip> sound_menu_tips();

// Tips of a companion window's own menus: always on top ("piano" with "primo"
// or "sempre") and the compact size ("ingombro").
std::span<const Tip> companion_menu_tips();

// The sound mode as the check marks of a window's items suo1, suo and suo2.
void show_sound_marks(Form& f, SoundMode mode);

}  // namespace vexio::inline session
