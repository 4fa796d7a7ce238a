/*
 * Rescales a polynomial by powers of two so that its coefficients lie close together, then works
 * on it in that form. balanced builds the upper convex hull of the coefficients' logarithms, takes
 * a shift from its corners and records in whole whether digits that matter were lost. evaluate
 * turns the scaled form into a Newton step and a residual; derivative and without_zero_roots
 * return new polynomials in the same variable y.
 */
#include "equations/scaled_polynomial.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace vexio::inline equations {

namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();
// Binary orders from 1 down to the least normal double.
constexpr int normal_orders = 1022;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

namespace {

// Coefficients this many binary orders below the hull cannot move a root by
// a rounding unit.
constexpr double negligible_orders = 64;

using Exponents = std::array<int, 5>;

// How many binary orders the hull's corners span once x = 2^shift·y.
int spread(const Exponents& exponent, const NewtonPolygon& hull, int shift) {
    int top = std::numeric_limits<int>::min(), bottom = std::numeric_limits<int>::max();
    for (int t = 0; t < hull.count; ++t) {
        const int i = hull.corner[at(t)];
        const int e = exponent[at(i)] + shift * i;
        top = std::max(top, e);
        bottom = std::min(bottom, e);
    }
    return top - bottom;
}

}  // namespace

double NewtonPolygon::slope(int from, int to) const {
    return (height[at(to)] - height[at(from)]) / (to - from);
}

double NewtonPolygon::above(int i) const {
    if (count < 2) return height[at(corner[0])];
    int t = 1;
    // Finds the edge whose right corner is at or beyond i, stopping at the last edge. With corners
    // 0 and 2 at heights 4 and 0, the slope is -2 and the height above 1 is 2.
    while (t + 1 < count && corner[at(t)] < i)
        ++t;
    const int a = corner[at(t - 1)];
    return height[at(a)] + slope(a, corner[at(t)]) * (i - a);
}

NewtonPolygon newton_polygon(const Coefficients& k, int degree) {
    NewtonPolygon hull;
    for (int i = 0; i <= degree; ++i) {
        // A zero coefficient has no logarithm, so it gives no point and its height stays 0.
        if (k[at(i)] == 0) continue;
        hull.height[at(i)] = std::log2(std::fabs(k[at(i)]));
        // The last corner goes when it lies on or under the line to this point.
        while (hull.count >= 2) {
            const int a = hull.corner[at(hull.count - 2)], b = hull.corner[at(hull.count - 1)];
            // Slopes must fall strictly from edge to edge. On equal slopes the middle point goes
            // too, so roots of like size share one edge.
            if (hull.slope(a, b) > hull.slope(b, i)) break;
            --hull.count;
        }
        hull.corner[at(hull.count++)] = i;
    }
    return hull;
}

ScaledPolynomial balanced(const Coefficients& k) {
    ScaledPolynomial p;
    p.degree = equation_degree(k);
    const NewtonPolygon hull = newton_polygon(k, p.degree);
    Exponents e{};
    for (int i = 0; i <= p.degree; ++i) {
        if (k[at(i)] != 0) e[at(i)] = std::ilogb(k[at(i)]);
    }
    // First the shift that gives the roots other than 0 a geometric mean near 1;
    // where the corners' exponents then span more than the normal doubles, the
    // shift that draws them closest together, where two of the lines
    // e_i + shift·i cross.
    const int low = hull.corner[0];
    // For 4 + x² the exponents are 2 and 0, so the shift is (2 - 0) / 2 = 1 and both scaled
    // coefficients become 1. A lone term has only roots at 0 and keeps shift 0.
    if (p.degree > low) {
        p.shift = static_cast<int>(
            std::lround(static_cast<double>(e[at(low)] - e[at(p.degree)]) / (p.degree - low)));
    }
    int narrowest = spread(e, hull, p.shift);
    for (int t = 0; t < hull.count && narrowest > normal_orders; ++t) {
        for (int u = t + 1; u < hull.count; ++u) {
            const int i = hull.corner[at(t)], j = hull.corner[at(u)];
            // The crossing may fall between two integers, so both neighbours are tried.
            const double meet = static_cast<double>(e[at(i)] - e[at(j)]) / (j - i);
            for (const double shift : {std::floor(meet), std::ceil(meet)}) {
                const int width = spread(e, hull, static_cast<int>(shift));
                if (width < narrowest) {
                    narrowest = width;
                    p.shift = static_cast<int>(shift);
                }
            }
        }
    }
    int top = std::numeric_limits<int>::min();
    for (int i = 0; i <= p.degree; ++i) {
        if (k[at(i)] != 0) top = std::max(top, e[at(i)] + p.shift * i);
    }
    p.whole = narrowest <= normal_orders;
    for (int i = 0; i <= p.degree; ++i) {
        p.c[at(i)] = std::ldexp(k[at(i)], p.shift * i - top);
        // Below DBL_MIN ldexp may drop digits or reach 0. That matters only for a coefficient less
        // than 64 orders under the hull.
        const bool lost = k[at(i)] != 0 && std::fabs(p.c[at(i)]) < DBL_MIN;
        if (lost && hull.height[at(i)] > hull.above(i) - negligible_orders) p.whole = false;
    }
    return p;
}

