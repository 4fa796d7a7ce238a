#pragma once

#include <cstdint>
#include <string>

#include "triangles/triangle_solver.h"

namespace vexio::inline triangles {

// The triangle window's state while it is loaded.
struct TriangleRecord {
    // The results last shown (all zero before the first computation).
    // The third angle is kept as computed so that copying it after a change of
    // unit gives the angle shown, not one mixed from two units.
    TriangleSolution results;
    double angle_factor = 0;  // set with the unit when the window loads
    bool radians = false;
    std::int16_t combination = 0;
    bool compact = false;
    std::string error_word = "Errato";
};

}  // namespace vexio::inline triangles
