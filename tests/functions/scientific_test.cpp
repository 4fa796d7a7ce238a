/*
 * Checks the scientific key functions on operands y and x, with tables of rows run through
 * parameterised tests. Value rows expect a number, error rows expect an ErrorCode, and power rows
 * expect either a number or a PowerFault. One-operand functions pass through small adapters so
 * that they fit the same tables as the percent functions. Two plain tests at the end cover the
 * limits of the exponential and the splitting of a number into integer and fraction.
 */
#include "functions/scientific.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace vexio {
namespace {

constexpr double kPi = std::numbers::pi;

// For the percent functions y is the first operand and x the second: y = 200, x = 15 gives 30 for
// percent.
struct ValueRow {
    std::string name;
    FunctionResult (*f)(double y, double x);
    double y, x;
    double expected;
};

// This adapter and those below ignore y; they exist to match the function pointer in the rows.
FunctionResult sqrt_of(double, double x) {
    return square_root(x);
}
FunctionResult ln_of(double, double x) {
    return natural_log(x);
}
FunctionResult log_of(double, double x) {
    return decimal_log(x);
}
FunctionResult inverse_of(double, double x) {
    return reciprocal(x);
}
FunctionResult rad_of(double, double x) {
    return degrees_to_radians(x);
}
FunctionResult deg_of(double, double x) {
    return radians_to_degrees(x);
}

class ValueTest : public ::testing::TestWithParam<ValueRow> {};

// The value is read only after the result is known to be good. The error is dereferenced only when
// the assertion fails, because the streamed message isn't evaluated otherwise.
TEST_P(ValueTest, Value) {
    const ValueRow& r = GetParam();
    const FunctionResult got = r.f(r.y, r.x);
    ASSERT_TRUE(got.ok()) << static_cast<int>(*got.error);
    // Allows four units in the last place, since results such as the logarithm of 0.1 are rounded.
    EXPECT_DOUBLE_EQ(got.value, r.expected);
}

// Names become part of the test name, so they must be unique in the table and free of spaces. In
// PercentHugeProductFits the plain product 1e310 would overflow although the result, 1e308, fits.
// PercentDifference is relative to y: (100 - 80) / 80 gives 25.
INSTANTIATE_TEST_SUITE_P(
    Keys, ValueTest,
    ::testing::Values(ValueRow{"RootOfFour", sqrt_of, 0, 4, 2},
                      ValueRow{"RootOfTwo", sqrt_of, 0, 2, std::sqrt(2.0)},
                      ValueRow{"LnOfE", ln_of, 0, std::numbers::e, 1},
                      ValueRow{"LogOfThousandIsWhole", log_of, 0, 1000, 3},
                      ValueRow{"LogOfTenth", log_of, 0, 0.1, -1},
                      ValueRow{"ReciprocalOfFour", inverse_of, 0, 4, 0.25},
                      ValueRow{"ReciprocalOfTiny", inverse_of, 0, 1e-300, 1e300},
                      ValueRow{"PercentOf200", percent, 200, 15, 30},
                      ValueRow{"PercentOfZero", percent, 0, 15, 0},
                      ValueRow{"PercentHugeProductFits", percent, 1e300, 1e10, 1e308},
                      ValueRow{"PercentOfTotal", percent_of_total, 80, 20, 25},
                      ValueRow{"PercentDifference", percent_difference, 80, 100, 25},
                      ValueRow{"PercentDifferenceDown", percent_difference, 100, 80, -20},
                      ValueRow{"DegreesToRadians", rad_of, 0, 180, kPi},
                      ValueRow{"RadiansToDegrees", deg_of, 0, kPi, 180}),
    [](const auto& i) { return i.param.name; });

struct ErrorRow {
    std::string name;
    FunctionResult (*f)(double y, double x);
    double y, x;
    ErrorCode expected;
};

class ErrorTest : public ::testing::TestWithParam<ErrorRow> {};

// Stops at a good result, because the next line dereferences the error.
TEST_P(ErrorTest, Error) {
    const ErrorRow& r = GetParam();
    const FunctionResult got = r.f(r.y, r.x);
    ASSERT_FALSE(got.ok()) << got.value;
    EXPECT_EQ(*got.error, r.expected);
}

// The out-of-range rows have finite operands but results above the largest double, about 1.8e308:
// the reciprocal of 1e-310 would be 1e310, and 1e307 radians would be about 5.7e308 degrees.
INSTANTIATE_TEST_SUITE_P(
    Keys, ErrorTest,
    ::testing::Values(
        ErrorRow{"RootOfZero", sqrt_of, 0, 0, ErrorCode::RootOfZero},
        ErrorRow{"RootOfNegative", sqrt_of, 0, -4, ErrorCode::RootOfNegative},
        ErrorRow{"LnOfZero", ln_of, 0, 0, ErrorCode::LogOfZero},
        ErrorRow{"LnOfNegative", ln_of, 0, -1, ErrorCode::NegativeNumber},
        ErrorRow{"LogOfZero", log_of, 0, 0, ErrorCode::LogOfZero},
        ErrorRow{"LogOfNegative", log_of, 0, -1, ErrorCode::NegativeNumber},
        ErrorRow{"ReciprocalOfZero", inverse_of, 0, 0, ErrorCode::DivisionByZero},
        ErrorRow{"ReciprocalBeyondRange", inverse_of, 0, 1e-310, ErrorCode::OutOfRange},
        ErrorRow{"PercentBeyondRange", percent, 1e308, 1e10, ErrorCode::OutOfRange},
        ErrorRow{"TotalOfZero", percent_of_total, 0, 5, ErrorCode::DivisionByZero},
        ErrorRow{"TotalBeyondRange", percent_of_total, 1e-300, 1e10, ErrorCode::OutOfRange},
        ErrorRow{"DifferenceFromZero", percent_difference, 0, 5, ErrorCode::DivisionByZero},
        ErrorRow{"DifferenceBeyondRange", percent_difference, -1e-300, 1e300,
                 ErrorCode::OutOfRange},
        ErrorRow{"DegreesBeyondRange", deg_of, 0, 1e307, ErrorCode::OutOfRange}),
    [](const auto& i) { return i.param.name; });

// On rows with a fault, expected is a filler that isn't compared.
struct PowerRow {
    std::string name;
    double y, x;
    PowerFault fault;
    double expected;
};

class PowerTest : public ::testing::TestWithParam<PowerRow> {};

TEST_P(PowerTest, ValueOrFault) {
    const PowerRow& r = GetParam();
    const PowerResult got = power(r.y, r.x);
    EXPECT_EQ(got.fault, r.fault);
    if (r.fault == PowerFault::None) {
        EXPECT_DOUBLE_EQ(got.value, r.expected);
    }
}

// Too small and too large are treated differently: 10 to the -400 is a plain 0, while 10 to the
// 400 is a fault, whatever the sign of the result. Zero to the zero counts as 1.
INSTANTIATE_TEST_SUITE_P(
    Power, PowerTest,
    ::testing::Values(PowerRow{"NegativeCube", -2, 3, PowerFault::None, -8},
                      PowerRow{"SquareRootByPower", 9, 0.5, PowerFault::None, 3},
                      PowerRow{"ZeroToZero", 0, 0, PowerFault::None, 1},
                      PowerRow{"ZeroToPositive", 0, 3, PowerFault::None, 0},
                      PowerRow{"UnderflowIsZero", 10, -400, PowerFault::None, 0},
                      PowerRow{"NegativeToFraction", -8, 0.5, PowerFault::Domain, 0},
                      PowerRow{"Overflow", 10, 400, PowerFault::Overflow, 0},
                      PowerRow{"NegativeOverflow", -10, 401, PowerFault::Overflow, 0},
                      PowerRow{"ZeroToNegative", 0, -1, PowerFault::DivisionByZero, 0}),
    [](const auto& i) { return i.param.name; });

// The natural logarithm of the largest double is about 709.78, so 709 still fits and 710 doesn't.
// The tolerance of 1e293 is only about ten units in the last place at this size.
TEST(Exponential, LimitOfTheRange) {
    EXPECT_EQ(exponential(710).fault, PowerFault::Overflow);
    const PowerResult r = exponential(709);
    EXPECT_EQ(r.fault, PowerFault::None);
    EXPECT_NEAR(r.value, 8.218407461554972e307, 1e293);
    EXPECT_EQ(exponential(-800).value, 0);
}

// Rounding down instead would give -3 and 0.25 for -2.75; here both parts keep the sign of the
// number and add up to it.
TEST(IntegerAndFraction, TruncateTowardZero) {
    EXPECT_EQ(integer_part(-2.75), -2);
    EXPECT_EQ(fractional_part(-2.75), -0.75);
    EXPECT_EQ(integer_part(2.75), 2);
    EXPECT_EQ(fractional_part(2.75), 0.75);
    // No negative zero reaches the display.
    EXPECT_FALSE(std::signbit(integer_part(-0.5)));
    // The sign bit is tested because -0.0 compares equal to 0, and std::modf would return -0.0 as
    // the fraction of -2.0.
    EXPECT_FALSE(std::signbit(fractional_part(-2.0)));
}

}  // namespace
}  // namespace vexio
