// The 24 trigonometric and hyperbolic keys: one row per key. The direct
// functions are the library's complex functions, which agree with the
// formulas of the keys and keep their digits where those formulas cancel;
// the inverse ones are their kernels with each key's branch.
#include <array>
#include <cmath>
#include <complex>

#include "complex/complex_functions.h"

namespace vexio::inline complex {

namespace {

using Complex = std::complex<double>;

struct Arg {
    double a = 0, b = 0;  // X = a + ib
    PolarValue x;         // X in polar form, for the keys that start from it
    bool pole = false;
    Complex z() const { return {a, b}; }
};

using Compute = Rect (*)(Arg&, Arithmetic&);

struct FunctionRow {
    std::string_view caption;
    Compute compute;
};

Rect rect_of(Complex z) {
    return {z.real(), z.imag()};
}

// i·(u + iv), which the hyperbolic keys pass through.
Rect times_i(Rect r) {
    return {-r.im, r.re};
}

// The arccotangent takes σ = −1 only below the real axis with a real part
// that the display shows as positive (magnitudes below 10^-10 show as 0).
double arccotangent_sigma(double a, double b) {
    return (b < 0 && a >= 1e-10) ? -1.0 : 1.0;
}

constexpr std::array<FunctionRow, function_key_count> function_rows{{
    {"sen", [](Arg& x, Arithmetic&) { return rect_of(std::sin(x.z())); }},
    {"cos", [](Arg& x, Arithmetic&) { return rect_of(std::cos(x.z())); }},
    {"tan", [](Arg& x, Arithmetic&) { return rect_of(std::tan(x.z())); }},
    {"cot", [](Arg& x, Arithmetic&) { return rect_of(1.0 / std::tan(x.z())); }},
    {"aSen", [](Arg& x, Arithmetic&) { return arcsine_kernel(x.a, x.b); }},
    {"aCos", [](Arg& x, Arithmetic&) { return arccosine_kernel(x.a, x.b); }},
    {"aTan", [](Arg& x, Arithmetic& m) { return arctangent_kernel(x.a, x.b, sign_of(x.a), m); }},
    {"aCot",
     [](Arg& x, Arithmetic& m) {
         const double sigma = arccotangent_sigma(x.a, x.b);
         const Rect k = arctangent_kernel(x.a, x.b, sigma, m);
         return Rect{arccotangent_real(x.a, x.b) + (1 - sigma) * pi() / 2, -k.im};
     }},
    {"hSen", [](Arg& x, Arithmetic&) { return rect_of(std::sinh(x.z())); }},
    {"hCos", [](Arg& x, Arithmetic&) { return rect_of(std::cosh(x.z())); }},
    {"hTan", [](Arg& x, Arithmetic&) { return rect_of(std::tanh(x.z())); }},
    {"hCot",
     [](Arg& x, Arithmetic&) {
         // The denominator ch 2a - cos 2b, as 2(sh² a + sin² b).
         const double sh = std::sinh(x.a), sin = std::sin(x.b);
         if (2 * (sh * sh + sin * sin) < 1e-10) {
             x.pole = true;
             return Rect{};
         }
         return rect_of(1.0 / std::tanh(x.z()));
     }},
    {"ahSe",
     [](Arg& x, Arithmetic&) {
         const Rect k = arcsine_kernel(-x.b, x.a);
         return Rect{k.im, -k.re};
     }},
    {"ahCo", [](Arg& x, Arithmetic&) { return times_i(arccosine_kernel(x.a, x.b)); }},
    {"ahtg",
     [](Arg& x, Arithmetic& m) {
         const Rect k = arctangent_kernel(-x.b, x.a, 1, m);
         return Rect{k.im, -k.re};
     }},
    {"ahCt",
     [](Arg& x, Arithmetic& m) {
         const Rect k = arctangent_kernel(-x.b, x.a, 1, m);
         return Rect{k.im, arccotangent_real(-x.b, x.a)};
     }},
    {"sec", [](Arg& x, Arithmetic& m) { return reciprocal_of(rect_of(std::cos(x.z())), m); }},
    {"csc", [](Arg& x, Arithmetic& m) { return reciprocal_of(rect_of(std::sin(x.z())), m); }},
    {"aSec", [](Arg& x, Arithmetic& m) { return arccosine_kernel(reciprocal_argument(x.x, m)); }},
    {"aCsc", [](Arg& x, Arithmetic& m) { return arcsine_kernel(reciprocal_argument(x.x, m)); }},
    {"hSec", [](Arg& x, Arithmetic& m) { return reciprocal_of(rect_of(std::cosh(x.z())), m); }},
    {"hCsc",
     [](Arg& x, Arithmetic& m) {
         // The sine of (-b, a) is i·sinh X.
         const Rect pq = reciprocal_of(times_i(rect_of(std::sinh(x.z()))), m, false);
         return times_i(pq);
     }},
    {"ahSc",
     [](Arg& x, Arithmetic& m) { return times_i(arccosine_kernel(reciprocal_argument(x.x, m))); }},
    {"ahCs",
     [](Arg& x, Arithmetic& m) {
         return times_i(arcsine_kernel(reciprocal_argument(Rect{-x.b, x.a}, m)));
     }},
}};

}  // namespace

std::string_view function_caption(int index) {
    return function_rows.at(static_cast<std::size_t>(index)).caption;
}

FunctionValue function_value(int index, double a, double b, PolarValue x) {
    Arithmetic m;
    Arg arg{a, b, x};
    FunctionValue out;
    out.value = function_rows.at(static_cast<std::size_t>(index)).compute(arg, m);
    out.value.re = m.check(out.value.re);
    out.value.im = m.check(out.value.im);
    out.failure = m.failure();
    out.pole = arg.pole;
    return out;
}

KeyOutcome run_function_key(int index, PolarValue x, const EntryTexts& completed) {
    KeyOutcome out;
    out.texts = completed;
    out.last_x = x;
    const FunctionValue f =
        function_value(index, number_of(completed.real), number_of(completed.imaginary), x);
    if (f.pole) {
        out.error = ComplexErrorCode::DivisionByZero;
        return out;
    }
    Arithmetic m;
    m.fail(f.failure);
    fill_from_rectangular(out.texts, f.value.re, f.value.im, m);
    if (m.failed()) {
        out.error = ComplexErrorCode::FunctionFailure;
        out.texts = completed;
        return out;
    }
    normalise(out.texts, {.early_clearing = false, .covers = AllParts, .threshold = 1e-7});
    return out;
}

}  // namespace vexio::inline complex
