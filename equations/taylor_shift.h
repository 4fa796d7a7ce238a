#pragma once

#include <array>
#include <complex>

#include "equations/scaled_polynomial.h"

namespace vexio::inline equations {

// p about a point z: p(z + w) = t[0] + t[1]·w + … + t[degree]·w^degree, in the
// unknown divided by 2^order (the binary order of z) so that no power
// overflows.
struct TaylorShift {
    std::array<std::complex<double>, 5> t{};
    // How far a change of each coefficient of p in its last bit, ε·|c_i|,
    // can move t[j]: ε·Σ C(i, j)·|c_i|·|z|^(i-j), in the same unit.
    std::array<double, 5> noise{};
    int order = 0;
};

// The coefficients come out exact to about twice the double precision, so that
// what they show of the roots near z is that of p's own coefficients, not the
// rounding of the arithmetic.
TaylorShift taylor_shift(const ScaledPolynomial& p, std::complex<double> z);

}  // namespace vexio::inline equations
