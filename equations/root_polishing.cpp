// Newton polishing and the check that decides whether the closed formulas'
// roots can stand.
#include <cmath>
#include <complex>

#include "equations/root_refinement.h"

namespace vexio::inline equations {

namespace {

constexpr int max_steps = 10;

// Expanding the roots back into coefficients must give the polynomial's own
// within this share of the size of the products that make each coefficient.
constexpr double coefficient_tolerance = 1e-10;

using Complex = std::complex<double>;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Newton steps from y while each lowers the residual; a step that would leave
// the upper half-plane (for the first root of a pair) is refused.
template <class T>
struct Polished {
    T y;
    double residual;
};

template <class T>
Polished<T> polish(const ScaledPolynomial& p, T y) {
    Evaluation<T> here = evaluate(p, y);
    for (int i = 0; i < max_steps && here.residual != 0; ++i) {
        if (here.newton_step == T(0)) break;
        const T next = y - here.newton_step;
        if constexpr (!std::is_same_v<T, double>) {
            if (!(next.imag() > 0)) break;
        }
        if (!std::isfinite(modulus(next)) || next == y) break;
        const Evaluation<T> there = evaluate(p, next);
        if (!(there.residual < here.residual)) break;
        y = next;
        here = there;
    }
    return {y, here.residual};
}

}  // namespace

double polished(const ScaledPolynomial& p, double y) {
    return polish(p, y).y;
}

Complex polished(const ScaledPolynomial& p, Complex y) {
    return polish(p, y).y;
}

Residuals polish_roots(const ScaledPolynomial& p, PolynomialRoots& r) {
    Residuals residuals{};
    for (int i = 0; i < r.count; ++i) {
        Root& root = r.roots[at(i)];
        if (root.im == 0) {
            const Polished<double> x = polish(p, root.re);
            root.re = x.y;
            residuals[at(i)] = x.residual;
        } else if (root.im > 0 && i + 1 < r.count) {
            const Polished<Complex> z = polish(p, Complex(root.re, root.im));
            root = {z.y.real(), z.y.imag()};
            r.roots[at(i + 1)] = {z.y.real(), -z.y.imag()};
            residuals[at(i)] = residuals[at(i + 1)] = z.residual;
            ++i;
        } else {
            residuals[at(i)] = HUGE_VAL;  // a pair out of its order
        }
    }
    return residuals;
}

bool roots_check_out(const ScaledPolynomial& p, const PolynomialRoots& r,
                     const Residuals& residuals) {
    if (r.count != p.degree) return false;
    // The coefficients of the monic product of (y - root), from the constant
    // term up, and the same with every term taken positive.
    std::array<Complex, 5> product{1};
    std::array<double, 5> size{1};
    for (int j = 0; j < r.count; ++j) {
        const Root& root = r.roots[at(j)];
        const Complex z(root.re, root.im);
        if (!(residuals[at(j)] <= root_residual)) return false;
        for (int i = j + 1; i >= 1; --i) {
            product[at(i)] = product[at(i - 1)] - z * product[at(i)];
            size[at(i)] = size[at(i - 1)] + modulus(z) * size[at(i)];
        }
        product[0] = -z * product[0];
        size[0] = modulus(z) * size[0];
    }
    const double lead = p.c[at(p.degree)];
    for (int i = 0; i < p.degree; ++i) {
        const Complex expanded = lead * product[at(i)];
        const double allowed = coefficient_tolerance * std::fabs(lead) * size[at(i)];
        if (!(modulus(expanded - p.c[at(i)]) <= allowed)) return false;
    }
    return true;
}

}  // namespace vexio::inline equations
