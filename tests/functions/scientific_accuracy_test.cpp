// Each second-bank function, sampled over its domain in radians, against a
// long double reference built from a different identity that stays well
// conditioned there: within 2 units in the last place.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "functions/scientific_trig.h"

namespace vexio {
namespace {

using Wide = long double;
const Wide kPi = 4 * std::atan(Wide{1});

// The distance between v and the reference in units of the last place of the
// double nearest the reference.
double ulps(double v, Wide ref) {
    const double r = static_cast<double>(ref);
    const double ulp =
        std::nextafter(std::fabs(r), std::numeric_limits<double>::infinity()) - std::fabs(r);
    return static_cast<double>(std::fabs(static_cast<Wide>(v) - ref) / ulp);
}

// √(a² − 1) for a ≥ 1, exact in its factors.
Wide root_minus(Wide a) {
    return std::sqrt((a - 1) * (a + 1));
}
Wide root_one_minus(Wide x) {
    return std::sqrt((1 - x) * (1 + x));
}

struct Reference {
    int index;
    std::function<Wide(Wide)> f;
    double lo, hi;  // the sampled magnitudes; both signs where the domain allows
    bool negative;
};

// Magnitudes from lo to hi, spread evenly on a log scale, plus the ends and
// the points just inside a boundary at 1.
std::vector<double> samples(const Reference& r) {
    std::vector<double> xs;
    const int n = 4000;
    const double a = std::log(r.lo), b = std::log(r.hi);
    for (int i = 0; i <= n; ++i)
        xs.push_back(std::exp(a + (b - a) * i / n));
    for (double d = 0x1p-52; d < 0.1; d *= 3) {
        xs.push_back(1 + d);
        xs.push_back(1 - d / 2);
    }
    std::vector<double> out;
    for (double x : xs) {
        if (x < r.lo || x > r.hi) continue;
        out.push_back(x);
        if (r.negative) out.push_back(-x);
    }
    return out;
}

std::vector<Reference> references() {
    const double big = 700, huge = 1e300;
    return {
        {0, [](Wide x) { return std::atan2(x, root_one_minus(x)); }, 1e-300, 1, true},
        {1, [](Wide x) { return (std::expm1(x) - std::expm1(-x)) / 2; }, 1e-300, big, true},
        {2,
         [](Wide x) {
             const Wide a = std::fabs(x);
             return std::copysign(std::log1p(a + a * a / (1 + std::sqrt(1 + a * a))), x);
         },
         1e-300, huge, true},
        {3, [](Wide x) { return std::atan2(root_one_minus(x), x); }, 1e-300, 1, true},
        {4, [](Wide x) { return (std::exp(x) + std::exp(-x)) / 2; }, 1e-300, big, true},
        {5, [](Wide x) { return std::log1p((x - 1) + root_minus(x)); }, 1, huge, false},
        {6, [](Wide x) { return std::expm1(2 * x) / (std::expm1(2 * x) + 2); }, 1e-300, 20, true},
        {7,
         [](Wide x) {
             const Wide a = std::fabs(x);
             return std::copysign(std::log1p(2 * a / (1 - a)) / 2, x);
         },
         1e-300, 0.9999999999, true},
        {8, [](Wide x) { return std::cos(x) / std::sin(x); }, 1e-300, 1e6, true},
        {9, [](Wide x) { return std::atan2(Wide{1}, x); }, 1e-300, huge, true},
        {10, [](Wide x) { return std::cosh(x) / std::sinh(x); }, 1e-300, 20, true},
        {11, [](Wide x) { return std::copysign(std::log1p(2 / (std::fabs(x) - 1)) / 2, x); },
         1.0000000001, huge, true},
        {12, [](Wide x) { return 1 / std::cos(x); }, 1e-300, 1e6, true},
        {13,
         [](Wide x) {
             const Wide a = std::atan2(root_minus(std::fabs(x)), Wide{1});
             return x > 0 ? a : kPi - a;
         },
         1, huge, true},
        {14, [](Wide x) { return 2 / (std::exp(x) + std::exp(-x)); }, 1e-300, big, true},
        {15, [](Wide x) { return std::log1p((root_one_minus(x) + (1 - x)) / x); }, 1e-300, 1,
         false},
        {16, [](Wide x) { return 1 / std::sin(x); }, 1e-300, 1e6, true},
        {17, [](Wide x) { return std::copysign(std::atan2(Wide{1}, root_minus(std::fabs(x))), x); },
         1, huge, true},
        {18, [](Wide x) { return 2 / (std::expm1(x) - std::expm1(-x)); }, 1e-300, big, true},
        {19,
         [](Wide x) {
             const Wide u = 1 / std::fabs(x);
             return std::copysign(std::log1p(u + u * u / (1 + std::sqrt(1 + u * u))), x);
         },
         1e-300, huge, true},
    };
}

TEST(SecondBankAccuracy, WithinTwoUlpsOfAWideReference) {
    for (const Reference& r : references()) {
        const std::string caption(second_bank()[static_cast<std::size_t>(r.index)].caption);
        double worst = 0, worst_x = 0;
        for (double x : samples(r)) {
            const FunctionResult got = second_bank_value(r.index, x, 1);
            const Wide ref = r.f(x);
            if (!std::isfinite(static_cast<double>(ref))) continue;
            ASSERT_TRUE(got.ok()) << caption << " at " << x;
            const double e = ulps(got.value, ref);
            if (e > worst) {
                worst = e;
                worst_x = x;
            }
        }
        EXPECT_LE(worst, 2.0) << caption << " worst at x = " << worst_x;
    }
}

}  // namespace
}  // namespace vexio
