/*
 * Checks the calculator's trigonometric functions in two banks. Sine, cosine, tangent and arc
 * tangent are called directly, while the second bank goes through second_bank_value with an index,
 * an argument and a factor k. That factor sets the angle unit: degree_factor() for degrees, 1 for
 * radians. Second-bank rows are split over two parameterised suites, one for arguments that must
 * give a value and one for those that must report OutOfRange. The Bank enumerators are the
 * indexes, so their order must agree with the caption table.
 */
#include "functions/scientific_trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace vexio {
namespace {

constexpr double kPi = std::numbers::pi;
const double kDeg = degree_factor();
constexpr double kRad = 1;

TEST(FirstBank, DegreesAsDesigned) {
    // In doubles std::cos(pi/2) is about 6.1e-17, so the exact comparison requires cosine to turn
    // that residue into 0. Sine at 180 keeps its own residue.
    EXPECT_EQ(cosine(90, kDeg).value, 0);
    EXPECT_NEAR(sine(180, kDeg).value, 1.2246e-16, 1e-19);  // not rounded to 0
    // About 1 / 6.1e-17: tangent must not divide by the zeroed cosine, or this would be infinite
    // or an error.
    EXPECT_NEAR(tangent(90, kDeg).value, 1.633e16, 1e13);
    EXPECT_DOUBLE_EQ(arc_tangent(1, kDeg).value, 45);
    // 30 degrees has no exact value in radians, so these comparisons allow the 4 ULPs of
    // EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(sine(30, kDeg).value, 0.5);
    EXPECT_DOUBLE_EQ(cosine(60, kDeg).value, 0.5);
    EXPECT_DOUBLE_EQ(tangent(45, kDeg).value, 1);
}

TEST(FirstBank, Radians) {
    EXPECT_DOUBLE_EQ(arc_tangent(1, kRad).value, kPi / 4);
    EXPECT_DOUBLE_EQ(sine(1, kRad).value, std::sin(1.0));
    EXPECT_DOUBLE_EQ(cosine(2, kRad).value, std::cos(2.0));
    EXPECT_DOUBLE_EQ(tangent(-1, kRad).value, std::tan(-1.0));
    EXPECT_EQ(cosine(kPi / 2, kRad).value, 0);
    // Only success is checked: a huge argument must not be refused, whatever sine it gives.
    EXPECT_TRUE(sine(1e300, kRad).ok());
}

TEST(SecondBank, CaptionsInKeyOrder) {
    const char* captions[] = {"aSe", "hSe",  "haS", "aCo",  "hCo",  "haC", "hTa",
                              "haT", "Cta",  "aCt", "hCt",  "haCt", "Sec", "aSc",
                              "hSc", "haSc", "Csc", "aCsc", "hCs",  "haCs"};
    // Fatal on a mismatch, because the loop below indexes second_bank() by the length of captions.
    ASSERT_EQ(second_bank().size(), std::size(captions));
    for (std::size_t i = 0; i < std::size(captions); ++i)
        EXPECT_EQ(second_bank()[i].caption, captions[i]) << i;
}

// Values run from 0 to 19 in caption order and convert implicitly to the index argument. Moving an
// enumerator makes the rows below call a different function.
enum Bank {
    aSe,
    hSe,
    haS,
    aCo,
    hCo,
    haC,
    hTa,
    haT,
    Cta,
    aCt,
    hCt,
    haCt,
    Sec,
    aSc,
    hSc,
    haSc,
    Csc,
    aCsc,
    hCs,
    haCs
};

// One call that must succeed. The name becomes the test's suffix, so it has to be unique and
// alphanumeric.
struct BankRow {
    std::string name;
    Bank index;
    double x;
    double k;
    double expected;
};

class BankValueTest : public ::testing::TestWithParam<BankRow> {};

TEST_P(BankValueTest, Value) {
    const BankRow& r = GetParam();
    const FunctionResult got = second_bank_value(r.index, r.x, r.k);
    ASSERT_TRUE(got.ok());
    // The tolerance is relative, a few ULPs: an expected 90 allows 3.6e-14. For an expected 0 only
    // 1e-300 is left, which in practice demands 0 itself.
    EXPECT_NEAR(got.value, r.expected, std::fabs(r.expected) * 4e-16 + 1e-300);
}

// About 2.3013. Used in both directions: hSe takes 90 degrees to it and haS brings it back to 90,
// so k applies to hyperbolic arguments and results too.
const double kSinhHalfPi = std::sinh(kPi / 2);

// Several rows rule out the textbook formula. For haS at -1e9, x + sqrt(x*x + 1) cancels to 0, yet
// the answer is -ln(2e9), about -21.4. For hTa at 1000, sinh and cosh both overflow, yet the
// quotient is 1. For haCs at 1e-310, 1/x overflows, yet the result is about 714.5. The arc
// cotangent of -1 is 135, not -45, so its range is 0 to 180 degrees.
INSTANTIATE_TEST_SUITE_P(
    Values, BankValueTest,
    ::testing::Values(
        BankRow{"ArcSineOneDegrees", aSe, 1, kDeg, 90},
        BankRow{"ArcSineOneRadians", aSe, 1, kRad, kPi / 2},
        BankRow{"ArcSineMinusOne", aSe, -1, kDeg, -90}, BankRow{"ArcSineHalf", aSe, 0.5, kDeg, 30},
        BankRow{"ArcCosineMinusOne", aCo, -1, kDeg, 180}, BankRow{"ArcCosineOne", aCo, 1, kDeg, 0},
        BankRow{"ArcCosineHalfRadians", aCo, 0.5, kRad, kPi / 3},
        BankRow{"HypSineNinetyDegrees", hSe, 90, kDeg, kSinhHalfPi},
        BankRow{"HypSineOneRadians", hSe, 1, kRad, std::sinh(1.0)},
        BankRow{"ArcHypSineBackToNinety", haS, kSinhHalfPi, kDeg, 90},
        BankRow{"ArcHypSineLargeNegative", haS, -1e9, kRad, -std::log(2e9)},
        BankRow{"HypCosineOne", hCo, 1, kRad, std::cosh(1.0)},
        BankRow{"ArcHypCosineOne", haC, 1, kRad, 0},
        BankRow{"ArcHypCosineTwo", haC, 2, kRad, std::acosh(2.0)},
        BankRow{"HypTangentLarge", hTa, 1000, kRad, 1},
        BankRow{"HypTangentHalf", hTa, 0.5, kRad, std::tanh(0.5)},
        BankRow{"ArcHypTangentHalf", haT, 0.5, kRad, std::atanh(0.5)},
        BankRow{"CotangentFortyFive", Cta, 45, kDeg, 1},
        BankRow{"ArcCotangentOne", aCt, 1, kDeg, 45}, BankRow{"ArcCotangentZero", aCt, 0, kDeg, 90},
        BankRow{"ArcCotangentMinusOne", aCt, -1, kDeg, 135},
        BankRow{"ArcCotangentLarge", aCt, 1e10, kRad, 1e-10},
        BankRow{"HypCotangentLarge", hCt, 1000, kRad, 1},
        BankRow{"HypCotangentOne", hCt, 1, kRad, 1 / std::tanh(1.0)},
        BankRow{"ArcHypCotangentTwo", haCt, 2, kRad, std::atanh(0.5)},
        BankRow{"ArcHypCotangentMinusTwo", haCt, -2, kRad, -std::atanh(0.5)},
        BankRow{"SecantSixty", Sec, 60, kDeg, 2},
        BankRow{"SecantNinetyIsLarge", Sec, 90, kDeg, 1 / std::cos(kPi / 2)},
        BankRow{"ArcSecantTwo", aSc, 2, kDeg, 60}, BankRow{"ArcSecantMinusOne", aSc, -1, kDeg, 180},
        BankRow{"ArcSecantOne", aSc, 1, kDeg, 0}, BankRow{"HypSecantZero", hSc, 0, kRad, 1},
        BankRow{"HypSecantLargeIsZero", hSc, 1000, kRad, 0},
        BankRow{"ArcHypSecantOne", haSc, 1, kRad, 0},
        BankRow{"ArcHypSecantHalf", haSc, 0.5, kRad, std::acosh(2.0)},
        BankRow{"CosecantThirty", Csc, 30, kDeg, 2}, BankRow{"ArcCosecantOne", aCsc, 1, kDeg, 90},
        BankRow{"ArcCosecantMinusTwo", aCsc, -2, kDeg, -30},
        BankRow{"HypCosecantOne", hCs, 1, kRad, 1 / std::sinh(1.0)},
        BankRow{"HypCosecantLargeIsZero", hCs, 1000, kRad, 0},
        BankRow{"ArcHypCosecantOne", haCs, 1, kRad, std::asinh(1.0)},
        BankRow{"ArcHypCosecantTiny", haCs, 1e-310, kRad, std::log(2.0) - std::log(1e-310)}),
    [](const auto& i) { return i.param.name; });

// One call that must fail; there is no expected value because the error code is the same for all
// rows.
struct NoValueRow {
    std::string name;
    Bank index;
    double x;
    double k;
};

class BankNoValueTest : public ::testing::TestWithParam<NoValueRow> {};

TEST_P(BankNoValueTest, OutOfRange) {
    const NoValueRow& r = GetParam();
    const FunctionResult got = second_bank_value(r.index, r.x, r.k);
    // Prints the value that came back by mistake. It is fatal so that error is not dereferenced
    // when there is none.
    ASSERT_FALSE(got.ok()) << got.value;
    EXPECT_EQ(*got.error, ErrorCode::OutOfRange);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BankNoValueTest,
    ::testing::Values(
        NoValueRow{"ArcSineAboveOne", aSe, 1.5, kDeg},
        NoValueRow{"ArcSineBelowMinusOne", aSe, -1.0000001, kRad},
        NoValueRow{"ArcCosineAboveOne", aCo, 2, kRad},
        NoValueRow{"HypSineBeyondRange", hSe, 1000, kRad},
        NoValueRow{"HypCosineBeyondRange", hCo, -1000, kRad},
        NoValueRow{"HypSineBeyondRangeDegrees", hSe, 50000, kDeg},
        NoValueRow{"ArcHypCosineHalf", haC, 0.5, kRad},
        NoValueRow{"ArcHypTangentOne", haT, 1, kRad},
        NoValueRow{"ArcHypTangentMinusTwo", haT, -2, kRad},
        NoValueRow{"CotangentZero", Cta, 0, kDeg},
        NoValueRow{"CotangentBeyondRange", Cta, 1e-310, kRad},
        NoValueRow{"HypCotangentZero", hCt, 0, kRad},
        NoValueRow{"ArcHypCotangentOne", haCt, 1, kRad},
        NoValueRow{"ArcHypCotangentHalf", haCt, -0.5, kRad},
        NoValueRow{"ArcSecantZero", aSc, 0, kDeg}, NoValueRow{"ArcSecantHalf", aSc, 0.5, kDeg},
        NoValueRow{"ArcHypSecantZero", haSc, 0, kRad},
        NoValueRow{"ArcHypSecantNegative", haSc, -0.5, kRad},
        NoValueRow{"ArcHypSecantAboveOne", haSc, 1.5, kRad},
        NoValueRow{"CosecantZero", Csc, 0, kDeg}, NoValueRow{"ArcCosecantZero", aCsc, 0, kDeg},
        NoValueRow{"ArcCosecantHalf", aCsc, 0.5, kDeg}, NoValueRow{"HypCosecantZero", hCs, 0, kRad},
        NoValueRow{"HypCosecantBeyondRange", hCs, 1e-310, kRad},
        NoValueRow{"ArcHypCosecantZero", haCs, 0, kRad},
        NoValueRow{"IndexOutsideTheBank", static_cast<Bank>(20), 1, kRad}),
    [](const auto& i) { return i.param.name; });

}  // namespace
}  // namespace vexio
