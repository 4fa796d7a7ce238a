// The two-operand keys and the stack keys: + - X / ENT x-y GIU ULT Can.
#include <cmath>

#include "core/stack.h"
#include "main_window/companions.h"
#include "main_window/form1.h"

namespace vexio {

namespace {

// The two resting states that outlast an operation; callers put other states, such as a pending
// key, back to Plain.
bool idle(EntryState e) {
    return e == EntryState::CalendarIdle || e == EntryState::ScientificIdle;
}

}  // namespace

// Finishes a two-operand key. The old X must be saved in last_x before the result overwrites it,
// and drop runs last. With Y 7 and X 2, subtraction passes 5: last_x becomes 2 and X becomes 5. On
// false the stack and last_x are unchanged, and the caller returns without redrawing X.
bool Form1::complete_binary(double result) {
    // A result beyond the range of a double never reaches a register.
    if (!std::isfinite(result)) {
        show_error(ErrorCode::Generic);
        return false;
    }
    st_.last_x = st_.stack_x;
    st_.stack_x = result;
    drop(st_);
    return true;
}

void Form1::addizione_click() {
    focus_entra();
    // A pending STO takes this key as its operator: only the state moves on, and no sum is made.
    if (st_.entry_state == EntryState::StorePending) {
        st_.entry_state = EntryState::StoreAddPending;
        return;
    }
    if (st_.entry_state == EntryState::DecimalsPending) {
        st_.entry_state = EntryState::Plain;
        show_error(ErrorCode::Generic);
        return;
    }
    key_sound();
    if (!complete_binary(st_.stack_y + st_.stack_x)) return;
    end_exponent_display();
    format_x();
}

void Form1::sottrazione_click() {
    focus_entra();
    key_sound();
    if (st_.entry_state == EntryState::StorePending) {
        st_.entry_state = EntryState::StoreSubtractPending;
        return;
    }
    if (st_.entry_state == EntryState::DecimalsPending) {
        st_.entry_state = EntryState::Plain;
        show_error(ErrorCode::Generic);
        return;
    }
    if (!complete_binary(st_.stack_y - st_.stack_x)) return;
    // Reached only after a successful result, so a failed one leaves the entry state alone.
    if (!idle(st_.entry_state)) st_.entry_state = EntryState::Plain;
    end_exponent_display();
    format_x();
}

void Form1::moltiplicazione_click() {
    focus_entra();
    key_sound();
    if (st_.entry_state == EntryState::StorePending) {
        st_.entry_state = EntryState::StoreMultiplyPending;
        return;
    }
    if (st_.entry_state == EntryState::DecimalsPending) {
        st_.entry_state = EntryState::Plain;
        show_error(ErrorCode::Generic);
        return;
    }
    if (!complete_binary(st_.stack_y * st_.stack_x)) return;
    if (!idle(st_.entry_state)) st_.entry_state = EntryState::Plain;
    end_exponent_display();
    format_x();
}

void Form1::divisione_click() {
    focus_entra();
    key_sound();
    if (st_.entry_state == EntryState::StorePending) {
        st_.entry_state = EntryState::StoreDividePending;
        return;
    }
    if (st_.entry_state == EntryState::DecimalsPending) {
        st_.entry_state = EntryState::Plain;
        show_error(ErrorCode::DivisionByZero);
        return;
    }
    // Tested before the division so that 0/0 and a negative zero in X are also reported as
    // division by zero, with the operands kept. A quotient that is merely too large gets the
    // generic error from complete_binary.
    if (st_.stack_x == 0) {
        show_error(ErrorCode::DivisionByZero);
        return;
    }
    if (!complete_binary(st_.stack_y / st_.stack_x)) return;
    end_exponent_display();
    format_x();
}

void Form1::entra_click() {
    focus_entra();
    // Branches before the key sound because calendar_enter plays it itself.
    if (in_calendar_mode()) {
        calendar_enter();
        return;
    }
    key_sound();
    st_.entry_overflow = 0;
    enter(st_);
    redraw_registers();
    st_.new_entry = 1;
    // With lift_disabled at 1, last_click overwrites X without lifting the stack first. x_y_click
    // and giu_click set it to 0, so there the same key lifts and X is kept.
    st_.lift_disabled = 1;
    st_.entry_text.clear();
    end_exponent_display();
    format_x();
}

void Form1::x_y_click() {
    focus_entra();
    calendar_prologue();
    key_sound();
    if (in_calendar_mode()) {
        calendar_swap();
        return;
    }
    swap_xy(st_);
    end_exponent_display();
    format_x();
    st_.lift_disabled = 0;
    st_.new_entry = 1;
}

void Form1::giu_click() {
    focus_entra();
    calendar_prologue();
    key_sound();
    roll_down(st_);
    end_exponent_display();
    format_x();
    st_.lift_disabled = 0;
    st_.new_entry = 1;
    redraw_registers();
    // There is no calendar branch in this key: the stack rolls in calendar mode too, and
    // CalendarIdle survives this line.
    if (!idle(st_.entry_state)) st_.entry_state = EntryState::Plain;
}

void Form1::last_click() {
    focus_entra();
    key_sound();
    st_.entry_overflow = 0;
    calendar_prologue();
    if (in_calendar_mode()) {
        calendar_last();
    } else {
        // The lift must come before X is overwritten, or the current X would be lost.
        if (st_.lift_disabled == 0) lift(st_);
        st_.stack_x = st_.last_x;
        end_exponent_display();
        format_x();
        st_.lift_disabled = 0;
        st_.new_entry = 1;
    }
    redraw_registers();
}

void Form1::clx_click() {
    focus_entra();
    calendar_prologue();
    key_sound();
    if (in_calendar_mode()) {
        calendar_clear();
        return;
    }
    st_.stack_x = 0;
    st_.entry_text.assign(1, '0');
    st_.new_entry = 1;
    // The zero is only a placeholder, so last_click replaces it rather than lifting it.
    st_.lift_disabled = 1;
    end_exponent_display();
    format_x();
    // CalendarIdle has already returned above, so ScientificIdle is the one resting state left to
    // keep.
    if (st_.entry_state != EntryState::ScientificIdle) st_.entry_state = EntryState::Plain;
}

}  // namespace vexio
