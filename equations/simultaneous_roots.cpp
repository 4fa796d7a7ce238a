// The fallback for equations the closed formulas cannot take: the Aberth
// iteration on all roots at once, started on the circles of the Newton
// polygon so that roots of very different size are found alike.
#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "equations/root_refinement.h"

namespace vexio::inline equations {

namespace {

using Complex = std::complex<double>;

constexpr int max_sweeps = 200;
constexpr double epsilon = std::numeric_limits<double>::epsilon();
// A root whose residual is this small has left the iteration: polishing ends it.
constexpr double settled_residual = root_residual / 4;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

struct Approximation {
    Complex z;
    bool settled = false;     // within rounding of a root: the iteration leaves it
    bool multiple = false;    // a multiple root, placed by a root of a derivative
    double tried = HUGE_VAL;  // the size of the last group it was tried in
};

struct Approximations {
    std::array<Approximation, 4> points{};
    int count = 0;
    Approximation& operator[](int k) { return points[static_cast<std::size_t>(k)]; }
    const Approximation& operator[](int k) const { return points[static_cast<std::size_t>(k)]; }
};

// Points on the circles whose radii the Newton polygon gives, as many on each
// circle as its edge is long, turned off the real axis so that a real
// polynomial does not keep them in conjugate pairs.
Approximations starting_points(const ScaledPolynomial& q) {
    Approximations a;
    a.count = q.degree;
    const NewtonPolygon hull = newton_polygon(q.c, q.degree);
    int placed = 0;
    for (int t = 0; t + 1 < hull.count; ++t) {
        const int from = hull.corner[at(t)], to = hull.corner[at(t + 1)];
        const double radius = std::exp2(std::clamp(-hull.slope(from, to), -1000.0, 1000.0));
        const int count = to - from;
        for (int k = 0; k < count; ++k) {
            const double angle =
                2 * std::numbers::pi * k / count + std::numbers::pi / (2 * count) + 0.4;
            a[placed++].z = std::polar(radius, angle);
        }
    }
    return a;
}

// One Aberth step on each unsettled approximation; false when none moved.
bool sweep(const ScaledPolynomial& q, Approximations& a) {
    bool moved = false;
    for (int k = 0; k < a.count; ++k) {
        Approximation& x = a[k];
        if (x.settled) continue;
        const Evaluation<Complex> here = evaluate(q, x.z);
        if (here.residual <= settled_residual) {
            x.settled = true;
            continue;
        }
        moved = true;
        const Complex n = here.newton_step;
        if (n == 0.0) {
            // A critical point that is no root: step aside.
            x.z += std::max(modulus(x.z), 1.0) * Complex(1e-3, 1e-3);
            continue;
        }
        Complex repulsion = 0;
        for (int j = 0; j < a.count; ++j) {
            const Complex d = x.z - a[j].z;
            if (j != k && d != 0.0) repulsion += quotient(1.0, d);
        }
        Complex correction = quotient(n, 1.0 - n * repulsion);
        if (!std::isfinite(modulus(correction))) correction = n;
        const Complex next = x.z - correction;
        if (std::isfinite(modulus(next))) x.z = next;
    }
    return moved;
}

// Approximations that gather around one point stand for a multiple root,
// which the iteration would only creep towards by halves: its place is taken
// at once from a derivative, and the group leaves the iteration. A group is
// tried again only once it has drawn twice as close.
void settle_clusters(const ScaledPolynomial& q, Approximations& a) {
    std::array<Complex, 4> z{};
    for (int k = 0; k < a.count; ++k)
        z[at(k)] = a[k].z;
    const Clusters found = clusters(z, a.count);
    unsigned placed_now = 0;
    for (int i = 0; i < found.count; ++i) {
        const Cluster& c = found.list[at(i)];
        if ((c.members & placed_now) != 0) continue;
        double tried = HUGE_VAL;
        bool placed = true;
        for (int k = 0; k < a.count; ++k) {
            if (((c.members >> k) & 1u) == 0) continue;
            tried = std::min(tried, a[k].tried);
            placed = placed && a[k].multiple;
        }
        if (placed || !(c.diameter < tried / 2)) continue;
        for (int k = 0; k < a.count; ++k) {
            if ((c.members >> k) & 1u) a[k].tried = c.diameter;
        }
        const std::optional<Complex> root = multiple_root(q, c);
        if (!root) continue;
        placed_now |= c.members;
        for (int k = 0; k < a.count; ++k) {
            if ((c.members >> k) & 1u) a[k] = {*root, true, true, c.diameter};
        }
    }
}

// How far a root's imaginary part goes beyond the distance to the root that
// its Newton step tells (times the degree, which a root of that multiplicity
// divides it by), or, for a multiple root placed exactly, beyond rounding: at
// most 1 for a real root.
double imaginary_share(const ScaledPolynomial& q, const Approximation& x) {
    const double rounding = 16 * epsilon * modulus(x.z);
    const double reach =
        x.multiple ? rounding : q.degree * modulus(evaluate(q, x.z).newton_step) + rounding;
    if (reach == 0) return x.z.imag() == 0 ? 0 : HUGE_VAL;
    return std::fabs(x.z.imag()) / reach;
}

// The roots most nearly real are taken as real; a real polynomial has an even
// number of others, so a doubtful one goes to whichever side suits it better.
// The others are matched in conjugate pairs.
std::array<Root, 4> real_roots_and_pairs(const ScaledPolynomial& q, const Approximations& a) {
    std::array<int, 4> order{0, 1, 2, 3};
    std::array<double, 4> share{HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL};
    for (int k = 0; k < a.count; ++k)
        share[at(k)] = imaginary_share(q, a[k]);
    std::sort(order.begin(), order.end(),
              [&](int x, int y) { return share[at(x)] < share[at(y)]; });
    const auto doubt = [&](int i) { return std::fabs(std::log(share[at(order[at(i)])])); };
    int reals = 0;
    while (reals < a.count && share[at(order[at(reals)])] <= 1)
        ++reals;
    if ((a.count - reals) % 2 != 0) {
        const double last_in = reals > 0 ? doubt(reals - 1) : HUGE_VAL;
        const double first_out = reals < a.count ? doubt(reals) : HUGE_VAL;
        reals += last_in < first_out ? -1 : 1;
    }

    std::array<Root, 4> roots{};
    int n = 0;
    const auto approximation = [&](int i) { return a[order[at(i)]]; };
    for (int i = 0; i < reals; ++i) {
        const Approximation& x = approximation(i);
        roots[at(n++)] = {x.multiple ? x.z.real() : polished(q, x.z.real()), 0};
    }
    // Of the ways to split the others in conjugate pairs, the closest.
    constexpr int splits[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
    const int others = a.count - reals;
    int best = 0;
    double best_gap = HUGE_VAL;
    for (int s = 0; s < (others == 4 ? 3 : 1); ++s) {
        double gap = 0;
        for (int half = 0; 2 * half < others; ++half) {
            gap += modulus(approximation(reals + splits[s][2 * half]).z -
                           std::conj(approximation(reals + splits[s][2 * half + 1]).z));
        }
        if (gap < best_gap) {
            best_gap = gap;
            best = s;
        }
    }
    for (int half = 0; 2 * half < others; ++half) {
        const Approximation& x = approximation(reals + splits[best][2 * half]);
        const Approximation& y = approximation(reals + splits[best][2 * half + 1]);
        Complex upper((x.z.real() + y.z.real()) / 2,
                      (std::fabs(x.z.imag()) + std::fabs(y.z.imag())) / 2);
        if (!x.multiple) upper = polished(q, upper);
        roots[at(n++)] = {upper.real(), upper.imag()};
        roots[at(n++)] = {upper.real(), -upper.imag()};
    }
    return roots;
}

}  // namespace

PolynomialRoots simultaneous_iteration(const ScaledPolynomial& p) {
    PolynomialRoots r;
    r.count = p.degree;  // the roots at 0 stay there, after the others
    const ScaledPolynomial q = without_zero_roots(p);
    if (q.degree == 1) {
        r.roots[0] = {-q.c[0] / q.c[1], 0};
    } else if (q.degree > 1) {
        Approximations a = starting_points(q);
        for (int i = 0; i < max_sweeps && sweep(q, a); ++i)
            settle_clusters(q, a);
        const std::array<Root, 4> roots = real_roots_and_pairs(q, a);
        std::copy(roots.begin(), roots.begin() + q.degree, r.roots.begin());
    }
    return r;
}

}  // namespace vexio::inline equations
