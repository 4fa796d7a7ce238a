// A number beyond the double range, typed or pasted into an entry box, is
// refused with the error sound; nothing moves and nothing is computed from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/complex/window_fixture.h"

namespace vexio {
namespace {

struct RangeCase {
    const char* name;
    EntryForm form;
    const char* box;    // the box the text goes into
    const char* other;  // the other box of the form, typed first
    std::string other_text;
    std::string text;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string ten_megabytes_of_digits(10'000'000, '9');

const RangeCase range_cases[] = {
    {"Modulus1E400", EntryForm::Polar, "vettore", "angolo", "30", "1E400"},
    {"NegativeModulus", EntryForm::Polar, "vettore", "angolo", "30", "-1E400"},
    {"Angle1E400", EntryForm::Polar, "angolo", "vettore", "2", "1E400"},
    {"RealTenMegabytes", EntryForm::Rectangular, "reale", "immaginario", "1",
     ten_megabytes_of_digits},
    {"Imaginary1E400", EntryForm::Rectangular, "immaginario", "reale", "1", "1E400"},
    // Each part is a double, their modulus is not.
    {"ModulusOfTwoLargeParts", EntryForm::Rectangular, "immaginario", "reale", "1.7E308",
     "1.7E308"},
};

class EntryRangeTest : public ComplexWindowTest, public testing::WithParamInterface<RangeCase> {
  protected:
    // A finished result in X and Y, a part being typed, and the window's state.
    void prepare() {
        const RangeCase& c = GetParam();
        if (c.form == EntryForm::Rectangular) click("Option2");
        type(c.other, "5");
        click("entra");
        type(c.other, "7");
        click("somma");  // 12 in X, a lift pending
        type(c.box, "3");
        type(c.other, c.other_text.c_str());
        before_x = level(0);
        before_y = level(1);
        before_text = shown(c.box);
        platform.take_sounds();
    }
    void expect_nothing_moved() {
        const RangeCase& c = GetParam();
        const std::vector<std::string> sounds = platform.take_sounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ahi.wav"), 1);
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.back(), "ahi.wav");
        EXPECT_EQ(level(0).modulus, before_x.modulus);
        EXPECT_EQ(level(0).angle, before_x.angle);
        EXPECT_EQ(level(1).modulus, before_y.modulus);
        EXPECT_EQ(shown(c.box), before_text);
        // The typing goes on where it was.
        type(c.box, (before_text + "1").c_str());
        EXPECT_EQ(level(1).modulus, before_y.modulus);
    }

    PolarValue before_x, before_y;
    std::string before_text;
};

TEST_P(EntryRangeTest, TypedTextIsRefused) {
    prepare();
    type(GetParam().box, GetParam().text.c_str());
    expect_nothing_moved();
}

TEST_P(EntryRangeTest, PastedTextIsRefused) {
    prepare();
    platform.clipboard_set_text(GetParam().text);
    const char* paste = nullptr;
    const std::string box = GetParam().box;
    if (box == "vettore") paste = "incolla1";
    if (box == "angolo") paste = "incolla2";
    if (box == "reale") paste = "incolla3";
    if (box == "immaginario") paste = "incolla4";
    const bool lift_pending = r().complex_lift_pending;
    click(paste);
    EXPECT_EQ(r().complex_lift_pending, lift_pending);
    expect_nothing_moved();
}

INSTANTIATE_TEST_SUITE_P(Texts, EntryRangeTest, testing::ValuesIn(range_cases),
                         [](const testing::TestParamInfo<RangeCase>& i) {
                             return std::string(i.param.name);
                         });

// After a refusal an operation works on the X that was typed before it.
TEST_F(ComplexWindowTest, OperationAfterARefusedTextUsesTheTypedValue) {
    polar("4", "0");
    click("entra");
    polar("2", "0");
    type("vettore", "1E400");
    click("moltiplicazione");
    EXPECT_DOUBLE_EQ(level(0).modulus, 8);
    EXPECT_DOUBLE_EQ(level(0).angle, 0);
}

}  // namespace
}  // namespace vexio
