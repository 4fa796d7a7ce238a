#include "triangles/triangle_solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>

namespace vexio::inline triangles {

namespace {

constexpr InputMarks mark_1{true, false, false};
constexpr InputMarks mark_2{false, true, false};
constexpr InputMarks mark_3{false, false, true};
constexpr InputMarks mark_12{true, true, false};
constexpr InputMarks mark_23{false, true, true};
constexpr InputMarks mark_13{true, false, true};
constexpr InputMarks mark_all{true, true, true};

struct Unit {
    double k;         // angle factor
    double straight;  // the straight angle
};

// The sine and cosine of an angle between 0 and the straight angle, in the
// window's unit. The argument is first taken where the function is steep
// (the supplement above a right angle, the complement for the cosine), so
// that rounding it to radians costs no digits near a straight or right angle.
double sine(double angle, const Unit& u) {
    return std::sin(std::min(angle, u.straight - angle) * u.k);
}

double cosine(double angle, const Unit& u) {
    return std::sin((u.straight / 2 - angle) * u.k);
}

bool finite(double v) {
    return std::isfinite(v);
}

// The lengths of a triangle divided by a power of two near the longest, so
// that squares and products neither overflow nor underflow where the lengths
// themselves are doubles; results are scaled back at the end.
struct Scaled {
    double a = 0, b = 0, c = 0, h = 0;
    int shift = 0;
};

int shift_for(std::initializer_list<double> lengths) {
    double longest = 0;
    for (double v : lengths)
        longest = std::max(longest, v);
    return longest > 0 ? std::ilogb(longest) : 0;
}

// u² + v² - w² without cancellation: the difference of the two closest
// squares as a product, where that is exact, then the third square. Its error
// is a few ulps of the smaller of u² and v², which is what the cosine of the
// angle between u and v can bear.
double cosine_term(double u, double v, double w) {
    const double big = std::max(u, v), small = std::min(u, v);
    return (big - w) * (big + w) + small * small;
}

// The area of the triangle with sides u, v, w by Heron's formula in Kahan's
// ordering, accurate for needles and flat triangles alike; 0 for a flat one.
// Each factor's root is taken apart, so that a side far shorter than the
// others does not take the product below the doubles.
double heron_area(double u, double v, double w) {
    std::array<double, 3> s{u, v, w};
    std::sort(s.begin(), s.end(), std::greater<>());
    const auto [p, q, r] = s;
    const auto root = [](double f) { return std::sqrt(std::max(f, 0.0)); };
    return (root(p + (q + r)) * root(p + (q - r))) * (root(r - (p - q)) * root(r + (p - q))) / 4;
}

// The results from the lengths given and those found at scale, and the angles
// x and y in radians; z is the straight angle less x and y, taken in double
// before it is rounded.
TriangleOutcome finish(TriangleSolution s, const Scaled& t, double x, double y, const Unit& u) {
    // A length given is kept as typed: at scale it may have gone below the doubles.
    const auto length = [&](double given, double scaled) {
        return given != 0 ? given : std::ldexp(scaled, t.shift);
    };
    s.a = length(s.a, t.a);
    s.b = length(s.b, t.b);
    s.c = length(s.c, t.c);
    s.h = length(s.h, t.h);
    // Half of b times h: it overflows only when the area itself does.
    s.area = s.b / 2 * s.h;
    s.x = static_cast<float>(x / u.k);
    s.y = static_cast<float>(y / u.k);
    // x and y may overshoot a hair in a triangle whose apex angle is below
    // their precision; that angle is then 0, never below.
    s.z = static_cast<float>(std::max(0.0, u.straight - x / u.k - y / u.k));
    const bool ok = finite(s.a) && finite(s.b) && finite(s.c) && finite(s.h) && finite(s.x) &&
                    finite(s.y) && finite(s.z) && finite(s.area);
    if (!ok) return mark_all;
    return s;
}

// The third side and the angle y once a, b, h and the signed distance from
// the foot of the height to the y vertex, b - p, are known.
TriangleOutcome close_on_base(const TriangleSolution& given, Scaled t, double x, double b_minus_p,
                              const Unit& u) {
    t.c = std::hypot(t.h, b_minus_p);
    if (t.c == 0 || !finite(t.c)) return mark_all;
    return finish(given, t, x, std::atan2(t.h, b_minus_p), u);
}

TriangleOutcome solve_bxy(double b, float x, float y, const Unit& u) {
    // The sum in double: in single precision it may round up to the straight angle.
    if (static_cast<double>(x) + y >= u.straight) return mark_23;
    // The apex angle exactly, before any rounding of the arguments: its sine
    // keeps all its digits however small the angle.
    const double sz = sine(u.straight - x - y, u);
    if (sz == 0) return mark_23;
    Scaled t;
    t.shift = shift_for({b});
    t.b = std::ldexp(b, -t.shift);
    const double sx = sine(x, u), sy = sine(y, u);
    if (sy == 0) return mark_3;
    // The law of sines.
    t.a = t.b * (sy / sz);
    t.c = t.b * (sx / sz);
    t.h = t.a * sx;
    return finish({.b = b}, t, x * u.k, y * u.k, u);
}

TriangleOutcome solve_bxa(double b, float x, double a, const Unit& u) {
    Scaled t;
    t.shift = shift_for({a, b});
    t.a = std::ldexp(a, -t.shift);
    t.b = std::ldexp(b, -t.shift);
    const double half = sine(x / 2.0, u);
    t.h = t.a * sine(x, u);
    // b - a·cos x as (b - a) + 2a·sin²(x/2): no cancellation where the foot
    // of the height comes near the y vertex.
    return close_on_base({.a = a, .b = b}, t, x * u.k, (t.b - t.a) + 2 * t.a * half * half, u);
}

TriangleOutcome solve_bca(double b, double c, double a, const Unit& u) {
    Scaled t;
    t.shift = shift_for({a, b, c});
    t.a = std::ldexp(a, -t.shift);
    t.b = std::ldexp(b, -t.shift);
    t.c = std::ldexp(c, -t.shift);
    if (t.b > t.a + t.c) return mark_23;
    if (t.c > t.a + t.b) return mark_13;
    if (t.a > t.b + t.c) return mark_12;
    // 4·area = 2ab·sin x = 2bc·sin y; the cosines from the law of cosines.
    const double area = heron_area(t.a, t.b, t.c);
    t.h = 2 * area / t.b;
    const double x = std::atan2(4 * area, cosine_term(t.a, t.b, t.c));
    const double y = std::atan2(4 * area, cosine_term(t.b, t.c, t.a));
    return finish({.a = a, .b = b, .c = c}, t, x, y, u);
}

TriangleOutcome solve_bha(double b, double h, double a, const Unit& u) {
    if (!(h <= a)) return mark_23;  // h longer than a: no triangle
    Scaled t;
    t.shift = shift_for({a, b});
    t.a = std::ldexp(a, -t.shift);
    t.b = std::ldexp(b, -t.shift);
    t.h = std::ldexp(h, -t.shift);
    // The foot of the height at p = √(a² - h²) from the x vertex, and
    // b - p = (b² - a² + h²) / (b + p), which keeps its digits when p is
    // close to b.
    const double p = std::sqrt((t.a - t.h) * (t.a + t.h));
    const double b_minus_p = ((t.b - t.a) * (t.b + t.a) + t.h * t.h) / (t.b + p);
    return close_on_base({.a = a, .b = b, .h = h}, t, std::atan2(t.h, p), b_minus_p, u);
}

TriangleOutcome solve_bxh(double b, float x, double h, const Unit& u) {
    const double sx = sine(x, u);
    if (sx == 0) return mark_2;
    Scaled t;
    t.shift = shift_for({b, h});
    t.b = std::ldexp(b, -t.shift);
    t.h = std::ldexp(h, -t.shift);
    t.a = t.h / sx;
    return close_on_base({.b = b, .h = h}, t, x * u.k, t.b - t.h * (cosine(x, u) / sx), u);
}

}  // namespace

double angle_factor(bool radians) {
    return radians ? 1.0 : 4 * std::atan(1.0) / 180;
}

double straight_angle(bool radians) {
    return radians ? 4 * std::atan(1.0) : 180.0;
}

TriangleOutcome solve_triangle(Combination combination, const std::array<double, 3>& inputs,
                               bool radians) {
    const auto& quantities = combination_inputs[static_cast<int>(combination)];
    std::array<float, 3> single{};
    for (int i = 0; i < 3; ++i) {
        InputMarks bad{};
        bad[i] = true;
        if (!finite(inputs[i])) return bad;
        if (is_angle(quantities[i])) {
            single[i] = static_cast<float>(inputs[i]);
            if (!finite(single[i])) return bad;
        }
    }
    const Unit u{angle_factor(radians), straight_angle(radians)};
    // No triangle has a side or height of zero or less, nor an angle outside
    // (0, straight angle): every such input is marked before any formula.
    InputMarks out_of_range{};
    for (int i = 0; i < 3; ++i) {
        out_of_range[i] =
            is_angle(quantities[i]) ? !(single[i] > 0 && single[i] < u.straight) : !(inputs[i] > 0);
    }
    if (out_of_range != InputMarks{}) return out_of_range;
    const auto [v1, v2, v3] = inputs;
    switch (combination) {
        case Combination::BXY:
            return solve_bxy(v1, single[1], single[2], u);
        case Combination::BXA:
            return solve_bxa(v1, single[1], v3, u);
        case Combination::BCA:
            return solve_bca(v1, v2, v3, u);
        case Combination::BHA:
            return solve_bha(v1, v2, v3, u);
        case Combination::BXH:
            return solve_bxh(v1, single[1], v3, u);
    }
    return mark_all;
}

}  // namespace vexio::inline triangles
