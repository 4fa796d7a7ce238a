/*
 * Checks the polynomial solver on equations up to degree 4 whose roots are known beforehand. A
 * table fixes the row in which each root must appear, while random polynomials are expanded from
 * chosen roots and each computed root is matched to the nearest one still unclaimed. Other tests
 * cover the degree, overflow, agreement between closed_form_roots and solve_polynomial, and the
 * symmetry of equations in x² alone. The generators have fixed seeds, so a failing case comes back
 * on the next run.
 */
#include "equations/polynomial_roots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

namespace vexio {
namespace {

using Complex = std::complex<double>;

// Relative above size 1 and absolute below it: a root of 1000 may be off by 1e-9, a root of 0 by
// 1e-12. Without the floor of 1, a root at 0 would allow no error at all.
double tolerance(Complex expected) {
    return 1e-12 * std::max(1.0, std::abs(expected));
}

struct Case {
    const char* name;
    // Constant term first, so k[i] multiplies x^i: {2, -3, 1, 0, 0} is x² - 3x + 2. Lower degrees
    // fill up with zeros.
    Coefficients k;
    std::vector<Complex> roots;  // x1 to x4 in order
};

// The rows are not sorted by value: the cubic with roots 1, 2 and 4 must list them as 2, 1, 4. A
// repeated root is written once per multiplicity, because the length of the list is also the
// expected count.
const Case ordered_cases[] = {
    {"quadratic_larger_root_first", {2, -3, 1, 0, 0}, {2, 1}},
    {"quadratic_pair_positive_first", {1, 0, 1, 0, 0}, {{0, 1}, {0, -1}}},
    {"first_degree", {4, 2, 0, 0, 0}, {-2}},
    {"cubic_trigonometric_root_is_x3", {-8, 14, -7, 1, 0}, {2, 1, 4}},
    {"cubic_with_r_zero_is_solved", {0, -1, 0, 1, 0}, {-1, 0, 1}},
    {"cubic_cardano_double_root", {2, -3, 0, 1, 0}, {1, 1, -2}},
    {"cubic_all_zero_roots", {0, 0, 0, 2, 0}, {0, 0, 0}},
    {"quartic_without_x2_x3",
     {2, 3, 0, 0, 1},
     {-1,
      -0.81053571376613677,
      {0.90526785688306839, 1.2837421720699426},
      {0.90526785688306839, -1.2837421720699426}}},
    {"quartic_two_pairs",
     {1, 2, 3, 4, 5},
     {{-0.53783227490298995, 0.35828468634512801},
      {-0.53783227490298995, -0.35828468634512801},
      {0.13783227490298995, 0.67815438910533639},
      {0.13783227490298995, -0.67815438910533639}}},
    {"quartic_x4_minus_1", {-1, 0, 0, 0, 1}, {1, -1, {0, 1}, {0, -1}}},
    {"quartic_x4_plus_1_d_zero",
     {1, 0, 0, 0, 1},
     {{M_SQRT1_2, M_SQRT1_2},
      {M_SQRT1_2, -M_SQRT1_2},
      {-M_SQRT1_2, M_SQRT1_2},
      {-M_SQRT1_2, -M_SQRT1_2}}},
    {"quartic_3x_plus_x4",
     {0, 3, 0, 0, 1},
     {-1.4422495703074084,
      0,
      {0.72112478515370419, 1.2490247664834065},
      {0.72112478515370419, -1.2490247664834065}}},
    {"quadratic_5x2_both_zero", {0, 0, 5, 0, 0}, {0, 0}},
    {"quartic_x4_all_zero", {0, 0, 0, 0, 3}, {0, 0, 0, 0}},
};

class OrderedRoots : public testing::TestWithParam<Case> {};

TEST_P(OrderedRoots, InTheOrderOfTheFormulas) {
    const Case& c = GetParam();
    const PolynomialRoots r = solve_polynomial(c.k);
    ASSERT_EQ(r.failure, Failure::None);
    // Must stop the test on a mismatch, since the loop below indexes r.roots by the expected
    // length.
    ASSERT_EQ(r.count, static_cast<int>(c.roots.size()));
    for (std::size_t i = 0; i < c.roots.size(); ++i) {
        const Complex got(r.roots[i].re, r.roots[i].im);
        EXPECT_LE(std::abs(got - c.roots[i]), tolerance(c.roots[i]))
            << "x" << i + 1 << " = " << got;
        // The tolerance alone would let a real root through with an imaginary part of 1e-13; it
        // has to be exactly 0.
        if (c.roots[i].imag() == 0) {
            EXPECT_EQ(r.roots[i].im, 0) << "x" << i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, OrderedRoots, testing::ValuesIn(ordered_cases),
                         [](const auto& row) { return std::string(row.param.name); });

// The degree is the index of the highest nonzero coefficient, whatever lies below it: {0, 1, 0, 2,
// 0} has no x² term and is still a cubic. A constant alone has degree 0 and yields no roots.
TEST(PolynomialRoots, NoUnknownHasNoDegree) {
    EXPECT_EQ(equation_degree({5, 0, 0, 0, 0}), 0);
    EXPECT_EQ(closed_form_roots({5, 0, 0, 0, 0}).count, 0);
    EXPECT_EQ(equation_degree({0, 0, 0, 0, 1}), 4);
    EXPECT_EQ(equation_degree({0, 1, 0, 2, 0}), 3);
}

TEST(PolynomialRoots, ValuesBeyondTheDoubleRangeFailAsOverflow) {
    // The largest root is about -1e300 / 1e-300 = -1e600, while a double ends near 1.8e308. In the
    // next line it is about -1e400.
    EXPECT_EQ(solve_polynomial({1, 1, 1, 1e300, 1e-300}).failure, Failure::Overflow);
    EXPECT_EQ(solve_polynomial({1, 1e200, 1e-200, 0, 0}).failure, Failure::Overflow);
    EXPECT_EQ(failure_number(Failure::Overflow), 6);
}

TEST(PolynomialRoots, PolishingKeepsTheClosedFormOrder) {
    const Coefficients k{24, -50, 35, -10, 1};  // roots 1, 2, 3, 4
    const PolynomialRoots raw = closed_form_roots(k);
    const PolynomialRoots polished = solve_polynomial(k);
    // Compared row by row: the roots lie 1 apart, so two swapped rows would miss the 1e-6 limit by
    // far. The second check holds the final values to a whole number within 1e-13.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(raw.roots[i].re, polished.roots[i].re, 1e-6);
        EXPECT_NEAR(polished.roots[i].re, std::round(polished.roots[i].re), 1e-13);
    }
}

// An equation in x² alone has its roots as ±x: a root on the imaginary axis
// has a real part of exactly 0, and the roots off the axes come in exactly
// opposite pairs.
TEST(PolynomialRoots, EvenEquationsKeepTheirRootsSymmetric) {
    // x⁴ + 2.0002x² + 1.0002: ±i and ±1.0000999950005i, to 20 digits.
    const PolynomialRoots close = solve_polynomial({1.0002, 0, 2.0002, 0, 1});
    ASSERT_EQ(close.failure, Failure::None);
    // Imaginary parts in row order. With t = x² the equation is (t + 1)(t + 1.0002) = 0, so x is
    // ±i or ±i·√1.0002.
    const double expected[] = {1, -1, 1.0000999950004999265, -1.0000999950004999265};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(close.roots[i].re, 0) << "x" << i + 1;
        EXPECT_NEAR(close.roots[i].im, expected[i], 1e-12) << "x" << i + 1;
    }
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> coefficient(-10, 10);
    for (int n = 0; n < 300; ++n) {
        // The zeros at x and x³ keep the equation even. Every third one also loses its x⁴ term and
        // becomes a quadratic.
        const Coefficients k{coefficient(rng), 0, coefficient(rng), 0, n % 3 == 0 ? 0 : 1.5};
        const PolynomialRoots r = solve_polynomial(k);
        SCOPED_TRACE(testing::PrintToString(k));
        ASSERT_EQ(r.failure, Failure::None);
        for (int i = 0; i < r.count; ++i) {
            const Root x = r.roots[static_cast<std::size_t>(i)];
            // Exact comparison on purpose: the two roots of a couple may not differ even in the
            // last bit. A root at 0 would count as its own opposite, because -0 == 0.
            const auto opposite =
                std::count_if(r.roots.begin(), r.roots.begin() + r.count,
                              [&](Root y) { return y.re == -x.re && y.im == -x.im; });
            EXPECT_GE(opposite, 1) << "x" << i + 1 << " = " << x.re << " + " << x.im << "i";
            // Since -0 == 0 is true, only the sign bit can tell a negative zero apart.
            EXPECT_FALSE(std::signbit(x.re) && x.re == 0) << "x" << i + 1 << " is shown as -0";
        }
    }
}

// Random polynomials built from known roots: multiples of 1/16 for the real
// roots and for both parts of complex pairs, a small leading factor, so that
// every coefficient is exact and the known roots are the true ones.
struct Known {
    Coefficients k{};
    std::vector<Complex> roots;
    int degree = 0;
};

// Draws roots until the degree is filled, then multiplies the leading factor by (x - r) for each
// of them.
Known random_polynomial(std::mt19937& rng) {
    std::uniform_int_distribution<int> degree_of(1, 4), sixteenths(-1024, 1024), imag(8, 1024);
    const double leads[] = {1, -1, 2, -3, 0.5, 5, -0.25, 7};
    std::uniform_int_distribution<int> lead_of(0, 7);
    Known out;
    out.degree = degree_of(rng);
    // Close roots react strongly to rounding and could not meet the tolerance. The gap grows with
    // size: 50 and 58 are 8 apart but need 0.2 · 58 = 11.6, so the second is rejected.
    const auto separated = [&](Complex z) {
        return std::all_of(out.roots.begin(), out.roots.end(), [&](Complex r) {
            return std::abs(r - z) >= std::max(0.75, 0.2 * std::max(std::abs(r), std::abs(z)));
        });
    };
    while (static_cast<int>(out.roots.size()) < out.degree) {
        // A pair takes two places, so it is drawn only while two are free.
        const bool pair = out.degree - static_cast<int>(out.roots.size()) >= 2 && rng() % 2 == 0;
        const Complex z(sixteenths(rng) / 16.0, pair ? imag(rng) / 16.0 : 0.0);
        // The conjugate is tested against the earlier roots too. The two halves need no test
        // against each other: imag starts at 8/16, which puts them at least 1 apart.
        if (!separated(z) || (pair && !separated(std::conj(z)))) continue;
        out.roots.push_back(z);
        if (pair) out.roots.push_back(std::conj(z));
    }
    std::vector<Complex> poly{leads[lead_of(rng)]};
    for (Complex r : out.roots) {
        std::vector<Complex> next(poly.size() + 1, 0.0);
        // One multiplication by (x - r), lowest power first: {2} with r = 3 becomes {-6, 2}, that
        // is 2x - 6.
        for (std::size_t i = 0; i < poly.size(); ++i) {
            next[i + 1] += poly[i];
            next[i] -= r * poly[i];
        }
        poly = next;
    }
    // Conjugate roots are always added together, so the imaginary parts cancel and the real part
    // is the whole coefficient. Powers above the degree stay 0.
    for (std::size_t i = 0; i < poly.size(); ++i)
        out.k[i] = poly[i].real();
    return out;
}

TEST(PolynomialRoots, RandomPolynomialsFromKnownRoots) {
    std::mt19937 rng(20240517);
    double worst = 0;
    for (int n = 0; n < 400; ++n) {
        const Known known = random_polynomial(rng);
        const PolynomialRoots r = solve_polynomial(known.k);
        SCOPED_TRACE("polynomial " + std::to_string(n) + " of degree " +
                     std::to_string(known.degree));
        ASSERT_EQ(r.failure, Failure::None);
        ASSERT_EQ(r.count, known.degree);
        // Each match is erased from this copy, so two computed roots cannot both claim the same
        // true one. The count check above keeps it from running empty.
        std::vector<Complex> left = known.roots;
        for (int i = 0; i < r.count; ++i) {
            const Root& root = r.roots[static_cast<std::size_t>(i)];
            if (root.im > 0) {
                ASSERT_LT(i + 1, r.count);
                EXPECT_EQ(r.roots[static_cast<std::size_t>(i) + 1], (Root{root.re, -root.im}));
            }
            const Complex got(root.re, root.im);
            auto nearest = std::min_element(left.begin(), left.end(), [&](Complex x, Complex y) {
                return std::abs(x - got) < std::abs(y - got);
            });
            // Measured in units of the tolerance, so 1.0 is the limit for roots of every size and
            // the worst value can be compared across polynomials.
            const double error = std::abs(*nearest - got) / tolerance(*nearest);
            worst = std::max(worst, error);
            EXPECT_LE(error, 1.0) << "x" << i + 1 << " = " << got << ", true root " << *nearest
                                  << " of " << testing::PrintToString(known.roots);
            if (nearest->imag() == 0) {
                EXPECT_EQ(root.im, 0) << "x" << i + 1;
            }
            left.erase(nearest);
        }
    }
    // Goes into the test report only and does not decide whether the test passes.
    RecordProperty("worst_error_in_tolerances", std::to_string(worst));
}

}  // namespace
}  // namespace vexio
