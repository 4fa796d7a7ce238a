// The keys that switch a layout or a unit: "&CAL" and the record's side of
// the two layouts, the angle unit and the notation captions.
#include "engine/key_engine.h"
#include "engine/keys.h"
#include "functions/scientific_trig.h"

namespace vexio::inline engine {

void calendar_layout_state(CalcState& s) {
    s.scientific_layout = false;
    s.x_from_keyboard = false;
    s.reserved_i3 = 0;
    s.calendar_mode = true;
    s.entry_state = EntryState::CalendarIdle;
}

void normal_layout_state(CalcState& s) {
    s.x_from_keyboard = false;
    s.reserved_i3 = 0;
    s.calendar_mode = false;
    s.entry_state = EntryState::ScientificIdle;
    s.calendar_return = false;
    s.scientific_layout = true;
}

void apply_angle_factor(CalcState& s) {
    s.angle_factor = s.radians ? 1 : degree_factor();
}

std::string_view angle_key_caption(const CalcState& s) {
    return s.radians ? "°" : "rad";
}

std::string_view notation_key_caption(const CalcState& s) {
    return s.sci_display ? "NOR" : "SCI";
}

void calendar_key(KeyRun& r) {
    CalcState& st = r.st;
    r.begin_key();
    // A number or date being typed ends with its layout: the next digit starts
    // a new one, and lifts what was typed so that nothing is lost.
    if (!st.new_entry) {
        st.new_entry = true;
        st.lift_disabled = false;
        st.entry_text.clear();
        if (st.exponent_entry) {
            r.end_exponent_display();
            r.format_x();
        }
    }
    if (st.calendar_mode) {
        normal_layout_state(st);
        r.ask(SwitchLayout{Layout::Normal});
    } else {
        calendar_layout_state(st);
        r.ask(SwitchLayout{Layout::Calendar});
    }
}

}  // namespace vexio::inline engine
