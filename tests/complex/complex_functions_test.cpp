#include "complex/complex_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <string>

#include "complex/plain_numbers.h"

namespace vexio {
namespace {

using C = std::complex<double>;
constexpr double pi_v = std::numbers::pi;
constexpr double deg = pi_v / 180;

EntryTexts rectangular_entry(double a, double b) {
    return {"", "", trimmed_text(a), trimmed_text(b)};
}

EntryTexts polar_entry(double m, double theta) {
    return {trimmed_text(m), trimmed_text(theta), "", ""};
}

// X as the window reads it back after a key: from the modulus and angle texts.
C value_of(const EntryTexts& t) {
    const Rect r = rectangular_of(value_of_texts(t));
    return {r.re, r.im};
}

void expect_near(C got, C want, const std::string& what) {
    const double tolerance = 1e-12 * std::max(1.0, std::abs(want));
    EXPECT_NEAR(got.real(), want.real(), tolerance) << what;
    EXPECT_NEAR(got.imag(), want.imag(), tolerance) << what;
}

// Arguments in the four quadrants, off every branch cut.
const C arguments[] = {{0.5, 0.3},   {1.5, 2.0},   {-0.7, 0.4}, {-2.0, 1.2},
                       {-0.6, -0.2}, {-1.3, -0.9}, {0.3, -0.8}, {2.2, -1.7}};

C sign_if(bool negative, C z) {
    return negative ? -z : z;
}

// The principal value where the keys give it; where their formulas pick
// another branch the row says which.
struct FunctionCase {
    int index;
    std::function<C(C)> reference;
    std::function<C(C)> forward;  // the direct function, for the inverse keys
};

const FunctionCase function_cases[] = {
    {0, [](C z) { return std::sin(z); }, nullptr},
    {1, [](C z) { return std::cos(z); }, nullptr},
    {2, [](C z) { return std::tan(z); }, nullptr},
    {3, [](C z) { return 1.0 / std::tan(z); }, nullptr},
    {4, [](C z) { return std::asin(z); }, [](C w) { return std::sin(w); }},
    {5, [](C z) { return std::acos(z); }, [](C w) { return std::cos(w); }},
    {6, [](C z) { return std::atan(z); }, [](C w) { return std::tan(w); }},
    // arccot: real part in (-π/2, π/2) left of the imaginary axis, π more
    // below the real axis on the right.
    {7,
     [](C z) {
         const double shift = z.real() < 0 ? -pi_v : (z.imag() < 0 ? pi_v : 0.0);
         return pi_v / 2 - std::atan(z) + shift;
     },
     [](C w) { return 1.0 / std::tan(w); }},
    {8, [](C z) { return std::sinh(z); }, nullptr},
    {9, [](C z) { return std::cosh(z); }, nullptr},
    {10, [](C z) { return std::tanh(z); }, nullptr},
    {11, [](C z) { return 1.0 / std::tanh(z); }, nullptr},
    {12, [](C z) { return std::asinh(z); }, [](C w) { return std::sinh(w); }},
    // arcosh below the real axis: the negated principal value.
    {13, [](C z) { return sign_if(z.imag() < 0, std::acosh(z)); },
     [](C w) { return std::cosh(w); }},
    // artanh above the real axis: iπ below the principal value.
    {14, [](C z) { return std::atanh(z) - C(0, z.imag() > 0 ? pi_v : 0.0); },
     [](C w) { return std::tanh(w); }},
    {15, [](C z) { return std::atanh(z) + C(0, pi_v / 2 - (z.imag() > 0 ? pi_v : 0.0)); },
     [](C w) { return 1.0 / std::tanh(w); }},
    {16, [](C z) { return 1.0 / std::cos(z); }, nullptr},
    {17, [](C z) { return 1.0 / std::sin(z); }, nullptr},
    {18, [](C z) { return std::acos(1.0 / z); }, [](C w) { return 1.0 / std::cos(w); }},
    {19, [](C z) { return std::asin(1.0 / z); }, [](C w) { return 1.0 / std::sin(w); }},
    {20, [](C z) { return 1.0 / std::cosh(z); }, nullptr},
    {21, [](C z) { return 1.0 / std::sinh(z); }, nullptr},
    {22, [](C z) { return sign_if(z.imag() > 0, std::acosh(1.0 / z)); },
     [](C w) { return 1.0 / std::cosh(w); }},
    {23, [](C z) { return std::asinh(1.0 / z); }, [](C w) { return 1.0 / std::sinh(w); }},
};

TEST(ComplexFunctionKeys, AgreeWithStdComplexInAllFourQuadrants) {
    for (const FunctionCase& c : function_cases) {
        for (C z : arguments) {
            const std::string what = std::string(function_caption(c.index)) + " of (" +
                                     std::to_string(z.real()) + ", " + std::to_string(z.imag()) +
                                     ")";
            EntryTexts t = rectangular_entry(z.real(), z.imag());
            const PolarValue x = complete_entry(t, EntryForm::Rectangular);
            const KeyOutcome out = run_function_key(c.index, x, t);
            ASSERT_TRUE(out.ok()) << what;
            const C got = value_of(out.texts);
            expect_near(got, c.reference(z), what);
            if (c.forward) expect_near(c.forward(got), z, what + " (forward)");
        }
    }
}

TEST(ComplexFunctionKeys, CaptionsAsDesigned) {
    EXPECT_EQ(function_caption(0), "sen");
    EXPECT_EQ(function_caption(14), "ahtg");
    EXPECT_EQ(function_caption(23), "ahCs");
}

struct OperationCase {
    Operation op;
    std::function<C(C x, C y)> reference;
};

const OperationCase operation_cases[] = {
    {Operation::Add, [](C x, C y) { return y + x; }},
    {Operation::Subtract, [](C x, C y) { return y - x; }},
    {Operation::Multiply, [](C x, C y) { return y * x; }},
    {Operation::Divide, [](C x, C y) { return y / x; }},
    {Operation::Power, [](C x, C y) { return std::exp(x * std::log(y)); }},
    {Operation::Reciprocal, [](C x, C) { return 1.0 / x; }},
    {Operation::Square, [](C x, C) { return x * x; }},
    {Operation::SquareRoot, [](C x, C) { return std::sqrt(x); }},
    {Operation::Exponential, [](C x, C) { return std::exp(x); }},
    {Operation::NaturalLog, [](C x, C) { return std::log(x); }},
    {Operation::DecimalLog, [](C x, C) { return std::log10(x); }},
};

std::string text_of(C z) {
    return "(" + std::to_string(z.real()) + "," + std::to_string(z.imag()) + ")";
}

// Entered in polar form with the principal angle, so that the root and the
// logarithms give principal values. Every X meets every Y, so each quadrant of
// one operand meets each quadrant of the other; the keys of one operand must
// leave Y out of their result.
TEST(ComplexOperations, AgreeWithStdComplexInAllFourQuadrants) {
    for (const OperationCase& c : operation_cases) {
        for (const C w : arguments) {
            EntryTexts yt = polar_entry(std::abs(w), std::arg(w) / deg);
            const PolarValue y = complete_entry(yt, EntryForm::Polar);
            for (const C z : arguments) {
                EntryTexts t = polar_entry(std::abs(z), std::arg(z) / deg);
                const PolarValue x = complete_entry(t, EntryForm::Polar);
                const KeyOutcome out = run_operation(c.op, x, y, t, {});
                const std::string what = "op " + std::to_string(static_cast<int>(c.op)) +
                                         " x=" + text_of(z) + " y=" + text_of(w);
                ASSERT_TRUE(out.ok()) << what;
                expect_near(value_of(out.texts), c.reference(z, w), what);
                EXPECT_GE(value_of_texts(out.texts).modulus, 0) << what;
            }
        }
    }
}

}  // namespace
}  // namespace vexio
