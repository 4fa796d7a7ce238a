// Newton polishing of the closed formulas' roots on the original polynomial.
#include <cmath>
#include <complex>

#include "equations/polynomial_roots.h"

namespace vexio {

namespace {

constexpr int max_steps = 10;

using Complex = std::complex<double>;

struct ValueAndSlope {
    Complex value, slope;
};

template <class T>
ValueAndSlope horner(const Coefficients& k, int degree, T x) {
    T value = k[static_cast<std::size_t>(degree)];
    T slope = 0;
    for (int n = degree - 1; n >= 0; --n) {
        slope = slope * x + value;
        value = value * x + k[static_cast<std::size_t>(n)];
    }
    return {Complex(value), Complex(slope)};
}

// Newton steps from x while each lowers |P|; a step that would leave the
// upper half-plane (for the first root of a pair) or the double range is refused.
template <class T>
T polish(const Coefficients& k, int degree, T x) {
    ValueAndSlope at = horner(k, degree, x);
    for (int i = 0; i < max_steps && std::abs(at.value) != 0; ++i) {
        if (std::abs(at.slope) == 0) break;
        const Complex step = at.value / at.slope;
        T next;
        if constexpr (std::is_same_v<T, double>) {
            next = x - step.real();
        } else {
            next = x - step;
            if (!(next.imag() > 0)) break;
        }
        if (!std::isfinite(std::abs(next)) || next == x) break;
        const ValueAndSlope there = horner(k, degree, next);
        if (!(std::abs(there.value) < std::abs(at.value))) break;
        x = next;
        at = there;
    }
    return x;
}

}  // namespace

void polish_roots(const Coefficients& k, PolynomialRoots& r) {
    for (int i = 0; i < r.count; ++i) {
        Root& root = r.roots[static_cast<std::size_t>(i)];
        if (root.im == 0) {
            root.re = polish(k, r.count, root.re);
        } else if (root.im > 0 && i + 1 < r.count) {
            const Complex z = polish(k, r.count, Complex(root.re, root.im));
            root = {z.real(), z.imag()};
            r.roots[static_cast<std::size_t>(i) + 1] = {z.real(), -z.imag()};
            ++i;
        }
    }
}

}  // namespace vexio
