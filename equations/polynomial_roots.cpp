#include "equations/polynomial_roots.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>

#include "equations/root_refinement.h"

namespace vexio::inline equations {

namespace {

// A D below this share of |H| is rounding noise around 0: dividing by it would
// give a meaningless L.
constexpr double tiny_d = 1e-6;

struct RootPair {
    Root first, second;
};

bool is_complex(const RootPair& p) {
    return p.first.im != 0;
}

// A square root of a quantity that can come out slightly negative only
// through rounding.
double rounded_sqrt(double v) {
    return std::sqrt(std::max(v, 0.0));
}

// f·y² + g·y + h = 0 with f != 0; the root of larger magnitude first, or the
// pair -p ± i·√(-δ) with the positive imaginary part first.
RootPair quadratic_kernel(double f, double g, double h, Arithmetic& a) {
    const double p = a.div(g, a.check(2 * f));
    const double q = a.div(h, f);
    const double delta = p == 0 ? -q : a.check(a.square(p) - q);
    if (delta < 0) {
        const double w = std::sqrt(-delta);
        // 0 - p: an equation without its x term has its pair on the axis at +0, not -0.
        return {{0.0 - p, w}, {0.0 - p, -w}};
    }
    double first = 0;
    if (p > 0) {
        first = -p - std::sqrt(delta);
    } else if (p < 0) {
        first = -p + std::sqrt(delta);
    } else {
        first = std::sqrt(-q);
    }
    // Both roots 0: the second root would be 0 / 0.
    if (first == 0) return {};
    return {{first, 0}, {a.div(q, first), 0}};
}

// One real root of t·y³ + u·y² + v·y + w = 0 with t != 0.
double cubic_kernel(double t, double u, double v, double w, Arithmetic& a) {
    const double ut = a.div(u, t);
    const double Q = a.div(a.check(3 * v - a.check(u * ut)), a.check(9 * t));
    const double R = a.div(
        a.check(a.check(9 * ut * v) - a.check(27 * w) - a.check(2 * ut * ut * u)), a.check(54 * t));
    const double shift = ut / 3;
    const double Q3 = a.check(Q * Q * Q);
    const double disc = a.check(Q3 + a.square(R));
    if (disc >= 0) {
        // c(R + D) + c(R - D), the smaller of the two cube arguments taken as
        // -Q³ / (the larger) so that it does not lose its digits to cancellation.
        const double D = std::sqrt(disc);
        const double big = R < 0 ? R - D : R + D;
        const double small = big == 0 ? 0 : a.div(-Q3, big);
        return a.check(std::cbrt(big) + std::cbrt(small) - shift);
    }
    // Here Q < 0. φ = arccos ρ, taken as the angle of (ρ, √(1 - ρ²)) so that
    // ρ = 0 gives 90° and ρ = -1 gives 180°.
    const double rho = a.div(R, std::sqrt(-Q3));
    const double phi = std::atan2(rounded_sqrt(1 - rho * rho), rho);
    return a.check(2 * std::sqrt(-Q) * std::cos(phi / 3) - shift);
}

// Newton steps on a real root of y³ + u·y² + v·y + w while they lower the residual.
double polish_resolvent(double y, double u, double v, double w) {
    const auto value = [&](double x) { return ((x + u) * x + v) * x + w; };
    double fy = value(y);
    for (int i = 0; i < 8 && fy != 0; ++i) {
        const double slope = (3 * y + 2 * u) * y + v;
        if (slope == 0) break;
        const double next = y - fy / slope;
        const double fnext = value(next);
        if (!std::isfinite(next) || !(std::fabs(fnext) < std::fabs(fy))) break;
        y = next;
        fy = fnext;
    }
    return y;
}

// The roots of the cubic t·y³ + u·y² + v·y + w: y1 from the kernel, then the
// two roots of the factor left by dividing by (y - y1).
struct CubicRoots {
    double y1;
    RootPair rest;
};

CubicRoots cubic_roots(double t, double u, double v, double w, Arithmetic& a) {
    const double y1 = cubic_kernel(t, u, v, w, a);
    const double ut = a.div(u, t);
    const double vt = a.div(v, t);
    const double linear = a.check(y1 + ut);
    return {y1, quadratic_kernel(1, linear, a.check(a.check(y1 * linear) + vt), a)};
}

void put(PolynomialRoots& r, int at, const RootPair& pair) {
    r.roots[static_cast<std::size_t>(at)] = pair.first;
    r.roots[static_cast<std::size_t>(at) + 1] = pair.second;
}

void quartic(const Coefficients& k, PolynomialRoots& r, Arithmetic& a) {
    const double e = k[4];
    const double p3 = a.div(k[3], e), p2 = a.div(k[2], e), p1 = a.div(k[1], e), p0 = a.div(k[0], e);
    const double u = -p2;
    const double v = a.check(a.check(p1 * p3) - 4 * p0);
    const double w = a.check(a.check(4 * p2 * p0) - a.square(p1) - a.check(a.square(p3) * p0));
    const CubicRoots resolvent = cubic_roots(1, u, v, w, a);
    double y1 = resolvent.y1;
    if (!is_complex(resolvent.rest)) {
        y1 = std::max({y1, resolvent.rest.first.re, resolvent.rest.second.re});
    }
    if (a.failed()) return;
    y1 = polish_resolvent(y1, u, v, w);

    const double H = y1 / 2;
    const double G = p3 / 2;
    double D = rounded_sqrt(a.check(a.square(H) - p0));
    double L = 0;
    if (D <= tiny_d * std::fabs(H)) {
        D = 0;
        L = rounded_sqrt(a.check(a.square(G) - p2 + y1));
    } else {
        L = a.div(a.check(G * H - p1 / 2), D);
    }
    put(r, 2, quadratic_kernel(1, a.check(G + L), a.check(H + D), a));
    put(r, 0, quadratic_kernel(1, a.check(G - L), a.check(H - D), a));
}

}  // namespace

int equation_degree(const Coefficients& k) {
    for (int n = 4; n >= 1; --n) {
        if (k[static_cast<std::size_t>(n)] != 0) return n;
    }
    return 0;
}

PolynomialRoots closed_form_roots(const Coefficients& k) {
    PolynomialRoots r;
    Arithmetic a;
    for (double v : k)
        a.check(v);
    r.count = equation_degree(k);
    switch (r.count) {
        case 1:
            r.roots[0] = {a.div(-k[0], k[1]), 0};
            break;
        case 2:
            put(r, 0, quadratic_kernel(k[2], k[1], k[0], a));
            break;
        case 3: {
            const CubicRoots c = cubic_roots(k[3], k[2], k[1], k[0], a);
            put(r, 0, c.rest);
            r.roots[2] = {c.y1, 0};
            break;
        }
        case 4:
            quartic(k, r, a);
            break;
        default:
            break;
    }
    for (const Root& root : r.roots) {
        a.check(root.re);
        a.check(root.im);
    }
    // Inputs are finite and no step takes a root of a negative number or
    // divides 0 by 0, so a NaN can only come from a value that overflowed.
    r.failure = a.failure() == Failure::Other ? Failure::Overflow : a.failure();
    return r;
}

namespace {

// The roots of the balanced polynomial turned back into roots of x.
PolynomialRoots unscaled(PolynomialRoots r, int shift) {
    if (shift == 0) return r;
    Arithmetic a;
    for (int i = 0; i < r.count; ++i) {
        Root& root = r.roots[static_cast<std::size_t>(i)];
        root = {a.check(std::ldexp(root.re, shift)), a.check(std::ldexp(root.im, shift))};
    }
    r.failure = a.failure();
    return r;
}

// Roots so far apart in size that no one scaling holds all the coefficients.
// At the widest step of the Newton polygon the equation falls apart into that
// of its small roots (the coefficients up to the step) and that of its large
// ones (from the step on): a step of 64 binary orders or more leaves the terms
// each drops below the rounding of those it keeps. Nothing where no step is
// that wide.
std::optional<PolynomialRoots> split_by_size(const Coefficients& k, int degree) {
    const NewtonPolygon hull = newton_polygon(k, degree);
    int step = -1;
    double widest = 64;
    for (int t = 1; t + 1 < hull.count; ++t) {
        const int a = hull.corner[static_cast<std::size_t>(t - 1)];
        const int j = hull.corner[static_cast<std::size_t>(t)];
        const int b = hull.corner[static_cast<std::size_t>(t + 1)];
        const double width = hull.slope(a, j) - hull.slope(j, b);
        if (width >= widest) {
            widest = width;
            step = j;
        }
    }
    if (step < 0) return std::nullopt;
    Coefficients small{}, large{};
    for (int i = 0; i <= degree; ++i) {
        if (i <= step) small[static_cast<std::size_t>(i)] = k[static_cast<std::size_t>(i)];
        if (i >= step) large[static_cast<std::size_t>(i - step)] = k[static_cast<std::size_t>(i)];
    }
    const PolynomialRoots a = solve_polynomial(small), b = solve_polynomial(large);
    PolynomialRoots r;
    r.count = degree;
    std::copy(a.roots.begin(), a.roots.begin() + a.count, r.roots.begin());
    std::copy(b.roots.begin(), b.roots.begin() + b.count, r.roots.begin() + a.count);
    r.failure = a.failure != Failure::None ? a.failure : b.failure;
    order_as_closed_forms(r);
    return r;
}

// An equation in x² alone has its roots in pairs ±x: those of the equation
// in u = x², each with its two square roots, so that they stand exactly
// symmetric about both axes and a root on an axis lies exactly on it. Nothing
// where u leaves the double range though x does not.
std::optional<PolynomialRoots> even_roots(const Coefficients& k, int degree) {
    if ((degree != 2 && degree != 4) || k[1] != 0 || k[3] != 0) return std::nullopt;
    const PolynomialRoots u = solve_polynomial({k[0], k[2], k[4], 0, 0});
    if (u.failure != Failure::None) return std::nullopt;
    // 0 - v rather than -v: a root at 0 is +0, never shown as -0.
    const auto opposite = [](double v) { return 0.0 - v; };
    PolynomialRoots r;
    r.count = degree;
    for (int i = 0; i < u.count; ++i) {
        const Root& v = u.roots[static_cast<std::size_t>(i)];
        if (v.im > 0) {
            // u and its conjugate give the pairs √u, √ū and -√ū, -√u.
            const std::complex<double> w = std::sqrt(std::complex<double>(v.re, v.im));
            put(r, 2 * i, {{w.real(), w.imag()}, {w.real(), -w.imag()}});
            put(r, 2 * i + 2, {{opposite(w.real()), w.imag()}, {opposite(w.real()), -w.imag()}});
        } else if (v.im == 0) {
            const double w = std::sqrt(std::fabs(v.re));
            put(r, 2 * i,
                v.re < 0 ? RootPair{{0, w}, {0, -w}} : RootPair{{w, 0}, {opposite(w), 0}});
        }
    }
    order_as_closed_forms(r);
    return r;
}

PolynomialRoots fallback(const ScaledPolynomial& p) {
    PolynomialRoots r = simultaneous_iteration(p);
    settle_multiple_roots(p, r);
    order_as_closed_forms(r);
    return r;
}

}  // namespace

PolynomialRoots solve_polynomial(const Coefficients& k) {
    if (const auto r = even_roots(k, equation_degree(k))) return *r;
    const ScaledPolynomial p = balanced(k);
    if (!p.whole) {
        if (const auto r = split_by_size(k, p.degree)) return *r;
    }
    PolynomialRoots r = closed_form_roots(p.c);
    if (r.failure == Failure::None) {
        const Residuals residuals = polish_roots(p, r);
        if (roots_check_out(p, r, residuals)) {
            settle_multiple_roots(p, r);
            return unscaled(r, p.shift);
        }
    }
    return unscaled(fallback(p), p.shift);
}

PolynomialRoots simultaneous_roots(const Coefficients& k) {
    const ScaledPolynomial p = balanced(k);
    return unscaled(fallback(p), p.shift);
}

}  // namespace vexio::inline equations
