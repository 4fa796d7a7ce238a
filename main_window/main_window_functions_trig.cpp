// The trigonometric and hyperbolic keys: the first bank (sen, cos, tan, at),
// the angle unit key and the twenty keys of the second bank.
#include "functions/scientific_trig.h"
#include "main_window/main_window.h"

namespace vexio::inline main_window {

bool MainWindow::sequence_guard() {
    const auto state = static_cast<int>(st_.entry_state);
    if (state < 1 || state > 6) return false;
    if (st_.calendar_return) {
        st_.entry_state = EntryState::CalendarIdle;
        st_.calendar_return = false;
    }
    return true;
}

void MainWindow::first_bank_key(FunctionResult (*f)(double, double)) {
    focus_enter_key();
    key_sound();
    if (sequence_guard()) return;
    const FunctionResult r = f(st_.stack_x(), st_.angle_factor);
    st_.last_x = st_.stack_x();
    if (!r.ok()) busy_cursor = false;
    show_trig_result(r);
}

void MainWindow::sine_key() {
    if (st_.calendar_mode) {
        // The date key; a pending Mem or Ric only gets the guard.
        focus_enter_key();
        key_sound();
        if (!sequence_guard()) date_key();
        return;
    }
    first_bank_key(sine);
}

void MainWindow::apply_angle_unit() {
    // The caption names the unit the key switches to.
    if (st_.radians) {
        st_.angle_factor = 1;
        ctl("valore_futuro").text = "°";
    } else {
        st_.angle_factor = degree_factor();
        ctl("valore_futuro").text = "rad";
    }
}

void MainWindow::angle_unit_key() {
    focus_enter_key();
    key_sound();
    if (sequence_guard()) return;
    st_.radians = !st_.radians;
    apply_angle_unit();
}

// No prefix guard, no last x: after Mem, a second-bank key computes and the
// Mem prefix stays pending.
void MainWindow::second_bank_key(int index) {
    focus_enter_key();
    key_sound();
    show_trig_result(second_bank_value(index, st_.stack_x(), st_.angle_factor));
}

void MainWindow::show_trig_result(const FunctionResult& r) {
    if (!r.ok()) {
        show_error(*r.error);
        return;
    }
    st_.stack_x() = r.value;
    st_.x_from_keyboard = false;
    show_result();
}

}  // namespace vexio::inline main_window
