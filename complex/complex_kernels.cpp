// The arcsine, arccosine and arctangent kernels and the reciprocal step that
// the function keys are built from. Each gives the branch its formula gives,
// computed through the library's complex functions or a form free of
// cancellation, so that its digits hold to the last few.
#include <cmath>
#include <complex>

#include "complex/complex_functions.h"

namespace vexio::inline complex {

namespace {

using Complex = std::complex<double>;

// The kernels count a zero part as positive, where the library's functions
// follow the sign of the zero.
double positive_zero(double v) {
    return v == 0 ? 0.0 : v;
}

Rect rect_of(Complex z) {
    return {z.real(), z.imag()};
}

Complex complex_of(Rect r) {
    return {r.re, r.im};
}

// u² + v² - 1, with the larger square taken as (big - 1)(big + 1), whose first
// factor is exact near the unit circle, where the difference cancels.
double squares_minus_one(double u, double v) {
    const double big = std::fmax(std::fabs(u), std::fabs(v));
    const double small = std::fmin(std::fabs(u), std::fabs(v));
    return std::fma(small, small, (big - 1) * (big + 1));
}

// m·cos θ + t for t = ±1, where m near ±1 would cancel it: through
// 1 - cos θ = 2 sin²(θ/2) and 1 + cos θ = 2 cos²(θ/2).
double shifted_real_part(double m, double t, Rect unit, Rect half) {
    if (std::fabs(m + t) <= 0.5) return (m + t) - 2 * m * half.im * half.im;
    if (std::fabs(m - t) <= 0.5) return (t - m) + 2 * m * half.re * half.re;
    return m * unit.re + t;
}

// The kernel argument for a reciprocal r = 1/x. The imaginary parts of 1 ∓ r
// are ∓ those of r; each real part is 1 ∓ r's, or, where that cancels (r near
// ±1, and the whole of 1 ∓ r smaller than r's real part), the one of
// (x ∓ 1) / x. Parts of r below 10^-10 are set to 0, and with them the same
// parts of 1 ∓ r; a zero imaginary part counts as +0, above the real axis.
KernelArgument reciprocal_argument_of(Rect r, Complex x, Complex x_minus_one, Complex x_plus_one) {
    const auto real_part = [&](double direct, Complex quotient) {
        return std::abs(quotient) < std::fabs(r.re) ? quotient.real() : direct;
    };
    KernelArgument k{r,
                     {real_part(1 - r.re, x_minus_one / x), -r.im},
                     {real_part(1 + r.re, x_plus_one / x), r.im}};
    if (std::fabs(k.w.re) < 1e-10) {
        k.w.re = 0;
        k.one_minus.re = k.one_plus.re = 1;
    }
    if (std::fabs(k.w.im) < 1e-10) {
        k.w.im = 0;
        k.one_minus.im = -0.0;
        k.one_plus.im = 0;
    }
    return k;
}

}  // namespace

Rect arcsine_kernel(double u, double v) {
    return rect_of(std::asin(Complex(u, positive_zero(v))));
}

Rect arccosine_kernel(double u, double v) {
    return rect_of(std::acos(Complex(u, positive_zero(v))));
}

// Kahan's forms, which take 1 - w and 1 + w as they are given.
Rect arcsine_kernel(const KernelArgument& x) {
    const Complex s1 = std::sqrt(complex_of(x.one_minus)), s2 = std::sqrt(complex_of(x.one_plus));
    return {std::atan2(x.w.re, s1.real() * s2.real() - s1.imag() * s2.imag()),
            std::asinh(s1.real() * s2.imag() - s1.imag() * s2.real())};
}

Rect arccosine_kernel(const KernelArgument& x) {
    const Complex s1 = std::sqrt(complex_of(x.one_minus)), s2 = std::sqrt(complex_of(x.one_plus));
    return {2 * std::atan2(s1.real(), s2.real()),
            std::asinh(s2.real() * s1.imag() - s2.imag() * s1.real())};
}

Rect arctangent_kernel(double u, double v, double sigma, Arithmetic& a) {
    // The principal arctangent is the kernel with σ = s(u); σ = -s(u) turns
    // its real part by π. With u = 0 and |v| > 1 it takes the value from the
    // right of the imaginary axis.
    const Complex principal = std::atan(Complex(positive_zero(u), v));
    const double t = principal.real() + (sigma - sign_of(u)) * pi() / 2;
    if (u == 0 && std::fabs(v) == 1) a.fail(Failure::DivisionByZero);
    return {t, a.check(principal.imag())};
}

double arccotangent_real(double u, double v) {
    // π/2 - t = atan2(2u, u² + v² - 1) / 2.
    u = positive_zero(u);
    if (std::fmax(std::fabs(u), std::fabs(v)) > 0x1p500) {
        // The squares would overflow and the -1 is lost to rounding: divided
        // through by the modulus r, the angle is atan2(u / r, r) to within it.
        const double r = std::hypot(u, v);
        return std::atan2(u / r, r);
    }
    return std::atan2(2 * u, squares_minus_one(u, v)) / 2;
}

Rect reciprocal_step(PolarValue p, Arithmetic& a, bool clear_small_parts) {
    const double inverse = a.div(1, p.modulus);
    const Rect unit = unit_in_degrees(std::fabs(p.angle) < 1e-10 ? 0.0 : -p.angle);
    Rect r{inverse * unit.re, inverse * unit.im};
    if (clear_small_parts) {
        if (std::fabs(r.re) < 1e-10) r.re = 0;
        if (std::fabs(r.im) < 1e-10) r.im = 0;
    }
    return r;
}

Rect reciprocal_of(Rect w, Arithmetic& a, bool clear_small_parts) {
    Rect r;  // stays 0 for a value beyond the double range, as its reciprocal is within it
    if (std::isfinite(w.re) && std::isfinite(w.im)) {
        // The polar form decides as the formula does: a modulus below 10^-10
        // is a division by zero, an angle on or within 10^-10 of the real axis
        // leaves a real reciprocal. Otherwise the reciprocal is 1/w itself,
        // without the rounding of a turn through degrees.
        const PolarValue p = polar_of_rectangular(w.re, w.im);
        const double inverse = a.div(1, p.modulus);
        if (p.angle == 0 || p.angle == 180) {
            r = {p.angle == 0 ? inverse : -inverse, 0};
        } else {
            r = rect_of(1.0 / Complex(w.re, w.im));
        }
    }
    if (clear_small_parts) {
        if (std::fabs(r.re) < 1e-10) r.re = 0;
        if (std::fabs(r.im) < 1e-10) r.im = 0;
    }
    return r;
}

KernelArgument reciprocal_argument(PolarValue p, Arithmetic& a) {
    const double m = p.modulus, theta = std::fabs(p.angle) < 1e-10 ? 0.0 : p.angle;
    const Rect r = reciprocal_step(p, a, false);
    const Rect unit = unit_in_degrees(theta), half = unit_in_degrees(theta / 2);
    const Complex x(m * unit.re, m * unit.im);
    const Complex x_minus_one(shifted_real_part(m, -1, unit, half), m * unit.im);
    const Complex x_plus_one(shifted_real_part(m, 1, unit, half), m * unit.im);
    return reciprocal_argument_of(r, x, x_minus_one, x_plus_one);
}

KernelArgument reciprocal_argument(Rect w, Arithmetic& a) {
    const Rect r = reciprocal_of(w, a, false);
    const Complex x(w.re, w.im);
    const PolarValue p = polar_of_rectangular(w.re, w.im);
    if (p.modulus == 0 || (p.angle != 0 && p.angle != 180))
        return reciprocal_argument_of(r, x, x - 1.0, x + 1.0);
    // A real reciprocal σ/|x|, σ the sign of the real part: 1 ∓ r from
    // |x| - 1 = (re² + im² - 1) / (|x| + 1), free of cancellation near 1.
    const double size = std::fabs(p.modulus), sigma = sign_of(w.re);
    const double size_minus_one = squares_minus_one(w.re, w.im) / (size + 1);
    const Complex s(size, 0);
    return reciprocal_argument_of(r, s, Complex(sigma > 0 ? size_minus_one : size + 1, 0),
                                  Complex(sigma > 0 ? size + 1 : size_minus_one, 0));
}

}  // namespace vexio::inline complex
