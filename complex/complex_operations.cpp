// The arithmetic, power, exponential and logarithm keys: one row per key
// with its handling of the last X, its domain check and its normalisation.
#include <array>
#include <cmath>

#include "complex/complex_functions.h"

namespace vexio::inline complex {

namespace {

// Saved stores x even when the zero check then stops the key. SavedAfterCheck keeps the old last X
// in that case. ModulusBeforeAngleAfter then leaves a mix: the new modulus, 0, beside the old
// angle.
enum class LastX { Saved, SavedAfterCheck, ModulusBeforeAngleAfter };
enum class ZeroCheck { None, X, Y };

using Compute = void (*)(PolarValue x, PolarValue y, EntryTexts& t, Arithmetic& a);

// The error is read only when the zero check hits, so a row with ZeroCheck::None carries
// ComplexErrorCode::None.
struct OperationRow {
    Operation op;
    LastX last_x;
    ZeroCheck check;
    ComplexErrorCode error;
    Compute compute;
    bool normalised_by_compute;  // y^x normalises between its stages
    Normalisation normalisation;
};

// Turning by 180 degrees makes up for the sign: -3 at 20 becomes 3 at 200. The angle is not
// brought back into a range here.
PolarValue with_positive_modulus(PolarValue p) {
    if (p.modulus < 0) return {-p.modulus, p.angle + 180};
    return p;
}

// Y + m0·e^(iθ0) as e^(iθ1)·(m1 + m0·e^(iδ)), δ = θ0 - θ1, so that parts
// that nearly cancel keep their digits: m1 + m0·cos δ is taken through
// 1 - cos δ = 2 sin²(δ/2) or 1 + cos δ = 2 cos²(δ/2) where it would cancel.
Rect sum_with(PolarValue y, double m0, double theta0) {
    // With m1 = 5 and m0 = -4 the first branch gives 1 + 8 sin²(δ/2), exactly 1 at δ = 0. With m0
    // = 4 the second gives 1 + 8 cos²(δ/2), which goes to 1 as δ nears 180.
    const double m1 = y.modulus, delta = theta0 - y.angle;
    const Rect turn = unit_in_degrees(delta), half = unit_in_degrees(delta / 2);
    double along = m1 + m0 * turn.re;
    if (std::fabs(m1 + m0) <= std::fabs(m1) / 2) {
        along = (m1 + m0) - 2 * m0 * half.im * half.im;
    } else if (std::fabs(m1 - m0) <= std::fabs(m1) / 2) {
        along = (m1 - m0) + 2 * m0 * half.re * half.re;
    }
    // The sum is now split along Y's direction and across it; the turn by Y's angle brings it back
    // to the real and imaginary axes.
    const double across = m0 * turn.im;
    const Rect unit = unit_in_degrees(y.angle);
    return {along * unit.re - across * unit.im, along * unit.im + across * unit.re};
}

void add(PolarValue x, PolarValue y, EntryTexts& t, Arithmetic& a) {
    const Rect r = sum_with(y, x.modulus, x.angle);
    fill_from_rectangular(t, a.check(r.re), a.check(r.im), a);
}

// Negating the modulus turns x by 180 degrees while its angle, and so δ, stays as given.
void subtract(PolarValue x, PolarValue y, EntryTexts& t, Arithmetic& a) {
    const Rect r = sum_with(y, -x.modulus, x.angle);
    fill_from_rectangular(t, a.check(r.re), a.check(r.im), a);
}

void multiply(PolarValue x, PolarValue y, EntryTexts& t, Arithmetic& a) {
    fill_from_polar(t, a.check(y.modulus * x.modulus), y.angle + x.angle, a);
}

void divide(PolarValue x, PolarValue y, EntryTexts& t, Arithmetic& a) {
    fill_from_polar(t, a.div(y.modulus, x.modulus), y.angle - x.angle, a);
}

void reciprocal(PolarValue x, PolarValue, EntryTexts& t, Arithmetic& a) {
    fill_from_polar(t, a.div(1, x.modulus), std::fabs(x.angle) < 1e-10 ? 0.0 : -x.angle, a);
}

// The cut applies to the squared modulus, so an operand with a modulus under 10^-5 gives 0.
void square(PolarValue x, PolarValue, EntryTexts& t, Arithmetic& a) {
    x = with_positive_modulus(x);
    double m = a.square(x.modulus);
    if (m < 1e-10) m = 0;
    fill_from_polar(t, m, 2 * x.angle, a);
}

// The sign has to go first, as pow of a negative base to 0.5 is NaN. -4 at 20 becomes 4 at 200,
// and its root is 2 at 100.
void square_root(PolarValue x, PolarValue, EntryTexts& t, Arithmetic& a) {
    x = with_positive_modulus(x);
    double m = std::pow(x.modulus, 0.5);
    if (m < 1e-10) m = 0;
    fill_from_polar(t, m, 0.5 * x.angle, a);
}

// ln(r·e^(iθ)) = ln r + iθ, with the angle taken from degrees to radians: modulus 1 at 180 gives 0
// + iπ. The row's zero check has already stopped a zero modulus.
void natural_log(PolarValue x, PolarValue, EntryTexts& t, Arithmetic& a) {
    x = with_positive_modulus(x);
    fill_from_rectangular(t, a.ln(x.modulus), degree() * x.angle, a);
}

// Dividing both parts by ln 10 changes the base: 100 at 90 degrees gives 2 + 0.682i.
void decimal_log(PolarValue x, PolarValue, EntryTexts& t, Arithmetic& a) {
    x = with_positive_modulus(x);
    fill_from_rectangular(t, a.ln(x.modulus) / std::log(10.0), degree() * x.angle / std::log(10.0),
                          a);
}

// e^(a + ib) from the real and imaginary texts, b in radians.
void exponential_of_texts(EntryTexts& t, Arithmetic& a) {
    // Both parts are read before fill_from_rectangular overwrites the texts they come from.
    const double e = a.exp(number_of(t.real));
    const double b = number_of(t.imaginary);
    fill_from_rectangular(t, e * std::cos(b), e * std::sin(b), a);
}

// The operands go unused: run_operation has already put the completed entry into the texts, and
// its rectangular parts are the exponent.
void exponential(PolarValue, PolarValue, EntryTexts& t, Arithmetic& a) {
    exponential_of_texts(t, a);
}

// The end of each stage of y^x: axis cases, the angle cleared, a positive modulus.
void finish_stage(EntryTexts& t) {
    apply_axis_cases(t);
    clear_small(t, AnglePart, 1e-10);
    make_modulus_positive(t);
}

// Y^X = e^(X·ln Y) in three stages, each written into the texts.
void power(PolarValue x, PolarValue y, EntryTexts& t, Arithmetic& a) {
    // For Y = 2 and X = 3 at angle 0, the stages give ln 2 = 0.693, then 2.079, then e^2.079 = 8.
    y = with_positive_modulus(y);
    fill_from_rectangular(t, a.ln(y.modulus), degree() * y.angle, a);
    finish_stage(t);

    // The logarithm is read back from the texts so that this stage works on what finish_stage made
    // of it.
    const PolarValue l = value_of_texts(t);
    double theta = l.angle + x.angle;
    if (std::fabs(theta) < 1e-10) theta = 0;
    fill_from_polar(t, a.check(l.modulus * x.modulus), theta, a);
    finish_stage(t);

    exponential_of_texts(t, a);
    // The sine of a rounded π leaves a residue near 10^-16; it is cleared before the axis cases
    // look at the parts.
    clear_small(t, RealPart | ImaginaryPart, 1e-10);
    finish_stage(t);
    clear_small(t, ModulusPart | RealPart | ImaginaryPart, 1e-10);
}

// square and square_root zero a small modulus themselves, so their rows use early_angle_only,
// which covers just the angle.
constexpr Normalisation plain{};
constexpr Normalisation early{.early_clearing = true};
constexpr Normalisation early_angle_only{.early_clearing = true, .covers = AnglePart};

// Rows are found by their op, so their order is free except for the first, row_of's fallback. The
// array size must follow the number of rows: a spare element would hold a null compute.
constexpr std::array<OperationRow, 11> operation_rows{{
    {Operation::Add, LastX::Saved, ZeroCheck::None, ComplexErrorCode::None, add, false, plain},
    {Operation::Subtract, LastX::Saved, ZeroCheck::None, ComplexErrorCode::None, subtract, false,
     plain},
    {Operation::Multiply, LastX::Saved, ZeroCheck::None, ComplexErrorCode::None, multiply, false,
     plain},
    {Operation::Divide, LastX::SavedAfterCheck, ZeroCheck::X, ComplexErrorCode::DivisionByZero,
     divide, false, early},
    {Operation::Power, LastX::Saved, ZeroCheck::Y, ComplexErrorCode::ZeroBase, power, true, plain},
    {Operation::Reciprocal, LastX::SavedAfterCheck, ZeroCheck::X, ComplexErrorCode::DivisionByZero,
     reciprocal, false, early},
    {Operation::Square, LastX::Saved, ZeroCheck::None, ComplexErrorCode::None, square, false,
     early_angle_only},
    {Operation::SquareRoot, LastX::Saved, ZeroCheck::None, ComplexErrorCode::None, square_root,
     false, early_angle_only},
    {Operation::Exponential, LastX::Saved, ZeroCheck::None, ComplexErrorCode::None, exponential,
     false, plain},
    {Operation::NaturalLog, LastX::Saved, ZeroCheck::X, ComplexErrorCode::LogarithmOfZero,
     natural_log, false, plain},
    {Operation::DecimalLog, LastX::ModulusBeforeAngleAfter, ZeroCheck::X,
     ComplexErrorCode::LogarithmOfZero, decimal_log, false, plain},
}};

// An operation without a row falls back to the first one, Add.
const OperationRow& row_of(Operation op) {
    for (const OperationRow& r : operation_rows) {
        if (r.op == op) return r;
    }
    return operation_rows.front();
}

}  // namespace

// These are the operations whose compute function reads y; a new one of that kind has to be added
// here as well as to the table.
bool takes_two_operands(Operation op) {
    return op == Operation::Add || op == Operation::Subtract || op == Operation::Multiply ||
           op == Operation::Divide || op == Operation::Power;
}

// Works on copies and returns the outcome, leaving it to the caller to store. On a zero operand or
// a failed calculation the texts returned are the completed entry, unchanged.
KeyOutcome run_operation(Operation op, PolarValue x, PolarValue y, const EntryTexts& completed,
                         PolarValue last_x) {
    const OperationRow& row = row_of(op);
    KeyOutcome out;
    out.texts = completed;
    out.last_x = last_x;
    if (row.last_x == LastX::Saved) out.last_x = x;
    if (row.last_x == LastX::ModulusBeforeAngleAfter) out.last_x.modulus = x.modulus;
    const bool zero = (row.check == ZeroCheck::X && x.modulus == 0) ||
                      (row.check == ZeroCheck::Y && y.modulus == 0);
    if (zero) {
        out.error = row.error;
        return out;
    }
    // Past the zero check the three LastX policies agree: last X is the whole of x, and it stays
    // so even if the calculation then fails.
    out.last_x = x;

    Arithmetic a;
    row.compute(x, y, out.texts, a);
    // compute may have written part of its result by now, so the completed texts are put back.
    if (a.failed()) {
        out.failure = a.failure();
        out.texts = completed;
        return out;
    }
    if (!row.normalised_by_compute) normalise(out.texts, row.normalisation);
    return out;
}

}  // namespace vexio::inline complex
