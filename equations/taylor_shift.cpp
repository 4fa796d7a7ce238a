// The Taylor coefficients of a polynomial by repeated synthetic division,
// carried in double-double arithmetic.
#include "equations/taylor_shift.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace vexio::inline equations {

namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// hi + lo with |lo| within half an ulp of hi.
struct Twofold {
    double hi = 0, lo = 0;
};

// Needs |a| >= |b| for lo to be the exact rounding error of the sum, so callers pass the main part
// first.
Twofold quick_sum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// v is the part of b.hi that reached s, so e is the exact error of the leading sum, whichever
// operand is larger.
Twofold operator+(Twofold a, Twofold b) {
    const double s = a.hi + b.hi;
    const double v = s - a.hi;
    const double e = (a.hi - (s - v)) + (b.hi - v);
    return quick_sum(s, e + a.lo + b.lo);
}

Twofold operator*(Twofold a, double b) {
    const double p = a.hi * b;
    // fma rounds only once, so short of underflow it yields exactly what a.hi * b lost.
    return quick_sum(p, std::fma(a.hi, b, -p) + a.lo * b);
}

Twofold operator-(Twofold a) {
    return {-a.hi, -a.lo};
}

struct TwofoldComplex {
    Twofold re, im;
};

// a + u·b.
TwofoldComplex multiply_add(TwofoldComplex a, std::complex<double> u, TwofoldComplex b) {
    return {a.re + b.re * u.real() + -(b.im * u.imag()), a.im + b.im * u.real() + b.re * u.imag()};
}

}  // namespace

TaylorShift taylor_shift(const ScaledPolynomial& p, std::complex<double> z) {
    const int n = p.degree;
    TaylorShift s;
    const double size_of_z = std::fmax(std::fabs(z.real()), std::fabs(z.imag()));
    // ilogb gives no usable order for 0, so a centre at 0 keeps the unit 1.
    s.order = size_of_z == 0 ? 0 : std::ilogb(size_of_z);
    // The coefficients of p(2^order·u), brought near 1.
    int top = INT_MIN;
    for (int i = 0; i <= n; ++i) {
        if (p.c[at(i)] != 0) top = std::max(top, std::ilogb(p.c[at(i)]) + s.order * i);
    }
    std::array<TwofoldComplex, 5> a{};
    for (int i = 0; i <= n; ++i) {
        // top is still INT_MIN only when all coefficients are 0, and must then stay out of the
        // subtraction.
        const double c = top == INT_MIN ? 0.0 : std::ldexp(p.c[at(i)], s.order * i - top);
        a[at(i)].re.hi = c;
        s.noise[at(i)] = std::fabs(c);
    }
    const std::complex<double> u(std::ldexp(z.real(), -s.order), std::ldexp(z.imag(), -s.order));
    const double size = std::abs(u);
    for (int j = 0; j < n; ++j) {
        // i runs downward because a[i + 1] must already hold this pass's value; a[j] is final
        // after pass j. For y² about 3, order is 1, u is 1.5 and t becomes 2.25, 3, 1: that is 9 +
        // 6w + w² with w in units of 2, divided by 4.
        for (int i = n - 1; i >= j; --i) {
            a[at(i)] = multiply_add(a[at(i)], u, a[at(i + 1)]);
            // The same recurrence on absolute values, so no terms cancel.
            s.noise[at(i)] += size * s.noise[at(i + 1)];
        }
    }
    for (int j = 0; j <= n; ++j) {
        s.t[at(j)] = {a[at(j)].re.hi + a[at(j)].re.lo, a[at(j)].im.hi + a[at(j)].im.lo};
        s.noise[at(j)] *= epsilon;
    }
    return s;
}

}  // namespace vexio::inline equations
