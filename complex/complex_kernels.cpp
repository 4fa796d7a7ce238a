// The arcsine, arccosine and arctangent kernels and the reciprocal step that
// the function keys are built from.
#include <algorithm>
#include <cmath>
#include <complex>

#include "complex/complex_functions.h"

namespace vexio {

namespace {

struct AlphaBeta {
    double alpha = 0, beta = 0;
};

AlphaBeta alpha_beta(double u, double v, Arithmetic& a) {
    const double p = a.sqrt(a.check(a.square(u + 1) + a.square(v)));
    const double q = a.sqrt(a.check(a.square(u - 1) + a.square(v)));
    return {p / 2 + q / 2, p / 2 - q / 2};
}

// ln(α + √(α² − 1)). α ≥ 1 and |β| ≤ 1 hold exactly; rounding may cross
// those bounds by an ulp, which must not turn into a square root of a
// negative number.
double arcosh_of_alpha(double alpha, Arithmetic& a) {
    return a.ln(alpha + std::sqrt(std::max(0.0, a.square(alpha) - 1)));
}

double one_minus_beta_squared(double beta) {
    return std::max(0.0, 1 - beta * beta);
}

}  // namespace

Rect arcsine_kernel(double u, double v, Arithmetic& a) {
    const AlphaBeta k = alpha_beta(u, v, a);
    const double r = std::sqrt(one_minus_beta_squared(k.beta));
    const double re = r == 0 ? (u < 0 ? -pi() / 2 : pi() / 2) : std::atan(k.beta / r);
    return {re, sign_of(v) * arcosh_of_alpha(k.alpha, a)};
}

Rect arccosine_kernel(double u, double v, Arithmetic& a) {
    const AlphaBeta k = alpha_beta(u, v, a);
    const double d = one_minus_beta_squared(k.beta);
    double re = 0;
    if (d == 0) {
        re = k.beta > 0 ? 0 : pi();
    } else {
        re = std::atan(-k.beta / std::sqrt(d)) + pi() / 2;
    }
    return {re, -sign_of(v) * arcosh_of_alpha(k.alpha, a)};
}

Rect arctangent_kernel(double u, double v, double sigma, Arithmetic& a) {
    double t = 0;
    if (u != 0) {
        // A tiny u makes the quotients infinite; their arctangents are still ±π/2.
        t = (pi() * sigma - std::atan((1 + v) / u) - std::atan((1 - v) / u)) / 2;
    } else if (std::fabs(v) > 1) {
        // The argument's zero real part counts as +0, as s() counts 0 as positive.
        t = std::atan(std::complex<double>(0.0, v)).real();
    }
    const double w = a.ln(a.div(a.square(1 + v) + u * u, a.square(1 - v) + u * u)) / 4;
    return {t, w};
}

Rect reciprocal_step(PolarValue p, Arithmetic& a, bool clear_small_parts) {
    const double inverse = a.div(1, p.modulus);
    const double angle = std::fabs(p.angle) < 1e-10 ? 0.0 : -p.angle;
    Rect r{inverse * std::cos(degree() * angle), inverse * std::sin(degree() * angle)};
    if (clear_small_parts) {
        if (std::fabs(r.re) < 1e-10) r.re = 0;
        if (std::fabs(r.im) < 1e-10) r.im = 0;
    }
    return r;
}

}  // namespace vexio
