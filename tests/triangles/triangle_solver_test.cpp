/*
 * Tests solve_triangle, which takes three inputs in the order of a Combination and returns either
 * a full TriangleSolution or InputMarks that flag the inputs at fault. Ordinary triangles are
 * checked against reference values built from the law of sines, extreme ones against precomputed
 * figures, and bad data against the expected marks. A sweep over many inputs then looks for
 * negative or non-finite results, and single tests cover flat triangles, radians and rounding.
 * Throughout, side a lies opposite angle y, c opposite x and b opposite z, with h standing on the
 * base b.
 */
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
    // x is the angle between b and a, y the angle between b and c.
    double b, x, y;
};

struct Reference {
    double a, b, c, h, x, y, z;
};

// Works by the law of sines from the base and its opposite angle z. For b = 10, x = 30, y = 60: z
// = 90, a = 10 * sin 60 = 8.66, c = 10 * sin 30 = 5 and h = 8.66 * sin 30 = 4.33. It needs x + y
// below 180, or sin z is no longer positive.
Reference reference(const Shape& s) {
    const double r = pi / 180;
    const double z = 180 - s.x - s.y;
    const double a = s.b * std::sin(s.y * r) / std::sin(z * r);
    const double c = s.b * std::sin(s.x * r) / std::sin(z * r);
    return {a, s.b, c, a * std::sin(s.x * r), s.x, s.y, z};
}

// The inputs (1), (2), (3) a combination takes from a reference triangle.
std::array<double, 3> inputs_for(Combination k, const Reference& t) {
    // The order of the values is the order of the letters in the combination's name, and
    // solve_triangle reads them by position. Swapping two would describe another triangle.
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
    // Reached only by a value outside the five cases; it yields three zeros.
    return {};
}

struct SolveCase {
    std::string name;
    Combination combination;
    Shape shape;
};

std::vector<SolveCase> solve_cases() {
    // The shapes put the right or obtuse angle at each end of the base and at the apex, since
    // sines alone cannot tell an angle from its supplement. ObtuseAtX has float literals, so its
    // angles lose nothing when the solver takes them in single precision; it is close to the
    // triangle with b = 4, c = 6, a = 3.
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
            // Names such as "bxy_Right" become test names, so they must stay unique and use only
            // letters, digits and underscores. Five combinations by six shapes, less the skipped
            // one, give 29 cases.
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
    // Must be fatal: std::get on the other alternative would throw.
    ASSERT_TRUE(std::holds_alternative<TriangleSolution>(out));
    const TriangleSolution& s = std::get<TriangleSolution>(out);

    // Tolerances grow with the triangle: lengths with the base, areas and squared sides with its
    // square. For b = 10 a length may be off by 1e-4 and the area by 1e-3. The angles get a fixed
    // 1e-4 degrees, as they are held in single precision, where neighbouring values near 120 lie
    // about 8e-6 apart.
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
    // Each side is paired with the angle opposite it: a with y, b with z, c with x. A solver that
    // swapped two angles would fail here as well as against the reference.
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
    // One flag for each input, in input order; true means that the input is marked.
    InputMarks marks;
};

constexpr double inf = std::numeric_limits<double>::infinity();

class MarksTheInputsConcerned : public testing::TestWithParam<RefusedCase> {};

TEST_P(MarksTheInputsConcerned, WithoutSolving) {
    const RefusedCase& p = GetParam();
    const TriangleOutcome out = solve_triangle(p.combination, p.inputs, false);
    ASSERT_TRUE(std::holds_alternative<InputMarks>(out));
    // All three flags are compared, so marking an input that is not concerned fails as well as
    // missing one that is.
    EXPECT_EQ(std::get<InputMarks>(out), p.marks);
}

// Where inputs conflict, all that take part are marked: angles of 100 and 80 leave nothing for z,
// so both are flagged. When one side is too long, as with 10 against 2 + 3, the marks fall on the
// two short ones. Several bad values are marked together, as in bxa_EveryInput. With b = 1e308 the
// area overflows and every input is marked. The limits of single precision count too: an angle of
// 1e-50 becomes 0, and 1e39 exceeds the largest float, about 3.4e38.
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

