/*
 * Types keys into the main window and checks what number entry leaves in the display and in the X
 * register. A table runs short key sequences through one shared check, and the single tests look
 * at what the table cannot show: the exponent labels, the limits on digits and range, the
 * separators and the key sound. Keys go in through press(), which changes the calculator state,
 * and the results are read back from display(), st() and the window's controls.
 */
#include <cmath>
#include <limits>

#include "main_fixture.h"

namespace vexio::main_test {
namespace {

struct EntryRow {
    const char* name;
    const char* keys;
    const char* display;
    double x;
};

class EntryTest : public MainWindowTest, public ::testing::WithParamInterface<EntryRow> {};

// Text and value are checked separately because they can differ: "1 . 2 . 3" shows 1.2.3 while X
// stays 1.2.
TEST_P(EntryTest, DisplayAndX) {
    const EntryRow& row = GetParam();
    press(row.keys);
    EXPECT_EQ(display(), row.display);
    EXPECT_DOUBLE_EQ(st().stack_x(), row.x);
}

// A sign belongs to the digits still present: 12, CaS, <--- leaves -1, so a 3 gives -13, but once
// the entry is empty or zero the sign is forgotten. CaS after exponent digits pads them (3 becomes
// -03), while CaS before them does not (-2). 1 esp 9 9 9 stops at the third 9, because 1e999 does
// not fit a double, and X keeps 1e99. The last row squares 1e-300, which underflows to 0 without
// an error.
INSTANTIATE_TEST_SUITE_P(
    Typing, EntryTest,
    ::testing::Values(EntryRow{"DigitsShowSeparators", "1 2 3 4", "1,234.", 1234},
                      EntryRow{"PointThenDigit", "1 2 3 4 . 5", "1,234.5", 1234.5},
                      EntryRow{"PointFirst", ".", "0.", 0},
                      EntryRow{"PointFirstThenFive", ". 5", "0.5", 0.5},
                      EntryRow{"LeadingZerosVanish", "0 0 7", "7.", 7},
                      EntryRow{"ThreeZerosKey", "1 000", "1,000.", 1000},
                      EntryRow{"TwoZerosKey", "1 00", "100.", 100},
                      EntryRow{"SecondPointShownButIgnored", "1 . 2 . 3", "1.2.3", 1.2},
                      EntryRow{"FifteenDigits", "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5",
                               "123,456,789,012,345.", 123456789012345.0},
                      EntryRow{"NineteenthDigitGoesScientific",
                               "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "1.11E+18",
                               1111111111111111111.0},
                      EntryRow{"OverflowLastsUntilXIsRedrawn",
                               "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 Can 5", "5.", 5},
                      EntryRow{"BackspaceRemovesDigit", "1 2 3 <---", "12.", 12},
                      EntryRow{"BackspaceOfOnlyDigit", "5 <---", "0.", 0},
                      EntryRow{"BackspaceAfterResultDoesNothing", "5 ENT 3 + <---", "8.00", 8},
                      EntryRow{"ChangeSignOfResult", "5 ENT CaS", "-5.00", -5},
                      EntryRow{"SignSurvivesDigits", "5 CaS 3", "-53.", -53},
                      EntryRow{"SignSurvivesBelowOne", ". 5 CaS 3", "-0.53", -0.53},
                      EntryRow{"SignTwiceIsPlus", "5 CaS CaS 3", "53.", 53},
                      EntryRow{"SignKeptWhileDigitsAreLeft", "1 2 CaS <--- 3", "-13.", -13},
                      EntryRow{"EmptiedEntryShowsNoSign", "1 2 CaS <--- <---", "0.", 0},
                      EntryRow{"EmptiedEntryForgetsTheSign", "1 2 CaS <--- <--- 7", "7.", 7},
                      EntryRow{"ZeroLeftForgetsTheSign", ". 5 CaS <--- 7", "0.7", 0.7},
                      EntryRow{"ZeroTakesNoSign", "0 CaS 5", "5.", 5},
                      EntryRow{"ExponentDigit", "5 esp 3", "5. E 3", 5000},
                      EntryRow{"ExponentSign", "5 esp 3 CaS", "5. E -03", 0.005},
                      EntryRow{"SignBeforeExponentDigits", "5 esp CaS 2", "5. E -2", 0.05},
                      EntryRow{"ZeroExponentStaysPositive", "5 esp 0 2", "5. E 2", 500},
                      EntryRow{"EndExponentShowsTheNumber", "5 esp 3 esp", "5,000.", 5000},
                      EntryRow{"EndExponentKeepsDecimals", "1 . 5 esp CaS 2 esp", "0.015", 0.015},
                      EntryRow{"EndExponentVeryLarge", "5 esp 2 0 esp", "5.00E+20", 5e20},
                      EntryRow{"ExponentOverflowIsAnError", "1 esp 9 9 9", "Errore", 1e99},
                      EntryRow{"ResultUnderflowIsZero", "1 esp 3 0 0 CaS ENT X", "0.00", 0}),
    RowName());

// Eighteen digits make six groups: 18 digits, 5 separators and the final point are 24 characters.
// The nineteenth digit sets the overflow flag, yet entry_text still holds all the digits.
TEST_F(MainWindowTest, EighteenDigitsFillTheDisplay) {
    press("1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1");
    EXPECT_EQ(display().size(), 24u);
    EXPECT_FALSE(st().entry_overflow);
    press("1");
    EXPECT_TRUE(st().entry_overflow);
    EXPECT_EQ(st().entry_text, "1111111111111111111");
}

// The mantissa label drops the final point that the normal display would keep after a whole
// number, and the exponent starts as three zeros.
TEST_F(MainWindowTest, MantissaLabel) {
    press("1 2 3 4 . 5 esp");
    EXPECT_EQ(main->ctl("mantissa").text, "1,234.5");
    EXPECT_EQ(main->ctl("esponente").text, "000");
}

// X is 0 here, so exponents such as 532 cannot overflow and the label can be watched beyond the
// usual range. A fourth digit leaves the last two: 532 followed by 1 reads 21.
TEST_F(MainWindowTest, ExponentLabelKeepsThreeCharacters) {
    press("esp");
    EXPECT_EQ(main->ctl("esponente").text, "000");
    EXPECT_FALSE(main->ctl("visualizzatore").visible);
    EXPECT_EQ(main->ctl("esp").text, "nor");
    std::vector<std::string> labels;
    for (const char* k : {"5", "3", "2", "1"}) {
        press(k);
        labels.push_back(main->ctl("esponente").text);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"5", "53", "532", "21"}));
    EXPECT_DOUBLE_EQ(st().stack_x(), 0);
    // The same exponent with a mantissa that is not zero shows that 21 is the value used, not just
    // the text.
    press("Can 5 esp 2 1");
    EXPECT_DOUBLE_EQ(st().stack_x(), 5e21);
}

