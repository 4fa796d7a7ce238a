// The two-operand keys and the stack keys: + - X / ENT x-y GIU ULT Can.
#include <array>
#include <cmath>

#include "core/stack.h"
#include "engine/keys.h"

namespace vexio::inline engine {

namespace {

// The four two-operand keys differ only in these fields, and the differences are
// kept as designed: + sounds only once it adds, so "Mem +" and "dec +" stay
// silent, while - X / sound at once; after computing, - and X return a pending
// state to plain entry, + and / leave it; "dec" then / reports a division by zero.
struct ArithmeticKey {
    Key key;
    EntryState store_prefix;  // "Mem" then this key: combine into a register
    ErrorCode after_decimals;
    bool sounds_first = false;
    bool ends_prefix = false;
    bool divides = false;
    double (*compute)(double y, double x);
};

constexpr std::array kArithmeticKeys{
    ArithmeticKey{.key = Key::Add,
                  .store_prefix = EntryState::StoreAddPending,
                  .after_decimals = ErrorCode::Generic,
                  .compute = [](double y, double x) { return y + x; }},
    ArithmeticKey{.key = Key::Subtract,
                  .store_prefix = EntryState::StoreSubtractPending,
                  .after_decimals = ErrorCode::Generic,
                  .sounds_first = true,
                  .ends_prefix = true,
                  .compute = [](double y, double x) { return y - x; }},
    ArithmeticKey{.key = Key::Multiply,
                  .store_prefix = EntryState::StoreMultiplyPending,
                  .after_decimals = ErrorCode::Generic,
                  .sounds_first = true,
                  .ends_prefix = true,
                  .compute = [](double y, double x) { return y * x; }},
    ArithmeticKey{.key = Key::Divide,
                  .store_prefix = EntryState::StoreDividePending,
                  .after_decimals = ErrorCode::DivisionByZero,
                  .sounds_first = true,
                  .divides = true,
                  .compute = [](double y, double x) { return y / x; }},
};

// Y op X into X with the drop; false (after the error routine) when beyond a double.
bool complete_binary(KeyRun& r, double result) {
    // A result beyond the range of a double never reaches a register.
    if (!std::isfinite(result)) {
        r.show_error(ErrorCode::Generic);
        return false;
    }
    r.st.last_x = r.st.stack_x();
    r.st.stack_x() = result;
    drop(r.st);
    return true;
}

}  // namespace

void arithmetic_key(KeyRun& r, Key which) {
    CalcState& st = r.st;
    const ArithmeticKey* found = nullptr;
    for (const ArithmeticKey& k : kArithmeticKeys) {
        if (k.key == which) found = &k;
    }
    if (!found) return;
    const ArithmeticKey& key = *found;
    if (key.sounds_first) r.key_sound();
    if (st.entry_state == EntryState::StorePending) {
        st.entry_state = key.store_prefix;
        return;
    }
    if (st.entry_state == EntryState::DecimalsPending) {
        st.entry_state = EntryState::Plain;
        r.show_error(key.after_decimals);
        return;
    }
    if (!key.sounds_first) r.key_sound();
    if (key.divides && st.stack_x() == 0) {
        r.show_error(ErrorCode::DivisionByZero);
        return;
    }
    if (!complete_binary(r, key.compute(st.stack_y(), st.stack_x()))) return;
    if (key.ends_prefix) r.cancel_prefix();
    r.end_exponent_display();
    r.format_x();
}

void enter_key(KeyRun& r) {
    CalcState& st = r.st;
    if (r.in_calendar_mode()) {
        calendar_enter(r);
        return;
    }
    r.key_sound();
    st.entry_overflow = false;
    enter(st);
    r.redraw_registers();
    st.new_entry = true;
    st.lift_disabled = true;
    st.entry_text.clear();
    r.end_exponent_display();
    r.format_x();
}

void swap_key(KeyRun& r) {
    r.begin_key();
    if (r.in_calendar_mode()) {
        calendar_swap(r);
        return;
    }
    swap_xy(r.st);
    r.show_result();
}

void roll_down_key(KeyRun& r) {
    r.begin_key();
    roll_down(r.st);
    r.show_result();
    r.redraw_registers();
    r.cancel_prefix();
}

void last_x_key(KeyRun& r) {
    CalcState& st = r.st;
    r.key_sound();
    st.entry_overflow = false;
    r.calendar_prologue();
    if (r.in_calendar_mode()) {
        calendar_last(r);
    } else {
        if (!st.lift_disabled) lift(st);
        st.stack_x() = st.last_x;
        r.show_result();
    }
    r.redraw_registers();
}

void clear_x_key(KeyRun& r) {
    CalcState& st = r.st;
    r.begin_key();
    if (r.in_calendar_mode()) {
        calendar_clear(r);
        return;
    }
    st.stack_x() = 0;
    st.entry_text.assign(1, '0');
    st.new_entry = true;
    st.lift_disabled = true;
    r.end_exponent_display();
    r.format_x();
    if (st.entry_state != EntryState::ScientificIdle) st.entry_state = EntryState::Plain;
}

}  // namespace vexio::inline engine