// Thin, obtuse, huge and tiny triangles against references worked out to 60
// digits from the inputs as the solver takes them (angles in single
// precision): a, b, c, h and the area (0 where it lies below the doubles), and
// x, y and z in degrees.
struct Extreme {
    const char* name;
    Combination combination;
    // In the combination's own order, which differs from that of lengths: BCA takes b, c, a, while
    // lengths begins with a.
    std::array<double, 3> inputs;
    std::array<double, 5> lengths;
    std::array<double, 3> angles;
};

// These rows defeat the plain formulas. Sides of 1e200 overflow when squared and those of 1e-200
// vanish. In the needle, b falls short of a + c by less than 1e-4, so subtracting squares would
// lose most digits. In the last row x becomes 179.999969482 in single precision and y stays near
// 0.000023; their sum rounded to single precision would be 180 and leave z = 0, whereas the
// expected z is 7.5e-6.
const Extreme extremes[] = {
    {"needle_from_three_sides",
     Combination::BCA,
     {1397773.11298771, 63.0385715687686, 1397710.0744907},
     {1.3977100744906999e+6, 1.3977731129877099e+6, 6.3038571568768603e+1, 9.695218095847613e-2,
      6.7758575894638478e+4},
     {3.97432263306e-6, 8.81199055627e-2, 1.7991187612e+2}},
    {"sides_of_1e200",
     Combination::BCA,
     {2, 1e+200, 1e+200},
     {9.9999999999999997e+199, 2.0, 9.9999999999999997e+199, 9.9999999999999997e+199,
      9.9999999999999997e+199},
     {9.0e+1, 9.0e+1, 0.0}},
    {"sides_of_1e_minus_200",
     Combination::BCA,
     {3e-200, 4e-200, 5e-200},
     {4.9999999999999999e-200, 2.9999999999999999e-200, 3.9999999999999999e-200,
      3.9999999999999999e-200, 0},
     {5.31301023542e+1, 9.0e+1, 3.68698976458e+1}},
    {"obtuse_flat_from_three_sides",
     Combination::BCA,
     {10, 4.0000001, 6},
     {6.0, 1.0e+1, 4.0000001000000003, 6.9282032717441997e-4, 3.4641016358720999e-3},
     {6.61594679936e-3, 9.92391997851e-3, 1.79983460133e+2}},
    {"thin_from_two_sides_and_angle",
     Combination::BXA,
     {1000000.0, 0.001, 1000000.5},
     {1.0000005e+6, 1.0e+6, 1.7460458213483492e+1, 1.7453302074690785e+1, 8.7266510373453925e+6},
     {1.0000000475e-3, 9.16404538739e+1, 8.8358546126e+1}},
    {"obtuse_from_two_sides_and_angle",
     Combination::BXA,
     {3, 179.5, 100000.0},
     {1.0e+5, 3.0, 1.0000299988577262e+5, 8.726535498373935e+2, 1.3089803247560902e+3},
     {1.795e+2, 4.9998500064e-1, 1.49993596512e-5}},
    {"side_of_1e200_and_angle",
     Combination::BXA,
     {1, 30, 1e+200},
     {9.9999999999999997e+199, 1.0, 9.9999999999999997e+199, 4.9999999999999998e+199,
      2.4999999999999999e+199},
     {3.0e+1, 1.5e+2, 0.0}},
    {"thin_from_height",
     Combination::BHA,
     {1000000.0, 1e-09, 1000000.001},
     {1.000000001e+6, 1.0e+6, 1.0000000474979513e-3, 1.0000000000000001e-9, 5.0000000000000003e-4},
     {5.72957794558e-14, 1.79999942704e+2, 5.72957767344e-5}},
    {"height_of_1e199",
     Combination::BHA,
     {1, 1e+199, 2e+199},
     {2.0000000000000002e+199, 1.0, 2.0000000000000002e+199, 1.0000000000000001e+199,
      5.0000000000000005e+198},
     {3.0e+1, 1.5e+2, 0.0}},
    {"thin_from_angle_and_height",
     Combination::BXH,
     {10000.0, 0.01, 1.7},
     {9.7402827843872735e+3, 1.0e+4, 2.597229276465539e+2, 1.7, 8.4999999999999998e+3},
     {9.99999977648e-3, 3.7502857976e-1, 1.7961497142e+2}},
    {"height_of_1e200",
     Combination::BXH,
     {1e-100, 45, 1e+200},
     {1.414213562373095e+200, 1.0e-100, 1.414213562373095e+200, 9.9999999999999997e+199,
      4.9999999999999999e+99},
     {4.5e+1, 1.35e+2, 0.0}},
    {"apex_of_a_hundredth",
     Combination::BXY,
     {1, 89.99, 90},
     {5.7283542719163363e+3, 1.0, 5.7283541846312313e+3, 5.7283541846312313e+3,
      2.8641770923156157e+3},
     {8.99899978638e+1, 9.0e+1, 1.00021362305e-2}},
    {"base_of_1e_minus_200",
     Combination::BXY,
     {1e-200, 179, 0.5},
     {9.9999999999999998e-201, 9.9999999999999998e-201, 1.9999238461283425e-200,
      1.7452406437283513e-202, 0},
     {1.79e+2, 5.0e-1, 5.0e-1}},
    {"angles_summing_to_180_in_single_precision",
     Combination::BXY,
     {1000, 179.99997, 2.3e-05},
     {3.0594962485771734e+3, 1.0e+3, 4.0594962485770665e+3, 1.629586272890748e-3,
      8.1479313644537399e-1},
     {1.79999969482e+2, 2.30000005104e-5, 7.51757761464e-6}},
};

