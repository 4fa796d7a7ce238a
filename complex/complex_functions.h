#pragma once

#include <array>
#include <string_view>

#include "complex/checked_arithmetic.h"
#include "complex/complex_state.h"
#include "complex/entry_texts.h"

namespace vexio::inline complex {

// The three kernels on a complex argument u + iv, each the branch its formula
// gives: the principal arcsine and arccosine, with v = 0 counting as above the
// real axis; the principal arctangent turned by π where σ differs from the
// sign of u. With u = 0 and |v| > 1 the formula for t divides by u; t is then
// the real part of the principal arctangent of (+0, v). u = 0 with v = ±1 fails.
Rect arcsine_kernel(double u, double v);
Rect arccosine_kernel(double u, double v);

// A kernel argument w that is itself the result of a step (a reciprocal), with
// 1 - w and 1 + w formed from the step's own input: near the branch points ±1
// the two kernels are only as good as those two differences, which rounding w
// first would spoil.
struct KernelArgument {
    Rect w, one_minus, one_plus;
};
Rect arcsine_kernel(const KernelArgument& x);
Rect arccosine_kernel(const KernelArgument& x);
Rect arctangent_kernel(double u, double v, double sigma, Arithmetic& a);
// π/2 - t for the arctangent kernel's t with σ = +1, without the cancellation
// of that difference when t is near π/2.
double arccotangent_real(double u, double v);

// 1/(m, θ) in rectangular form: the angle is negated (0 when below 10^-10)
// and, when clear_small_parts, parts below 10^-10 are set to 0.
Rect reciprocal_step(PolarValue p, Arithmetic& a, bool clear_small_parts = true);
// The same for a rectangular value, taken into polar form as a rectangular
// entry is (a modulus below 10^-10 fails as a division by zero).
Rect reciprocal_of(Rect w, Arithmetic& a, bool clear_small_parts = true);
// The two reciprocal steps, parts below 10^-10 set to 0, as kernel arguments.
KernelArgument reciprocal_argument(PolarValue p, Arithmetic& a);
KernelArgument reciprocal_argument(Rect w, Arithmetic& a);

// The raw result of a function key on X = a + ib (X also in polar form).
struct FunctionValue {
    Rect value;
    Failure failure = Failure::None;
    bool pole = false;  // hyperbolic cotangent with its denominator below 10^-10
};

inline constexpr int function_key_count = 24;

// The designed caption of function key index (0 to 23).
std::string_view function_caption(int index);

FunctionValue function_value(int index, double a, double b, PolarValue x);

// What a key leaves behind: the normalised texts when it succeeded, an error
// code for the error routine, or an arithmetic failure for a message box.
struct KeyOutcome {
    EntryTexts texts;
    PolarValue last_x;
    ComplexErrorCode error = ComplexErrorCode::None;
    Failure failure = Failure::None;
    bool ok() const { return error == ComplexErrorCode::None && failure == Failure::None; }
};

// A function key after complete_entry: `completed` holds the completed texts,
// x the completed X. The last X becomes X in every case.
KeyOutcome run_function_key(int index, PolarValue x, const EntryTexts& completed);

enum class Operation {
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Reciprocal,
    Square,
    SquareRoot,
    Exponential,
    NaturalLog,
    DecimalLog,
};

bool takes_two_operands(Operation op);

// An operation key after complete_entry: x is the completed X, y the level 1
// as it stands, last_x the last X before the key.
KeyOutcome run_operation(Operation op, PolarValue x, PolarValue y, const EntryTexts& completed,
                         PolarValue last_x);

}  // namespace vexio::inline complex
