#pragma once

#include "platform/form.h"

namespace vexio {

// Twips of the complex window's designed layout.
namespace complex_layout {
inline constexpr int window_width = 4965;
inline constexpr int full_height = 7365;      // as designed and after "In&gombro"
inline constexpr int full_height_key = 7330;  // after the small-layout key
inline constexpr int small_height = 3960;
inline constexpr int compact_height = 630;
inline constexpr int keys_top = 3360;  // Frame3 below the stack display
}  // namespace complex_layout

// The places of the alternate function keys 16 to 23: the keys they replace.
inline constexpr int replaced_key[8] = {0, 1, 4, 5, 8, 9, 12, 13};

// Adds the window's controls and menus as designed: polar form, keys 0 to 15
// shown, entry boxes and stack rows empty.
void build_complex_controls(Form& f);

}  // namespace vexio
