/*
 * Computes the power, root, logarithm, percentage and angle-conversion keys as plain functions
 * that share nothing but the constant π. Arguments with an error of their own are turned away
 * first. Products and quotients then pass through one range check, which gives either a finite
 * double or an error. The two power functions report a fault number instead.
 */
#include "functions/scientific.h"

#include <cmath>

namespace vexio::inline functions {

namespace {

// Results are worked out in long double, whose wider exponent keeps an
// intermediate product from overflowing when the result itself fits.
FunctionResult checked(long double v) {
    // The check must follow the narrowing: a value that is finite in long double can still become
    // infinite as a double.
    const auto d = static_cast<double>(v);
    if (!std::isfinite(d)) return {.error = ErrorCode::OutOfRange};
    return {.value = d};
}

FunctionResult fail(ErrorCode e) {
    return {.error = e};
}

const long double kPi = 4 * std::atan(1.0L);

}  // namespace

PowerResult power(double y, double x) {
    // Tested before std::pow, which returns an infinity here and would be reported as an overflow.
    if (y == 0 && x < 0) return {.fault = PowerFault::DivisionByZero};
    const double r = std::pow(y, x);
    if (std::isnan(r)) return {.fault = PowerFault::Domain};
    if (std::isinf(r)) return {.fault = PowerFault::Overflow};
    return {.value = r};
}

PowerResult exponential(double x) {
    const double r = std::exp(x);
    if (!std::isfinite(r)) return {.fault = PowerFault::Overflow};
    return {.value = r};
}

FunctionResult square_root(double x) {
    if (x == 0) return fail(ErrorCode::RootOfZero);
    if (x < 0) return fail(ErrorCode::RootOfNegative);
    return {.value = std::sqrt(x)};
}

FunctionResult natural_log(double x) {
    if (x == 0) return fail(ErrorCode::LogOfZero);
    if (x < 0) return fail(ErrorCode::NegativeNumber);
    return {.value = std::log(x)};
}

FunctionResult decimal_log(double x) {
    if (x == 0) return fail(ErrorCode::LogOfZero);
    if (x < 0) return fail(ErrorCode::NegativeNumber);
    // log10 itself, so that powers of ten give whole numbers.
    return {.value = std::log10(x)};
}

FunctionResult reciprocal(double x) {
    if (x == 0) return fail(ErrorCode::DivisionByZero);
    return checked(1 / static_cast<long double>(x));
}

FunctionResult percent(double y, double x) {
    // y is widened before the multiplication. For y = 200 and x = 15 this gives 200 · 15 / 100 =
    // 30.
    return checked(static_cast<long double>(y) * x / 100);
}

FunctionResult percent_of_total(double y, double x) {
    if (y == 0) return fail(ErrorCode::DivisionByZero);
    return checked(100 * static_cast<long double>(x) / y);
}

FunctionResult percent_difference(double y, double x) {
    if (y == 0) return fail(ErrorCode::DivisionByZero);
    // From y = 80 to x = 100 this is 100 · 20 / 80 = 25.
    return checked(100 * (static_cast<long double>(x) - y) / y);
}

double integer_part(double x) {
    const double t = std::trunc(x);
    // std::trunc(-0.4) is -0, which compares equal to 0 and is replaced by a plain 0.
    return t == 0 ? 0.0 : t;
}

double fractional_part(double x) {
    const double f = x - std::trunc(x);
    return f == 0 ? 0.0 : f;
}

FunctionResult degrees_to_radians(double x) {
    return checked(x * kPi / 180);
}

FunctionResult radians_to_degrees(double x) {
    return checked(x * 180 / kPi);
}

}  // namespace vexio::inline functions
