#pragma once

#include <array>
#include <cmath>
#include <complex>

#include "equations/polynomial_roots.h"

namespace vexio::inline equations {

// c[0] + c[1]·y + … + c[degree]·y^degree in the variable y = x / 2^shift: an
// equation in x with its unknown and its coefficients rescaled by powers of
// two, the shift drawing the coefficients as close together as it can and the
// largest then in [1, 2).
struct ScaledPolynomial {
    Coefficients c{};
    int degree = 0;
    int shift = 0;
    // Every coefficient that moves a root kept all its digits. Otherwise the
    // roots span more sizes than one scaling can hold.
    bool whole = true;
};

// The upper convex hull of the points (i, log2|k[i]|) over the nonzero
// coefficients, from the lowest to k[degree]. An edge from corner i to corner j
// stands for j - i roots of modulus near 2^-slope; a coefficient far below the
// hull moves no root.
struct NewtonPolygon {
    std::array<int, 5> corner{};
    int count = 0;
    std::array<double, 5> height{};  // log2|k[i]| for each nonzero coefficient i

    double slope(int from, int to) const;
    // The hull's height above i, between the corners around it.
    double above(int i) const;
};
NewtonPolygon newton_polygon(const Coefficients& k, int degree);

// The balanced form of the equation 0 = k[0] + k[1]·x + … (degree >= 1).
ScaledPolynomial balanced(const Coefficients& k);

// The same polynomial divided by y^n for its n roots at 0 (c[0] != 0 after).
ScaledPolynomial without_zero_roots(const ScaledPolynomial& p);

// P', in the same variable.
ScaledPolynomial derivative(const ScaledPolynomial& p);

// P at y, read without overflow: for |y| > 1 through y^-degree · P(y).
template <class T>
struct Evaluation {
    T newton_step{};  // P(y) / P'(y); 0 where P' vanishes
    // |P(y)| in units of the rounding that evaluating it can make, ε·Σ|c_i·y^i|:
    // a few units mean y is a root as far as the coefficients can tell.
    double residual = 0;
};

template <class T>
Evaluation<T> evaluate(const ScaledPolynomial& p, T y);

// |z| to a few ulps, quicker than std::abs, which takes care for the last one.
inline double modulus(double v) {
    return std::fabs(v);
}
inline double modulus(std::complex<double> z) {
    const double a = std::fabs(z.real()), b = std::fabs(z.imag());
    const double big = a < b ? b : a, small = a < b ? a : b;
    if (big == 0 || !std::isfinite(big)) return big;
    const double ratio = small / big;
    return big * std::sqrt(1 + ratio * ratio);
}

// a / b by Smith's method: quicker than the library's division, which also
// takes care of infinities and of quotients near the ends of the double range.
inline std::complex<double> quotient(std::complex<double> a, std::complex<double> b) {
    if (std::fabs(b.real()) >= std::fabs(b.imag())) {
        const double r = b.imag() / b.real(), d = b.real() + b.imag() * r;
        return {(a.real() + a.imag() * r) / d, (a.imag() - a.real() * r) / d};
    }
    const double r = b.real() / b.imag(), d = b.real() * r + b.imag();
    return {(a.real() * r + a.imag()) / d, (a.imag() * r - a.real()) / d};
}
inline double quotient(double a, double b) {
    return a / b;
}

// How many rounding units of residual still count as a root.
inline constexpr double root_residual = 32;

}  // namespace vexio::inline equations
