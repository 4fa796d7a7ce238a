/*
 * Checks the copy and paste keys against the fake platform's clipboard: the text form a number is
 * copied in, how pasted text is read, and what happens to the stack. A paste pushes the old X into
 * Y, shows the new number and leaves the lift disabled. A number too large for a double is refused
 * with the stack untouched.
 */
#include <string>
#include <vector>

#include "main_fixture.h"

namespace vexio::main_test {
namespace {

struct CopyRow {
    const char* name;
    const char* keys;
    // A positive number or zero carries a blank where the minus sign would be, and a fraction has
    // no zero before its point: 0.5 is copied as " .5".
    const char* text;
};

class CopyTest : public MainWindowTest, public ::testing::WithParamInterface<CopyRow> {};

TEST_P(CopyTest, ClipboardText) {
    // Without old text in place, a copy key that did nothing could go unnoticed.
    platform.clipboard_set_text("old");
    press(GetParam().keys);
    press("copia");
    EXPECT_EQ(platform.clipboard_text(), GetParam().text);
}

// The small values pin where the form changes: .0001 is still plain, while .00001 becomes 1E-05.
// Two thirds is rounded to fifteen digits, so it ends in 7.
INSTANTIATE_TEST_SUITE_P(Forms, CopyTest,
                         ::testing::Values(CopyRow{"Half", ". 5", " .5"},
                                           CopyRow{"Negative", "1 2 3 4 . 5 CaS", "-1234.5"},
                                           CopyRow{"Zero", "Can", " 0"},
                                           CopyRow{"LargeUsesExponent", "1 esp 2 0", " 1E+20"},
                                           CopyRow{"SmallUsesExponent", ". 0 0 0 0 1", " 1E-05"},
                                           CopyRow{"TenThousandthIsPlain", ". 0 0 0 1", " .0001"},
                                           CopyRow{"FifteenDigits", "2 ENT 3 /",
                                                   " .666666666666667"}),
                         RowName());

struct PasteRow {
    const char* name;
    const char* text;
    double x;
    const char* display;
};

class PasteTest : public MainWindowTest, public ::testing::WithParamInterface<PasteRow> {};

TEST_P(PasteTest, XAndDisplay) {
    // Gives the paste something to push up; each row then expects this 9 in Y, even when the text
    // is no number.
    press("9");
    platform.clipboard_set_text(GetParam().text);
    press("incolla");
    EXPECT_DOUBLE_EQ(st().stack_x(), GetParam().x);
    EXPECT_DOUBLE_EQ(st().stack_y(), 9);
    EXPECT_EQ(display(), GetParam().display);
}

// Reading skips blanks, so "1 2" is 12, and stops at the first character that cannot belong to the
// number, so "1,5" is 1. If no number is found, X becomes 0.
INSTANTIATE_TEST_SUITE_P(Texts, PasteTest,
                         ::testing::Values(PasteRow{"PlainNumber", " 42", 42, "42.00"},
                                           PasteRow{"CommaEndsTheNumber", "1,5", 1, "1.00"},
                                           PasteRow{"NotANumber", "abc", 0, "0.00"},
                                           PasteRow{"Exponent", "2.5E3", 2500, "2,500.00"},
                                           PasteRow{"BlanksInside", "1 2", 12, "12.00"}),
                         RowName());

// A number beyond a double is refused before the stack moves: with all eight
// registers in use, none is lost.
struct RefusedPasteRow {
    const char* name;
    // Owns its text, unlike the other rows' plain pointers, because one case is built at run time
    // and a pointer into that temporary string would dangle.
    std::string text;
};

class RefusedPasteTest : public MainWindowTest,
                         public ::testing::WithParamInterface<RefusedPasteRow> {};

TEST_P(RefusedPasteTest, LeavesTheStackAsItWas) {
    // Seven ENT keys push the 1 all the way up to the eighth register, so a single unwanted lift
    // would lose it.
    press("1 ENT 2 ENT 3 ENT 4 ENT 5 ENT 6 ENT 7 ENT 8");
    const auto stack = [&] {
        const CalcState& c = st();
        return std::vector<double>{c.stack_x(), c.stack_y(), c.stack_z(), c.stack_t(),
                                   c.stack_r(), c.stack_s(), c.stack_u(), c.stack_v()};
    };
    const std::vector<double> before = stack();
    ASSERT_EQ(before, (std::vector<double>{8, 7, 6, 5, 4, 3, 2, 1}));
    platform.clipboard_set_text(GetParam().text);
    press("incolla");
    EXPECT_EQ(display(), "Errore");
    EXPECT_EQ(platform.sounds().back(), "ahi.wav");
    EXPECT_EQ(stack(), before);
    // As after every error, the next number replaces X.
    press("9");
    EXPECT_EQ(stack(), (std::vector<double>{9, 7, 6, 5, 4, 3, 2, 1}));
}

// A double ends near 1.8e308, which all three texts exceed, whether by their exponent or by sheer
// number of digits.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedPasteTest,
                         ::testing::Values(RefusedPasteRow{"Exponent400", "1e400"},
                                           RefusedPasteRow{"NegativeExponent999", "-1e999"},
                                           RefusedPasteRow{"FourHundredDigits",
                                                           std::string(400, '9')}),
                         RowName());

// The 7 replaces the pasted 42 instead of pushing it up, so Y still holds the 5 from before the
// paste.
TEST_F(MainWindowTest, PasteDisablesTheLift) {
    press("5");
    platform.clipboard_set_text(" 42");
    press("incolla 7");
    EXPECT_DOUBLE_EQ(st().stack_x(), 7);
    EXPECT_DOUBLE_EQ(st().stack_y(), 5);
}

// With an empty clipboard the lift still takes place and leaves 5 in both registers. As the lift
// is then disabled, the next number overwrites the copy in X.
TEST_F(MainWindowTest, PasteOfNothingOnlyLifts) {
    press("5");
    platform.clipboard_clear();
    press("incolla");
    EXPECT_DOUBLE_EQ(st().stack_x(), 5);
    EXPECT_DOUBLE_EQ(st().stack_y(), 5);
    EXPECT_TRUE(st().lift_disabled);
}

TEST_F(MainWindowTest, CopyThenPasteRoundTrips) {
    press("2 ENT 3 / copia incolla");
    // The clipboard carries only fifteen digits, so X differs from two thirds by about 3e-16,
    // while Y keeps the full value.
    EXPECT_NEAR(st().stack_x(), 2.0 / 3, 1e-15);
    EXPECT_DOUBLE_EQ(st().stack_y(), 2.0 / 3);
}

TEST_F(MainWindowTest, PasteDuringExponentEntryShowsTheNumber) {
    platform.clipboard_set_text("3");
    press("5 esp 2 incolla");
    // Exponent entry hides this label in favour of mantissa and exponent; the paste must end that
    // entry and bring the label back.
    EXPECT_TRUE(main->ctl("visualizzatore").visible);
    EXPECT_EQ(display(), "3.00");
}

}  // namespace
}  // namespace vexio::main_test
