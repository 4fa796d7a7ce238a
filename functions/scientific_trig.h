#pragma once

#include <span>
#include <string_view>

#include "functions/scientific.h"

namespace vexio::inline functions {

// π / 180: the factor from degrees to radians, with π as 4 × arctan 1.
double degree_factor();

// The first bank. k is the factor from the angle unit to radians (1 in
// radians); an argument the function cannot take is the generic error.
FunctionResult sine(double x, double k);
// A cosine below 1E-15 in magnitude is 0, so that cos 90° is 0.
FunctionResult cosine(double x, double k);
FunctionResult tangent(double x, double k);
FunctionResult arc_tangent(double x, double k);

// How a function of the second bank meets the angle unit.
enum class AngleUse {
    Argument,  // its argument is an angle: X × k is taken
    Result,    // its result is an angle: the result is divided by k
};

// A function of the second bank, in radians. It returns NaN or an infinity
// where it has no value at x (outside its domain, or a pole) or its value is
// beyond the range of a double.
struct BankFunction {
    std::string_view caption;
    double (*radians)(double);
    AngleUse angle;
};

// The twenty functions of the second bank, in the order of their key indices.
std::span<const BankFunction> second_bank();

// The value of second-bank function `index` (0 to 19) at x, with k as above;
// error code 15 where it has none.
FunctionResult second_bank_value(int index, double x, double k);

}  // namespace vexio::inline functions
