// Every function key against its own written formula worked out in 60-digit
// arithmetic (function_references.inc): the branch the formula takes, to
// 1e-12 of each part.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "complex/complex_functions.h"
#include "complex/plain_numbers.h"

namespace vexio {
namespace {

struct FunctionReference {
    int index;
    double x1, x2;  // X as real and imaginary part, or as modulus and angle
    double re, im;
};

#include "function_references.inc"

// Within 1e-12 of each part; a part far below the other is held to 1e-12 of
// the whole value, to which its last digits do not count.
void expect_close(const FunctionReference& ref, const FunctionValue& got) {
    const std::string what = std::string(function_caption(ref.index)) + " of (" +
                             std::to_string(ref.x1) + ", " + std::to_string(ref.x2) + ")";
    ASSERT_EQ(got.failure, Failure::None) << what;
    ASSERT_FALSE(got.pole) << what;
    const double whole = std::hypot(ref.re, ref.im);
    EXPECT_LE(std::fabs(got.value.re - ref.re), 1e-12 * std::max(std::fabs(ref.re), 1e-3 * whole))
        << what << ": real part " << got.value.re << ", exactly " << ref.re;
    EXPECT_LE(std::fabs(got.value.im - ref.im), 1e-12 * std::max(std::fabs(ref.im), 1e-3 * whole))
        << what << ": imaginary part " << got.value.im << ", exactly " << ref.im;
}

TEST(ComplexFunctionAccuracy, RectangularArgumentsMatchTheirFormula) {
    for (const FunctionReference& ref : rectangular_references) {
        const PolarValue x = polar_of_rectangular(ref.x1, ref.x2);
        expect_close(ref, function_value(ref.index, ref.x1, ref.x2, x));
    }
}

TEST(ComplexFunctionAccuracy, PolarArgumentsMatchTheirFormula) {
    for (const FunctionReference& ref : polar_references) {
        const Rect r = rectangular_of({ref.x1, ref.x2});
        expect_close(ref, function_value(ref.index, r.re, r.im, {ref.x1, ref.x2}));
    }
}

// What the user sees: a key on a typed entry writes the fifteen digits of the
// exact value, where the formulas once lost up to half of them to cancellation.
struct KeyText {
    const char* name;
    int index;
    const char* re;
    const char* im;
    double want_re, want_im;  // the exact value, rounded to doubles
};

class KeyTexts : public testing::TestWithParam<KeyText> {};

TEST_P(KeyTexts, AreTheDigitsOfTheExactValue) {
    const KeyText& c = GetParam();
    EntryTexts t{"", "", c.re, c.im};
    const PolarValue x = complete_entry(t, EntryForm::Rectangular);
    const KeyOutcome out = run_function_key(c.index, x, t);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.texts.real, trimmed_text(c.want_re));
    EXPECT_EQ(out.texts.imaginary, trimmed_text(c.want_im));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTexts,
    testing::Values(
        KeyText{"ArcsineOfPiIsHalfPiAndMore", 4, "3.14159265358979", "0", 1.5707963267948966,
                1.811526272460852},
        KeyText{"ArsinhUpTheImaginaryAxis", 12, "0", "3.14159265358979", 1.811526272460852,
                1.5707963267948966},
        KeyText{"CotangentOfASmallAngle", 3, "1E-5", "0", 99999.99999666666, 0},
        KeyText{"TangentOfASmallImaginary", 2, "0", "1E-5", 0, 9.9999999996666675e-6},
        KeyText{"HyperbolicCotangentOfASmallReal", 11, "1E-4", "0", 10000.000033333333, 0},
        KeyText{"ArccotangentOfAMillion", 7, "1000000", "0", 9.9999999999966667e-7, 0},
        KeyText{"ArcothOfAMillion", 15, "1000000", "0", 1.0000000000003334e-6, 0},
        KeyText{"ArcsecantJustAboveOne", 18, "1.0000001", "0", 0.00044721357699661598, 0},
        KeyText{"HyperbolicSineBeyondTheSquaresRange", 8, "400", "0", 2.610734844882072e173, 0}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vexio