class ExtremeTriangles : public testing::TestWithParam<Extreme> {};

// Lengths to 1e-12 of their size; angles to their single precision; an area
// below the least normal double may come out as 0.
TEST_P(ExtremeTriangles, SolvedToFullPrecision) {
    const Extreme& e = GetParam();
    const TriangleOutcome out = solve_triangle(e.combination, e.inputs, false);
    ASSERT_TRUE(std::holds_alternative<TriangleSolution>(out));
    const TriangleSolution& s = std::get<TriangleSolution>(out);
    const double lengths[] = {s.a, s.b, s.c, s.h, s.area};
    const char* names[] = {"a", "b", "c", "h", "area"};
    for (int i = 0; i < 5; ++i) {
        const double expected = e.lengths[i];
        // A relative tolerance is useless here: for an expected 0 it would be 0 too. Areas such as
        // 3e-200 * 4e-200 / 2 lie below the range of doubles, so a result up to the least normal
        // double is accepted.
        if (expected < std::numeric_limits<double>::min()) {
            EXPECT_LE(lengths[i], std::numeric_limits<double>::min()) << names[i];
            continue;
        }
        EXPECT_NEAR(lengths[i], expected, 1e-12 * expected) << names[i];
    }
    const float angles[] = {s.x, s.y, s.z};
    const char* angle_names[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        const double expected = e.angles[i];
        // 2^-23 is the relative spacing of floats at its widest, about 1.2e-7. The added 1e-30
        // matters only where the expected angle is 0, as in the rows with sides of 1e200.
        EXPECT_NEAR(angles[i], expected, 0x1p-23 * expected + 1e-30) << angle_names[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Triangles, ExtremeTriangles, testing::ValuesIn(extremes),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TriangleSolver, FlatTrianglesPassTheChecks) {
    // b = 5 equals 2 + 3 exactly, so the apex lies on the base and z takes the whole straight
    // angle. Equality passes; only a side longer than the other two together is refused, as in
    // bca_BTooLong.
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
    // The values sit on and around the limits 0, 90 and 180, with negatives and small fractions
    // between. The 18 values give 18^3 = 5832 triples for each combination and unit, so every
    // value added makes the sweep noticeably longer.
    const std::vector<double> values{-200, -10, -1, 0,  1e-3, 0.5, 1,   3,   10,
                                     45,   60,  89, 90, 91,   135, 179, 180, 200};
    int solved = 0;
    for (bool radians : {false, true}) {
        // The cast below relies on the Combination values running without gaps from 0 to
        // combination_count - 1.
        for (int k = 0; k < combination_count; ++k) {
            for (double v1 : values) {
                for (double v2 : values) {
                    for (double v3 : values) {
                        const auto out =
                            solve_triangle(static_cast<Combination>(k), {v1, v2, v3}, radians);
                        const auto* s = std::get_if<TriangleSolution>(&out);
                        // Refused inputs are not examined here; the marks have tests of their own.
                        if (!s) continue;
                        ++solved;
                        for (double part : {s->a, s->b, s->c, s->h, double(s->x), double(s->y),
                                            double(s->z), s->area}) {
                            // A NaN or an infinity fails as well as a negative part. The fatal
                            // form ends the sweep at the first bad triangle instead of printing a
                            // message for each.
                            ASSERT_TRUE(std::isfinite(part) && part >= 0)
                                << "combination " << k << " inputs " << v1 << ", " << v2 << ", "
                                << v3 << (radians ? " rad" : " deg");
                        }
                    }
                }
            }
        }
    }
    // Keeps the sweep from passing emptily: if the solver refused nearly everything, the checks
    // above would hardly run.
    EXPECT_GT(solved, 1000);
}

TEST(TriangleSolver, RadiansAngleOfPiIsRefused) {
    // Unlike 180, pi has no exact binary value, and rounding it to single precision gives slightly
    // more than the double. It must still be refused as a straight angle, with only x marked.
    const auto out = solve_triangle(Combination::BXA, {4, pi, 3}, true);
    ASSERT_TRUE(std::holds_alternative<InputMarks>(out));
    EXPECT_EQ(std::get<InputMarks>(out), (InputMarks{false, true, false}));
}

TEST(TriangleSolver, TheExampleOfTheManual) {
    // By hand: z = 180 - 30 - 60 = 90, a = 10 * sin 60, c = 10 * sin 30, h = a * sin 30 and area =
    // 10 * h / 2. z is compared exactly because 30, 60 and 180 are whole numbers that a float
    // holds without rounding.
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
    // The law of cosines gives cos x = (9 + 16 - 36) / 24 = -11/24, hence 117.28 degrees. The
    // negative cosine is what makes x obtuse; an arcsine would return its supplement, 62.72.
    const auto out = solve_triangle(Combination::BCA, {4, 6, 3}, false);
    ASSERT_TRUE(std::holds_alternative<TriangleSolution>(out));
    const auto& s = std::get<TriangleSolution>(out);
    EXPECT_NEAR(s.x, 117.28, 0.005);
    EXPECT_NEAR(s.z, 36.34, 0.005);
}

TEST(TriangleSolver, RadiansQuarterAnglesGiveARightIsoscelesTriangle) {
    // z is the remaining pi / 2 and comes back in radians like the inputs. Then a = c = 2 * sin(pi
    // / 4) = sqrt(2) and h = a * sin(pi / 4) = 1. The tolerances leave room for pi / 4 rounded to
    // single precision.
    const auto out = solve_triangle(Combination::BXY, {2, pi / 4, pi / 4}, true);
    ASSERT_TRUE(std::holds_alternative<TriangleSolution>(out));
    const auto& s = std::get<TriangleSolution>(out);
    EXPECT_NEAR(s.z, pi / 2, 1e-6);
    EXPECT_NEAR(s.a, s.c, 1e-6);
    EXPECT_NEAR(s.a, std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(s.h, 1, 1e-6);
}

TEST(TriangleSolver, RadiansRightAnglesAreRefused) {
    // The two angles use up the straight angle, so both are marked, just as 90 and 90 are in
    // degrees.
    const auto out = solve_triangle(Combination::BXY, {2, pi / 2, pi / 2}, true);
    ASSERT_TRUE(std::holds_alternative<InputMarks>(out));
    EXPECT_EQ(std::get<InputMarks>(out), (InputMarks{false, true, true}));
}

TEST(TriangleSolver, TypedAnglesAreSinglePrecision) {
    // 30.000000001 is 30 in single precision, so z is exactly 90.
    const auto out = solve_triangle(Combination::BXY, {10, 30.000000001, 60}, false);
    ASSERT_TRUE(std::holds_alternative<TriangleSolution>(out));
    // Floats near 30 lie about 2e-6 apart, so the extra 1e-9 disappears. The comparison is exact
    // on purpose: a solver that kept the typed double would be caught in z.
    EXPECT_EQ(std::get<TriangleSolution>(out).x, 30.0f);
    EXPECT_EQ(std::get<TriangleSolution>(out).z, 90.0f);
}

TEST(TriangleSolver, UnitConstants) {
    // angle_factor turns an angle of the chosen unit into radians, and straight_angle is half a
    // turn in that unit. The values 1 and 180 are exact, while those built from pi may differ in
    // the last bits.
    EXPECT_DOUBLE_EQ(angle_factor(false), pi / 180);
    EXPECT_EQ(angle_factor(true), 1);
    EXPECT_EQ(straight_angle(false), 180);
    EXPECT_DOUBLE_EQ(straight_angle(true), pi);
}

}  // namespace
}  // namespace vexio
