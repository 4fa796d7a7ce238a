/*
 * Pins the results of entry completion, operation keys and function keys at their edges: the axes,
 * zero, overflow, cancellation and branch cuts. The entry helpers fill one pair of the four texts
 * and let complete_entry work out the other pair and the value. The key helpers pass that value
 * and its texts on together, and the tests read the texts, error, failure and last X of the
 * outcome. No window takes part, and whatever a key needs from earlier, such as the previous last
 * X, is passed in as an argument.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "complex/complex_functions.h"

namespace vexio {
namespace {

constexpr double pi_v = std::numbers::pi;

// The key functions take a value and its texts side by side, so both halves of a completed entry
// travel together.
struct Entered {
    EntryTexts texts;
    PolarValue x;
};

// The texts stand in the order modulus, angle, real, imaginary. complete_entry works on the texts
// inside e, so the rectangular pair left empty here is filled in for the caller.
Entered polar(const std::string& m, const std::string& theta) {
    Entered e{{m, theta, "", ""}, {}};
    e.x = complete_entry(e.texts, EntryForm::Polar);
    return e;
}

Entered rectangular(const std::string& re, const std::string& im) {
    Entered e{{"", "", re, im}, {}};
    e.x = complete_entry(e.texts, EntryForm::Rectangular);
    return e;
}

// Y and the previous last X are passed as empty values, so this helper suits only keys that work
// on X alone.
KeyOutcome one(Operation op, const Entered& x) {
    return run_operation(op, x.x, {}, x.texts, {});
}
// Takes Y before X, in the order of writing, although run_operation wants X first: two(Divide, 1,
// 3) is 1 / 3.
KeyOutcome two(Operation op, const Entered& y, const Entered& x) {
    return run_operation(op, x.x, y.x, x.texts, {});
}
KeyOutcome fn(int index, const Entered& x) {
    return run_function_key(index, x.x, x.texts);
}

double num(const std::string& s) {
    return number_of(s);
}

// The sign moves into the angle as half a turn: -2 at 30 becomes 2 at 30 + 180 = 210. The angle is
// not brought back to -150.
TEST(ComplexEntry, NegativePolarModulusTurnsPositiveWithTheAngleTurned) {
    const Entered e = polar("-2", "30");
    EXPECT_EQ(e.x.modulus, 2);
    EXPECT_EQ(e.x.angle, 210);
}

TEST(ComplexEntry, RectangularLeftHalfKeepsANegativeModulus) {
    const Entered e = rectangular("-3", "4");
    EXPECT_EQ(e.texts.modulus, "-5");
    EXPECT_NEAR(e.x.angle, -53.130102354156, 1e-9);
    EXPECT_EQ(e.texts.real, "-3");
    EXPECT_EQ(e.texts.imaginary, " 4");
}

// With an imaginary part of 0 the left-half rule gives way: -2 is kept as 2 at 180, not as -2 at
// 0.
TEST(ComplexEntry, NegativeRealAxisGivesAngle180) {
    const Entered e = rectangular("-2", "0");
    EXPECT_EQ(e.x.modulus, 2);
    EXPECT_EQ(e.x.angle, 180);
}

// The text has no zero before the point. Reading it back gives 0.333333333333333 and not the
// double nearest to 1/3, so a value that passes through the texts is cut to their digits.
TEST(ComplexEntry, TextsCarryFifteenSignificantDigits) {
    const Entered e = polar("1", "0");
    const KeyOutcome out = two(Operation::Divide, e, polar("3", "0"));
    EXPECT_EQ(out.texts.modulus, ".333333333333333");
    EXPECT_EQ(value_of_texts(out.texts).modulus, 0.333333333333333);
}

// All four texts are compared exactly. In doubles the sine of 180 degrees comes out near 1.2E-16,
// which must not show up in the imaginary text.
TEST(ComplexOperations, ISquaredByMultiplicationIsMinusOne) {
    const KeyOutcome out = two(Operation::Multiply, polar("1", "90"), polar("1", "90"));
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.texts, (EntryTexts{"1", "180", "-1", "0"}));
}

// Negating the angle alone would give -180; the negative real axis must still be named by 180.
TEST(ComplexOperations, ReciprocalOfMinusOneStaysMinusOne) {
    const KeyOutcome out = one(Operation::Reciprocal, polar("1", "180"));
    EXPECT_EQ(num(out.texts.modulus), 1);
    EXPECT_EQ(num(out.texts.angle), 180);
    EXPECT_EQ(num(out.texts.real), -1);
}

TEST(ComplexOperations, SquareOfIIsMinusOneAt180) {
    const KeyOutcome out = one(Operation::Square, polar("1", "90"));
    EXPECT_EQ(out.texts.modulus, "1");
    EXPECT_EQ(out.texts.angle, "180");
}

// A zero has no angle of its own, and an arctangent of two zero parts would give 0. The 30 must
// therefore be carried over from the operands.
TEST(ComplexOperations, ExactCancellationKeepsXsAngle) {
    const KeyOutcome out = two(Operation::Subtract, polar("1", "30"), polar("1", "30"));
    EXPECT_EQ(num(out.texts.modulus), 0);
    EXPECT_EQ(num(out.texts.angle), 30);
}

// The angle is halved without first being reduced: 360 / 2 = 180 gives -1. Reducing 360 to 0
// beforehand would give the other root, +1.
TEST(ComplexOperations, SquareRootWorksOnTheAngleAsStored) {
    const KeyOutcome out = one(Operation::SquareRoot, polar("1", "360"));
    EXPECT_EQ(num(out.texts.modulus), 1);
    EXPECT_EQ(num(out.texts.angle), 180);
    EXPECT_EQ(num(out.texts.real), -1);
}

// The full turn survives as the imaginary part: ln of 1 at 360 degrees is 0 + 2πi, where a reduced
// angle would give 0.
TEST(ComplexOperations, LogarithmKeepsTheTurnsOfTheAngle) {
    const KeyOutcome out = one(Operation::NaturalLog, polar("1", "360"));
    EXPECT_EQ(num(out.texts.real), 0);
    EXPECT_NEAR(num(out.texts.imaginary), 2 * pi_v, 1e-13);
}

// This entry is held as -5 at -53.13 degrees, and a real logarithm of -5 does not exist. The
// wanted result uses modulus 5 and the true angle of 126.87 degrees, so the imaginary part is
// about 2.2143 / 2.3026 = 0.9617.
TEST(ComplexOperations, DecimalLogOfANegativeModulusEntry) {
    const KeyOutcome out = one(Operation::DecimalLog, rectangular("-3", "4"));
    ASSERT_TRUE(out.ok());
    EXPECT_NEAR(num(out.texts.real), std::log10(5.0), 1e-14);
    EXPECT_NEAR(num(out.texts.imaginary), std::atan2(4.0, -3.0) / std::log(10.0), 1e-13);
}

// The previous last X, 7 at 8, is a marker: whichever of its parts survive show what a key had
// saved when it met the error. The order of saving and checking differs from key to key and is
// part of the expected behaviour.
TEST(ComplexOperations, ZeroModulusErrorsAndTheLastX) {
    const PolarValue before{7, 8};
    const Entered zero = polar("0", "45");
    const Entered y = polar("2", "10");

    KeyOutcome out = run_operation(Operation::Divide, zero.x, y.x, zero.texts, before);
    EXPECT_EQ(out.error, ComplexErrorCode::DivisionByZero);
    EXPECT_EQ(out.last_x.modulus, 7);  // saved only after the check

    out = run_operation(Operation::Reciprocal, zero.x, y.x, zero.texts, before);
    EXPECT_EQ(out.error, ComplexErrorCode::DivisionByZero);
    EXPECT_EQ(out.last_x.angle, 8);

    out = run_operation(Operation::NaturalLog, zero.x, y.x, zero.texts, before);
    EXPECT_EQ(out.error, ComplexErrorCode::LogarithmOfZero);
    EXPECT_EQ(out.last_x.angle, 45);  // saved before the check

    out = run_operation(Operation::DecimalLog, zero.x, y.x, zero.texts, before);
    EXPECT_EQ(out.error, ComplexErrorCode::LogarithmOfZero);
    EXPECT_EQ(out.last_x.modulus, 0);  // the modulus before the check, the angle after
    EXPECT_EQ(out.last_x.angle, 8);

    // The operands change places here: X is 2 at 10 and the zero is Y, the base. The last X
    // already holds the exponent, and the entry's texts come back unchanged.
    out = run_operation(Operation::Power, y.x, zero.x, y.texts, before);
    EXPECT_EQ(out.error, ComplexErrorCode::ZeroBase);
    EXPECT_EQ(out.last_x.modulus, 2);
    EXPECT_EQ(out.texts, y.texts);
}

// e^1000 lies beyond the largest double, about 1.8E308. The outcome carries this in failure, apart
// from the calculator's own error codes, and by then the last X is already saved.
TEST(ComplexOperations, ExponentialOverflowReportsSix) {
    const Entered x = rectangular("1000", "0");
    const KeyOutcome out = one(Operation::Exponential, x);
    EXPECT_EQ(out.failure, Failure::Overflow);
    EXPECT_EQ(failure_number(out.failure), 6);
    EXPECT_EQ(out.last_x.modulus, 1000);
    EXPECT_EQ(out.texts, x.texts);
}

// 10^400 is out of range although both operands are small.
TEST(ComplexOperations, PowerOverflowReportsSix) {
    const KeyOutcome out = two(Operation::Power, polar("10", "0"), polar("400", "0"));
    EXPECT_EQ(failure_number(out.failure), 6);
}

// Modulus and angle are compared without a tolerance, so any rounding inside the power must be
// gone once the result is in the texts.
TEST(ComplexOperations, PowerOfARealBase) {
    const KeyOutcome out = two(Operation::Power, polar("2", "0"), polar("10", "0"));
    EXPECT_EQ(num(out.texts.modulus), 1024);
    EXPECT_EQ(num(out.texts.angle), 0);
    EXPECT_EQ(out.texts.imaginary, "0");
}

// The two results lie on either side of the clearing limit: a modulus of 1E-8 is kept, while the
// sum 0 + 1E-12i must read "0" in its imaginary part.
TEST(ComplexOperations, SmallPartsClearBelowTenToTheMinusTen) {
    const KeyOutcome kept = two(Operation::Multiply, polar("1", "0"), polar("1E-8", "0"));
    EXPECT_EQ(num(kept.texts.modulus), 1e-8);
    const KeyOutcome cleared =
        two(Operation::Add, rectangular("1", "1E-12"), rectangular("-1", "0"));
    EXPECT_EQ(cleared.texts.imaginary, "0");
}

// Sums and differences of nearly opposite values come within 1e-12 of the
// exact result (worked out to 50 digits from the doubles typed), where adding
// the rectangular parts kept only the digits above the operands' rounding.
struct CancellingSum {
    const char* name;
    Operation op;
    const char* y_modulus;
    const char* y_angle;
    const char* x_modulus;
    const char* x_angle;
    double want_re, want_im;
};

class CancellingSums : public testing::TestWithParam<CancellingSum> {};

TEST_P(CancellingSums, KeepTheDigitsOfTheExactResult) {
    const CancellingSum& c = GetParam();
    const KeyOutcome out = two(c.op, polar(c.y_modulus, c.y_angle), polar(c.x_modulus, c.x_angle));
    ASSERT_TRUE(out.ok());
    // The tolerance shrinks with the wanted part: for -8.66E-08 it is about 8.7E-20. A wanted 0
    // leaves no tolerance at all, so the last row's imaginary part must be exactly 0.
    EXPECT_NEAR(num(out.texts.real), c.want_re, 1e-12 * std::fabs(c.want_re));
    EXPECT_NEAR(num(out.texts.imaginary), c.want_im, 1e-12 * std::fabs(c.want_im));
}

// In OppositeAcrossTheCut the angles -170 and 10 are half a turn apart, so the moduli subtract: 5
// - 4.99999999 leaves 1E-8 at -170. In the last row the square of 1E200 would overflow, so the
// modulus cannot come from a plain sum of squares.
INSTANTIATE_TEST_SUITE_P(
    Complex, CancellingSums,
    testing::Values(CancellingSum{"NearlyEqualModuli", Operation::Subtract, "1", "30", "1.0000001",
                                  "30", -8.660254042900825e-08, -5.000000002919336e-08},
                    CancellingSum{"NearlyEqualAngles", Operation::Subtract, "3", "10", "3",
                                  "10.000001", 9.09219776430785e-09, -5.156441324975518e-08},
                    CancellingSum{"NearlyOpposite", Operation::Add, "2", "45", "2.000001", "225",
                                  -7.071067812853855e-07, -7.071067812853855e-07},
                    CancellingSum{"OppositeAcrossTheCut", Operation::Add, "5", "-170", "4.99999999",
                                  "10", -9.848077470270675e-09, -1.736481766115886e-09},
                    CancellingSum{"BeyondTheRangeOfTheSquares", Operation::Add, "1E200", "0",
                                  "1E200", "0", 2e200, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// The index picks the function key; the argument is given as rectangular texts, as a user would
// type it.
struct FunctionEdge {
    const char* name;
    int index;
    const char* re;
    const char* im;
    double want_re;
    double want_im;
};

class FunctionEdges : public testing::TestWithParam<FunctionEdge> {};

// The tolerance is absolute here, since many of the wanted parts are 0 and a relative one would
// vanish.
TEST_P(FunctionEdges, GivesTheValue) {
    const FunctionEdge& c = GetParam();
    const KeyOutcome out = fn(c.index, rectangular(c.re, c.im));
    ASSERT_TRUE(out.ok());
    EXPECT_NEAR(num(out.texts.real), c.want_re, 1e-13);
    EXPECT_NEAR(num(out.texts.imaginary), c.want_im, 1e-13);
}

// Several rows sit on a branch cut and fix which side the key takes. Arctangent gives a real part
// of +π/2 both above i and below -i, and only the imaginary part changes sign. Artanh of 2 takes
// -π/2, while arcoth of 2 has no imaginary part.
INSTANTIATE_TEST_SUITE_P(
    Complex, FunctionEdges,
    testing::Values(
        FunctionEdge{"SineOfAReal", 0, "0.5", "0", std::sin(0.5), 0},
        FunctionEdge{"ArccosOfMinusOne", 5, "-1", "0", pi_v, 0},
        FunctionEdge{"ArccosOfOne", 5, "1", "0", 0, 0},
        FunctionEdge{"ArccosOfMinusTwo", 5, "-2", "0", pi_v, -std::log(2 + std::sqrt(3.0))},
        FunctionEdge{"ArctanOfOne", 6, "1", "0", pi_v / 4, 0},
        FunctionEdge{"ArctanOnTheCutAboveI", 6, "0", "2", pi_v / 2, std::log(3.0) / 2},
        FunctionEdge{"ArctanOnTheCutBelowMinusI", 6, "0", "-2", pi_v / 2, -std::log(3.0) / 2},
        FunctionEdge{"ArccotOfTwoI", 7, "0", "2", 0, -std::log(3.0) / 2},
        FunctionEdge{"ArtanhOfTwo", 14, "2", "0", std::log(3.0) / 2, -pi_v / 2},
        FunctionEdge{"ArcothOfTwoIsReal", 15, "2", "0", std::log(3.0) / 2, 0},
        FunctionEdge{"HyperbolicCotangentOfOne", 11, "1", "0", 1 / std::tanh(1.0), 0},
        FunctionEdge{"ArsinhOfAReal", 12, "0.123456", "0", std::asinh(0.123456), 0}),
    [](const testing::TestParamInfo<FunctionEdge>& i) { return i.param.name; });

// Function keys clear larger values than the operations do: the sine of 1E-8 reads "0" in all four
// texts, although Multiply keeps 1E-8.
TEST(ComplexFunctionKeys, TenToTheMinusSevenThreshold) {
    const KeyOutcome out = fn(0, rectangular("1E-8", "0"));
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.texts, (EntryTexts{"0", "0", "0", "0"}));
}

// The arguments are the arctangent's pole at i, the cotangent and cosecant at 0, and a sine at
// 800i whose size, near 1E347, overflows. Here overflow shares one error code with the poles,
// unlike the Exponential key.
TEST(ComplexFunctionKeys, FailuresAreCodeFifteenAndKeepTheCompletedEntry) {
    for (auto [index, re, im] : {std::tuple{6, "0", "1"}, std::tuple{3, "0", "0"},
                                 std::tuple{0, "0", "800"}, std::tuple{17, "0", "0"}}) {
        const Entered x = rectangular(re, im);
        const KeyOutcome out = fn(index, x);
        EXPECT_EQ(out.error, ComplexErrorCode::FunctionFailure) << function_caption(index);
        EXPECT_EQ(out.texts, x.texts);
        EXPECT_EQ(out.last_x.modulus, x.x.modulus);
    }
}

// Key 11 has its own error at 0; the circular cotangent, key 3, reports FunctionFailure at the
// same argument.
TEST(ComplexFunctionKeys, HyperbolicCotangentPoleIsADivisionByZero) {
    const KeyOutcome out = fn(11, rectangular("0", "0"));
    EXPECT_EQ(out.error, ComplexErrorCode::DivisionByZero);
}

// The polar entry is built from the completed texts of the rectangular one, so both name the same
// number up to the rounding of the texts. The tolerance covers that rounding.
TEST(ComplexFunctionKeys, SecantIsTheSameInBothEntryForms) {
    const Entered r = rectangular("1.2", "0.7");
    const Entered p = polar(r.texts.modulus, r.texts.angle);
    const KeyOutcome a = fn(16, r), b = fn(16, p);
    EXPECT_NEAR(num(a.texts.real), num(b.texts.real), 1e-13);
    EXPECT_NEAR(num(a.texts.imaginary), num(b.texts.imaginary), 1e-13);
}

// The kernel returns plain doubles, without the rounding and clearing seen in the texts. An
// imaginary part of exactly 0 must therefore come out of the formula itself.
TEST(ComplexKernels, ArcsineAtTheEndsOfTheRealSegment) {
    EXPECT_DOUBLE_EQ(arcsine_kernel(1, 0).re, pi_v / 2);
    EXPECT_DOUBLE_EQ(arcsine_kernel(-1, 0).re, -pi_v / 2);
    // A real argument inside [-1, 1] has a real arcsine.
    for (double u = -0.99; u < 1; u += 0.01)
        EXPECT_EQ(arcsine_kernel(u, 0).im, 0) << u;
}

}  // namespace
}  // namespace vexio
