/*
 * Drives the complex window by its keys and checks the stack, the shown texts, the memories and
 * the clipboard. Most tests type an entry, press a key and then type again, because the second
 * typing reveals whether the key left a lift pending: either the stack moves up or X is
 * overwritten. Level 0 is X and level 1 is Y. The levels hold full values in polar form, while the
 * fields show rounded texts, so the two are checked apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "window_fixture.h"

namespace vexio {
namespace {

using C = std::complex<double>;

// Goes through rectangular_of, so a level with a negative modulus still compares as the number it
// stands for.
C as_complex(PolarValue p) {
    const Rect r = rectangular_of(p);
    return {r.re, r.im};
}

// The product is 11 - 2i, its root about 3.33 - 0.30i, and the sine of that has a real part near
// -0.20.
TEST_F(ComplexWindowTest, MultiplyRootSineStoreAndRecall) {
    click("Option2");
    rectangular("3", "4");
    click("entra");
    rectangular("1", "-2");
    click("moltiplicazione");
    click("radice");
    click("Command1", 0);
    const C want = std::sin(std::sqrt(C(3, 4) * C(1, -2)));
    EXPECT_NEAR(std::abs(as_complex(level(0)) - want), 0, 1e-12);
    EXPECT_NEAR(level(1).modulus, 0, 0);  // the product consumed Y

    // Storing and recalling each lift the stack, so the same value ends up in levels 0, 1 and 2.
    click("mem");
    click("mem_a");
    EXPECT_EQ(s.state.complex_memory[0].modulus, level(0).modulus);
    click("ric");
    click("mem_a");
    EXPECT_NEAR(std::abs(as_complex(level(0)) - want), 0, 1e-12);
    EXPECT_NEAR(std::abs(as_complex(level(1)) - want), 0, 1e-12);
    EXPECT_NEAR(std::abs(as_complex(level(2)) - want), 0, 1e-12);
    EXPECT_FALSE(w().ctl("ics").visible);
    EXPECT_EQ(shown("reale"), "-0.20");
}

// Enter completes the entry before copying it, so level 1 also holds 210 and not 30.
TEST_F(ComplexWindowTest, NegativePolarModulusIsCompletedByEnter) {
    polar("-2", "30");
    click("entra");
    EXPECT_EQ(level(0).modulus, 2);
    EXPECT_EQ(level(0).angle, 210);
    EXPECT_EQ(level(1).angle, 210);
    EXPECT_EQ(shown("vettore"), "2.00");
    EXPECT_EQ(shown("angolo"), "210.00");
}

// In this form modulus and angle appear in the separate controls vet and ang. The sign belongs to
// the modulus: -5 at -53.13 degrees is -3 + 4i.
TEST_F(ComplexWindowTest, RectangularEntryShowsASignedModulus) {
    click("Option2");
    rectangular("-3", "4");
    click("entra");
    EXPECT_EQ(shown("vet"), "-5.00");
    EXPECT_EQ(shown("ang"), "-53.13");
    EXPECT_TRUE(w().ctl("vet").visible);
    EXPECT_FALSE(w().ctl("vettore").visible);
    EXPECT_NEAR(std::abs(as_complex(level(0)) - C(-3, 4)), 0, 1e-12);
}

// The sum leaves a lift pending and Enter does not cancel it. Enter copies the 5 to level 1, then
// typing 7 pushes once more, giving 7, 5, 5.
TEST_F(ComplexWindowTest, EnterAfterAnOperationThenTypingLiftsTwice) {
    polar("2", "0");
    click("entra");
    polar("3", "0");
    click("somma");
    click("entra");
    polar("7", "0");
    EXPECT_EQ(level(0).modulus, 7);
    EXPECT_EQ(level(1).modulus, 5);
    EXPECT_EQ(level(2).modulus, 5);
}

// The 9 overwrites the sine, so level 1 keeps the 0.5 that Enter put there. The modulus is exactly
// 9 because the imaginary text left by the key is "0".
TEST_F(ComplexWindowTest, TypingAfterAFunctionKeyReplacesTheResult) {
    click("Option2");
    rectangular("0.5", "0");
    click("entra");
    click("Command1", 0);
    EXPECT_NEAR(level(0).modulus, std::sin(0.5), 1e-14);
    EXPECT_EQ(r().imaginary_text, "0");
    type("reale", "9");
    EXPECT_EQ(level(0).modulus, 9);
    EXPECT_EQ(level(1).modulus, 0.5);
}

// Recall pushes 1 up, and typing then pushes the recalled 4 up too. After a store, by contrast,
// typing overwrites X.
TEST_F(ComplexWindowTest, TypingAfterRecallLifts) {
    s.state.complex_memory[2] = {4, 90};
    polar("1", "0");
    click("ric");
    click("mem_c");
    EXPECT_EQ(level(0).modulus, 4);
    EXPECT_EQ(level(1).modulus, 1);
    type("vettore", "6");
    EXPECT_EQ(level(0).modulus, 6);
    EXPECT_EQ(level(1).modulus, 4);
    EXPECT_EQ(level(2).modulus, 1);
}

// The memory is set directly to a negative modulus, which recall turns into 2 at 0 + 180.
TEST_F(ComplexWindowTest, RecallInPolarFormTurnsANegativeModulus) {
    s.state.complex_memory[1] = {-2, 0};
    click("ric");
    click("mem_b");
    EXPECT_EQ(level(0).modulus, 2);
    EXPECT_EQ(level(0).angle, 180);
}

// Without mem or ric first, the letter neither stores nor lifts, and typing 4 still overwrites the
// 3.
TEST_F(ComplexWindowTest, MemoryLetterBeforeMemOrRicDoesNothing) {
    polar("3", "0");
    click("mem_a");
    EXPECT_EQ(s.state.complex_memory[0].modulus, 0);
    EXPECT_EQ(level(1).modulus, 0);
    type("vettore", "4");
    EXPECT_EQ(level(0).modulus, 4);
    EXPECT_EQ(level(1).modulus, 0);
}

// Storing does not complete the entry, so -3 at 10 goes into the memory and up the stack with its
// sign.
TEST_F(ComplexWindowTest, StoreLiftsAndTypingReplacesX) {
    polar("-3", "10");
    click("mem");
    click("mem_a");
    EXPECT_EQ(s.state.complex_memory[0].modulus, -3);  // stored as it stands
    EXPECT_EQ(level(1).modulus, -3);
    type("vettore", "8");
    EXPECT_EQ(level(0).modulus, 8);
    EXPECT_EQ(level(1).modulus, -3);
    EXPECT_EQ(level(2).modulus, 0);
}

// X keeps its 5, yet the key still marks a lift, so the 6 pushes the 5 to level 1.
TEST_F(ComplexWindowTest, PasteWithAnEmptyClipboardOnlyMakesTypingLift) {
    polar("5", "0");
    click("incolla1");
    EXPECT_EQ(level(0).modulus, 5);
    type("vettore", "6");
    EXPECT_EQ(level(0).modulus, 6);
    EXPECT_EQ(level(1).modulus, 5);
}

// Only the modulus changes: X becomes 42 at the old 30 degrees. The field shows the pasted text as
// it is, space included and without two decimals.
TEST_F(ComplexWindowTest, PasteSetsAPartWithoutLifting) {
    polar("5", "30");
    click("entra");
    platform.clipboard_set_text(" 42");
    click("incolla1");
    EXPECT_EQ(level(0).modulus, 42);
    EXPECT_EQ(level(0).angle, 30);
    EXPECT_EQ(level(1).modulus, 5);
    EXPECT_EQ(shown("vettore"), " 42");
    EXPECT_TRUE(r().complex_lift_pending);
}

// Before Enter the copy is the typed text; afterwards it is the rewritten one, with a space for
// the sign and no leading zero. The modulus is the root of 0.25 + 4 and is copied with all its
// digits, not as shown.
TEST_F(ComplexWindowTest, CopyKeys) {
    click("Option2");
    rectangular("0.5", "-2");
    click("copia3");
    EXPECT_EQ(platform.clipboard_text(), "0.5");  // as typed
    click("entra");
    click("copia3");
    EXPECT_EQ(platform.clipboard_text(), " .5");
    click("Option1");
    click("copia1");
    EXPECT_EQ(platform.clipboard_text(), std::string(" ") + "2.06155281280883");
}

// A failed key leaves Y in place and no lift pending, so typing 3 corrects the divisor and the 2
// stays in level 1.
TEST_F(ComplexWindowTest, DivisionByZeroLeavesTheCompletedEntry) {
    polar("2", "0");
    click("entra");
    polar("0", "45");
    click("divisione");
    EXPECT_EQ(platform.message_texts(), std::vector<std::string>{"Divisione per zero"});
    EXPECT_EQ(platform.sounds().back(), "ahi.wav");
    EXPECT_EQ(level(0).angle, 45);
    EXPECT_EQ(r().modulus_text, " 0");  // completed
    EXPECT_EQ(level(1).modulus, 2);
    EXPECT_EQ(r().complex_last_x.modulus, 0);
    EXPECT_FALSE(r().complex_lift_pending);
    type("vettore", "3");
    EXPECT_EQ(level(1).modulus, 2);
}

// Completion turns -1000 at 180 into 1000 at 360, a positive real exponent, so the result
// overflows. X and the last X both keep the completed entry.
TEST_F(ComplexWindowTest, ExponentialOverflowShowsItsMessage) {
    polar("-1000", "180");
    click("epot");
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.message_texts()[0], "Numero troppo grande.\nErrore Nr.: 6");
    EXPECT_EQ(level(0).modulus, 1000);
    EXPECT_EQ(level(0).angle, 360);
    EXPECT_EQ(r().complex_last_x.angle, 360);
}

// The arctangent has a pole at i. The error is recorded and heard, but no message box appears.
TEST_F(ComplexWindowTest, FunctionFailurePlaysOnlyTheErrorSound) {
    click("Option2");
    rectangular("0", "1");
    click("Command1", 6);
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(platform.sounds().back(), "ahi.wav");
    EXPECT_EQ(r().complex_error, ComplexErrorCode::FunctionFailure);
}

// Typing 8 down to 1 fills levels 0 to 7 with 1 to 8. Adding gives 1 + 2 = 3, the levels above
// move down by one, and level 7 keeps its 8, which now stands in level 6 too.
TEST_F(ComplexWindowTest, TwoOperandKeysDuplicateLevelSeven) {
    for (int k = 8; k >= 1; --k) {
        polar(std::to_string(k).c_str(), "0");
        if (k > 1) click("entra");
    }
    click("somma");
    EXPECT_EQ(level(0).modulus, 3);
    EXPECT_EQ(level(1).modulus, 3);
    EXPECT_EQ(level(5).modulus, 7);
    EXPECT_EQ(level(6).modulus, 8);
    EXPECT_EQ(level(7).modulus, 8);
}

// Clearing uses up the pending lift: the sum 5 moves to level 1 and X becomes 0, with blank fields
// rather than 0.00.
TEST_F(ComplexWindowTest, ClearDisplayWhileALiftIsPending) {
    polar("2", "0");
    click("entra");
    polar("3", "0");
    click("somma");
    click("display");
    EXPECT_EQ(level(0).modulus, 0);
    EXPECT_EQ(level(1).modulus, 5);
    EXPECT_EQ(shown("vettore"), "");
    EXPECT_EQ(shown("ics"), "");
}

// Recalling the last X lifts the stack, so the reciprocal, of modulus 0.5, moves to level 1.
TEST_F(ComplexWindowTest, LastXBringsBackMinusTwo) {
    polar("2", "180");
    click("inverso");
    click("ultimo");
    EXPECT_EQ(level(0).modulus, 2);
    EXPECT_EQ(level(0).angle, 180);
    EXPECT_EQ(level(1).modulus, 0.5);
}

// The 7 does not reach the rectangular fields, which show 2 at 90 as 0 + 2i. Enter then takes X
// from those fields, so the 7 is gone.
TEST_F(ComplexWindowTest, SwitchingFormsMidTypingEntersTheLastFinishedValue) {
    polar("2", "90");
    click("entra");
    type("vettore", "7");
    click("Option2");
    EXPECT_EQ(shown("reale"), "0.00");
    EXPECT_EQ(shown("immaginario"), "2.00");
    click("entra");
    EXPECT_NEAR(level(0).modulus, 2, 1e-14);
    EXPECT_EQ(level(0).angle, 90);
}

// The key replaces X alone; the 9 must neither drop nor lift.
TEST_F(ComplexWindowTest, HyperbolicCotangentKeepsTheUpperLevels) {
    polar("9", "0");
    click("entra");
    polar("1", "0");
    click("Command1", 11);
    EXPECT_NEAR(level(0).modulus, 1 / std::tanh(1.0), 1e-14);
    EXPECT_EQ(level(1).modulus, 9);
    EXPECT_EQ(r().complex_last_x.modulus, 1);
}

// Starting from a rounded 0.12 would give about 0.1197 instead of 0.1231.
TEST_F(ComplexWindowTest, FunctionsUseTheFullValueNotTheShownOne) {
    polar("0.123456", "0");
    click("Command1", 12);
    EXPECT_NEAR(level(0).modulus, std::asinh(0.123456), 1e-14);
}

// The real parts add up to 1E-12, which is cleared in the text itself, so the copy key yields "0"
// as well.
TEST_F(ComplexWindowTest, TinyRealPartShowsAndCopiesAsZero) {
    click("Option2");
    rectangular("-1", "1");
    click("entra");
    rectangular("1.000000000001", "0");
    click("somma");
    EXPECT_EQ(r().real_text, "0");
    EXPECT_EQ(shown("reale"), "0.00");
    click("copia3");
    EXPECT_EQ(platform.clipboard_text(), "0");
}

// After the swap X is 1; rolling down sends it to level 7 and brings the 2 into X. Typing then
// lifts, so the 2 moves to level 1.
TEST_F(ComplexWindowTest, RollDownAndSwap) {
    polar("1", "0");
    click("entra");
    polar("2", "0");
    click("x_y");
    EXPECT_EQ(level(0).modulus, 1);
    EXPECT_EQ(level(1).modulus, 2);
    click("giu");
    EXPECT_EQ(level(0).modulus, 2);
    EXPECT_EQ(level(7).modulus, 1);
    EXPECT_EQ(shown("vettore"), "2.00");
    type("vettore", "5");
    EXPECT_EQ(level(1).modulus, 2);
}

// A screen reader names each stack value by what its column shows in the form in use.
TEST_F(ComplexWindowTest, StackValuesAreNamedForTheFormInUse) {
    // The same control changes its meaning with the form, so its tip must change when Option2 is
    // pressed.
    EXPECT_EQ(w().ctl("stac3x").tip, "Livello 3: modulo");
    EXPECT_EQ(w().ctl("stac3y").tip, "Livello 3: angolo");
    click("Option2");
    EXPECT_EQ(w().ctl("stac3x").tip, "Livello 3: parte reale");
    EXPECT_EQ(w().ctl("stac0y").tip, "Livello 0: parte immaginaria");
}

}  // namespace
}  // namespace vexio
