#include "core/stack.h"

namespace vexio {

void lift(CalcState& s) {
    s.stack_spill = s.stack_v;
    s.stack_v = s.stack_u;
    s.stack_u = s.stack_s;
    s.stack_s = s.stack_r;
    s.stack_r = s.stack_t;
    s.stack_t = s.stack_z;
    s.stack_z = s.stack_y;
    s.stack_y = s.stack_x;
    s.new_entry = 1;
}

void drop(CalcState& s) {
    s.stack_y = s.stack_z;
    s.stack_z = s.stack_t;
    s.stack_t = s.stack_r;
    s.stack_r = s.stack_s;
    s.stack_s = s.stack_u;
    s.stack_u = s.stack_v;
    s.lift_disabled = 0;
    s.new_entry = 1;
}

void enter(CalcState& s) {
    s.stack_v = s.stack_u;
    s.stack_u = s.stack_s;
    s.stack_s = s.stack_r;
    s.stack_r = s.stack_t;
    s.stack_t = s.stack_z;
    s.stack_z = s.stack_y;
    s.stack_y = s.stack_x;
    s.new_entry = 1;
    s.lift_disabled = 1;
    s.entry_text.clear();
}

void roll_down(CalcState& s) {
    const double old_x = s.stack_x;
    s.stack_spill = old_x;
    s.stack_x = s.stack_y;
    s.stack_y = s.stack_z;
    s.stack_z = s.stack_t;
    s.stack_t = s.stack_r;
    s.stack_r = s.stack_s;
    s.stack_s = s.stack_u;
    s.stack_u = s.stack_v;
    s.stack_v = old_x;
}

void swap_xy(CalcState& s) {
    s.stack_spill = s.stack_x;
    s.stack_x = s.stack_y;
    s.stack_y = s.stack_spill;
}

void return_to_idle(CalcState& s) {
    s.entry_state = EntryState::Plain;
    if (s.scientific_layout == 1) s.entry_state = EntryState::ScientificIdle;
    if (s.calendar_mode == 1) s.entry_state = EntryState::CalendarIdle;
}

namespace {

double& slot(CalcState& s, StackRegister r) {
    switch (r) {
        case StackRegister::X:
            return s.stack_x;
        case StackRegister::Y:
            return s.stack_y;
        case StackRegister::Z:
            return s.stack_z;
        case StackRegister::T:
            return s.stack_t;
        case StackRegister::R:
            return s.stack_r;
        case StackRegister::S:
            return s.stack_s;
        case StackRegister::U:
            return s.stack_u;
        case StackRegister::V:
            return s.stack_v;
    }
    return s.stack_x;
}

}  // namespace

double StackServices::read_stack(StackRegister r) const {
    return slot(state_, r);
}

void StackServices::write_stack(StackRegister r, double value) {
    if (r == StackRegister::X) {
        state_.last_x = state_.stack_x;
        state_.stack_x = value;
        state_.measures_window_state = MeasuresWindowState::XWritten;
        if (hooks_.x_written) hooks_.x_written();
        return;
    }
    slot(state_, r) = value;
    if (state_.registers_shown == 1 && hooks_.registers_changed) hooks_.registers_changed();
}

double StackServices::read_memory(int d) const {
    return state_.memory.at(static_cast<std::size_t>(d) + 1);
}

void StackServices::write_memory(int d, double value) {
    state_.memory.at(static_cast<std::size_t>(d) + 1) = value;
    if (state_.memories_shown == 1 && hooks_.memories_changed) hooks_.memories_changed();
}

}  // namespace vexio
