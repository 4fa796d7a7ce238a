#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "session/session.h"

namespace vexio::inline session {

// What the main window's companion windows do alike: where they open, how they
// share the topmost band with the main window, how a dialog sits modal above
// it, and their own always-on-top, compact and sound menu items.

// Whether the always-on-top setting is on (-1 as written, any nonzero value read).
bool always_on_top(const CalcState& st);

// Puts the main window into the topmost band or takes it out, when it is loaded.
void place_main_topmost(Session& s, bool on);

// The main window and every companion window loaded join or leave the topmost band together,
// as the always-on-top setting changes; each companion's own item shows it.
void place_band_topmost(Session& s, bool on);

// The window and the main window (when loaded) both join or both leave the topmost band.
void share_topmost_band(Session& s, Form& w, bool on);

// Activates the main window when it is loaded.
void activate_main(Session& s);

// Activates the main window when it is loaded and shown: where the focus goes
// when a companion window closes.
void return_to_main(Session& s);

// Shows a dialog modally over the window that opens it (the active one, else the
// main window): when always-on-top is on, the dialog joins the topmost band and
// the main window leaves it while the dialog is open, and comes back into it when
// the dialog closes; then `after` runs.
void show_above_main(Session& s, Form& dialog, std::function<void()> after = {});

// Shows the window `name` at (dx, dy) from the main window's corner, sets
// `shown` to 1 and shows the main window again, so that it stays the active one.
void show_beside_main(Session& s, std::string_view name, bool& shown, int dx, int dy);

// Hides the window and clears `shown` when `shown` is 1, otherwise shows it
// as show_beside_main does.
void toggle_beside_main(Session& s, std::string_view name, bool& shown, int dx, int dy);

// A companion window's own always-on-top item: toggles only that window, and
// keeps the main window on top when always_on_top is set.
void toggle_companion_on_top(Session& s, Form& companion, std::string_view item);

// A companion window's activation: it and the main window join or leave the
// topmost band by always_on_top, its own item shows which, and its sound items
// show the sound mode.
void show_companion_marks(Session& s, Form& companion, std::string_view on_top_item);

// The compact ("Ingombro") item: plays the key sound, folds the window to its
// title and menus or gives it back `full_height`, and returns the new compact flag.
bool toggle_compact(Session& s, Form& w, bool compact, int compact_height, int full_height);

}  // namespace vexio::inline session
