#include "triangles/triangle_solver.h"

#include <algorithm>
#include <cmath>

namespace vexio {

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

// The sine of an angle in the window's unit.
double sine(float angle, const Unit& u) {
    return std::sin(angle * u.k);
}

// The angle whose cosine and sine are given, between 0 and the straight angle
// when the sine is not negative.
float angle_of(double cosine, double sine_value, const Unit& u) {
    return static_cast<float>(std::atan2(sine_value, cosine) / u.k);
}

bool finite(double v) {
    return std::isfinite(v);
}

TriangleOutcome finish(TriangleSolution s, const Unit& u) {
    // x and y in single precision may overshoot a hair in a triangle whose apex
    // angle is below their precision; that angle is then 0, never below.
    s.z = std::max(0.0f, static_cast<float>(u.straight - s.x - s.y));
    s.area = s.b * s.h / 2;
    const bool ok = finite(s.a) && finite(s.b) && finite(s.c) && finite(s.h) && finite(s.x) &&
                    finite(s.y) && finite(s.z) && finite(s.area);
    if (!ok) return mark_all;
    return s;
}

// The third side and the angle y once the foot of the height is known: p is
// the signed distance of the foot from the x vertex.
TriangleOutcome close_on_base(TriangleSolution s, double p, const Unit& u) {
    s.c = std::sqrt(s.h * s.h + (s.b - p) * (s.b - p));
    if (s.c == 0 || !finite(s.c)) return mark_all;
    s.y = angle_of((s.b - p) / s.c, s.h / s.c, u);
    return finish(s, u);
}

TriangleOutcome solve_bxy(double b, float x, float y, const Unit& u) {
    if (x + y >= u.straight) return mark_23;
    const double tx = std::tan(x * u.k);
    const double ty = std::tan(y * u.k);
    const double cx = std::cos(x * u.k);
    if (tx + ty == 0) return mark_23;
    if (cx == 0) return mark_2;
    const double sy = sine(y, u);
    if (sy == 0) return mark_3;
    TriangleSolution s{.b = b, .x = x, .y = y};
    s.a = b * ty / (tx + ty) / cx;
    s.h = s.a * sine(x, u);
    s.c = s.h / sy;
    return finish(s, u);
}

TriangleOutcome solve_bxa(double b, float x, double a, const Unit& u) {
    TriangleSolution s{.a = a, .b = b, .x = x};
    const double p = a * std::cos(x * u.k);
    s.h = a * sine(x, u);
    return close_on_base(s, p, u);
}

TriangleOutcome solve_bca(double b, double c, double a, const Unit& u) {
    if (b > a + c) return mark_23;
    if (c > a + b) return mark_13;
    if (a > b + c) return mark_12;
    TriangleSolution s{.a = a, .b = b, .c = c};
    const double p = (a * a - c * c + b * b) / (2 * b);
    // The checks above make a*a - p*p non-negative; a flat triangle may still
    // round it a hair below zero.
    const double q = a * a - p * p;
    s.h = std::sqrt(q < 0 ? 0.0 : q);
    s.x = angle_of(p / a, s.h / a, u);
    s.y = angle_of((b - p) / c, s.h / c, u);
    return finish(s, u);
}

TriangleOutcome solve_bha(double b, double h, double a, const Unit& u) {
    const double ratio = h / a;
    if (!(ratio <= 1)) return mark_23;  // h longer than a: no triangle
    TriangleSolution s{.a = a, .b = b, .h = h};
    s.x = static_cast<float>(std::asin(ratio) / u.k);
    const double p = a * std::cos(s.x * u.k);
    return close_on_base(s, p, u);
}

TriangleOutcome solve_bxh(double b, float x, double h, const Unit& u) {
    const double sx = sine(x, u);
    if (sx == 0) return mark_2;
    TriangleSolution s{.b = b, .h = h, .x = x};
    s.a = h / sx;
    const double p = s.a * std::cos(x * u.k);
    return close_on_base(s, p, u);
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

}  // namespace vexio
