#pragma once

#include <array>
#include <string_view>

#include "forms/form.h"
#include "forms/window_frame.h"

namespace vexio::inline equations {

// Twips of the equation window as designed.
namespace equation_layout {
inline constexpr int left = 315;
inline constexpr int top = 2055;
inline constexpr int width = 4920;
inline constexpr int full_height = client_height(4965, true);
inline constexpr int compact_height = client_height(630, true);
}  // namespace equation_layout

// The coefficient boxes a to e.
inline constexpr std::array<std::string_view, 5> coefficient_boxes{"Text1", "Text2", "Text3",
                                                                   "Text4", "Text5"};

// The controls of the root rows x1 to x4.
struct RootRow {
    std::string_view label, text, copy_re, copy_im, mem;
};
inline constexpr std::array<RootRow, 4> root_rows{{
    {"primo", "sol1", "copia1a", "copia1b", "mem1"},
    {"secondo", "sol2", "copia2a", "copia2b", "mem2"},
    {"terzo", "sol3", "copia3a", "copia3b", "mem3"},
    {"quarto", "sol4", "copia4a", "copia4b", "mem4"},
}};

}  // namespace vexio::inline equations
