#pragma once

#include <array>
#include <cstdint>

#include "core/calc_state.h"

namespace vexio::inline equations {

// The equation solver's record. It is created the first time the window opens
// and kept until the program ends; reopening the window keeps the roots and
// the chosen row.
struct EquationState {
    // Entry k - 1 holds xk of the last computation that succeeded.
    std::array<double, 4> root_re{};
    std::array<double, 4> root_im{};
    std::array<PolarValue, 4> root_polar{};
    // How many of the entries that computation filled; the memory letters
    // store only a row it filled.
    std::int16_t root_count = 0;
    std::int16_t selected_root = 0;  // 1 to 4 after a Mem key, 0 before any
    bool equation_compact = false;
};

}  // namespace vexio::inline equations
