#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/calc_state.h"
#include "core/error_table.h"
#include "core/number_format.h"
#include "core/number_pattern.h"
#include "engine/effects.h"
#include "engine/key.h"

namespace vexio::inline engine {

// The work of one key press: the record, the display as the key leaves it and
// the effects asked for so far, with the routines the keys share.
class KeyRun {
  public:
    KeyRun(CalcState& state, bool& negative_entry, Display& display, Effects& effects,
           const NumberFormat& nf)
        : st(state),
          entry_negative(negative_entry),
          display_(display),
          effects_(effects),
          nf_(nf) {}

    CalcState& st;
    bool& entry_negative;

    const Display& display() const { return display_; }
    const NumberFormat& number_format() const { return nf_; }

    void set_text(Part part, std::string text);
    void set_shown(Part part, bool shown);
    void sound(Sound s) { ask(PlaySound{s}); }
    void key_sound() { sound(Sound::Key); }
    // Built in place as its own alternative: GCC 12 warns falsely when a whole
    // variant is moved into the list.
    template <class E>
    void ask(E e) {
        effects_.emplace_back(std::in_place_type<E>, std::move(e));
    }
    // The registers window follows the stack when it is open.
    void redraw_registers();
    void redraw_memories() { ask(Redraw{Companion::Memories}); }

    // The main display formatter: X into the display; clears entry_overflow.
    void format_x();
    // The error routine: the message of error_code in the display, the error
    // sound, and the next number starts afresh.
    void show_error();
    void show_error(ErrorCode code);
    // Leaves the exponent labels and shows the display label again.
    void end_exponent_display();
    // The end of a key that computed X: the display shows it and the next number lifts it.
    void show_result();
    // A pending "Ric" started in calendar mode is abandoned.
    void calendar_prologue();
    // A key's usual first steps after the focus: the calendar prologue, the key sound.
    void begin_key();
    bool in_calendar_mode() const { return st.entry_state == EntryState::CalendarIdle; }
    // A pending Mem, Ric or dec ends, but not a layout's idle state.
    void cancel_prefix();
    // A digit key's first step in either layout: the stack lift and, for the first digit of
    // a number, an empty display and entry; true when a new number starts.
    bool begin_digit();

    std::string format(double v, const NumberPattern& pattern) const;
    static std::optional<double> read_number(std::string_view text);

  private:
    Display& display_;
    Effects& effects_;
    const NumberFormat& nf_;
};

}  // namespace vexio::inline engine
