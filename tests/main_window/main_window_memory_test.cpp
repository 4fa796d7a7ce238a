/*
 * Presses key sequences on the main window and checks what the memory and decimals keys leave
 * behind: the register, the stack, the display and the entry state. A table covers plain sequences
 * through one parameterised test; the separate tests cover pending states, errors and the keys
 * that toggle companion windows. GoogleTest builds a new fixture for each test, so a sequence has
 * to store a value before it can recall it.
 */
#include "main_fixture.h"

namespace vexio::main_test {
namespace {

// A key sequence and the register it leaves, with the X it leaves.
struct MemoryRow {
    const char* name;
    const char* keys;
    int reg;
    double value;
    double x;
};

class MemoryTest : public MainWindowTest, public ::testing::WithParamInterface<MemoryRow> {};

TEST_P(MemoryTest, RegisterAndX) {
    press(GetParam().keys);
    // Register n lives at memory[n + 1]: register 3 is read from memory[4], register 0 from
    // memory[1].
    EXPECT_DOUBLE_EQ(st().memory[static_cast<std::size_t>(GetParam().reg) + 1], GetParam().value);
    EXPECT_DOUBLE_EQ(st().stack_x(), GetParam().x);
}

// The arithmetic rows change the register and leave X alone: 7 / 2 puts 3.5 in register 3 while X
// stays 2. A result that cannot be kept, such as 7 / 0 or 1e300 * 1e300, leaves the old value in
// place.
INSTANTIATE_TEST_SUITE_P(
    Sequences, MemoryTest,
    ::testing::Values(MemoryRow{"StoreDigit", "5 Mem 3", 3, 5, 5},
                      MemoryRow{"StoreWithDoubleZero", "5 Mem 00", 0, 5, 5},
                      MemoryRow{"StoreWithTripleZero", "5 Mem 000", 0, 5, 5},
                      MemoryRow{"StoreWithPoint", "5 Mem .", 0, 5, 5},
                      MemoryRow{"StoreAdd", "7 Mem 3 2 Mem + 3", 3, 9, 2},
                      MemoryRow{"StoreSubtract", "7 Mem 3 2 Mem - 3", 3, 5, 2},
                      MemoryRow{"StoreMultiply", "7 Mem 3 2 Mem X 3", 3, 14, 2},
                      MemoryRow{"StoreDivide", "7 Mem 3 2 Mem / 3", 3, 3.5, 2},
                      MemoryRow{"StoreDivideByZeroKeeps", "7 Mem 3 0 Mem / 3", 3, 7, 0},
                      MemoryRow{"StoreOverflowKeeps", "1 esp 3 0 0 Mem 3 Mem X 3", 3, 1e300, 1e300},
                      MemoryRow{"Recall", "5 Mem 3 Can Ric 3", 3, 5, 5},
                      MemoryRow{"RecallTheNinth", "4 Mem 9 Ric 9", 9, 4, 4}),
    RowName());

TEST_F(MainWindowTest, StoreDivideByZeroStaysPending) {
    press("0 Mem / 3");
    EXPECT_EQ(display(), "Divisione per zero");
    EXPECT_EQ(st().entry_state, EntryState::StoreDividePending);
    // Empties the recorded sounds, so the check below sees the rejected 4 alone.
    platform.take_sounds();
    press("4");
    EXPECT_EQ(display(), "Divisione per zero");
    EXPECT_EQ(platform.sounds(), (std::vector<std::string>{"ahi.wav"}));
    press("Can");
    EXPECT_EQ(st().entry_state, EntryState::Plain);
}

TEST_F(MainWindowTest, RecallLiftsAfterEnter) {
    // After ENT a typed digit would replace X. Recall lifts the stack instead, which is why the 5
    // reaches Z.
    press("5 Mem 3 ENT Ric 3");
    EXPECT_DOUBLE_EQ(st().stack_x(), 5);
    EXPECT_DOUBLE_EQ(st().stack_y(), 5);
    EXPECT_DOUBLE_EQ(st().stack_z(), 5);
    EXPECT_EQ(st().entry_state, EntryState::ScientificIdle);
    EXPECT_EQ(display(), "5.00");
}

TEST_F(MainWindowTest, StoreCompletesToIdleAndShowsX) {
    press("1 2 Mem 4");
    EXPECT_EQ(st().entry_state, EntryState::ScientificIdle);
    EXPECT_EQ(display(), "12.00");
    EXPECT_TRUE(st().new_entry);
    EXPECT_FALSE(st().lift_disabled);
}

TEST_F(MainWindowTest, StoreEndsExponentEntry) {
    // The store has to close the exponent first: 5 with exponent 2 is 500, kept in register 1 at
    // memory[2].
    press("5 esp 2 Mem 1");
    EXPECT_DOUBLE_EQ(st().memory[2], 500);
    EXPECT_TRUE(main->ctl("visualizzatore").visible);
}

TEST_F(MainWindowTest, DecimalsFromTheDigitKeys) {
    press("1 . 5 ENT dec 5");
    EXPECT_EQ(st().decimals, 5);
    EXPECT_EQ(display(), "1.50000");
    // The 000 key counts as the digit 0. With no decimals 1.5 is shown rounded as 2. with its
    // point, but X keeps its value, as nine decimals show next.
    press("dec 000");
    EXPECT_EQ(st().decimals, 0);
    EXPECT_EQ(display(), "2.");
    press("dec 9");
    EXPECT_EQ(display(), "1.500000000");
}

TEST_F(MainWindowTest, ActivationCancelsAPendingSequence) {
    for (const char* key : {"Mem", "Ric", "dec"}) {
        press(key);
        s.desktop.activate(*main);  // already active: nothing happens
        // Calls the handler directly, because the desktop does not raise it for a window that is
        // already active.
        main->activate();
        EXPECT_EQ(st().entry_state, EntryState::ScientificIdle) << key;
    }
}

TEST_F(MainWindowTest, CompanionKeysToggleTheirWindows) {
    press("reg");
    EXPECT_TRUE(st().registers_shown);
    press("mem");
    EXPECT_TRUE(st().memories_shown);
    press("reg mem");
    EXPECT_FALSE(st().registers_shown);
    EXPECT_FALSE(st().memories_shown);
}

}  // namespace
}  // namespace vexio::main_test
