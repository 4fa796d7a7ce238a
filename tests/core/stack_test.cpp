/*
 * Tests the calculator's eight-level number stack, first as free functions on a CalcState and then
 * through StackServices. The stack tests number the levels 1 to 8, run one operation and compare
 * the whole stack, so a value that moved to a wrong level shows up by its number. The
 * StackServices tests put counting callbacks into StateHooks and check both the stored value and
 * whether a redraw was asked for.
 */
#include "core/stack.h"

#include <gtest/gtest.h>

#include <string>

namespace vexio {
namespace {

using namespace std::string_literals;

// Gives each level a different value, X = 1 up to V = 8, so the expected arrays below can be read
// as the level each value came from.
void fill(CalcState& s) {
    s.stack_x() = 1, s.stack_y() = 2, s.stack_z() = 3, s.stack_t() = 4;
    s.stack_r() = 5, s.stack_s() = 6, s.stack_u() = 7, s.stack_v() = 8;
}

// Order is X, Y, Z, T, R, S, U, V. The expected arrays rely on it: the first element is X and the
// last is V.
std::array<double, 8> levels(const CalcState& s) {
    return {s.stack_x(), s.stack_y(), s.stack_z(), s.stack_t(),
            s.stack_r(), s.stack_s(), s.stack_u(), s.stack_v()};
}

TEST(Stack, LiftPushesVIntoSpillAndKeepsX) {
    CalcState s;
    fill(s);
    // A value found in no level, so the check can tell a spill that was overwritten from one left
    // alone.
    s.stack_spill = 99;
    lift(s);
    EXPECT_EQ(levels(s), (std::array<double, 8>{1, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(s.stack_spill, 8);
    EXPECT_TRUE(s.new_entry);
}

TEST(Stack, EnterLosesVWithoutTouchingSpill) {
    CalcState s;
    fill(s);
    s.stack_spill = 99;
    // Starts non-empty so that the cleared text checked below is the work of enter.
    s.entry_text = "12"s;
    enter(s);
    EXPECT_EQ(levels(s), (std::array<double, 8>{1, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(s.stack_spill, 99);
    EXPECT_TRUE(s.lift_disabled);
    EXPECT_TRUE(s.new_entry);
    EXPECT_EQ(s.entry_text, "");
}

TEST(Stack, DropDuplicatesV) {
    CalcState s;
    fill(s);
    drop(s);
    // Y's 2 is the value lost, since X keeps its 1. The levels above move down one, and V keeps
    // its 8, which then stands in U as well.
    EXPECT_EQ(levels(s), (std::array<double, 8>{1, 3, 4, 5, 6, 7, 8, 8}));
    EXPECT_FALSE(s.lift_disabled);
    EXPECT_TRUE(s.new_entry);
}

TEST(Stack, RollDownEightTimesRestoresEveryLevel) {
    CalcState s;
    fill(s);
    roll_down(s);
    EXPECT_EQ(levels(s), (std::array<double, 8>{2, 3, 4, 5, 6, 7, 8, 1}));
    EXPECT_EQ(s.stack_spill, 1);
    // One roll is already done, so seven more make the full cycle of eight.
    for (int i = 0; i < 7; ++i)
        roll_down(s);
    EXPECT_EQ(levels(s), (std::array<double, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Stack, SwapTwiceRestores) {
    CalcState s;
    fill(s);
    swap_xy(s);
    EXPECT_EQ(s.stack_x(), 2);
    EXPECT_EQ(s.stack_y(), 1);
    EXPECT_EQ(s.stack_spill, 1);
    swap_xy(s);
    EXPECT_EQ(levels(s), (std::array<double, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Stack, ReturnToIdleFollowsTheLayout) {
    struct Row {
        const char* name;
        std::int16_t scientific, calendar;
        EntryState expected;
    };
    for (const Row& r : {Row{"plain", 0, 0, EntryState::Plain},
                         Row{"scientific", 1, 0, EntryState::ScientificIdle},
                         Row{"calendar", 0, 1, EntryState::CalendarIdle},
                         Row{"calendar wins", 1, 1, EntryState::CalendarIdle}}) {
        CalcState s;
        // No row expects RecallPending, so a call that left the state alone would fail in each
        // row.
        s.entry_state = EntryState::RecallPending;
        s.scientific_layout = r.scientific;
        s.calendar_mode = r.calendar;
        return_to_idle(s);
        EXPECT_EQ(s.entry_state, r.expected) << r.name;
    }
}

TEST(StackServices, WritingXSavesLastXAndAsksForARedraw) {
    CalcState s;
    StateHooks hooks;
    int redraws = 0;
    hooks.x_written = [&] { ++redraws; };
    StackServices services(s, hooks);
    s.stack_x() = 4;
    services.write_stack(StackRegister::X, 9);
    EXPECT_EQ(s.stack_x(), 9);
    // The X from before the write, 4, is what must be kept, so it has to be saved before 9
    // replaces it.
    EXPECT_EQ(s.last_x, 4);
    EXPECT_EQ(s.measures_window_state, MeasuresWindowState::XWritten);
    EXPECT_EQ(redraws, 1);
}

TEST(StackServices, RegistersRedrawOnlyWhenTheirWindowIsOpen) {
    CalcState s;
    StateHooks hooks;
    int registers = 0, memories = 0;
    hooks.registers_changed = [&] { ++registers; };
    hooks.memories_changed = [&] { ++memories; };
    StackServices services(s, hooks);
    // With both windows closed the writes must still reach the state. The values are checked
    // further down, after the flags have been switched on.
    services.write_stack(StackRegister::V, 3);
    services.write_memory(9, 5);
    EXPECT_EQ(registers, 0);
    EXPECT_EQ(memories, 0);
    s.registers_shown = true;
    s.memories_shown = true;
    services.write_stack(StackRegister::T, 7);
    services.write_memory(0, 6);
    EXPECT_EQ(s.stack_t(), 7);
    EXPECT_EQ(s.stack_v(), 3);
    // Memory n lies at index n + 1 of the array: memory 9 is memory[10] and memory 0 is memory[1].
    // Reading through the services applies the same shift.
    EXPECT_EQ(s.memory[10], 5);
    EXPECT_EQ(s.memory[1], 6);
    EXPECT_EQ(services.read_memory(0), 6);
    EXPECT_EQ(registers, 1);
    EXPECT_EQ(memories, 1);
}

}  // namespace
}  // namespace vexio
