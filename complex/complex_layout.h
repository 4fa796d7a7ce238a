#pragma once

#include "forms/form.h"
#include "forms/window_frame.h"

namespace vexio::inline complex {

// Twips of the complex window's designed layout.
namespace complex_layout {
inline constexpr int window_width = 4965;
// Client heights, from the window heights as designed.
inline constexpr int full_height = client_height(7365, true);      // as designed, after "In&gombro"
inline constexpr int full_height_key = client_height(7330, true);  // after the small-layout key
inline constexpr int small_height = client_height(3960, true);
inline constexpr int compact_height = client_height(630, true);
inline constexpr int keys_top = 3360;  // Frame3 below the stack display
}  // namespace complex_layout

// The places of the alternate function keys 16 to 23: the keys they replace.
inline constexpr int replaced_key[8] = {0, 1, 4, 5, 8, 9, 12, 13};

// The window's caption and size as designed.
void build_complex_frame(Form& f);

}  // namespace vexio::inline complex
