#pragma once

#include <optional>

#include "core/error_table.h"

namespace vexio::inline functions {

// A function key's result: the new X, or the error the main display shows instead.
struct FunctionResult {
    double value = 0;
    std::optional<ErrorCode> error;

    bool ok() const { return !error; }
};

// The numbers the power keys show in their message box.
enum class PowerFault { None = 0, Domain = 5, Overflow = 6, DivisionByZero = 11 };

struct PowerResult {
    double value = 0;
    PowerFault fault = PowerFault::None;
};

// y to the power x. 0 to a negative power is a division by zero; a negative y
// with a non-integer x is outside the domain; a result beyond a double overflows.
// A result too small for a double is 0.
PowerResult power(double y, double x);
// e to the power x; only an overflow can fail.
PowerResult exponential(double x);

// The square root: 0 and negative numbers are errors of their own.
FunctionResult square_root(double x);
// The natural and the decimal logarithm: 0 and negative numbers are errors.
FunctionResult natural_log(double x);
FunctionResult decimal_log(double x);
// 1 / x; 0 is a division by zero.
FunctionResult reciprocal(double x);
// x percent of y.
FunctionResult percent(double y, double x);
// x as a percentage of the total y; y = 0 is a division by zero.
FunctionResult percent_of_total(double y, double x);
// The percentage change from y to x; y = 0 is a division by zero.
FunctionResult percent_difference(double y, double x);
// x truncated toward zero, and what truncation leaves; never -0.
double integer_part(double x);
double fractional_part(double x);
// Degrees to radians and back, with π as 4 × arctan 1.
FunctionResult degrees_to_radians(double x);
FunctionResult radians_to_degrees(double x);

// Every result above is beyond the range of a double when it is not finite:
// that is error code 15, and no result is given.

}  // namespace vexio::inline functions
