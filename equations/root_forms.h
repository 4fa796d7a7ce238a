#pragma once

#include <array>
#include <string>

#include "core/calc_state.h"
#include "core/number_format.h"
#include "equations/polynomial_roots.h"

namespace vexio::inline equations {

// A root as the memory letters store it: the complex window's polar form of
// re + i·im (signed modulus, negative for a negative real part with an angle
// between -90 and 90; modulus and angle below 10^-10 as 0), except that a
// negative real root gets the angle -180 and a positive modulus.
PolarValue root_polar(double re, double im);

// The texts of the rows x1 to x`count`: a real root formatted alone, a complex
// pair as "re + imi" in its first row and "re - imi" in its second, the
// imaginary part shown positive. Numbers go through the root formatter, small
// values not cleared.
std::array<std::string, 4> root_texts(const PolynomialRoots& r, int decimals, bool sci_display,
                                      const NumberFormat& nf);

}  // namespace vexio::inline equations
