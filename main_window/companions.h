#pragma once

#include "session/session.h"

namespace vexio::inline main_window {

// The registers window (Form2) and the memories window (Form18) as the main
// window uses them.

// The "reg" key's work after its prologue: opens or closes the registers window.
void toggle_registers_window(Session& s);
// Redraws the registers window when it is open.
void draw_registers_if_shown(Session& s);
// The "mem" key's work after its prologue: opens or closes the memories window.
void toggle_memories_window(Session& s);
// Redraws the memories window when it is open.
void draw_memories_if_shown(Session& s);

}  // namespace vexio::inline main_window
