// The memory registers ("Mem", "Ric" and their completing digit) and the
// display settings "SCI" and "dec".
#include <cmath>

#include "core/stack.h"
#include "engine/key_engine.h"
#include "engine/keys.h"

namespace vexio::inline engine {

// Only marks the store as pending: complete_memory does the work once the digit is known, and an
// arithmetic key in between swaps StorePending for its combining state.
void store_key(KeyRun& r) {
    CalcState& st = r.st;
    r.key_sound();
    st.entry_overflow = false;
    r.calendar_prologue();
    // Tested before the next line overwrites the state; the flag is what later leads back to
    // CalendarIdle.
    if (st.entry_state == EntryState::CalendarIdle) st.calendar_return = true;
    st.entry_state = EntryState::StorePending;
    r.end_exponent_display();
}

void recall_key(KeyRun& r) {
    CalcState& st = r.st;
    r.key_sound();
    st.entry_overflow = false;
    st.x_from_keyboard = true;
    if (st.entry_state == EntryState::CalendarIdle) st.calendar_return = true;
    st.entry_state = EntryState::RecallPending;
    st.lift_disabled = false;
    r.end_exponent_display();
    r.redraw_registers();
}

// The digit d picks memory[d + 1], so 3 uses memory[4]. reg is a reference, so assigning it
// changes the register itself; a store leaves X alone.
void complete_memory(KeyRun& r, int d) {
    CalcState& st = r.st;
    double& reg = st.memory[static_cast<std::size_t>(d) + 1];
    const EntryState pending = st.entry_state;
    if (pending == EntryState::RecallPending) {
        r.set_shown(Part::DayName, false);
        // The old X is lifted first because the recalled value overwrites it, and lift_disabled is
        // not consulted.
        lift(st);
        st.stack_x() = reg;
        st.lift_disabled = false;
        st.new_entry = true;
        if (st.calendar_return) {
            st.entry_state = EntryState::CalendarIdle;
            st.entry_text.clear();
            calendar_show_recalled(r);
            return;
        }
        r.format_x();
        return_to_idle(st);
        r.redraw_registers();
        return;
    }
    // Tested before dividing so that the division message appears; the finite check below would
    // report Generic instead.
    if (pending == EntryState::StoreDividePending && st.stack_x() == 0) {
        r.show_error(ErrorCode::DivisionByZero);
        return;
    }
    // A plain store keeps X as the value. With 10 in the register and 4 in X, subtract gives 6 and
    // divide 2.5.
    double value = st.stack_x();
    switch (pending) {
        case EntryState::StoreAddPending:
            value = reg + st.stack_x();
            break;
        case EntryState::StoreSubtractPending:
            value = reg - st.stack_x();
            break;
        case EntryState::StoreMultiplyPending:
            value = reg * st.stack_x();
            break;
        case EntryState::StoreDividePending:
            value = reg / st.stack_x();
            break;
        default:
            break;
    }
    // The register keeps its value when the result is beyond a double.
    if (!std::isfinite(value)) {
        r.show_error(ErrorCode::Generic);
        return;
    }
    reg = value;
    r.redraw_memories();
    st.new_entry = true;
    st.lift_disabled = false;
    if (st.calendar_return) {
        st.calendar_return = false;
        if (pending == EntryState::StorePending) {
            // A plain store keeps the date shown in calendar mode.
            st.entry_state = EntryState::CalendarIdle;
            return;
        }
    }
    // A combining store begun in calendar mode also ends here, with X shown as a number.
    r.format_x();
    return_to_idle(st);
}

void complete_decimals(KeyRun& r, int d) {
    CalcState& st = r.st;
    st.decimals = static_cast<std::int16_t>(d);
    st.new_entry = true;
    r.format_x();
    r.redraw_memories();
    // The last test that holds wins: ScientificIdle over CalendarIdle, with Plain left when
    // neither layout flag is set.
    st.entry_state = EntryState::Plain;
    if (st.calendar_mode) st.entry_state = EntryState::CalendarIdle;
    if (st.scientific_layout) st.entry_state = EntryState::ScientificIdle;
}

void notation_key(KeyRun& r) {
    r.begin_key();
    // Flipped first because both the caption and format_x read it: turning SCI on makes the
    // caption "NOR".
    r.st.sci_display = !r.st.sci_display;
    r.set_text(Part::NotationKey, std::string(notation_key_caption(r.st)));
    r.format_x();
    r.redraw_memories();
}

// Sets no calendar_return, as complete_decimals picks the idle state from the layout flags.
void decimals_key(KeyRun& r) {
    r.key_sound();
    r.st.entry_state = EntryState::DecimalsPending;
}

}  // namespace vexio::inline engine
