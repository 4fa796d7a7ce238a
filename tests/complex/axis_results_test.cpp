// Results on or next to an axis: the modulus and angle kept for X must name
// the number the real and imaginary texts show, with a modulus that is not
// negative and the axis's own angle.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "complex/complex_functions.h"
#include "tests/complex/window_fixture.h"

namespace vexio {
namespace {

struct Operand {
    EntryForm form;
    std::string first, second;  // modulus and angle, or real and imaginary part
};

Operand polar(std::string m, std::string theta) {
    return {EntryForm::Polar, std::move(m), std::move(theta)};
}
Operand rect(std::string re, std::string im) {
    return {EntryForm::Rectangular, std::move(re), std::move(im)};
}

struct Completed {
    EntryTexts texts;
    PolarValue x;
};

Completed complete(const Operand& o) {
    Completed c;
    if (o.form == EntryForm::Polar) {
        c.texts = {o.first, o.second, "", ""};
    } else {
        c.texts = {"", "", o.first, o.second};
    }
    c.x = complete_entry(c.texts, o.form);
    return c;
}

struct AxisCase {
    const char* name;
    Operation op;
    Operand y, x;
    double re, im;  // the exact result
    double angle;   // the angle X must keep
};

void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << c.name;
}

// The texts describe one number: the kept modulus and angle give the shown parts.
void expect_one_number(const EntryTexts& t, double re, double im, double angle) {
    const PolarValue kept = value_of_texts(t);
    EXPECT_GE(kept.modulus, 0) << t.modulus;
    EXPECT_DOUBLE_EQ(kept.angle, angle) << t.angle;
    const Rect r = rectangular_of(kept);
    const double size = std::hypot(re, im);
    EXPECT_NEAR(r.re, re, 1e-12 * size);
    EXPECT_NEAR(r.im, im, 1e-12 * size);
    EXPECT_NEAR(number_of(t.real), re, 1e-12 * size);
    EXPECT_NEAR(number_of(t.imaginary), im, 1e-12 * size);
}

class AxisResultTest : public testing::TestWithParam<AxisCase> {};

TEST_P(AxisResultTest, KeepsTheNumberItShows) {
    const AxisCase& c = GetParam();
    const Completed y = complete(c.y);
    const Completed x = complete(c.x);
    const KeyOutcome out = run_operation(c.op, x.x, y.x, x.texts, {});
    ASSERT_TRUE(out.ok());
    expect_one_number(out.texts, c.re, c.im, c.angle);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AxisResultTest,
    testing::Values(
        AxisCase{"MinusOneToTheHalf", Operation::Power, rect("-1", "0"), polar("0.5", "0"), 0, 1,
                 90},
        AxisCase{"MinusOnePolarToTheHalf", Operation::Power, polar("1", "180"), polar("0.5", "0"),
                 0, 1, 90},
        AxisCase{"IToTheFirst", Operation::Power, polar("1", "90"), polar("1", "0"), 0, 1, 90},
        AxisCase{"IToTheFifth", Operation::Power, polar("1", "90"), polar("5", "0"), 0, 1, 90},
        AxisCase{"IToTheMinusFirst", Operation::Power, polar("1", "90"), rect("-1", "0"), 0, -1,
                 -90},
        AxisCase{"MinusNineToTheHalf", Operation::Power, rect("-9", "0"), polar("0.5", "0"), 0, 3,
                 90},
        AxisCase{"MinusTwoToOneAndAHalf", Operation::Power, rect("-2", "0"), polar("1.5", "0"), 0,
                 -2 * std::sqrt(2.0), -90},
        AxisCase{"NearlyIOverOne", Operation::Divide, rect("-1E-11", "1"), polar("1", "0"), 0, 1,
                 90},
        AxisCase{"OneOverNearlyMinusI", Operation::Divide, polar("1", "0"), rect("-1E-11", "-1"), 0,
                 1, 90},
        AxisCase{"ReciprocalOfNearlyMinusI", Operation::Reciprocal, polar("0", "0"),
                 rect("-1E-11", "-1"), 0, 1, 90},
        // A left-half value (negative modulus) turned onto the imaginary axis.
        AxisCase{"LeftHalfTurnedOntoTheAxis", Operation::Multiply, rect("-1", "1"),
                 polar("1", "135"), 0, -std::sqrt(2.0), -90}),
    [](const testing::TestParamInfo<AxisCase>& i) { return std::string(i.param.name); });

// The last X brings back an operand whose real part is shown as 0.
TEST_F(ComplexWindowTest, LastXOfAnOperandNextToTheImaginaryAxisIsI) {
    click("Option2");
    rectangular("-1E-11", "1");
    click("inverso");
    click("ultimo");
    EXPECT_GE(level(0).modulus, 0);
    EXPECT_DOUBLE_EQ(level(0).angle, 90);
    EXPECT_NEAR(level_rect(0).im, 1, 1e-15);
    EXPECT_EQ(shown("immaginario"), "1.00");
}

// y^x leaves i in X: adding i gives 2i, and the stack row shows it.
TEST_F(ComplexWindowTest, SquareRootOfMinusOneThenPlusIIsTwoI) {
    click("Option2");
    rectangular("-1", "0");
    click("entra");
    rectangular("0.5", "0");
    click("potenza");
    EXPECT_NEAR(level_rect(0).im, 1, 1e-14);
    rectangular("0", "1");
    click("somma");
    EXPECT_NEAR(level_rect(0).re, 0, 1e-14);
    EXPECT_NEAR(level_rect(0).im, 2, 1e-14);
    EXPECT_EQ(shown("stac0y"), "2.00");
}

}  // namespace
}  // namespace vexio
