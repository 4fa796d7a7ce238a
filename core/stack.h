#pragma once

#include <functional>

#include "core/calc_state.h"

namespace vexio::inline core {

// The stack operations: plain sequences of assignments that cannot fail.
void lift(CalcState& s);            // push X up, V into stack_spill; new_entry = 1
void drop(CalcState& s);            // after a two-operand result; V is kept and duplicated
void enter(CalcState& s);           // ENT outside calendar mode; the old V is lost
void roll_down(CalcState& s);       // GIU
void swap_xy(CalcState& s);         // x-y
void return_to_idle(CalcState& s);  // end of a pending Mem/Ric/dec sequence

// Redraws that windows attach to the services below; an empty hook does nothing.
struct StateHooks {
    std::function<void()> registers_changed;  // a stack register other than X changed
    std::function<void()> x_written;          // X was written by another window
    std::function<void()> memories_changed;   // a memory register changed
};

// What other windows use to read and write the main calculator's registers.
class StackServices {
  public:
    StackServices(CalcState& state, StateHooks& hooks) : state_(state), hooks_(hooks) {}

    double read_stack(StackRegister r) const;
    // X: last_x = X, X = value, measures_window_state = XWritten, then the x_written hook.
    // Y to V: assignment, then the registers_changed hook when registers_shown is 1.
    void write_stack(StackRegister r, double value);

    double read_memory(int d) const;  // d = 0..9, element d + 1
    // Assignment, then the memories_changed hook when memories_shown is 1.
    void write_memory(int d, double value);

  private:
    CalcState& state_;
    StateHooks& hooks_;
};

}  // namespace vexio::inline core
