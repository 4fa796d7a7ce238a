/*
 * Checks how the main window reports a failed calculation: the message in the display, its
 * language, the warning sound and the state left for the next number. The table sets the language
 * in the state first, then presses keys that fail. The single tests cover the sound setting, a
 * pending dec, the return of the number through SCI and an error raised while an exponent is being
 * typed.
 */
#include "main_fixture.h"

namespace vexio::main_test {
namespace {

struct ErrorRow {
    const char* name;
    const char* language;
    const char* keys;
    const char* message;
};

class ErrorTest : public MainWindowTest, public ::testing::WithParamInterface<ErrorRow> {};

// The code is already back to 0 once the message is shown. With both flags set, the next number
// replaces X instead of lifting it.
TEST_P(ErrorTest, MessageInTheDisplay) {
    st().language = language_of(GetParam().language);
    press(GetParam().keys);
    EXPECT_EQ(display(), GetParam().message);
    EXPECT_EQ(platform.sounds().back(), "ahi.wav");
    EXPECT_EQ(st().error_code, 0);
    EXPECT_TRUE(st().new_entry);
    EXPECT_TRUE(st().lift_disabled);
}

// English rows expect the Italian texts; German has its own. After dec, the keys +, - and X give
// the general error, but / reports a division by zero. Mem / 3 divides the register by X, which is
// 0. The overflow rows multiply 1e300 by itself, once on the stack and once in register 2.
INSTANTIATE_TEST_SUITE_P(
    Languages, ErrorTest,
    ::testing::Values(ErrorRow{"DivideByZeroIt", "it", "5 ENT 0 /", "Divisione per zero"},
                      ErrorRow{"DivideByZeroDe", "de", "5 ENT 0 /", "Geteilt durch Null"},
                      ErrorRow{"DivideByZeroEn", "en", "5 ENT 0 /", "Divisione per zero"},
                      ErrorRow{"DecThenAddIt", "it", "dec +", "Errore"},
                      ErrorRow{"DecThenSubtractDe", "de", "dec -", "Fehler"},
                      ErrorRow{"DecThenMultiplyEn", "en", "dec X", "Errore"},
                      ErrorRow{"DecThenDivideIt", "it", "dec /", "Divisione per zero"},
                      ErrorRow{"DecThenDivideDe", "de", "dec /", "Geteilt durch Null"},
                      ErrorRow{"StoreDivideByZeroIt", "it", "0 Mem / 3", "Divisione per zero"},
                      ErrorRow{"StoreDivideByZeroDe", "de", "0 Mem / 3", "Geteilt durch Null"},
                      ErrorRow{"OverflowIt", "it", "1 esp 3 0 0 ENT X", "Errore"},
                      ErrorRow{"OverflowDe", "de", "1 esp 3 0 0 ENT X", "Fehler"},
                      ErrorRow{"OverflowEn", "en", "1 esp 3 0 0 ENT X", "Errore"},
                      ErrorRow{"StoreOverflowDe", "de", "1 esp 3 0 0 Mem 2 Mem X 2", "Fehler"},
                      ErrorRow{"ExponentOverflowDe", "de", "1 esp 9 9 9", "Fehler"}),
    RowName());

// The list must match exactly, so it also proves that the four key presses themselves stay silent.
TEST_F(MainWindowTest, ErrorSoundPlaysWithSoundOff) {
    st().sound_mode = SoundMode::None;
    press("5 ENT 0 /");
    EXPECT_EQ(platform.sounds(), (std::vector<std::string>{"ahi.wav"}));
}

TEST_F(MainWindowTest, DecimalsThenArithmeticEndsThePendingState) {
    press("dec +");
    EXPECT_EQ(st().entry_state, EntryState::Plain);
    press("dec /");
    EXPECT_EQ(st().entry_state, EntryState::Plain);
}

// The caption of the key names the mode it would switch to: NOR while the display is scientific,
// SCI while it is normal.
TEST_F(MainWindowTest, SciKeyBringsTheNumberBack) {
    press("5 ENT 0 / SCI");
    EXPECT_EQ(display(), "0.00E00");
    EXPECT_EQ(main->ctl("eex").text, "NOR");
    press("SCI");
    EXPECT_EQ(display(), "0.00");
    EXPECT_EQ(main->ctl("eex").text, "SCI");
}

// X is 0 times 10 to the 5th, still 0, so the division fails. The normal display is hidden during
// exponent entry and has to come back, or the message would not be seen.
TEST_F(MainWindowTest, ErrorDuringExponentEntryIsShown) {
    press("0 esp 5 /");
    EXPECT_TRUE(main->ctl("visualizzatore").visible);
    EXPECT_EQ(display(), "Divisione per zero");
    EXPECT_FALSE(st().exponent_entry);
}

}  // namespace
}  // namespace vexio::main_test
