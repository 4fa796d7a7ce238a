// Equations the closed formulas alone get wrong: repeated roots, roots of very
// different size and coefficients near the ends of the double range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "equations/polynomial_roots.h"

namespace vexio {
namespace {

using Complex = std::complex<double>;

// A root the solver must find, and how many times the polynomial has it;
// where given, the error allowed for it.
struct Expected {
    Complex root;
    int multiplicity = 1;
    double within = 0;
};

// Rounding the coefficients moves an m-fold root by about ε^(1/m) of its size;
// a simple root must come within 1e-12 of its size (of 1 for a root at 0).
double allowed_error(const Expected& e) {
    if (e.within > 0) return e.within;
    constexpr double by_multiplicity[] = {0, 1e-12, 1e-7, 1e-5, 5e-4};
    const double size = e.root == 0.0 ? 1.0 : std::abs(e.root);
    return by_multiplicity[e.multiplicity] * size;
}

// Every expected root found within its error, each computed root matched once;
// a real root with an imaginary part of exactly 0, a pair in neighbouring rows,
// exactly conjugate, the upper root first.
void expect_roots(const PolynomialRoots& r, const std::vector<Expected>& expected) {
    std::vector<Expected> left;
    for (const Expected& e : expected)
        left.insert(left.end(), static_cast<std::size_t>(e.multiplicity), e);
    ASSERT_EQ(r.failure, Failure::None);
    ASSERT_EQ(r.count, static_cast<int>(left.size()));
    for (std::size_t i = 0; i < left.size(); ++i) {
        const Root& root = r.roots[i];
        const Complex got(root.re, root.im);
        if (root.im > 0) {
            ASSERT_LT(i + 1, left.size()) << "x" << i + 1 << " has no partner";
            EXPECT_EQ(r.roots[i + 1], (Root{root.re, -root.im})) << "x" << i + 1;
        } else if (root.im < 0) {
            EXPECT_TRUE(i > 0 && r.roots[i - 1] == (Root{root.re, -root.im}))
                << "x" << i + 1 << " is the lower root of a pair without its upper one";
        }
        const auto nearest = std::min_element(left.begin(), left.end(), [&](auto& x, auto& y) {
            return std::abs(x.root - got) < std::abs(y.root - got);
        });
        EXPECT_LE(std::abs(nearest->root - got), allowed_error(*nearest))
            << "x" << i + 1 << " = " << got << ", true root " << nearest->root;
        if (nearest->root.imag() == 0) {
            EXPECT_EQ(root.im, 0) << "x" << i + 1;
        }
        left.erase(nearest);
    }
}

struct HardCase {
    const char* name;
    Coefficients k;
    std::vector<Expected> roots;
};

void PrintTo(const HardCase& c, std::ostream* os) {
    *os << c.name;
}

const double half_root_11 = std::sqrt(11.0) / 2;

// The references of the extreme cases are the exact roots of the doubles
// given, worked out to 80 digits and rounded.
const HardCase hard_cases[] = {
    {"x2_plus_1_squared", {1, 0, 2, 0, 1}, {{{0, 1}, 2}, {{0, -1}, 2}}},
    {"x2_minus_2x_plus_2_squared", {4, -8, 8, -4, 1}, {{{1, 1}, 2}, {{1, -1}, 2}}},
    {"minus_x2_plus_x_plus_3_squared",
     {-9, -6, -7, -2, -1},
     {{{-0.5, half_root_11}, 2}, {{-0.5, -half_root_11}, 2}}},
    {"tiny_cubic_term",
     {1, 2, 3, 1e-12, 0},
     {{-2999999999999.3335},
      {{-0.33333333333335186, 0.4714045207910972}},
      {{-0.33333333333335186, -0.4714045207910972}}}},
    {"huge_linear_term", {1, 1e200, 1, 0, 0}, {{-1e200}, {-1e-200}}},
    {"pair_from_extreme_coefficients",
     {1e-300, 1, 1e300, 0, 0},
     {{{-5e-301, 8.660254037844387e-301}}, {{-5e-301, -8.660254037844387e-301}}}},
    {"pairs_a_million_apart",
     {1, 1e-3, 1e3, 1e-3, 1e-9},
     {{{-4.9950000000049951e-7, 0.031622776597754659}},
      {{-4.9950000000049951e-7, -0.031622776597754659}},
      {{-499999.99999950048, 866025.40378414966}},
      {{-499999.99999950048, -866025.40378414966}}}},
    {"roots_at_both_ends_of_the_range",
     {0x1p-1060, 1, 0x1p-1022, 0, 0},
     {{-0x1p-1060}, {-0x1p1022}}},
    {"negligible_middle_coefficient",
     {-0x1p100, 0, 0x1p-1000, 0, 0x1p-100},
     {{0x1p50}, {-0x1p50}, {{0, 0x1p50}}, {{0, -0x1p50}}}},
    {"triple_root", {-2, 5, -3, -1, 1}, {{1, 3}, {-2}}},
    {"fourfold_root", {1, -4, 6, -4, 1}, {{1, 4}}},
    {"fourfold_root_far_out", {0x51p160, -0x6Cp120, 0x36p80, -0xCp40, 1}, {{0x3p40, 4}}},
    {"double_root_and_pair", {1, -2, 2, -2, 1}, {{1, 2}, {{0, 1}}, {{0, -1}}}},
    {"two_double_roots", {4, -12, 13, -6, 1}, {{1, 2}, {2, 2}}},
    {"double_root_at_zero_and_pair", {0, 0, 8, -8, 4}, {{0, 2}, {{1, 1}}, {{1, -1}}}},
};

// Close roots that the coefficients still tell apart, once taken for one
// multiple root. The references are the exact roots of the doubles given, to
// 20 digits; each root must come within four times its condition number
// times ε of its size.
const HardCase close_roots[] = {
    {"near_250",
     {-15624999.375, 187499.9975, -750, 1, 0},
     {{249.95000011639244523, 1, 2.3e-5},
      {249.99999976716935656, 1, 4.5e-5},
      {250.05000011643819821, 1, 2.3e-5}}},
    {"near_2",
     {-7.999998, 11.999999, -6, 1, 0},
     {{1.9989999991121969632, 1, 2.9e-8},
      {2.0000000017763568407, 1, 5.7e-8},
      {2.0009999991114461961, 1, 2.9e-8}}},
    {"near_minus_13_4",
     {2405.141568137199, 538.5363527259, 40.19464, 1, 0},
     {{-13.401190006897847449, 1, 9.7e-7},
      {-13.398209986187149589, 1, 2e-6},
      {-13.395240006915002664, 1, 9.7e-7}}},
    {"four_near_1",
     {1.001800990162, -4.005401980162, 6.00540099, -4.0018, 1},
     {{0.99999598721307304315, 1, 8.4e-5},
      {1.0003126298284110243, 1, 2.8e-4},
      {1.0005873644050909173, 1, 2.8e-4},
      {1.0009040185534252611, 1, 8.4e-5}}},
    {"four_near_minus_1_758",
     {4.7773485766375146, 10.869080211082418, 9.273204894172316, 3.5162871264922853, 0.5},
     {{-1.7598271549892364563, 1, 1.5e-5},
      {-1.7584631095236333258, 1, 7.9e-5},
      {-1.7578305597396810494, 1, 7.8e-5},
      {-1.756453428732019675, 1, 1.5e-5}}},
};

class CloseRoots : public testing::TestWithParam<HardCase> {};

TEST_P(CloseRoots, EachFoundOnItsOwn) {
    expect_roots(solve_polynomial(GetParam().k), GetParam().roots);
}

INSTANTIATE_TEST_SUITE_P(Table, CloseRoots, testing::ValuesIn(close_roots),
                         [](const auto& row) { return std::string(row.param.name); });

class HardEquations : public testing::TestWithParam<HardCase> {};

TEST_P(HardEquations, SolvedToTheirMultiplicity) {
    expect_roots(solve_polynomial(GetParam().k), GetParam().roots);
}

INSTANTIATE_TEST_SUITE_P(Table, HardEquations, testing::ValuesIn(hard_cases),
                         [](const auto& row) { return std::string(row.param.name); });

// lead·∏(x - root) for roots that make every coefficient exact: small
// multiples of 1/8, and pairs as x² + px + q with p and q such multiples.
struct Built {
    Coefficients k{};
    std::vector<Expected> roots;
};

Built expanded(double lead, const std::vector<Expected>& roots) {
    std::vector<Complex> poly{lead};
    for (const Expected& e : roots) {
        for (int m = 0; m < e.multiplicity; ++m) {
            std::vector<Complex> next(poly.size() + 1, 0.0);
            for (std::size_t i = 0; i < poly.size(); ++i) {
                next[i + 1] += poly[i];
                next[i] -= e.root * poly[i];
            }
            poly = next;
        }
    }
    Built b;
    for (std::size_t i = 0; i < poly.size(); ++i)
        b.k[i] = poly[i].real();
    b.roots = roots;
    return b;
}

// (x² + px + q)² with complex roots, the case that once came out as four real
// roots every time.
TEST(HardEquationScans, SquaredQuadraticsWithComplexRoots) {
    std::mt19937 rng(19);
    std::uniform_int_distribution<int> eighths(-64, 64);
    const double leads[] = {1, -1, 2, -3, 0.5};
    for (int n = 0; n < 200; ++n) {
        const double p = eighths(rng) / 8.0, q = p * p / 4 + std::abs(eighths(rng)) / 8.0 + 0.125;
        const Complex upper(-p / 2, std::sqrt(q - p * p / 4));
        const Built b = expanded(leads[n % 5], {{upper, 2}, {std::conj(upper), 2}});
        SCOPED_TRACE("p = " + std::to_string(p) + ", q = " + std::to_string(q));
        expect_roots(solve_polynomial(b.k), b.roots);
    }
}

// Repeated real roots beside other roots: double, triple, two doubles.
TEST(HardEquationScans, RepeatedRealRoots) {
    std::mt19937 rng(1919);
    std::uniform_int_distribution<int> eighths(-40, 40);
    const auto root = [&] { return Complex(eighths(rng) / 8.0, 0); };
    for (int n = 0; n < 300; ++n) {
        const Complex a = root(), b = root() + Complex(0.5, 0), c = root() - Complex(0.75, 0);
        if (a == b || b == c || a == c) continue;
        const std::vector<Expected> shapes[] = {
            {{a, 2}, {b}, {c}}, {{a, 3}, {b}},
            {{a, 2}, {b, 2}},   {{a, 2}, {{b.real(), 1}}, {{b.real(), -1}}},
            {{a, 2}, {b}},
        };
        const Built built = expanded(n % 2 == 0 ? 1 : -2, shapes[n % 5]);
        SCOPED_TRACE("case " + std::to_string(n));
        expect_roots(solve_polynomial(built.k), built.roots);
    }
}

// Separated simple roots, the polynomial expanded from them and its unknown
// and coefficients then scaled by powers of two toward the ends of the double
// range: the roots scale exactly with it.
TEST(HardEquationScans, ScaledToTheEndsOfTheRange) {
    std::mt19937 rng(2019);
    std::uniform_int_distribution<int> eighths(-80, 80), degree_of(1, 4);
    const int unknown_scales[] = {-230, -120, 120, 230};
    const int coefficient_scales[] = {-40, 0, 40};
    for (int n = 0; n < 100; ++n) {
        std::vector<Expected> roots;
        const int degree = degree_of(rng);
        while (static_cast<int>(roots.size()) < degree) {
            const bool pair = degree - static_cast<int>(roots.size()) >= 2 && rng() % 2 == 0;
            const Complex z(eighths(rng) / 8.0, pair ? 0.5 + std::abs(eighths(rng)) / 8.0 : 0.0);
            const bool apart = std::all_of(roots.begin(), roots.end(), [&](const Expected& e) {
                return std::abs(e.root - z) >= 0.75 && std::abs(e.root - std::conj(z)) >= 0.75;
            });
            if (!apart || z == 0.0) continue;
            roots.push_back({z});
            if (pair) roots.push_back({std::conj(z)});
        }
        const Built base = expanded(3, roots);
        for (int s : unknown_scales) {
            for (int t : coefficient_scales) {
                Built scaled = base;
                for (int i = 0; i <= degree; ++i) {
                    double& k = scaled.k[static_cast<std::size_t>(i)];
                    k = std::ldexp(k, t - s * i);
                    ASSERT_TRUE(k == 0 || std::fabs(k) >= 0x1p-1022);
                }
                for (Expected& e : scaled.roots)
                    e.root = {std::ldexp(e.root.real(), s), std::ldexp(e.root.imag(), s)};
                SCOPED_TRACE("case " + std::to_string(n) + ", x scaled by 2^" + std::to_string(s) +
                             ", coefficients by 2^" + std::to_string(t));
                expect_roots(solve_polynomial(scaled.k), scaled.roots);
            }
        }
    }
}

// Roots of unrelated sizes, from 2^-150 to 2^150, the polynomial expanded in
// doubles. Roots this far apart in size move by no more than the coefficients'
// rounding, so the chosen ones stand as the true ones.
TEST(HardEquationScans, RootsOfVeryDifferentSizes) {
    std::mt19937 rng(4019);
    std::uniform_int_distribution<int> exponent(-150, 150), mantissa(8, 15), degree_of(2, 4);
    std::uniform_real_distribution<double> turn(0.2, 2.9);
    for (int n = 0; n < 400; ++n) {
        std::vector<Expected> roots;
        const int degree = degree_of(rng);
        while (static_cast<int>(roots.size()) < degree) {
            const double size = std::ldexp(mantissa(rng) / 8.0, exponent(rng));
            const bool pair = degree - static_cast<int>(roots.size()) >= 2 && rng() % 2 == 0;
            const Complex z =
                pair ? std::polar(size, turn(rng)) : Complex(rng() % 2 ? size : -size, 0);
            const bool apart = std::all_of(roots.begin(), roots.end(), [&](const Expected& e) {
                return std::abs(e.root) > 4 * size || size > 4 * std::abs(e.root);
            });
            if (!apart) continue;
            roots.push_back({z});
            if (pair) roots.push_back({std::conj(z)});
        }
        const Built b = expanded(rng() % 2 ? 1.5 : -0.75, roots);
        SCOPED_TRACE("case " + std::to_string(n));
        expect_roots(solve_polynomial(b.k), b.roots);
    }
}

// Where the closed formulas hold, the fallback must list the same roots in the
// same rows: the order of the rows does not depend on the way they were found.
TEST(HardEquationScans, FallbackKeepsTheRowsOfTheFormulas) {
    std::mt19937 rng(5019);
    std::uniform_int_distribution<int> eighths(-48, 48), degree_of(2, 4);
    for (int n = 0; n < 600; ++n) {
        std::vector<Expected> roots;
        const int degree = degree_of(rng);
        while (static_cast<int>(roots.size()) < degree) {
            const bool pair = degree - static_cast<int>(roots.size()) >= 2 && rng() % 2 == 0;
            const Complex z(eighths(rng) / 8.0, pair ? 0.25 + std::abs(eighths(rng)) / 8.0 : 0.0);
            const bool apart = std::all_of(roots.begin(), roots.end(), [&](const Expected& e) {
                return std::abs(e.root - z) >= 0.5 && std::abs(e.root - std::conj(z)) >= 0.5;
            });
            if (!apart) continue;
            roots.push_back({z});
            if (pair) roots.push_back({std::conj(z)});
        }
        const Built b = expanded(n % 3 == 0 ? -2 : 1, roots);
        const PolynomialRoots formulas = closed_form_roots(b.k);
        const PolynomialRoots fallback = simultaneous_roots(b.k);
        SCOPED_TRACE("case " + std::to_string(n));
        expect_roots(fallback, roots);
        ASSERT_EQ(formulas.failure, Failure::None);
        for (int i = 0; i < degree; ++i) {
            const Root x = formulas.roots[static_cast<std::size_t>(i)];
            const Root y = fallback.roots[static_cast<std::size_t>(i)];
            EXPECT_LE(std::abs(Complex(x.re, x.im) - Complex(y.re, y.im)),
                      1e-6 * std::max(1.0, std::abs(Complex(x.re, x.im))))
                << "x" << i + 1 << ": formulas " << Complex(x.re, x.im) << ", fallback "
                << Complex(y.re, y.im);
        }
    }
}

}  // namespace
}  // namespace vexio
