// Multiple roots, which rounding splits into a small cloud that neither the
// closed formulas nor an iteration can narrow: each is a simple root of a
// derivative, where Newton's method finds it to full precision.
#include <algorithm>
#include <cmath>

#include "equations/root_refinement.h"
#include "equations/taylor_shift.h"

namespace vexio::inline equations {

namespace {

using Complex = std::complex<double>;

// A group this many times closer together than to any other root.
constexpr double separation = 16;
constexpr int max_steps = 30;
// A unit in the last place of a coefficient c is up to 2ε·|c|.
constexpr double last_bit = 2;

// The groups of up to four points, larger first.
constexpr unsigned groups[] = {15, 7, 11, 13, 14, 3, 5, 6, 9, 10, 12};

int size_of(unsigned members) {
    int n = 0;
    for (; members != 0; members &= members - 1)
        ++n;
    return n;
}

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

using Distances = std::array<std::array<double, 4>, 4>;

// The distance that the groups are judged by: the larger of the two parts'
// differences, within a factor √2 of the true one and quicker.
double apart(Complex a, Complex b) {
    return std::fmax(std::fabs(a.real() - b.real()), std::fabs(a.imag() - b.imag()));
}

Cluster group_of(const std::array<Complex, 4>& z, int n, const Distances& d, unsigned members) {
    Cluster c;
    c.members = members;
    c.size = size_of(members);
    c.outside = HUGE_VAL;
    const auto in = [members](int k) { return ((members >> k) & 1u) != 0; };
    for (int k = 0; k < n; ++k) {
        if (!in(k)) continue;
        c.centre += z[at(k)];
        for (int j = 0; j < n; ++j) {
            if (in(j)) {
                c.diameter = std::max(c.diameter, d[at(k)][at(j)]);
            } else {
                c.outside = std::min(c.outside, d[at(k)][at(j)]);
            }
        }
    }
    c.centre /= static_cast<double>(c.size);
    if (c.size == n) c.outside = apart(c.centre, 0);
    return c;
}

// Whether the coefficients tell apart the m roots about z, a root of the
// (m-1)th derivative. Near z, p is t_m·w^m + … + t_0 in w = y - z; a change of
// the coefficients in their last bit moves t_0 by its noise, which alone would
// spread one m-fold root over a radius r = (noise_0 / |t_m|)^(1/m). The roots
// are resolved when some t_j stands out of what that change could give it
// next to the spread r, |t_m|·r^(m-j).
bool members_resolved(const ScaledPolynomial& p, Complex z, int m) {
    const TaylorShift e = taylor_shift(p, z);
    const double lead = modulus(e.t[at(m)]);
    if (lead == 0) return false;
    const double r = std::pow(e.noise[0] / lead, 1.0 / m);
    for (int j = 0; j < m; ++j) {
        if (modulus(e.t[at(j)]) > last_bit * lead * std::pow(r, m - j)) return true;
    }
    return false;
}

}  // namespace

Clusters clusters(const std::array<Complex, 4>& z, int n) {
    Distances d{};
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < k; ++j)
            d[at(k)][at(j)] = d[at(j)][at(k)] = apart(z[at(k)], z[at(j)]);
    }
    Clusters found;
    // A group within the others needs two points 16 times closer than the
    // farthest two, a group of all its points near each other far from 0.
    double nearest = HUGE_VAL, farthest = 0;
    Complex centre = 0;
    for (int k = 0; k < n; ++k) {
        centre += z[at(k)] / static_cast<double>(n);
        for (int j = 0; j < k; ++j) {
            nearest = std::min(nearest, d[at(k)][at(j)]);
            farthest = std::max(farthest, d[at(k)][at(j)]);
        }
    }
    if (!(nearest * separation <= farthest) && !(farthest * separation <= apart(centre, 0)))
        return found;
    for (unsigned members : groups) {
        if (members >= (1u << n)) continue;
        const Cluster c = group_of(z, n, d, members);
        if (!(c.diameter * separation <= c.outside)) continue;
        found.list[at(found.count++)] = c;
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
    if (members_resolved(p, z, c.size)) return std::nullopt;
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
    unsigned settled = 0;
    for (int i = 0; i < found.count; ++i) {
        Cluster c = found.list[at(i)];
        if (c.diameter == 0 || (c.members & settled) != 0) continue;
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
        settled |= c.members | mirrored;
        for (int k = 0; k < r.count; ++k) {
            if (((c.members >> k) & 1u) == 0) continue;
            r.roots[at(k)] = {root->real(), root->imag()};
            if (!real) r.roots[at(mirror(k))] = {root->real(), -root->imag()};
        }
    }
}

}  // namespace vexio::inline equations
