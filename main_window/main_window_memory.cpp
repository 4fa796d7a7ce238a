// The memory registers ("Mem", "Ric" and their completing digit), the
// companion-window keys and the display settings "SCI" and "dec".
#include <cmath>

#include "core/stack.h"
#include "main_window/companions.h"
#include "main_window/main_window.h"

namespace vexio::inline main_window {

// Only arms the store: no register changes until the digit arrives in complete_memory, which picks
// the operation from entry_state.
void MainWindow::store_key() {
    focus_enter_key();
    key_sound();
    st_.entry_overflow = false;
    calendar_prologue();
    // Tested before entry_state is overwritten below; afterwards nothing would show that the key
    // was pressed in calendar mode, and complete_memory could not go back there.
    if (st_.entry_state == EntryState::CalendarIdle) st_.calendar_return = true;
    st_.entry_state = EntryState::StorePending;
    end_exponent_display();
}

void MainWindow::recall_key() {
    focus_enter_key();
    key_sound();
    st_.entry_overflow = false;
    st_.x_from_keyboard = true;
    if (st_.entry_state == EntryState::CalendarIdle) st_.calendar_return = true;
    st_.entry_state = EntryState::RecallPending;
    st_.lift_disabled = false;
    end_exponent_display();
    redraw_registers();
}

void MainWindow::complete_memory(int d) {
    // Digit d uses element d + 1, so digit 0 reaches memory[1] and digit 9 memory[10].
    double& reg = st_.memory[static_cast<std::size_t>(d) + 1];
    const EntryState pending = st_.entry_state;
    if (pending == EntryState::RecallPending) {
        ctl("nom_giorno").visible = false;
        // The lift comes before X is assigned, because the recalled value overwrites whatever X
        // holds.
        lift(st_);
        st_.stack_x() = reg;
        st_.lift_disabled = false;
        st_.new_entry = true;
        if (st_.calendar_return) {
            st_.entry_state = EntryState::CalendarIdle;
            st_.entry_text.clear();
            calendar_show_recalled();
            return;
        }
        format_x();
        return_to_idle(st_);
        redraw_registers();
        return;
    }
    // Tested ahead of the division so that a zero X gets its own error; the quotient would
    // otherwise be infinite or NaN and end in the generic one below. The register stays as it was.
    if (pending == EntryState::StoreDividePending && st_.stack_x() == 0) {
        show_error(ErrorCode::DivisionByZero);
        return;
    }
    // A plain store takes the default branch and keeps X. Otherwise the register is the left
    // operand: with 10 in it and 4 in X, the four operations give 14, 6, 40 and 2.5.
    double value = st_.stack_x();
    switch (pending) {
        case EntryState::StoreAddPending:
            value = reg + st_.stack_x();
            break;
        case EntryState::StoreSubtractPending:
            value = reg - st_.stack_x();
            break;
        case EntryState::StoreMultiplyPending:
            value = reg * st_.stack_x();
            break;
        case EntryState::StoreDividePending:
            value = reg / st_.stack_x();
            break;
        default:
            break;
    }
    // The register keeps its value when the result is beyond a double.
    if (!std::isfinite(value)) {
        show_error(ErrorCode::Generic);
        return;
    }
    reg = value;
    draw_memories_if_shown(s_);
    st_.new_entry = true;
    st_.lift_disabled = false;
    if (st_.calendar_return) {
        // Cleared for the arithmetic stores too, but these go on to reformat X and return to idle
        // instead of resuming CalendarIdle.
        st_.calendar_return = false;
        if (pending == EntryState::StorePending) {
            // A plain store keeps the date shown in calendar mode.
            st_.entry_state = EntryState::CalendarIdle;
            return;
        }
    }
    format_x();
    return_to_idle(st_);
}

// Second half of decimals_key: the digit becomes the number of decimals, and both the display and
// an open memories window are redrawn with it.
void MainWindow::complete_decimals(int d) {
    st_.decimals = static_cast<std::int16_t>(d);
    st_.new_entry = true;
    format_x();
    draw_memories_if_shown(s_);
    // The last matching assignment wins, so scientific_layout decides over calendar_mode, and
    // Plain remains only when neither is set.
    st_.entry_state = EntryState::Plain;
    if (st_.calendar_mode) st_.entry_state = EntryState::CalendarIdle;
    if (st_.scientific_layout) st_.entry_state = EntryState::ScientificIdle;
}

void MainWindow::memories_key() {
    begin_key();
    toggle_memories_window(s_);
}

void MainWindow::registers_key() {
    begin_key();
    toggle_registers_window(s_);
}

void MainWindow::notation_key() {
    begin_key();
    st_.sci_display = !st_.sci_display;
    // The caption names the notation the next press selects.
    ctl("eex").text = st_.sci_display ? "NOR" : "SCI";
    format_x();
    draw_memories_if_shown(s_);
}

void MainWindow::decimals_key() {
    focus_enter_key();
    key_sound();
    st_.entry_state = EntryState::DecimalsPending;
}

}  // namespace vexio::inline main_window
