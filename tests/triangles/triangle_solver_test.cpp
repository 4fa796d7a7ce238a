#include "triangles/triangle_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vexio {
namespace {

constexpr double pi = 3.14159265358979323846;

// A reference triangle given by its base and the two angles on it, in degrees.
struct Shape {
    std::string name;
    double b, x, y;
};

struct Reference {
    double a, b, c, h, x, y, z;
};

Reference reference(const Shape& s) {
    const double r = pi / 180;
    const double z = 180 - s.x - s.y;
    const double a = s.b * std::sin(s.y * r) / std::sin(z * r);
    const double c = s.b * std::sin(s.x * r) / std::sin(z * r);
    return {a, s.b, c, a * std::sin(s.x * r), s.x, s.y, z};
}

// The inputs (1), (2), (3) a combination takes from a reference triangle.
std::array<double, 3> inputs_for(Combination k, const Reference& t) {
    switch (k) {
        case Combination::BXY:
            return {t.b, t.x, t.y};
        case Combination::BXA:
            return {t.b, t.x, t.a};
        case Combination::BCA:
            return {t.b, t.c, t.a};
        case Combination::BHA:
            return {t.b, t.h, t.a};
        case Combination::BXH:
            return {t.b, t.x, t.h};
    }
    return {};
}

struct SolveCase {
    std::string name;
    Combination combination;
    Shape shape;
};

std::vector<SolveCase> solve_cases() {
    const std::vector<Shape> shapes{
        {"Right", 10, 30, 60},    // right angle at the apex
        {"RightAtY", 4, 40, 90},  // right angle on the base
        {"Acute", 7, 50, 70},        {"ObtuseAtY", 6, 25, 120},
        {"ObtuseAtApex", 9, 20, 35}, {"ObtuseAtX", 4, 117.279617f, 26.384247f},
    };
    const std::vector<std::pair<std::string, Combination>> combinations{{"bxy", Combination::BXY},
                                                                        {"bxa", Combination::BXA},
                                                                        {"bca", Combination::BCA},
                                                                        {"bha", Combination::BHA},
                                                                        {"bxh", Combination::BXH}};
    std::vector<SolveCase> cases;
    for (const auto& [cname, k] : combinations) {
        for (const Shape& s : shapes) {
            // From b, h and a the solver picks the triangle with an acute x.
            if (k == Combination::BHA && s.x > 90) continue;
            cases.push_back({cname + "_" + s.name, k, s});
        }
    }
    return cases;
}

class SolvesKnownTriangles : public testing::TestWithParam<SolveCase> {};

TEST_P(SolvesKnownTriangles, AgreesWithTheLawsOfSinesAndCosines) {
    const SolveCase& p = GetParam();
    const Reference t = reference(p.shape);
    const TriangleOutcome out = solve_triangle(p.combination, inputs_for(p.combination, t), false);
    ASSERT_TRUE(std::holds_alternative<TriangleSolution>(out));
    const TriangleSolution& s = std::get<TriangleSolution>(out);

    const double length_tol = 1e-5 * t.b;
    EXPECT_NEAR(s.a, t.a, length_tol);
    EXPECT_NEAR(s.b, t.b, length_tol);
    EXPECT_NEAR(s.c, t.c, length_tol);
    EXPECT_NEAR(s.h, t.h, length_tol);
    EXPECT_NEAR(s.x, t.x, 1e-4);
    EXPECT_NEAR(s.y, t.y, 1e-4);
    EXPECT_NEAR(s.z, t.z, 1e-4);
    EXPECT_NEAR(s.area, t.b * t.h / 2, 1e-5 * t.b * t.b);

    // The laws hold among the results themselves, whatever the reference says.
    const double r = pi / 180;
    const double x = s.x * r, y = s.y * r, z = s.z * r;
    EXPECT_NEAR(s.a / std::sin(y), s.c / std::sin(x), length_tol);
    EXPECT_NEAR(s.b / std::sin(z), s.c / std::sin(x), length_tol);
    EXPECT_NEAR(s.c * s.c, s.a * s.a + s.b * s.b - 2 * s.a * s.b * std::cos(x), 1e-4 * t.b * t.b);
    EXPECT_NEAR(s.a * s.a, s.b * s.b + s.c * s.c - 2 * s.b * s.c * std::cos(y), 1e-4 * t.b * t.b);
}

INSTANTIATE_TEST_SUITE_P(Triangles, SolvesKnownTriangles, testing::ValuesIn(solve_cases()),
                         [](const auto& row) { return row.param.name; });

// Data refused by the checks, or that no formula can take, mark the inputs concerned.
struct RefusedCase {
    std::string name;
    Combination combination;
    std::array<double, 3> inputs;
    InputMarks marks;
};

constexpr double inf = std::numeric_limits<double>::infinity();

class MarksTheInputsConcerned : public testing::TestWithParam<RefusedCase> {};

TEST_P(MarksTheInputsConcerned, WithoutSolving) {
    const RefusedCase& p = GetParam();
    const TriangleOutcome out = solve_triangle(p.combination, p.inputs, false);
    ASSERT_TRUE(std::holds_alternative<InputMarks>(out));
    EXPECT_EQ(std::get<InputMarks>(out), p.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Triangles, MarksTheInputsConcerned,
    testing::Values(
        RefusedCase{"bxy_TwoRightAngles", Combination::BXY, {10, 90, 90}, {false, true, true}},
        RefusedCase{"bxy_NegativeXBesideARightAngle",
                    Combination::BXY,
                    {10, -90, 90},
                    {false, true, false}},
        RefusedCase{
            "bxy_AnglesFillTheStraightAngle", Combination::BXY, {10, 100, 80}, {false, true, true}},
        RefusedCase{"bxy_AnglesBeyondTheStraightAngle",
                    Combination::BXY,
                    {10, -100, -85},
                    {false, true, true}},
        RefusedCase{"bxy_OppositeAngles", Combination::BXY, {10, 30, -30}, {false, false, true}},
        RefusedCase{"bxy_NegativeX", Combination::BXY, {10, -20, 60}, {false, true, false}},
        RefusedCase{"bxy_NegativeB", Combination::BXY, {-10, 30, 60}, {true, false, false}},
        RefusedCase{"bxy_StraightY", Combination::BXY, {10, 30, 180}, {false, false, true}},
        RefusedCase{"bxy_ZeroY", Combination::BXY, {10, 30, 0}, {false, false, true}},
        RefusedCase{"bxy_Overflow", Combination::BXY, {1e308, 30, 60}, {true, true, true}},
        RefusedCase{"bxa_ZeroX", Combination::BXA, {5, 0, 5}, {false, true, false}},
        RefusedCase{"bxa_StraightX", Combination::BXA, {4, 180, 3}, {false, true, false}},
        RefusedCase{
            "bxa_XBeyondTheStraightAngle", Combination::BXA, {10, 200, 5}, {false, true, false}},
        RefusedCase{"bxa_NegativeA", Combination::BXA, {10, 30, -5}, {false, false, true}},
        RefusedCase{"bxa_EveryInput", Combination::BXA, {0, -30, -5}, {true, true, true}},
        RefusedCase{"bca_BTooLong", Combination::BCA, {10, 2, 3}, {false, true, true}},
        RefusedCase{"bca_CTooLong", Combination::BCA, {2, 10, 3}, {true, false, true}},
        RefusedCase{"bca_ATooLong", Combination::BCA, {2, 3, 10}, {true, true, false}},
        RefusedCase{"bca_NegativeSide", Combination::BCA, {4, 6, -3}, {false, false, true}},
        RefusedCase{"bca_ZeroB", Combination::BCA, {0, 3, 3}, {true, false, false}},
        RefusedCase{"bca_ZeroA", Combination::BCA, {3, 3, 0}, {false, false, true}},
        RefusedCase{"bca_ZeroC", Combination::BCA, {3, 0, 3}, {false, true, false}},
        RefusedCase{"bha_HeightAboveA", Combination::BHA, {10, 6, 5}, {false, true, true}},
        RefusedCase{"bha_ZeroHeightAndA", Combination::BHA, {10, 0, 0}, {false, true, true}},
        RefusedCase{"bha_ZeroHeight", Combination::BHA, {5, 0, 5}, {false, true, false}},
        RefusedCase{"bha_NegativeHeight", Combination::BHA, {5, -3, 5}, {false, true, false}},
        RefusedCase{"bxh_ZeroHeight", Combination::BXH, {10, 30, 0}, {false, false, true}},
        RefusedCase{"bxh_ZeroHeightAndZeroX", Combination::BXH, {10, 0, 0}, {false, true, true}},
        RefusedCase{"bxh_NegativeHeight", Combination::BXH, {10, 30, -4}, {false, false, true}},
        RefusedCase{"bxh_ZeroX", Combination::BXH, {10, 0, 4}, {false, true, false}},
        RefusedCase{"bxh_StraightX", Combination::BXH, {10, 180, 4}, {false, true, false}},
        RefusedCase{
            "bxh_AngleTooSmallForSingle", Combination::BXH, {10, 1e-50, 4}, {false, true, false}},
        RefusedCase{"InfiniteInput", Combination::BCA, {4, inf, 3}, {false, true, false}},
        RefusedCase{"AngleBeyondSingle", Combination::BXA, {4, 1e39, 3}, {false, true, false}}),
    [](const auto& row) { return row.param.name; });

TEST(TriangleSolver, FlatTrianglesPassTheChecks) {
    const auto out = solve_triangle(Combination::BCA, {5, 2, 3}, false);
    ASSERT_TRUE(std::holds_alternative<TriangleSolution>(out));
    const auto& s = std::get<TriangleSolution>(out);
    EXPECT_EQ(s.h, 0);
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 0);
    EXPECT_EQ(s.z, 180);
}

// Whatever is typed, a triangle that comes out has no negative part.
TEST(TriangleSolver, NoSolutionHasANegativePart) {
    const std::vector<double> values{-200, -10, -1, 0,  1e-3, 0.5, 1,   3,   10,
                                     45,   60,  89, 90, 91,   135, 179, 180, 200};
    int solved = 0;
    for (bool radians : {false, true}) {
        for (int k = 0; k < combination_count; ++k) {
            for (double v1 : values) {
                for (double v2 : values) {
                    for (double v3 : values) {
                        const auto out =
                            solve_triangle(static_cast<Combination>(k), {v1, v2, v3}, radians);
                        const auto* s = std::get_if<TriangleSolution>(&out);
                        if (!s) continue;
                        ++solved;
                        for (double part : {s->a, s->b, s->c, s->h, double(s->x), double(s->y),
                                            double(s->z), s->area}) {
                            ASSERT_TRUE(std::isfinite(part) && part >= 0)
                                << "combination " << k << " inputs " << v1 << ", " << v2 << ", "
                                << v3 << (radians ? " rad" : " deg");
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(solved, 1000);
}

TEST(TriangleSolver, RadiansAngleOfPiIsRefused) {
    const auto out = solve_triangle(Combination::BXA, {4, pi, 3}, true);
    ASSERT_TRUE(std::holds_alternative<InputMarks>(out));
    EXPECT_EQ(std::get<InputMarks>(out), (InputMarks{false, true, false}));
}

TEST(TriangleSolver, TheExampleOfTheManual) {
    const auto out = solve_triangle(Combination::BXY, {10, 30, 60}, false);
    ASSERT_TRUE(std::holds_alternative<TriangleSolution>(out));
    const auto& s = std::get<TriangleSolution>(out);
    EXPECT_NEAR(s.a, 8.660254, 1e-6);
    EXPECT_NEAR(s.c, 5, 1e-9);
    EXPECT_NEAR(s.h, 4.330127, 1e-6);
    EXPECT_EQ(s.z, 90);
    EXPECT_NEAR(s.area, 21.650635, 1e-6);
}

TEST(TriangleSolver, ObtuseXFromThreeSides) {
    const auto out = solve_triangle(Combination::BCA, {4, 6, 3}, false);
    ASSERT_TRUE(std::holds_alternative<TriangleSolution>(out));
    const auto& s = std::get<TriangleSolution>(out);
    EXPECT_NEAR(s.x, 117.28, 0.005);
    EXPECT_NEAR(s.z, 36.34, 0.005);
}

TEST(TriangleSolver, RadiansQuarterAnglesGiveARightIsoscelesTriangle) {
    const auto out = solve_triangle(Combination::BXY, {2, pi / 4, pi / 4}, true);
    ASSERT_TRUE(std::holds_alternative<TriangleSolution>(out));
    const auto& s = std::get<TriangleSolution>(out);
    EXPECT_NEAR(s.z, pi / 2, 1e-6);
    EXPECT_NEAR(s.a, s.c, 1e-6);
    EXPECT_NEAR(s.a, std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(s.h, 1, 1e-6);
}

TEST(TriangleSolver, RadiansRightAnglesAreRefused) {
    const auto out = solve_triangle(Combination::BXY, {2, pi / 2, pi / 2}, true);
    ASSERT_TRUE(std::holds_alternative<InputMarks>(out));
    EXPECT_EQ(std::get<InputMarks>(out), (InputMarks{false, true, true}));
}

TEST(TriangleSolver, TypedAnglesAreSinglePrecision) {
    // 30.000000001 is 30 in single precision, so z is exactly 90.
    const auto out = solve_triangle(Combination::BXY, {10, 30.000000001, 60}, false);
    ASSERT_TRUE(std::holds_alternative<TriangleSolution>(out));
    EXPECT_EQ(std::get<TriangleSolution>(out).x, 30.0f);
    EXPECT_EQ(std::get<TriangleSolution>(out).z, 90.0f);
}

TEST(TriangleSolver, UnitConstants) {
    EXPECT_DOUBLE_EQ(angle_factor(false), pi / 180);
    EXPECT_EQ(angle_factor(true), 1);
    EXPECT_EQ(straight_angle(false), 180);
    EXPECT_DOUBLE_EQ(straight_angle(true), pi);
}

}  // namespace
}  // namespace vexio
