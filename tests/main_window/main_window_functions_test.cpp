/*
 * Tests the function keys of the main window: powers, logarithms, percentages, angle conversions
 * and the trigonometric banks. A caption is turned into a control name and index, the control is
 * clicked, and the stack, last x, display, messages and entry state are compared. Tables cover
 * values, errors shown in the display, faults shown in a message box and the fate of a pending
 * prefix. Single tests cover the angle unit, the guard on the first bank, keyboard letters and the
 * return to the normal layout. Angles are in degrees unless a test switches to radians.
 */
#include <cmath>
#include <map>
#include <numbers>

#include "main_fixture.h"

namespace vexio::main_test {
namespace {

// Used for expected values that need not repeat the window's own arithmetic bit for bit.
constexpr double kPi = std::numbers::pi;
// The factor the window uses in degrees, so that results near a zero compare exactly.
const double kDeg = 4 * std::atan(1.0) / 180;

// The function keys by caption, beside the fixture's keys.
std::pair<std::string, int> function_control(const std::string& key) {
    // Control names do not match the captions: the key shown as sen is numero_periodi, whose
    // caption also changes with the layout. Index -1 marks a control outside an array.
    static const std::map<std::string, std::pair<std::string, int>> kKeys = {
        {"y^x", {"potenza", -1}},
        {"e^x", {"epotenza", -1}},
        {"rx", {"radice", -1}},
        {"Ln", {"logare", -1}},
        {"Log", {"logar10", -1}},
        {"1/x", {"inverso", -1}},
        {"%", {"percentuale", -1}},
        {"%T", {"perctot", -1}},
        {"D%", {"diffperc", -1}},
        {"int", {"intero", -1}},
        {"fra", {"frazionario", -1}},
        {"c.rad", {"c_rad", -1}},
        {"c.gra", {"c_gra", -1}},
        {"sen", {"numero_periodi", -1}},
        {"cos", {"interesse", -1}},
        {"tan", {"valore_attuale", -1}},
        {"at", {"movimenti_periodici", -1}},
        {"rad", {"valore_futuro", -1}},
    };
    // The position in this list is the control index in the command2 array, so aSe is 0 and haCs
    // is 19. Reordering it would click the wrong keys, and the loop bound below has to match its
    // length.
    static const char* kBank[] = {"aSe", "hSe",  "haS", "aCo",  "hCo",  "haC", "hTa",
                                  "haT", "Cta",  "aCt", "hCt",  "haCt", "Sec", "aSc",
                                  "hSc", "haSc", "Csc", "aCsc", "hCs",  "haCs"};
    if (auto it = kKeys.find(key); it != kKeys.end()) return it->second;
    for (int i = 0; i < 20; ++i)
        if (key == kBank[i]) return {"command2", i};
    // Digits, ENT, Mem and the other common keys fall through to the fixture's own table.
    return control_of(key);
}

class FunctionKeysTest : public MainWindowTest {
  protected:
    // Words are split at spaces, so "1 0 0" is three clicks. A single sequence can mix function
    // captions with ordinary keys.
    void keys(const std::string& sequence) {
        std::istringstream words(sequence);
        for (std::string w; words >> w;) {
            const auto [name, index] = function_control(w);
            main->click(name, index);
        }
    }
    // The key is a toggle, so it is pressed only when the window is still in degrees; a second
    // press would switch back.
    void radians() {
        if (!st().radians) keys("rad");
    }
};

// A key sequence in degrees or radians and the X it leaves.
struct ValueRow {
    const char* name;
    bool radians;
    const char* keys;
    double x;
};

class FunctionValueTest : public FunctionKeysTest,
                          public ::testing::WithParamInterface<ValueRow> {};

// The tolerance is relative, and the tiny absolute part keeps it above zero when the expected
// value is 0. It is still tight enough to matter: cos of 90 degrees computed directly is about
// 6e-17 and would fail the row that expects 0.
TEST_P(FunctionValueTest, LeavesX) {
    if (GetParam().radians) radians();
    keys(GetParam().keys);
    EXPECT_NEAR(st().stack_x(), GetParam().x, std::fabs(GetParam().x) * 1e-15 + 1e-300);
    // The result counts as a finished number that may be lifted, so the next digit pushes it to Y.
    EXPECT_FALSE(st().lift_disabled);
    EXPECT_TRUE(st().new_entry);
}

// Hyperbolic keys convert their argument by the angle unit as well, so hSe of 90 in degrees is
// sinh of half pi.
const double kSinhHalfPi = std::sinh(kPi / 2);

// Percent keys read Y and X: 15 % of 200 is 30, 20 out of 80 is 25 %T, and from 80 to 100 is a D%
// of 25. int cuts towards zero, so -2.75 gives -2 and fra gives -0.75. Cosine at 90 degrees must
// be exactly zero, whereas sine at 180 keeps its tiny remainder. For 1000 radians, hTa settles at
// 1 and hSc at 0 without an error.
INSTANTIATE_TEST_SUITE_P(
    Keys, FunctionValueTest,
    ::testing::Values(ValueRow{"Root", false, "9 rx", 3}, ValueRow{"Ln", false, "1 Ln", 0},
                      ValueRow{"Log", false, "1 0 0 0 Log", 3},
                      ValueRow{"Reciprocal", false, "4 1/x", 0.25},
                      ValueRow{"Percent", false, "2 0 0 ENT 1 5 %", 30},
                      ValueRow{"PercentOfZero", false, "0 ENT 1 5 %", 0},
                      ValueRow{"PercentOfTotal", false, "8 0 ENT 2 0 %T", 25},
                      ValueRow{"PercentDifference", false, "8 0 ENT 1 0 0 D%", 25},
                      ValueRow{"IntegerPart", false, "2 . 7 5 CaS int", -2},
                      ValueRow{"FractionalPart", false, "2 . 7 5 CaS fra", -0.75},
                      ValueRow{"ToRadians", false, "1 8 0 c.rad", kPi},
                      ValueRow{"ToDegrees", false, "1 8 0 c.rad c.gra", 180},
                      ValueRow{"ExpOf709", false, "7 0 9 e^x", 8.218407461554972e307},
                      ValueRow{"NegativeCube", false, "2 CaS ENT 3 y^x", -8},
                      ValueRow{"SineDegrees", false, "3 0 sen", 0.5},
                      ValueRow{"SineRadians", true, "1 sen", std::sin(1.0)},
                      ValueRow{"Sine180IsNotRounded", false, "1 8 0 sen", std::sin(180 * kDeg)},
                      ValueRow{"Cosine90IsZero", false, "9 0 cos", 0},
                      ValueRow{"CosineRadians", true, "2 cos", std::cos(2.0)},
                      ValueRow{"Tangent90IsLarge", false, "9 0 tan", std::tan(90 * kDeg)},
                      ValueRow{"TangentRadians", true, "1 tan", std::tan(1.0)},
                      ValueRow{"ArcTangentDegrees", false, "1 at", 45},
                      ValueRow{"ArcTangentRadians", true, "1 at", kPi / 4},
                      ValueRow{"ArcSineDegrees", false, "1 aSe", 90},
                      ValueRow{"ArcSineRadians", true, "1 aSe", kPi / 2},
                      ValueRow{"ArcSineMinusOne", false, "1 CaS aSe", -90},
                      ValueRow{"ArcCosineMinusOne", false, "1 CaS aCo", 180},
                      ValueRow{"ArcCosecantOne", false, "1 aCsc", 90},
                      ValueRow{"HypSineDegrees", false, "9 0 hSe", kSinhHalfPi},
                      ValueRow{"HypSineRadians", true, "1 hSe", std::sinh(1.0)},
                      ValueRow{"HypSineAndBack", false, "9 0 hSe haS", 90},
                      ValueRow{"HypTangentSaturates", true, "1 0 0 0 hTa", 1},
                      ValueRow{"HypSecantUnderflows", true, "1 0 0 0 hSc", 0},
                      ValueRow{"Secant90", false, "9 0 Sec", 1 / std::cos(90 * kDeg)}),
    RowName());

// A key sequence that fails: the display's message, X kept, last x as the key's order says.
struct ErrorRow {
    // The type shares its name with one in the error tests but has other members; the unnamed
    // namespace keeps the two apart.
    const char* name;
    const char* keys;
    const char* message;
    double x;
    double last_x;
};

class FunctionErrorTest : public FunctionKeysTest,
                          public ::testing::WithParamInterface<ErrorRow> {};

// The starting last x of -77 is a marker that no row types, so finding it afterwards shows that
// the failing sequence never saved last x.
TEST_P(FunctionErrorTest, ShowsTheCode) {
    st().last_x = -77;
    keys(GetParam().keys);
    EXPECT_EQ(display(), GetParam().message);
    EXPECT_EQ(st().stack_x(), GetParam().x);
    EXPECT_EQ(st().last_x, GetParam().last_x);
    EXPECT_EQ(platform.sounds().back(), "ahi.wav");
    EXPECT_TRUE(st().lift_disabled);
}

// 1/x, %T and D% save last x before they test their argument, so it holds X after the failure; the
// other failing keys leave the marker. 1e-300 divided by 1e10 gives 1e-310, which a double can
// still hold with reduced precision, but its reciprocal of 1e310 cannot be held.
INSTANTIATE_TEST_SUITE_P(
    Keys, FunctionErrorTest,
    ::testing::Values(
        ErrorRow{"RootOfZero", "0 rx", "Radice di zero", 0, -77},
        ErrorRow{"RootOfNegative", "4 CaS rx", "Radice di numero negativo", -4, -77},
        ErrorRow{"LnOfZero", "0 Ln", "Logaritmo di zero", 0, -77},
        ErrorRow{"LnOfNegative", "1 CaS Ln", "Numero negativo", -1, -77},
        ErrorRow{"LogOfNegative", "1 CaS Log", "Numero negativo", -1, -77},
        ErrorRow{"ReciprocalOfZeroSavesLastX", "0 1/x", "Divisione per zero", 0, 0},
        ErrorRow{"TotalOfZeroSavesLastX", "0 ENT 5 %T", "Divisione per zero", 5, 5},
        ErrorRow{"DifferenceFromZeroSavesLastX", "0 ENT 5 D%", "Divisione per zero", 5, 5},
        ErrorRow{"ReciprocalBeyondRange", "1 esp 3 0 0 CaS ENT 1 esp 1 0 / 1/x",
                 "Fuori dei valori consentiti", 1e-310, 1e-310},
        ErrorRow{"ArcSineOutside", "1 . 5 aSe", "Fuori dei valori consentiti", 1.5, -77},
        ErrorRow{"ArcSecantHalf", ". 5 aSc", "Fuori dei valori consentiti", 0.5, -77},
        ErrorRow{"ArcCosecantHalf", ". 5 aCsc", "Fuori dei valori consentiti", 0.5, -77},
        ErrorRow{"ArcHypTangentOne", "1 haT", "Fuori dei valori consentiti", 1, -77},
        ErrorRow{"ArcHypCosineHalf", ". 5 haC", "Fuori dei valori consentiti", 0.5, -77},
        ErrorRow{"CotangentZero", "0 Cta", "Fuori dei valori consentiti", 0, -77},
        ErrorRow{"CosecantZero", "0 Csc", "Fuori dei valori consentiti", 0, -77},
        ErrorRow{"HypSineBeyondRange", "rad 1 0 0 0 hSe", "Fuori dei valori consentiti", 1000,
                 -77}),
    RowName());

TEST_F(FunctionKeysTest, OutOfRangeFollowsTheLanguage) {
    st().language = Language::English;
    keys("2 aSe");
    EXPECT_EQ(display(), "Fori dei valori consentiti");
    st().language = Language::German;
    // X still holds the 2 after the first error, so pressing the key again fails again, now in
    // German.
    keys("aSe");
    EXPECT_EQ(display(), "Außerhalb der zulässigen Werte");
}

// With 2 in Y and 3 in X the result is 8, and the higher registers move down by one: Z to Y, T to
// Z, U to S, V to U. The top register V keeps its 9, and last x takes the exponent 3.
TEST_F(FunctionKeysTest, PowerDropsTheStack) {
    keys("2 ENT 3");
    st().stack_z() = 5;
    st().stack_t() = 7;
    st().stack_u() = 1;
    st().stack_v() = 9;
    keys("y^x");
    EXPECT_EQ(st().stack_x(), 8);
    EXPECT_EQ(st().stack_y(), 5);
    EXPECT_EQ(st().stack_z(), 7);
    EXPECT_EQ(st().stack_s(), 1);
    EXPECT_EQ(st().stack_u(), 9);
    EXPECT_EQ(st().stack_v(), 9);
    EXPECT_EQ(st().last_x, 3);
    EXPECT_EQ(display(), "8.00");
}

struct FaultRow {
    const char* name;
    const char* keys;
    const char* message;
};

class PowerFaultTest : public FunctionKeysTest, public ::testing::WithParamInterface<FaultRow> {};

// The copy is taken after the operands are typed and before the function key, so the comparison
// covers that key alone. Comparing the whole state proves that last x is the single field that
// changes.
TEST_P(PowerFaultTest, MessageBoxAndNothingElse) {
    keys(GetParam().keys);
    const CalcState before = st();
    const std::string shown = display();
    // The row's name selects the key: a name that begins with Exp tests e^x, any other tests y^x.
    keys(std::string(GetParam().name).starts_with("Exp") ? "e^x" : "y^x");
    ASSERT_EQ(platform.message_texts(), std::vector<std::string>{GetParam().message});
    EXPECT_EQ(platform.sounds().back(), "ahi.wav");
    EXPECT_EQ(display(), shown);
    CalcState expected = before;
    expected.last_x = before.stack_x();
    EXPECT_EQ(st(), expected);
}

// The number in the message depends on the fault: -8 to the power 0.5 gives 5, 10 to the 400th
// gives 6, and 0 to the power -1 gives 11. The e^x text is worded in the singular.
INSTANTIATE_TEST_SUITE_P(
    Faults, PowerFaultTest,
    ::testing::Values(
        FaultRow{"NegativeToFraction", "8 CaS ENT . 5", "Numeri troppo grandi.\nErrore Nr.: 5"},
        FaultRow{"Overflow", "1 0 ENT 4 0 0", "Numeri troppo grandi.\nErrore Nr.: 6"},
        FaultRow{"ZeroToNegative", "0 ENT 1 CaS", "Numeri troppo grandi.\nErrore Nr.: 11"},
        FaultRow{"ExpOverflow", "7 1 0", "Numero troppo grande.\nErrore Nr.: 6"}),
    RowName());

// Both keys fail by overflow with Mem pending, yet e^x has dropped the prefix by then and y^x has
// not.
TEST_F(FunctionKeysTest, ExpFaultCancelsThePrefixPowerFaultDoesNot) {
    keys("7 1 0 Mem e^x");
    EXPECT_EQ(st().entry_state, EntryState::Plain);
    keys("1 0 ENT 4 0 0 Mem y^x");
    EXPECT_EQ(st().entry_state, EntryState::StorePending);
}

// The prefix rules: which keys drop a pending Mem or dec, even when they fail.
struct PrefixRow {
    const char* name;
    const char* keys;
    EntryState state;
};

class PrefixTest : public FunctionKeysTest, public ::testing::WithParamInterface<PrefixRow> {};

// Only the entry state is compared, so the rows may mix keys that succeed with keys that fail.
TEST_P(PrefixTest, LeavesTheState) {
    keys(GetParam().keys);
    EXPECT_EQ(st().entry_state, GetParam().state);
}

// The order of test and cancel differs between keys. With 0 in X, rx, Log and 1/x fail before they
// drop Mem, while Ln and %T drop it first. The int, fra, sen and hSe rows keep the prefix even on
// success, and a key pressed without any prefix leaves the idle state alone.
INSTANTIATE_TEST_SUITE_P(
    Rules, PrefixTest,
    ::testing::Values(PrefixRow{"RootCancels", "4 Mem rx", EntryState::Plain},
                      PrefixRow{"RootErrorKeepsMem", "0 Mem rx", EntryState::StorePending},
                      PrefixRow{"LogErrorKeepsMem", "0 Mem Log", EntryState::StorePending},
                      PrefixRow{"LnErrorCancels", "0 Mem Ln", EntryState::Plain},
                      PrefixRow{"ReciprocalErrorKeepsMem", "0 Mem 1/x", EntryState::StorePending},
                      PrefixRow{"PercentOfTotalErrorCancels", "0 ENT 5 Mem %T", EntryState::Plain},
                      PrefixRow{"IntKeepsMem", "5 Mem int", EntryState::StorePending},
                      PrefixRow{"FraKeepsDec", "5 dec fra", EntryState::DecimalsPending},
                      PrefixRow{"ConversionCancelsDec", "5 dec c.rad", EntryState::Plain},
                      PrefixRow{"IdleStaysIdle", "5 rx", EntryState::ScientificIdle},
                      PrefixRow{"SineKeepsDec", "5 dec sen", EntryState::DecimalsPending},
                      PrefixRow{"SecondBankKeepsMem", "5 Mem hSe", EntryState::StorePending}),
    RowName());

// int works on X while Mem waits, so 7.5 becomes 7 before the 3 completes the store. Register 3 is
// memory[4]: the array index is one above the digit.
TEST_F(FunctionKeysTest, IntThenDigitStoresTheIntegerPart) {
    keys("7 . 5 Mem int 3");
    EXPECT_EQ(st().memory[4], 7);
    EXPECT_EQ(st().entry_state, EntryState::ScientificIdle);
}

// Can starts each round because the last one leaves Mem pending, and the 3 would otherwise be read
// as a register number.
TEST_F(FunctionKeysTest, GuardStopsTheFirstBankWhileMemIsPending) {
    for (const char* key : {"sen", "cos", "tan", "at", "rad"}) {
        keys(std::string("Can 3 0 Mem ") + key);
        EXPECT_EQ(st().stack_x(), 30) << key;
        EXPECT_FALSE(st().radians) << key;
        EXPECT_EQ(st().entry_state, EntryState::StorePending) << key;
    }
    // A pending Ric blocks the key in the same way as Mem.
    keys("Can 3 0 Ric sen");
    EXPECT_EQ(st().stack_x(), 30);
    EXPECT_EQ(st().entry_state, EntryState::RecallPending);
}

// Unlike Mem, dec does not block the first bank: the sine of 30 is computed and last x saved, and
// the prefix survives to take the 2 as the number of decimals.
TEST_F(FunctionKeysTest, DecPendingLetsTheFirstBankCompute) {
    keys("3 0 dec sen");
    EXPECT_DOUBLE_EQ(st().stack_x(), 0.5);
    EXPECT_EQ(st().last_x, 30);
    keys("2");
    EXPECT_EQ(st().decimals, 2);
}

// aSe turns 1 into 90 and Mem then stores it in register 4, memory[5]. Keys of this bank do not
// save last x, while sen in the first bank does.
TEST_F(FunctionKeysTest, SecondBankComputesWithMemPendingAndKeepsLastX) {
    st().last_x = -5;
    keys("1 Mem aSe 4");
    EXPECT_DOUBLE_EQ(st().memory[5], 90);
    EXPECT_EQ(st().last_x, -5);
}

// The pending state is set by hand together with the return flag. The guard still refuses to
// compute, but it ends the prefix, goes back to the calendar and clears the flag instead of
// leaving Mem pending.
TEST_F(FunctionKeysTest, GuardReturnsToCalendarModeWhenStartedThere) {
    st().entry_state = EntryState::StorePending;
    st().calendar_return = true;
    st().stack_x() = 30;
    keys("cos");
    EXPECT_EQ(st().entry_state, EntryState::CalendarIdle);
    EXPECT_FALSE(st().calendar_return);
    EXPECT_EQ(st().stack_x(), 30);
}

TEST_F(FunctionKeysTest, CalendarPrologueBeforeAPercentKey) {
    keys("8 0 ENT 2 0");
    // The state is set after typing, since digits typed while a recall is pending would select a
    // register.
    st().entry_state = EntryState::RecallPending;
    st().calendar_return = true;
    keys("%T");
    EXPECT_EQ(st().entry_state, EntryState::CalendarIdle);
    // The percent key leaves the prefix for the calendar and still computes, 20 out of 80 being
    // 25, where the guarded keys would stop.
    EXPECT_EQ(st().stack_x(), 25);
}

// The caption names the unit the key would switch to, not the current one. The factor turns the
// current unit into radians, so it is 1 in radians; the number in X is not converted.
TEST_F(FunctionKeysTest, UnitKeyTogglesCaptionAndFactor) {
    keys("5");
    EXPECT_EQ(main->ctl("valore_futuro").text, "rad");
    keys("rad");
    EXPECT_EQ(main->ctl("valore_futuro").text, "°");
    EXPECT_TRUE(st().radians);
    EXPECT_EQ(st().angle_factor, 1);
    keys("rad");
    EXPECT_EQ(main->ctl("valore_futuro").text, "rad");
    EXPECT_DOUBLE_EQ(st().angle_factor, kPi / 180);
    EXPECT_EQ(st().stack_x(), 5);
    EXPECT_EQ(st().entry_state, EntryState::ScientificIdle);
}

// 2 esp 2 is 200, and its root is shown as 14.14. The function key has to close exponent entry
// first, or the result would stay behind the hidden display.
TEST_F(FunctionKeysTest, KeyEndsExponentEntry) {
    keys("2 esp 2 rx");
    EXPECT_TRUE(main->ctl("visualizzatore").visible);
    EXPECT_FALSE(main->ctl("mantissa").visible);
    EXPECT_FALSE(st().exponent_entry);
    EXPECT_EQ(display(), "14.14");
    EXPECT_EQ(st().last_x, 200);
}

// The root of 9 moves to Y when the 4 is typed, and the sine of that 4 moves up in turn when the 7
// is typed.
TEST_F(FunctionKeysTest, NextNumberLiftsTheResult) {
    keys("9 rx 4");
    EXPECT_EQ(st().stack_x(), 4);
    EXPECT_EQ(st().stack_y(), 3);
    keys("sen 7");
    EXPECT_DOUBLE_EQ(st().stack_y(), std::sin(4 * kDeg));
}

TEST_F(FunctionKeysTest, KeyboardLettersReachTheKeys) {
    keys("3 0");
    type(U"n");  // state 11: only S and C act
    EXPECT_EQ(st().stack_x(), 30);
    type(U"S");
    EXPECT_EQ(st().stack_x(), 30);  // aSe of 30 is out of range
    EXPECT_EQ(display(), "Fuori dei valori consentiti");
    keys("Can 1");
    // Outside the idle state the other letters act too: p gives the arc tangent of 1, 45 degrees,
    // f toggles the unit, and T works as the percent of total key.
    st().entry_state = EntryState::Plain;
    type(U"p");
    EXPECT_DOUBLE_EQ(st().stack_x(), 45);
    type(U"f");
    EXPECT_TRUE(st().radians);
    keys("Can 8 0 ENT 2 0");
    type(U"T");
    EXPECT_EQ(st().stack_x(), 25);
}

TEST_F(FunctionKeysTest, NormalLayoutFollowsTheSavedUnit) {
    // These lines put the window by hand into the condition another layout would leave, with
    // hidden keys, a changed caption and width, and calendar flags.
    main->ctl("interesse").visible = false;
    main->ctl("command2", 7).visible = false;
    main->ctl("numero_periodi").text = "Data/gg";
    main->ctl("numero_periodi").width = 1000;
    main->ctl("calend").visible = true;
    st().calendar_mode = true;
    st().scientific_layout = false;
    st().entry_state = EntryState::CalendarIdle;
    // The flag is written without its factor and caption, so the checks below prove that the
    // layout call derives both from it.
    st().radians = true;
    st().language = Language::English;
    main->normal_layout_on();
    EXPECT_EQ(st().entry_state, EntryState::ScientificIdle);
    EXPECT_FALSE(st().calendar_mode);
    EXPECT_TRUE(st().scientific_layout);
    EXPECT_EQ(st().angle_factor, 1);
    EXPECT_EQ(main->ctl("valore_futuro").text, "°");
    EXPECT_EQ(main->ctl("numero_periodi").text, "sen");
    EXPECT_EQ(main->ctl("numero_periodi").width, 495);
    EXPECT_TRUE(main->ctl("interesse").visible);
    EXPECT_TRUE(main->ctl("command2", 7).visible);
    EXPECT_FALSE(main->ctl("calend").visible);
    EXPECT_EQ(main->help_file, "vex_en.hlp");
}

}  // namespace
}  // namespace vexio::main_test
