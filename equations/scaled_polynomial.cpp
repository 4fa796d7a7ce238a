#include "equations/scaled_polynomial.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexio {

namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

ScaledPolynomial balanced(const Coefficients& k) {
    ScaledPolynomial p;
    p.degree = equation_degree(k);
    int low = 0;
    while (low < p.degree && k[at(low)] == 0)
        ++low;
    // The roots other than 0 have |k[low] / k[degree]| as the product of their moduli.
    if (p.degree > low) {
        const int spread = std::ilogb(k[at(low)]) - std::ilogb(k[at(p.degree)]);
        p.shift = static_cast<int>(std::lround(static_cast<double>(spread) / (p.degree - low)));
    }
    int top = std::numeric_limits<int>::min();
    for (int i = 0; i <= p.degree; ++i) {
        if (k[at(i)] != 0) top = std::max(top, std::ilogb(k[at(i)]) + p.shift * i);
    }
    for (int i = 0; i <= p.degree; ++i)
        p.c[at(i)] = std::ldexp(k[at(i)], p.shift * i - top);
    return p;
}

ScaledPolynomial without_zero_roots(const ScaledPolynomial& p) {
    ScaledPolynomial q = p;
    int low = 0;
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
        const T denominator = static_cast<double>(n) * value - w * slope;
        if (denominator != T(0)) step = quotient(y * value, denominator);
    }
    const double size_of_value = modulus(value);
    return {step, size_of_value == 0 ? 0.0 : size_of_value / (epsilon * bound)};
}

template Evaluation<double> evaluate(const ScaledPolynomial&, double);
template Evaluation<std::complex<double>> evaluate(const ScaledPolynomial&, std::complex<double>);

}  // namespace vexio
