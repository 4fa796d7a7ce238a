// The 24 trigonometric and hyperbolic keys: one row per key.
#include <array>
#include <cmath>

#include "complex/complex_functions.h"

namespace vexio {

namespace {

struct Arg {
    double a = 0, b = 0;  // X = a + ib
    PolarValue x;         // X in polar form, for the keys that start from it
    bool pole = false;
};

using Compute = Rect (*)(Arg&, Arithmetic&);

struct FunctionRow {
    std::string_view caption;
    Compute compute;
};

Rect sine(double a, double b, Arithmetic& m) {
    return {std::sin(a) * m.ch(b), std::cos(a) * m.sh(b)};
}

Rect cosine(double a, double b, Arithmetic& m) {
    return {std::cos(a) * m.ch(b), -std::sin(a) * m.sh(b)};
}

Rect reciprocal_of(Rect r, Arithmetic& m, bool clear_small_parts = true) {
    return reciprocal_step(polar_of_rectangular(r.re, r.im), m, clear_small_parts);
}

// The arccotangent takes σ = −1 only below the real axis with a real part
// that the display shows as positive (magnitudes below 10^-10 show as 0).
double arccotangent_sigma(double a, double b) {
    return (b < 0 && a >= 1e-10) ? -1.0 : 1.0;
}

constexpr std::array<FunctionRow, function_key_count> function_rows{{
    {"sen", [](Arg& x, Arithmetic& m) { return sine(x.a, x.b, m); }},
    {"cos", [](Arg& x, Arithmetic& m) { return cosine(x.a, x.b, m); }},
    {"tan",
     [](Arg& x, Arithmetic& m) {
         const double d = std::cos(2 * x.a) + m.ch(2 * x.b);
         return Rect{m.div(std::sin(2 * x.a), d), m.div(m.sh(2 * x.b), d)};
     }},
    {"cot",
     [](Arg& x, Arithmetic& m) {
         const double d = m.ch(2 * x.b) - std::cos(2 * x.a);
         return Rect{m.div(std::sin(2 * x.a), d), -m.div(m.sh(2 * x.b), d)};
     }},
    {"aSen", [](Arg& x, Arithmetic& m) { return arcsine_kernel(x.a, x.b, m); }},
    {"aCos", [](Arg& x, Arithmetic& m) { return arccosine_kernel(x.a, x.b, m); }},
    {"aTan", [](Arg& x, Arithmetic& m) { return arctangent_kernel(x.a, x.b, sign_of(x.a), m); }},
    {"aCot",
     [](Arg& x, Arithmetic& m) {
         const Rect k = arctangent_kernel(x.a, x.b, arccotangent_sigma(x.a, x.b), m);
         return Rect{pi() / 2 - k.re, -k.im};
     }},
    {"hSen",
     [](Arg& x, Arithmetic& m) {
         return Rect{std::cos(x.b) * m.sh(x.a), std::sin(x.b) * m.ch(x.a)};
     }},
    {"hCos",
     [](Arg& x, Arithmetic& m) {
         return Rect{std::cos(x.b) * m.ch(x.a), std::sin(x.b) * m.sh(x.a)};
     }},
    {"hTan",
     [](Arg& x, Arithmetic& m) {
         const double d = m.ch(2 * x.a) + std::cos(2 * x.b);
         return Rect{m.div(m.sh(2 * x.a), d), m.div(std::sin(2 * x.b), d)};
     }},
    {"hCot",
     [](Arg& x, Arithmetic& m) {
         const double d = m.ch(2 * x.a) - std::cos(2 * x.b);
         if (std::fabs(d) < 1e-10) {
             x.pole = true;
             return Rect{};
         }
         return Rect{m.div(m.sh(2 * x.a), d), -m.div(std::sin(2 * x.b), d)};
     }},
    {"ahSe",
     [](Arg& x, Arithmetic& m) {
         const Rect k = arcsine_kernel(-x.b, x.a, m);
         return Rect{k.im, -k.re};
     }},
    {"ahCo",
     [](Arg& x, Arithmetic& m) {
         const Rect k = arccosine_kernel(x.a, x.b, m);
         return Rect{-k.im, k.re};
     }},
    {"ahtg",
     [](Arg& x, Arithmetic& m) {
         const Rect k = arctangent_kernel(-x.b, x.a, 1, m);
         return Rect{k.im, -k.re};
     }},
    {"ahCt",
     [](Arg& x, Arithmetic& m) {
         const Rect k = arctangent_kernel(-x.b, x.a, 1, m);
         return Rect{k.im, pi() / 2 - k.re};
     }},
    {"sec", [](Arg& x, Arithmetic& m) { return reciprocal_of(cosine(x.a, x.b, m), m); }},
    {"csc", [](Arg& x, Arithmetic& m) { return reciprocal_of(sine(x.a, x.b, m), m); }},
    {"aSec",
     [](Arg& x, Arithmetic& m) {
         const Rect r = reciprocal_step(x.x, m);
         return arccosine_kernel(r.re, r.im, m);
     }},
    {"aCsc",
     [](Arg& x, Arithmetic& m) {
         const Rect r = reciprocal_step(x.x, m);
         return arcsine_kernel(r.re, r.im, m);
     }},
    {"hSec",
     [](Arg& x, Arithmetic& m) {
         const Rect c{std::cos(-x.b) * m.ch(x.a), -std::sin(-x.b) * m.sh(x.a)};
         return reciprocal_of(c, m);
     }},
    {"hCsc",
     [](Arg& x, Arithmetic& m) {
         const Rect c{std::sin(-x.b) * m.ch(x.a), std::cos(-x.b) * m.sh(x.a)};
         const Rect pq = reciprocal_of(c, m, false);
         return Rect{-pq.im, pq.re};
     }},
    {"ahSc",
     [](Arg& x, Arithmetic& m) {
         const Rect r = reciprocal_step(x.x, m);
         const Rect k = arccosine_kernel(r.re, r.im, m);
         return Rect{-k.im, k.re};
     }},
    {"ahCs",
     [](Arg& x, Arithmetic& m) {
         const Rect r = reciprocal_of({-x.b, x.a}, m);
         const Rect k = arcsine_kernel(r.re, r.im, m);
         return Rect{-k.im, k.re};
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

}  // namespace vexio
