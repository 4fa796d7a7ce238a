// The order in which the closed formulas list the roots, for roots found
// another way.
#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>

#include "equations/root_refinement.h"

namespace vexio::inline equations {

namespace {

using Complex = std::complex<double>;
using Two = std::pair<Root, Root>;

// Two real roots closer than this share of their size are taken for a double root.
constexpr double double_root_gap = 1e-6;

Complex complex_of(Root r) {
    return {r.re, r.im};
}

// The quadratic kernel's order: a pair with its upper root first, else the
// root of larger magnitude, the positive one of ±r.
Two quadratic_order(Root a, Root b) {
    if (a.im != 0 || b.im != 0) return a.im > 0 ? Two{a, b} : Two{b, a};
    const double ma = std::fabs(a.re), mb = std::fabs(b.re);
    if (ma != mb) return ma > mb ? Two{a, b} : Two{b, a};
    return a.re >= b.re ? Two{a, b} : Two{b, a};
}

void cubic_order(PolynomialRoots& r) {
    std::array<Root, 3> roots{r.roots[0], r.roots[1], r.roots[2]};
    // The real roots, largest first, ahead of a pair.
    std::sort(roots.begin(), roots.end(), [](Root x, Root y) {
        if ((x.im == 0) != (y.im == 0)) return x.im == 0;
        return x.re > y.re;
    });
    std::size_t kernel = 0;  // Cardano's root, or the trigonometric form's largest
    if (roots[2].im == 0) {
        const auto close = [](Root x, Root y) {
            return std::fabs(x.re - y.re) <=
                   double_root_gap * std::max(std::fabs(x.re), std::fabs(y.re));
        };
        if (close(roots[0], roots[1]) && !close(roots[1], roots[2])) kernel = 2;
    }
    std::array<Root, 2> rest{};
    for (std::size_t i = 0, n = 0; i < 3; ++i) {
        if (i != kernel) rest[n++] = roots[i];
    }
    const Two q = quadratic_order(rest[0], rest[1]);
    r.roots[0] = q.first;
    r.roots[1] = q.second;
    r.roots[2] = roots[kernel];
}

bool conjugate_or_real(Root a, Root b) {
    return (a.im == 0 && b.im == 0) || (a.re == b.re && a.im == -b.im);
}

// Ferrari's factors: of the splits into two real quadratic factors, the one
// with the largest sum of the two products (the resolvent's largest root);
// the factor with the larger product (else the smaller sum) gives x3 and x4.
void quartic_order(PolynomialRoots& r) {
    constexpr std::size_t splits[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
    const std::array<Root, 4> roots = r.roots;
    const std::size_t* best = nullptr;
    double best_sum = 0;
    for (const auto& s : splits) {
        if (!conjugate_or_real(roots[s[0]], roots[s[1]]) ||
            !conjugate_or_real(roots[s[2]], roots[s[3]]))
            continue;
        const double sum = (complex_of(roots[s[0]]) * complex_of(roots[s[1]])).real() +
                           (complex_of(roots[s[2]]) * complex_of(roots[s[3]])).real();
        if (best == nullptr || sum > best_sum) {
            best = s;
            best_sum = sum;
        }
    }
    if (best == nullptr) return;
    Two low{roots[best[0]], roots[best[1]]}, high{roots[best[2]], roots[best[3]]};
    const auto product = [](const Two& t) {
        return (complex_of(t.first) * complex_of(t.second)).real();
    };
    const auto sum = [](const Two& t) { return t.first.re + t.second.re; };
    if (product(low) > product(high) || (product(low) == product(high) && sum(low) < sum(high)))
        std::swap(low, high);
    low = quadratic_order(low.first, low.second);
    high = quadratic_order(high.first, high.second);
    r.roots = {low.first, low.second, high.first, high.second};
}

}  // namespace

void order_as_closed_forms(PolynomialRoots& r) {
    switch (r.count) {
        case 2: {
            const Two q = quadratic_order(r.roots[0], r.roots[1]);
            r.roots[0] = q.first;
            r.roots[1] = q.second;
            break;
        }
        case 3:
            cubic_order(r);
            break;
        case 4:
            quartic_order(r);
            break;
        default:
            break;
    }
}

}  // namespace vexio::inline equations