// The padding zero is dropped when another digit comes: -03 followed by 1 becomes -31, not -031.
TEST_F(MainWindowTest, ExponentChangeOfSignShowsTwoDigits) {
    press("5 esp 3 CaS");
    EXPECT_EQ(main->ctl("esponente").text, "-03");
    press("1");  // the typed sign stays with the new digit
    EXPECT_EQ(main->ctl("esponente").text, "-31");
    EXPECT_DOUBLE_EQ(st().stack_x(), 5e-31);
}

// Removing the 2 from 12 leaves 1, padded to 01, so X is 5 times 10, or 50.
TEST_F(MainWindowTest, ExponentBackspace) {
    press("5 esp 1 2 <---");
    EXPECT_EQ(main->ctl("esponente").text, "01");
    EXPECT_DOUBLE_EQ(st().stack_x(), 50);
}

// The error must leave exponent entry completely: the normal display returns, the exponent label
// is hidden and X stays finite.
TEST_F(MainWindowTest, ExponentOverflowEndsTheEntryAndKeepsX) {
    press("1 esp 9 9 9");
    EXPECT_FALSE(st().exponent_entry);
    EXPECT_TRUE(main->ctl("visualizzatore").visible);
    EXPECT_FALSE(main->ctl("esponente").visible);
    EXPECT_TRUE(std::isfinite(st().stack_x()));
    EXPECT_EQ(platform.sounds().back(), "ahi.wav");
    press("7");  // a new number replaces X without a lift
    EXPECT_DOUBLE_EQ(st().stack_x(), 7);
    EXPECT_DOUBLE_EQ(st().stack_y(), 0);
}

// A 1 and 102 triple zeros make 1e306. Three more zeros would make 1e309, above the largest double
// (about 1.8e308), so the key fails and X keeps its value.
TEST_F(MainWindowTest, TooManyDigitsForADoubleIsAnError) {
    std::string keys = "1";
    for (int i = 0; i < 102; ++i)
        keys += " 000";
    press(keys);
    EXPECT_DOUBLE_EQ(st().stack_x(), 1e306);
    press("000");
    EXPECT_EQ(display(), "Errore");
    EXPECT_DOUBLE_EQ(st().stack_x(), 1e306);
}

// The second esp closes the number 5000. The 7 then overwrites it; a lift would have pushed 5000
// into Y in place of the 9.
TEST_F(MainWindowTest, AfterEndingExponentANewNumberReplacesX) {
    press("9 ENT 5 esp 3 esp 7");
    EXPECT_DOUBLE_EQ(st().stack_x(), 7);
    EXPECT_DOUBLE_EQ(st().stack_y(), 9);
}

// After a result, esp takes that result as the mantissa: 5 is lifted to Y and X becomes 5 times 10
// to the 4th.
TEST_F(MainWindowTest, ExponentDigitAfterAResultLiftsIt) {
    press("2 ENT 3 + esp 4");
    EXPECT_DOUBLE_EQ(st().stack_x(), 50000);
    EXPECT_DOUBLE_EQ(st().stack_y(), 5);
}

// The "." key means the decimal point whatever character the platform shows for it.
TEST_F(MainWindowTest, ItalianSeparators) {
    platform.set_number_format({.thousands = U'.', .decimal = U','});
    press("1 2 3 4 . 5");
    EXPECT_EQ(display(), "1.234,5");
    press("ENT");
    EXPECT_EQ(display(), "1.234,50");
}

// The no-break space takes two bytes in UTF-8, so counting bytes would reach the 24 limit before
// the eighteenth digit.
TEST_F(MainWindowTest, EntryDisplayCountsCharactersNotBytes) {
    platform.set_number_format({.thousands = U'\u00A0', .decimal = U','});
    press("1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1");
    EXPECT_FALSE(st().entry_overflow);
    press("1");
    EXPECT_TRUE(st().entry_overflow);
}

TEST_F(MainWindowTest, DigitsPlayTheDigitSound) {
    st().sound_mode = SoundMode::OwnFiles;
    press("5 ENT");
    EXPECT_EQ(platform.sounds(), (std::vector<std::string>{"numero.wav", "tasto.wav"}));
}

}  // namespace
}  // namespace vexio::main_test
