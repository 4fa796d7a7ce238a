/*
 * Shifts and rotates the calculator's stack, which runs from X at the front to V at the back, and
 * lets other windows reach the same registers. StackServices changes the state first and calls the
 * hook last, so a redraw finds the new value.
 */
#include "core/stack.h"

#include <algorithm>
#include <utility>

namespace vexio::inline core {

namespace {

// Every level moves up one place: X stays and is copied into Y; the old V leaves.
void push_up(CalcState& s) {
    // Copies from the top level down, so that no level is overwritten before it has moved.
    std::copy_backward(s.stack.begin(), s.stack.end() - 1, s.stack.end());
}

}  // namespace

void lift(CalcState& s) {
    // Must come before push_up, which overwrites V.
    s.stack_spill = s.stack_v();
    push_up(s);
    s.new_entry = true;
}

void drop(CalcState& s) {
    // Y to U take the level above; V stays where it is.
    std::copy(s.stack.begin() + 2, s.stack.end(), s.stack.begin() + 1);
    s.lift_disabled = false;
    s.new_entry = true;
}

void enter(CalcState& s) {
    push_up(s);
    s.new_entry = true;
    s.lift_disabled = true;
    s.entry_text.clear();
}

void roll_down(CalcState& s) {
    s.stack_spill = s.stack_x();
    // The old X goes round to V: X = 1 and Y = 2 leave 2 in X and 1 in V.
    std::rotate(s.stack.begin(), s.stack.begin() + 1, s.stack.end());
}

void swap_xy(CalcState& s) {
    s.stack_spill = s.stack_x();
    std::swap(s.stack_x(), s.stack_y());
}

void return_to_idle(CalcState& s) {
    s.entry_state = EntryState::Plain;
    if (s.scientific_layout) s.entry_state = EntryState::ScientificIdle;
    // Tested last, so calendar mode wins when both flags are set.
    if (s.calendar_mode) s.entry_state = EntryState::CalendarIdle;
}

double StackServices::read_stack(StackRegister r) const {
    return state_.level(r);
}

void StackServices::write_stack(StackRegister r, double value) {
    if (r == StackRegister::X) {
        state_.last_x = state_.stack_x();
        state_.stack_x() = value;
        state_.measures_window_state = MeasuresWindowState::XWritten;
        if (hooks_.x_written) hooks_.x_written();
        return;
    }
    state_.level(r) = value;
    if (state_.registers_shown && hooks_.registers_changed) hooks_.registers_changed();
}

double StackServices::read_memory(int d) const {
    return state_.memory.at(static_cast<std::size_t>(d) + 1);
}

void StackServices::write_memory(int d, double value) {
    state_.memory.at(static_cast<std::size_t>(d) + 1) = value;
    if (state_.memories_shown && hooks_.memories_changed) hooks_.memories_changed();
}

}  // namespace vexio::inline core
