// The trigonometric and hyperbolic keys: the first bank (sen, cos, tan, at),
// the angle unit key and the twenty keys of the second bank.
#include <array>

#include "engine/key_engine.h"
#include "engine/keys.h"
#include "functions/scientific_trig.h"

namespace vexio::inline engine {

namespace {

struct FirstBankKey {
    Key key;
    FunctionResult (*compute)(double x, double angle_factor);
};

constexpr std::array kFirstBank{
    FirstBankKey{Key::Sine, sine},
    FirstBankKey{Key::Cosine, cosine},
    FirstBankKey{Key::Tangent, tangent},
    FirstBankKey{Key::ArcTangent, arc_tangent},
};

// A pending Mem or Ric sequence stops the first-bank keys; one started in
// calendar mode returns to it. True when the key must do nothing more.
bool sequence_guard(CalcState& st) {
    const auto state = static_cast<int>(st.entry_state);
    if (state < 1 || state > 6) return false;
    if (st.calendar_return) {
        st.entry_state = EntryState::CalendarIdle;
        st.calendar_return = false;
    }
    return true;
}

// A trigonometric key's result into X, or its error.
void show_trig_result(KeyRun& r, const FunctionResult& result) {
    if (!result.ok()) {
        r.show_error(*result.error);
        return;
    }
    r.st.stack_x() = result.value;
    r.st.x_from_keyboard = false;
    r.show_result();
}

}  // namespace

void first_bank_key(KeyRun& r, Key key) {
    CalcState& st = r.st;
    r.key_sound();
    if (sequence_guard(st)) return;
    for (const FirstBankKey& k : kFirstBank) {
        if (k.key != key) continue;
        const FunctionResult result = k.compute(st.stack_x(), st.angle_factor);
        st.last_x = st.stack_x();
        show_trig_result(r, result);
    }
}

void sine_key(KeyRun& r) {
    if (r.st.calendar_mode) {
        // The date key; a pending Mem or Ric only gets the guard.
        r.key_sound();
        if (!sequence_guard(r.st)) date_key(r);
        return;
    }
    first_bank_key(r, Key::Sine);
}

void angle_unit_key(KeyRun& r) {
    CalcState& st = r.st;
    r.key_sound();
    if (sequence_guard(st)) return;
    st.radians = !st.radians;
    apply_angle_factor(st);
    r.set_text(Part::AngleKey, std::string(angle_key_caption(st)));
}

// No prefix guard, no last x: after Mem, a second-bank key computes and the
// Mem prefix stays pending.
void second_bank_key(KeyRun& r, int index) {
    r.key_sound();
    show_trig_result(r, second_bank_value(index, r.st.stack_x(), r.st.angle_factor));
}

}  // namespace vexio::inline engine
