/*
 * Evaluates two banks of trigonometric and hyperbolic functions in the caller's angle unit, given
 * as a factor k to radians. The first bank applies k in its own functions. The second is a table
 * of radian-only functions, and a single lookup decides from the table entry whether k scales the
 * argument or divides the result. A missing value travels as NaN or an infinity to the final
 * check, which turns it into an error: the generic one for the first bank, OutOfRange for the
 * second.
 */
#include "functions/scientific_trig.h"

#include <array>
#include <cmath>
#include <limits>

namespace vexio::inline functions {

namespace {

using Wide = long double;

// Marks an argument without a result. NaN stays NaN when divided by k, so checked() still sees it.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
const Wide kPi = 4 * std::atan(Wide{1});

FunctionResult checked(double v, ErrorCode e) {
    if (!std::isfinite(v)) return {.error = e};
    return {.value = v};
}

// The second bank's functions in radians. They are worked out in long double
// and with identities that stay accurate near the ends of their domains
// (1 / X near ±1, an inverse near its pole), then rounded once to a double.
double to_double(Wide v) {
    return static_cast<double>(v);
}

// √(X² − 1) without overflow or cancellation.
Wide root_x2_minus_1(Wide a) {
    return std::sqrt((a - 1) * (a + 1));
}

double arc_sine(double x) {
    return std::fabs(x) > 1 ? kNoValue : to_double(std::asin(Wide{x}));
}
double hyp_sine(double x) {
    return to_double(std::sinh(Wide{x}));
}
double arc_hyp_sine(double x) {
    return to_double(std::asinh(Wide{x}));
}
double arc_cosine(double x) {
    return std::fabs(x) > 1 ? kNoValue : to_double(std::acos(Wide{x}));
}
double hyp_cosine(double x) {
    return to_double(std::cosh(Wide{x}));
}
double arc_hyp_cosine(double x) {
    return x < 1 ? kNoValue : to_double(std::acosh(Wide{x}));
}
double hyp_tangent(double x) {
    return to_double(std::tanh(Wide{x}));
}
double arc_hyp_tangent(double x) {
    return std::fabs(x) >= 1 ? kNoValue : to_double(std::atanh(Wide{x}));
}
double cotangent(double x) {
    const Wide t = std::tan(Wide{x});
    return t == 0 ? kNoValue : to_double(1 / t);
}
// The range is 0 to π, as with π/2 − arctan X.
double arc_cotangent(double x) {
    // Zero needs its own case: 1 / 0 gives arctan ∞ = π/2, and the x > 0 test below would then add
    // π and end at 3π/2.
    if (x == 0) return to_double(kPi / 2);
    const Wide a = std::atan(1 / Wide{x});
    // Adding π moves negative arguments into the range: for x = -1, a is -π/4 and the result 3π/4.
    return to_double(x > 0 ? a : kPi + a);
}
double hyp_cotangent(double x) {
    return x == 0 ? kNoValue : to_double(1 / std::tanh(Wide{x}));
}
double arc_hyp_cotangent(double x) {
    if (std::fabs(x) <= 1) return kNoValue;
    // Both forms work on the magnitude and the sign is put back at the end. They are the same
    // function: at a = 1.5, log1p(4) / 2 and atanh(2/3) are both ln 5 / 2, about 0.805.
    const Wide a = std::fabs(Wide{x});
    // Near 1 the reciprocal would carry the whole error into the pole.
    const Wide r = a < 2 ? std::log1p(2 / (a - 1)) / 2 : std::atanh(1 / a);
    return to_double(std::copysign(r, Wide{x}));
}
double secant(double x) {
    const Wide c = std::cos(Wide{x});
    return c == 0 ? kNoValue : to_double(1 / c);
}
double arc_secant(double x) {
    if (std::fabs(x) < 1) return kNoValue;
    // The arctangent gives the angle for |x|, and a negative x is mirrored about π/2: x = 2 gives
    // arctan √3 = π/3, x = -2 gives 2π/3.
    const Wide a = std::atan(root_x2_minus_1(std::fabs(Wide{x})));
    return to_double(x > 0 ? a : kPi - a);
}
double hyp_secant(double x) {
    return to_double(1 / std::cosh(Wide{x}));
}
double arc_hyp_secant(double x) {
    if (x <= 0 || x > 1) return kNoValue;
    const Wide w = x;
    const Wide s = std::sqrt((1 - w) * (1 + w));
    // For a small w, s rounds to 1, where atanh is infinite, so the logarithm takes over below
    // 0.5. The two agree elsewhere: w = 0.6 gives s = 0.8, and both come to ln 3.
    return to_double(w >= Wide{0.5} ? std::atanh(s) : std::log((1 + s) / w));
}
double cosecant(double x) {
    const Wide s = std::sin(Wide{x});
    return s == 0 ? kNoValue : to_double(1 / s);
}
double arc_cosecant(double x) {
    if (std::fabs(x) < 1) return kNoValue;
    // atan2 takes a root of 0 without a division, so x = 1 gives π/2.
    const Wide a = std::atan2(Wide{1}, root_x2_minus_1(std::fabs(Wide{x})));
    return to_double(std::copysign(a, Wide{x}));
}
double hyp_cosecant(double x) {
    return x == 0 ? kNoValue : to_double(1 / std::sinh(Wide{x}));
}
double arc_hyp_cosecant(double x) {
    return x == 0 ? kNoValue : to_double(std::asinh(1 / Wide{x}));
}

using enum AngleUse;

// A row's position is its index, so moving a row changes which function an index selects.
constexpr std::array kSecondBank = std::to_array<BankFunction>({
    {"aSe", arc_sine, Result},        {"hSe", hyp_sine, Argument},
    {"haS", arc_hyp_sine, Result},    {"aCo", arc_cosine, Result},
    {"hCo", hyp_cosine, Argument},    {"haC", arc_hyp_cosine, Result},
    {"hTa", hyp_tangent, Argument},   {"haT", arc_hyp_tangent, Result},
    {"Cta", cotangent, Argument},     {"aCt", arc_cotangent, Result},
    {"hCt", hyp_cotangent, Argument}, {"haCt", arc_hyp_cotangent, Result},
    {"Sec", secant, Argument},        {"aSc", arc_secant, Result},
    {"hSc", hyp_secant, Argument},    {"haSc", arc_hyp_secant, Result},
    {"Csc", cosecant, Argument},      {"aCsc", arc_cosecant, Result},
    {"hCs", hyp_cosecant, Argument},  {"haCs", arc_hyp_cosecant, Result},
});
static_assert(kSecondBank.size() == 20);

}  // namespace

double degree_factor() {
    return 4 * std::atan(1.0) / 180;
}

FunctionResult sine(double x, double k) {
    return checked(std::sin(x * k), ErrorCode::Generic);
}

FunctionResult cosine(double x, double k) {
    const double c = std::cos(x * k);
    // In degrees, cos 90° comes out near 6E-17 because π is rounded. NaN fails the comparison and
    // so still reaches checked() as an error.
    return checked(std::fabs(c) < 1e-15 ? 0.0 : c, ErrorCode::Generic);
}

FunctionResult tangent(double x, double k) {
    return checked(std::tan(x * k), ErrorCode::Generic);
}

FunctionResult arc_tangent(double x, double k) {
    // k must not be 0. With k = π/180, x = 1 gives (π/4) / k = 45.
    return checked(std::atan(x) / k, ErrorCode::Generic);
}

std::span<const BankFunction> second_bank() {
    return kSecondBank;
}

FunctionResult second_bank_value(int index, double x, double k) {
    // The range test comes before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= static_cast<int>(kSecondBank.size()))
        return {.error = ErrorCode::OutOfRange};
    const BankFunction& f = kSecondBank[static_cast<std::size_t>(index)];
    // In degrees, "aSe" at x = 1 gives (π/2) / k = 90, while "Cta" at x = 45 is called with 45 · k
    // = π/4 and gives 1.
    const double r = f.angle == Argument ? f.radians(x * k) : f.radians(x) / k;
    return checked(r, ErrorCode::OutOfRange);
}

}  // namespace vexio::inline functions
