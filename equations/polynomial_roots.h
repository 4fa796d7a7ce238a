#pragma once

#include <array>

#include "complex/checked_arithmetic.h"

namespace vexio::inline equations {

// The coefficients of 0 = a + b·x + c·x² + d·x³ + e·x⁴, in that order.
using Coefficients = std::array<double, 5>;

struct Root {
    double re = 0;
    double im = 0;
    friend bool operator==(const Root&, const Root&) = default;
};

// The roots x1 to x4 of one equation. A complex pair stands in two neighbouring
// entries, the one with the positive imaginary part first, the second its exact
// conjugate; a real root has an imaginary part of exactly 0.
struct PolynomialRoots {
    std::array<Root, 4> roots{};
    int count = 0;  // the degree: how many entries hold roots
    // Set when an intermediate value left the double range; the roots then mean nothing.
    Failure failure = Failure::None;
};

// The degree of the equation: the highest power with a nonzero coefficient; 0
// when there is no unknown at all (b, c, d and e all 0).
int equation_degree(const Coefficients& k);

// The roots by the closed formulas, in their order: x1 = -a/b; the quadratic
// formula in its cancellation-free form (larger magnitude first, a complex pair
// with the positive imaginary part first); Cardano's formula or its
// trigonometric form for one real root of the cubic, x3, whose deflated factor
// gives x1 and x2; Ferrari's method through the resolvent cubic for the
// quartic, whose factor x² + (G - L)x + (H - D) gives x1 and x2 and
// x² + (G + L)x + (H + D) gives x3 and x4. Quantities that are negative only
// by rounding are taken as 0. Nothing for an equation without an unknown.
PolynomialRoots closed_form_roots(const Coefficients& k);

// The roots of every equation whose roots are doubles, in the order of
// closed_form_roots. The closed formulas run on the equation balanced by
// powers of two and their roots are polished by Newton steps; where they still
// fail (a value beyond the double range on the way, a root that is none, or
// one missing), the roots come from a simultaneous iteration and are put in
// the order the formulas give in exact arithmetic. A group of roots that the
// coefficients cannot tell apart is placed as the one multiple root it stands
// for; an equation in x² alone keeps its roots exactly symmetric.
// A real root has an imaginary part of exactly 0 and a pair is exactly
// conjugate. Fails with Overflow only when a root lies beyond the double range.
PolynomialRoots solve_polynomial(const Coefficients& k);

// The fallback alone: the simultaneous iteration and the formulas' order.
PolynomialRoots simultaneous_roots(const Coefficients& k);

}  // namespace vexio::inline equations
