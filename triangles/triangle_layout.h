#pragma once

#include <array>
#include <string_view>

#include "forms/form.h"
#include "forms/window_frame.h"

namespace vexio::inline triangles {

// Window width and client heights in twips; the compact strip shows the title and the menu
// bar only.
inline constexpr int triangle_width = 5430;
inline constexpr int triangle_full_height = client_height(6870, true);
inline constexpr int triangle_compact_height = client_height(630, true);

// An input holding an angle is narrow, one holding a length wide.
inline constexpr int narrow_input_width = 975;
inline constexpr int wide_input_width = 1575;

// Inputs (1) to (3) and results (1) to (8) by number minus one.
inline constexpr std::array<std::string_view, 3> input_names{"Text1", "Text2", "Text3"};
inline constexpr std::array<std::string_view, 8> result_names{"latoa", "Latob", "Latoc",   "angx",
                                                              "angy",  "angz",  "altezza", "area"};

// The captions of the option buttons, by combination.
inline constexpr std::array<std::string_view, 5> combination_captions{"b,x,y", "b,x,a", "b,c,a",
                                                                      "b,h,a", "b,x,h"};

}  // namespace vexio::inline triangles
