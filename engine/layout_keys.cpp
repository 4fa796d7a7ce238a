// The keys that switch a layout or a unit: "&CAL" and the record's side of
// the two layouts, the angle unit and the notation captions.
#include "engine/key_engine.h"
#include "engine/keys.h"
#include "functions/scientific_trig.h"

namespace vexio::inline engine {

void calendar_layout_state(CalcState& s) {
    s.scientific_layout = 0;
    s.x_from_keyboard = 0;
    s.reserved_i3 = 0;
    s.calendar_mode = 1;
    s.entry_state = EntryState::CalendarIdle;
}

void normal_layout_state(CalcState& s) {
    s.x_from_keyboard = 0;
    s.reserved_i3 = 0;
    s.calendar_mode = 0;
    s.entry_state = EntryState::ScientificIdle;
    s.calendar_return = 0;
    s.scientific_layout = 1;
}

void apply_angle_factor(CalcState& s) {
    s.angle_factor = s.radians == 1 ? 1 : degree_factor();
}

std::string_view angle_key_caption(const CalcState& s) {
    return s.radians == 1 ? "°" : "rad";
}

std::string_view notation_key_caption(const CalcState& s) {
    return s.sci_display == 1 ? "NOR" : "SCI";
}

void calendar_key(KeyRun& r) {
    CalcState& st = r.st;
    r.begin_key();
    // A number or date being typed ends with its layout: the next digit starts
    // a new one, and lifts what was typed so that nothing is lost.
    if (st.new_entry == 0) {
        st.new_entry = 1;
        st.lift_disabled = 0;
        st.entry_text.clear();
        if (st.exponent_entry == 1) {
            r.end_exponent_display();
            r.format_x();
        }
    }
    if (st.calendar_mode == 1) {
        normal_layout_state(st);
        r.ask(SwitchLayout{Layout::Normal});
    } else {
        calendar_layout_state(st);
        r.ask(SwitchLayout{Layout::Calendar});
    }
}

}  // namespace vexio::inline engine
