#pragma once

#include <array>
#include <complex>
#include <optional>

#include "equations/polynomial_roots.h"
#include "equations/scaled_polynomial.h"

namespace vexio::inline equations {

// The steps the solver takes on the roots of a balanced polynomial, all in its
// variable y.

// Newton steps from y while each lowers the residual; the first root of a
// pair is kept above the real axis.
double polished(const ScaledPolynomial& p, double y);
std::complex<double> polished(const ScaledPolynomial& p, std::complex<double> y);

// The residual of each root, as evaluate gives it.
using Residuals = std::array<double, 4>;

// Newton steps on each root while they lower the residual: a real root stays
// real, a pair stays conjugate with its first root above the real axis.
Residuals polish_roots(const ScaledPolynomial& p, PolynomialRoots& r);

// Whether the roots are those of p: each within rounding of a root (by the
// residuals polishing left), and together giving back p's coefficients, so
// that none is missing or repeated.
bool roots_check_out(const ScaledPolynomial& p, const PolynomialRoots& r,
                     const Residuals& residuals);

// A group of roots, or of approximations to them, far closer to each other
// than to the rest: perhaps one multiple root as rounding has split it.
struct Cluster {
    unsigned members = 0;  // bit k for root k
    int size = 0;
    std::complex<double> centre;
    // Distances are the larger of the differences of the two parts.
    double diameter = 0;  // the largest distance within the group
    double outside = 0;   // the smallest distance to the rest (to 0 for a group of all)
};
// Groups of up to four points, the larger first.
struct Clusters {
    std::array<Cluster, 11> list{};
    int count = 0;
};

// Every group among z[0] to z[n - 1] that stands apart from the rest, the
// larger first. Groups may hold one another: where a group is no multiple
// root, a smaller one within it may be.
Clusters clusters(const std::array<std::complex<double>, 4>& z, int n);

// The multiple root a cluster stands for, found to full precision as a simple
// root of a derivative. Nothing when the coefficients tell its members apart:
// when the roots about that point spread wider than a change of the
// coefficients in their last bit would spread one root of that multiplicity.
// Nothing either when the search leaves the cluster. A centre on the real axis
// gives a real root.
std::optional<std::complex<double>> multiple_root(const ScaledPolynomial& p, const Cluster& c);

// Each cluster among the roots that the coefficients cannot resolve replaced
// by the one multiple root it stands for.
void settle_multiple_roots(const ScaledPolynomial& p, PolynomialRoots& r);

// All roots by a simultaneous (Aberth) iteration, sorted into real roots and
// conjugate pairs and polished; in no particular order.
PolynomialRoots simultaneous_iteration(const ScaledPolynomial& p);

// Puts roots into the order the closed formulas give them in exact
// arithmetic: a quadratic's root of larger magnitude first (the positive one
// of ±r), a pair with its positive imaginary part first; a cubic's real root
// of the kernel (its only real root, else the largest, else the simple root
// beside a double one) as x3; a quartic's two quadratic factors as Ferrari
// forms them, the factor with the larger constant term giving x3 and x4.
void order_as_closed_forms(PolynomialRoots& r);

}  // namespace vexio::inline equations