ScaledPolynomial without_zero_roots(const ScaledPolynomial& p) {
    ScaledPolynomial q = p;
    int low = 0;
    // With c = {0, 0, 3, 1} low stops at 2 and 3 + y remains. shift and whole carry over from the
    // copy.
    while (low < p.degree && p.c[at(low)] == 0)
        ++low;
    q.degree = p.degree - low;
    q.c = {};
    for (int i = 0; i <= q.degree; ++i)
        q.c[at(i)] = p.c[at(i + low)];
    return q;
}

ScaledPolynomial derivative(const ScaledPolynomial& p) {
    ScaledPolynomial d = p;
    d.degree = p.degree - 1;
    d.c = {};
    for (int i = 0; i <= d.degree; ++i)
        d.c[at(i)] = (i + 1) * p.c[at(i + 1)];
    return d;
}

template <class T>
Evaluation<T> evaluate(const ScaledPolynomial& p, T y) {
    const int n = p.degree;
    const auto& c = p.c;
    T value = c[at(n)], slope = 0;
    double bound = std::fabs(c[at(n)]);
    T step{};
    const double size_of_y = modulus(y);
    if (size_of_y <= 1) {
        const double size = size_of_y;
        for (int i = n - 1; i >= 0; --i) {
            // slope must take the old value before value moves on; Horner's rule then yields P'
            // along with P in one pass.
            slope = slope * y + value;
            value = value * y + c[at(i)];
            bound = bound * size + std::fabs(c[at(i)]);
        }
        if (slope != T(0)) step = quotient(value, slope);
    } else {
        // Q(w) = w^n·P(1/w) with w = 1/y; then P/P' = y·Q / (n·Q - w·Q').
        const T w = quotient(T(1), y);
        const double size = modulus(w);
        value = c[0];
        bound = std::fabs(c[0]);
        for (int i = 1; i <= n; ++i) {
            slope = slope * w + value;
            value = value * w + c[at(i)];
            bound = bound * size + std::fabs(c[at(i)]);
        }
        // For y² - 1 at y = 2, w is 0.5, Q is 0.75 and Q' is -1, so the step is 1.5 / 2 = 0.75,
        // the same as P/P' = 3/4.
        const T denominator = static_cast<double>(n) * value - w * slope;
        if (denominator != T(0)) step = quotient(y * value, denominator);
    }
    const double size_of_value = modulus(value);
    // The factor y^n cancels between value and bound, so both branches give the same measure. An
    // exact 0 is answered first, since bound may be 0 as well.
    return {step, size_of_value == 0 ? 0.0 : size_of_value / (epsilon * bound)};
}

// The template's body is not in the header, so callers elsewhere can link only to the types
// instantiated here.
template Evaluation<double> evaluate(const ScaledPolynomial&, double);
template Evaluation<std::complex<double>> evaluate(const ScaledPolynomial&, std::complex<double>);

}  // namespace vexio::inline equations
