#pragma once

#include <array>
#include <variant>

#include "triangles/triangle_combinations.h"

namespace vexio::inline triangles {

// A solved triangle. Angles are single precision, in the unit they were typed in.
struct TriangleSolution {
    double a = 0, b = 0, c = 0, h = 0;
    float x = 0, y = 0, z = 0;
    double area = 0;
};

// Which of the inputs (1), (2), (3) are to blame when no triangle comes out.
using InputMarks = std::array<bool, 3>;

using TriangleOutcome = std::variant<TriangleSolution, InputMarks>;

// The angle factor: pi/180 in degrees, 1 in radians (pi taken as 4 atan 1).
double angle_factor(bool radians);
// The straight angle in the unit: 180 in degrees, pi in radians.
double straight_angle(bool radians);

// Solves the triangle from the three typed values of a combination (inputs
// (1), (2), (3) in order; angle inputs are rounded to single precision first).
// Returns the marks of the inputs concerned when the data describe no triangle:
// a side or height of zero or less, an angle of zero or less or of a straight
// angle or more (each such input is marked), then the geometric checks of the
// combination, or a formula that cannot be evaluated (a division by zero, an
// overflow). Lengths are worked at the scale of the longest and by formulas
// free of cancellation, so that any triangle whose sides, height and area are
// doubles is solved to full precision. A solution never holds a negative
// value, a NaN or an infinity.
TriangleOutcome solve_triangle(Combination combination, const std::array<double, 3>& inputs,
                               bool radians);

}  // namespace vexio::inline triangles
