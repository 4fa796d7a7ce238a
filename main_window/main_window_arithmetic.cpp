// The two-operand keys and the stack keys: + - X / ENT x-y GIU ULT Can.
#include <cmath>

#include "core/stack.h"
#include "main_window/companions.h"
#include "main_window/main_window.h"

namespace vexio::inline main_window {

// Ends a key that leaves its result in X. With lift_disabled false, a following last_x_key lifts
// the stack before it writes X; new_entry marks the typed text as finished, so date_key does not
// read it again as a date.
void MainWindow::show_result() {
    end_exponent_display();
    format_x();
    st_.lift_disabled = false;
    st_.new_entry = true;
}

// Puts a result in place of the two operands. The old X must be saved before it is overwritten:
// with Y 7 and X 3, subtracting gives last_x 3 and X 4, and then the stack drops. On false the
// error has been shown and no register written here, as when 1e200 times 1e200 overflows to
// infinity.
bool MainWindow::complete_binary(double result) {
    // A result beyond the range of a double never reaches a register.
    if (!std::isfinite(result)) {
        show_error(ErrorCode::Generic);
        return false;
    }
    st_.last_x = st_.stack_x();
    st_.stack_x() = result;
    drop(st_);
    return true;
}

// The four two-operand keys differ only in these fields, and the differences are
// kept as designed: + sounds only once it adds, so "Mem +" and "dec +" stay
// silent, while - X / sound at once; after computing, - and X return a pending
// state to plain entry, + and / leave it; "dec" then / reports a division by zero.
struct MainWindow::ArithmeticKey {
    EntryState store_prefix;  // "Mem" then this key: combine into a register
    ErrorCode after_decimals;
    bool sounds_first = false;
    bool ends_prefix = false;
    // Turns on the test for a zero X before compute runs; without it the infinity or NaN would be
    // reported as a Generic error.
    bool divides = false;
    double (*compute)(double y, double x);
};

namespace {

constexpr MainWindow::ArithmeticKey kAdd{.store_prefix = EntryState::StoreAddPending,
                                         .after_decimals = ErrorCode::Generic,
                                         .compute = [](double y, double x) { return y + x; }};
constexpr MainWindow::ArithmeticKey kSubtract{.store_prefix = EntryState::StoreSubtractPending,
                                              .after_decimals = ErrorCode::Generic,
                                              .sounds_first = true,
                                              .ends_prefix = true,
                                              .compute = [](double y, double x) { return y - x; }};
constexpr MainWindow::ArithmeticKey kMultiply{.store_prefix = EntryState::StoreMultiplyPending,
                                              .after_decimals = ErrorCode::Generic,
                                              .sounds_first = true,
                                              .ends_prefix = true,
                                              .compute = [](double y, double x) { return y * x; }};
constexpr MainWindow::ArithmeticKey kDivide{.store_prefix = EntryState::StoreDividePending,
                                            .after_decimals = ErrorCode::DivisionByZero,
                                            .sounds_first = true,
                                            .divides = true,
                                            .compute = [](double y, double x) { return y / x; }};

}  // namespace

// A pending prefix takes the key over before any arithmetic: after "Mem" only entry_state changes
// and the stack stays as it is, while after "dec" the state returns to Plain and an error is
// shown. Otherwise Y and X are combined through complete_binary.
void MainWindow::arithmetic_key(const ArithmeticKey& key) {
    focus_enter_key();
    if (key.sounds_first) key_sound();
    if (st_.entry_state == EntryState::StorePending) {
        st_.entry_state = key.store_prefix;
        return;
    }
    if (st_.entry_state == EntryState::DecimalsPending) {
        st_.entry_state = EntryState::Plain;
        show_error(key.after_decimals);
        return;
    }
    if (!key.sounds_first) key_sound();
    if (key.divides && st_.stack_x() == 0) {
        show_error(ErrorCode::DivisionByZero);
        return;
    }
    // complete_binary has already shown the error, so a refused result skips the prefix and
    // display steps below.
    if (!complete_binary(key.compute(st_.stack_y(), st_.stack_x()))) return;
    if (key.ends_prefix) cancel_prefix();
    end_exponent_display();
    format_x();
}

void MainWindow::add_key() {
    arithmetic_key(kAdd);
}

void MainWindow::subtract_key() {
    arithmetic_key(kSubtract);
}

void MainWindow::multiply_key() {
    arithmetic_key(kMultiply);
}

void MainWindow::divide_key() {
    arithmetic_key(kDivide);
}

void MainWindow::enter_key() {
    focus_enter_key();
    // Tested before the sound because calendar_enter plays its own.
    if (in_calendar_mode()) {
        calendar_enter();
        return;
    }
    key_sound();
    st_.entry_overflow = false;
    enter(st_);
    redraw_registers();
    st_.new_entry = true;
    // The next value replaces X instead of pushing it up: last_x_key, for one, skips its lift
    // while this is set.
    st_.lift_disabled = true;
    st_.entry_text.clear();
    end_exponent_display();
    format_x();
}

void MainWindow::swap_key() {
    begin_key();
    // calendar_swap exchanges X and Y itself, along with the date parts when X is a date, so going
    // on to swap_xy would undo it.
    if (in_calendar_mode()) {
        calendar_swap();
        return;
    }
    swap_xy(st_);
    show_result();
}

void MainWindow::roll_down_key() {
    begin_key();
    roll_down(st_);
    show_result();
    redraw_registers();
    cancel_prefix();
}

void MainWindow::last_x_key() {
    focus_enter_key();
    key_sound();
    st_.entry_overflow = false;
    calendar_prologue();
    if (in_calendar_mode()) {
        calendar_last();
    } else {
        if (!st_.lift_disabled) lift(st_);
        st_.stack_x() = st_.last_x;
        show_result();
    }
    // Shared by both branches, since calendar_last does not redraw the registers itself.
    redraw_registers();
}

void MainWindow::clear_x_key() {
    begin_key();
    if (in_calendar_mode()) {
        calendar_clear();
        return;
    }
    st_.stack_x() = 0;
    // The text is "0", not empty; calendar_digit looks for exactly this and drops it, so that it
    // does not become the first digit of a date.
    st_.entry_text.assign(1, '0');
    st_.new_entry = true;
    st_.lift_disabled = true;
    end_exponent_display();
    format_x();
    // A pending state such as StorePending is abandoned here, but ScientificIdle is kept, because
    // the keyboard rows with that condition act only while it lasts.
    if (st_.entry_state != EntryState::ScientificIdle) st_.entry_state = EntryState::Plain;
}

}  // namespace vexio::inline main_window
