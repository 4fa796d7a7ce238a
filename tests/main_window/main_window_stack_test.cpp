/*
 * Presses key sequences and compares the stack they leave, from X down to V, with the expected
 * levels. The table covers when a typed number lifts the stack and when it replaces X, the order
 * of operands, rolling, last X, and errors that must leave the stack untouched. The separate tests
 * set registers through the shared state or look at what the table cannot show: the display, last
 * X, the spill, the sounds and the entry state.
 */
#include <cmath>

#include "main_fixture.h"

namespace vexio::main_test {
namespace {

// A key sequence and the stack it leaves, X first.
struct StackRow {
    const char* name;
    const char* keys;
    std::vector<double> stack;  // X, Y, Z, ... as far as given
};

// n may be at most 8, the number of levels listed; a larger value would run past the end of the
// vector.
std::vector<double> stack_of(const CalcState& s, std::size_t n) {
    const std::vector<double> all{s.stack_x(), s.stack_y(), s.stack_z(), s.stack_t(),
                                  s.stack_r(), s.stack_s(), s.stack_u(), s.stack_v()};
    return {all.begin(), all.begin() + static_cast<long>(n)};
}

class StackTest : public MainWindowTest, public ::testing::WithParamInterface<StackRow> {};

TEST_P(StackTest, Registers) {
    press(GetParam().keys);
    EXPECT_EQ(stack_of(st(), GetParam().stack.size()), GetParam().stack);
}

// The first number typed ends up deepest, so this leaves 1 in X and 8 in V.
constexpr const char* kOneToEight = "8 ENT 7 ENT 6 ENT 5 ENT 4 ENT 3 ENT 2 ENT 1";

// After a result the next number lifts: 5 ENT 3 + gives 8, and typing 2 leaves 2, 8. After ENT,
// Can or an error it replaces X: 5 ENT 0 / 3 leaves 3, 5. The overflow rows pass the double limit
// of about 1.8e308, for example 9e307 + 1e308, and have to keep both operands.
INSTANTIATE_TEST_SUITE_P(
    Commands, StackTest,
    ::testing::Values(
        StackRow{"AddThenTypeLifts", "5 ENT 3 + 2", {2, 8, 0}},
        StackRow{"EnterThenTypeReplaces", "5 ENT 3 ENT 4", {4, 3, 5}},
        StackRow{"ClearThenTypeReplaces", "7 ENT 2 Can 5", {5, 7}},
        StackRow{"SubtractOrder", "7 ENT 2 -", {5, 0}},
        StackRow{"MultiplyDrops", "3 ENT 4 ENT 5 X", {20, 3}},
        StackRow{"DivideOrder", "7 ENT 2 /", {3.5, 0}},
        StackRow{"LastXAfterDivideLifts", "7 ENT 2 / ULT", {2, 3.5}},
        StackRow{"ZeroDividedByFive", "0 ENT 5 /", {0, 0}},
        StackRow{"DivisionByZeroKeepsStack", "5 ENT 0 /", {0, 5}},
        StackRow{"AfterErrorTypeReplaces", "5 ENT 0 / 3", {3, 5}},
        StackRow{"AfterErrorEnterCopiesX", "5 ENT 0 / ENT", {0, 0, 5}},
        StackRow{"ChangeSignThenTypeReplaces", "1 ENT 2 + CaS 7", {7, 0}},
        StackRow{"SwapThenTypeLifts", "1 ENT 2 x-y 7", {7, 1, 2}},
        StackRow{"SwapTwiceRestores", "1 ENT 2 x-y x-y", {2, 1}},
        StackRow{"RollThenTypeLifts", "1 ENT 2 GIU 7", {7, 1, 0}},
        StackRow{"LastXThenTypeLifts", "1 ENT 2 + ULT 7", {7, 2, 3}},
        StackRow{"LastXAfterEnterReplaces", "2 ENT 3 + ENT ULT", {3, 5, 0}},
        StackRow{"StoreThenTypeLifts", "4 Mem 1 7", {7, 4}},
        StackRow{"RecallThenTypeLifts", "4 Mem 1 Ric 1 7", {7, 4, 4}},
        StackRow{"RecallAfterEnterLifts", "4 Mem 1 9 ENT Ric 1", {4, 9, 9}},
        StackRow{"DecimalsKeepTheEntryReplaceable", "4 dec 3 7", {7, 0}},
        StackRow{"RollDown", kOneToEight, {1, 2, 3, 4, 5, 6, 7, 8}},
        StackRow{"RollDownOnce",
                 "8 ENT 7 ENT 6 ENT 5 ENT 4 ENT 3 ENT 2 ENT 1 GIU",
                 {2, 3, 4, 5, 6, 7, 8, 1}},
        StackRow{"RollDownEightTimes",
                 "8 ENT 7 ENT 6 ENT 5 ENT 4 ENT 3 ENT 2 ENT 1 GIU GIU GIU GIU GIU GIU GIU GIU",
                 {1, 2, 3, 4, 5, 6, 7, 8}},
        StackRow{"OverflowKeepsTheStack", "1 esp 3 0 0 ENT X", {1e300, 1e300}},
        StackRow{"OverflowOfSumKeepsTheStack", "1 esp 3 0 8 ENT 9 esp 3 0 7 +", {9e307, 1e308}},
        StackRow{
            "OverflowOfQuotientKeepsTheStack", "1 esp 3 0 0 ENT 1 esp CaS 1 0 /", {1e-10, 1e300}}),
    RowName());

TEST_F(MainWindowTest, AddSavesLastXAndShowsTheResult) {
    press("1 ENT 2 +");
    // Last X is the operand that was in X before the sum, not the result.
    EXPECT_DOUBLE_EQ(st().last_x, 2);
    EXPECT_EQ(display(), "3.00");
}

TEST_F(MainWindowTest, OverflowShowsTheGenericErrorAndKeepsLastX) {
    press("1 ENT 2 + 1 esp 3 0 0 ENT X");
    EXPECT_EQ(display(), "Errore");
    // Still the 2 from the first sum: a failed operation must not store its own operand of 1e300.
    EXPECT_DOUBLE_EQ(st().last_x, 2);
    EXPECT_TRUE(std::isfinite(st().stack_x()));
}

TEST_F(MainWindowTest, DropDuplicatesV) {
    st().stack_u() = 1;
    st().stack_v() = 9;
    // The sum drops the stack by one level. V moves into U and also keeps its own value, so both
    // end at 9.
    press("+");
    EXPECT_DOUBLE_EQ(st().stack_u(), 9);
    EXPECT_DOUBLE_EQ(st().stack_v(), 9);
}

TEST_F(MainWindowTest, LiftKeepsVInTheSpill) {
    press(kOneToEight);
    // The + gives 3 and drops the stack, leaving 8 in both U and V. Typing 9 then lifts it, and
    // the 8 from V goes to the spill.
    press("+ 9");  // the 9 lifts the result and pushes V out
    EXPECT_DOUBLE_EQ(st().stack_spill, 8);
}

TEST_F(MainWindowTest, PendingStoreTakesTheArithmeticKeys) {
    st().sound_mode = SoundMode::OwnFiles;
    press("Mem");
    platform.take_sounds();
    press("+");
    EXPECT_EQ(st().entry_state, EntryState::StoreAddPending);
    EXPECT_TRUE(platform.sounds().empty());  // + plays its sound only when it adds
    press("Can Mem -");
    EXPECT_EQ(st().entry_state, EntryState::StoreSubtractPending);
    press("Can Mem X");
    EXPECT_EQ(st().entry_state, EntryState::StoreMultiplyPending);
    press("Can Mem /");
    EXPECT_EQ(st().entry_state, EntryState::StoreDividePending);
}

// The add key leaves a pending recall in place, while subtract, GIU and Can end it as Plain. Can
// does not reset every state to Plain: ScientificIdle, reached here through dec 4, stays as it is.
TEST_F(MainWindowTest, EntryStateAfterArithmetic) {
    press("Ric");
    press("+");
    EXPECT_EQ(st().entry_state, EntryState::RecallPending);
    press("-");
    EXPECT_EQ(st().entry_state, EntryState::Plain);
    press("Ric GIU");
    EXPECT_EQ(st().entry_state, EntryState::Plain);
    press("Ric Can");
    EXPECT_EQ(st().entry_state, EntryState::Plain);
    press("dec 4");
    EXPECT_EQ(st().entry_state, EntryState::ScientificIdle);
    press("Can");
    EXPECT_EQ(st().entry_state, EntryState::ScientificIdle);
}

// Where the four two-operand keys differ: the sound after "Mem", the state a
// pending "Ric" is left in after the result, and the error after "dec".
struct ArithmeticRow {
    const char* name;
    const char* key;
    std::size_t sounds_after_store;
    EntryState after_recall;
    const char* after_decimals;
};

class ArithmeticKeyTest : public MainWindowTest,
                          public ::testing::WithParamInterface<ArithmeticRow> {};

TEST_P(ArithmeticKeyTest, DiffersOnlyAsDesigned) {
    const ArithmeticRow& row = GetParam();
    // Held as a std::string because the sequences below are joined with +, which does not work on
    // two character pointers.
    const std::string key = row.key;
    st().sound_mode = SoundMode::OwnFiles;
    press("Mem");
    platform.take_sounds();
    press(key);
    EXPECT_EQ(platform.sounds().size(), row.sounds_after_store);
    press("Can 6 ENT 3 Ric " + key);
    EXPECT_EQ(st().entry_state, row.after_recall);
    press("Can dec " + key);
    EXPECT_EQ(display(), row.after_decimals);
}

// Add is the silent one while a store is pending. Add and divide leave the recall pending after
// their result, and divide has its own error text after dec.
INSTANTIATE_TEST_SUITE_P(
    Keys, ArithmeticKeyTest,
    ::testing::Values(ArithmeticRow{"Add", "+", 0, EntryState::RecallPending, "Errore"},
                      ArithmeticRow{"Subtract", "-", 1, EntryState::Plain, "Errore"},
                      ArithmeticRow{"Multiply", "X", 1, EntryState::Plain, "Errore"},
                      ArithmeticRow{"Divide", "/", 1, EntryState::RecallPending,
                                    "Divisione per zero"}),
    RowName());

// Can has to leave exponent entry as well as clear the number, so that the next digits start a new
// entry and do not extend the old exponent.
TEST_F(MainWindowTest, ClearEndsExponentEntry) {
    press("5 esp 3 Can");
    EXPECT_FALSE(st().exponent_entry);
    EXPECT_EQ(display(), "0.00");
    EXPECT_EQ(st().entry_text, "0");
}

}  // namespace
}  // namespace vexio::main_test
