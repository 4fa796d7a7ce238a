// Multiple roots, which rounding splits into a small cloud that neither the
// closed formulas nor an iteration can narrow: each is a simple root of a
// derivative, where Newton's method finds it to full precision.
#include <algorithm>
#include <bit>
#include <cmath>

#include "equations/root_refinement.h"

namespace vexio {

namespace {

using Complex = std::complex<double>;

// A group this many times closer together than to any other root.
constexpr double separation = 16;
constexpr int max_steps = 30;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

template <class T>
T newton_on(const ScaledPolynomial& d, T z) {
    Evaluation<T> here = evaluate(d, z);
    for (int i = 0; i < max_steps && here.residual != 0 && here.newton_step != T(0); ++i) {
        const T next = z - here.newton_step;
        const Evaluation<T> there = evaluate(d, next);
        if (!(there.residual < here.residual)) break;
        z = next;
        here = there;
    }
    return z;
}

Cluster group_of(const std::array<Complex, 4>& z, int n, unsigned members) {
    Cluster c;
    c.members = members;
    c.size = std::popcount(members);
    c.outside = HUGE_VAL;
    const auto in = [members](int k) { return ((members >> k) & 1u) != 0; };
    for (int k = 0; k < n; ++k) {
        if (!in(k)) continue;
        c.centre += z[at(k)];
        for (int j = 0; j < n; ++j) {
            const double d = modulus(z[at(k)] - z[at(j)]);
            if (in(j)) {
                c.diameter = std::max(c.diameter, d);
            } else {
                c.outside = std::min(c.outside, d);
            }
        }
    }
    c.centre /= static_cast<double>(c.size);
    if (c.size == n) c.outside = modulus(c.centre);
    return c;
}

}  // namespace

Clusters clusters(const std::array<Complex, 4>& z, int n) {
    Clusters found;
    unsigned taken = 0;
    for (int size = n; size >= 2; --size) {
        for (unsigned members = 0; members < (1u << n); ++members) {
            if (std::popcount(members) != size || (members & taken) != 0) continue;
            const Cluster c = group_of(z, n, members);
            if (!(c.diameter * separation <= c.outside)) continue;
            found.at[at(found.count++)] = c;
            taken |= members;
        }
    }
    return found;
}

std::optional<Complex> multiple_root(const ScaledPolynomial& p, const Cluster& c) {
    ScaledPolynomial d = p;
    for (int i = 1; i < c.size; ++i)
        d = derivative(d);
    const Complex z =
        c.centre.imag() == 0 ? Complex(newton_on(d, c.centre.real())) : newton_on(d, c.centre);
    const double residual =
        z.imag() == 0 ? evaluate(p, z.real()).residual : evaluate(p, z).residual;
    if (!(modulus(z - c.centre) * 4 <= c.outside) || !(residual <= root_residual))
        return std::nullopt;
    return z;
}

void settle_multiple_roots(const ScaledPolynomial& p, PolynomialRoots& r) {
    std::array<Complex, 4> z{};
    for (int k = 0; k < r.count; ++k)
        z[at(k)] = {r.roots[at(k)].re, r.roots[at(k)].im};
    // The conjugate of root k: itself when real, else its neighbour in the pair.
    const auto mirror = [&](int k) {
        const double im = r.roots[at(k)].im;
        return im == 0 ? k : im > 0 ? k + 1 : k - 1;
    };
    const Clusters found = clusters(z, r.count);
    for (int i = 0; i < found.count; ++i) {
        Cluster c = found.at[at(i)];
        if (c.diameter == 0) continue;
        unsigned mirrored = 0;
        bool upper = true;
        for (int k = 0; k < r.count; ++k) {
            if (((c.members >> k) & 1u) == 0) continue;
            mirrored |= 1u << mirror(k);
            upper = upper && r.roots[at(k)].im > 0;
        }
        // A cloud around a real root holds its conjugates; one around a
        // complex root has its mirror image apart, which follows it here.
        const bool real = mirrored == c.members;
        if (real) {
            c.centre = c.centre.real();
        } else if ((mirrored & c.members) != 0 || !upper) {
            continue;
        }
        const std::optional<Complex> root = multiple_root(p, c);
        if (!root) continue;
        for (int k = 0; k < r.count; ++k) {
            if (((c.members >> k) & 1u) == 0) continue;
            r.roots[at(k)] = {root->real(), root->imag()};
            if (!real) r.roots[at(mirror(k))] = {root->real(), -root->imag()};
        }
    }
}

}  // namespace vexio
