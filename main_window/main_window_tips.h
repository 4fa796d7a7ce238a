#pragma once

#include <span>

#include "core/calc_state.h"
#include "forms/form.h"

namespace vexio::inline main_window {

// What each key and menu item of form1 does, as its tooltip and accessible name show it.
std::span<const Tip> main_window_tips();

// Sets form1's tips for state.language: its tables, and in calendar mode the
// date key's tip in place of the sine's.
void apply_main_window_tips(Form& form1, const CalcState& state);

}  // namespace vexio::inline main_window
