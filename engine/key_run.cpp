/*
 * Gives the key handlers their common steps. A label change goes into the display at once and onto
 * the effects list for later, so a step can read what an earlier one wrote. Errors and results
 * both finish by setting new_entry and lift_disabled, the pair begin_digit reads at the next
 * digit.
 */
#include "engine/key_run.h"

#include <utility>

#include "core/display_formatter.h"
#include "core/stack.h"
#include "core/text_number.h"

namespace vexio::inline engine {

namespace {

// The main display's member of the formatter family: scale 17 - d, bound 5.
constexpr int kMainScale = 17;
constexpr int kMainBound = 5;

}  // namespace

void KeyRun::set_text(Part part, std::string text) {
    // Copied before the move below, which leaves text without a dependable value.
    display_.texts[static_cast<std::size_t>(part)] = text;
    ask(SetText{part, std::move(text)});
}

void KeyRun::set_shown(Part part, bool shown) {
    display_.shown[static_cast<std::size_t>(part)] = shown;
    ask(SetShown{part, shown});
}

void KeyRun::redraw_registers() {
    if (st.registers_shown) ask(Redraw{Companion::Registers});
}

void KeyRun::format_x() {
    st.entry_overflow = false;
    // The scale shrinks as decimals grow: 2 decimals give 17 - 2 = 15.
    set_text(Part::Display, display_format(st.stack_x(), st.decimals, st.sci_display,
                                           kMainScale - st.decimals, kMainBound, nf_));
}

void KeyRun::show_error(ErrorCode code) {
    st.error_code = static_cast<std::int16_t>(code);
    show_error();
}

// Expects error_code to be set and zeroes it last, after the lookup. A code without a text writes
// no message, but the sound and the flags still apply.
void KeyRun::show_error() {
    sound(Sound::Error);
    // A message typed into a hidden display would never be seen.
    if (st.exponent_entry) end_exponent_display();
    if (const auto text = error_text(st.error_code, st.language))
        set_text(Part::Display, std::string(*text));
    st.new_entry = true;
    st.lift_disabled = true;
    st.error_code = 0;
}

// Zeroes the typed mantissa and exponent in every case, but queues its seven label effects only if
// something needs putting away. X is not reformatted, so callers that want it shown follow with
// format_x.
void KeyRun::end_exponent_display() {
    st.entry_mantissa = 0;
    st.entry_exponent = 0;
    // Most keys find the labels already put away.
    if (!st.exponent_entry && !display_.is_shown(Part::Mantissa) &&
        display_.text(Part::Mantissa).empty() && display_.text(Part::Exponent).empty())
        return;
    set_text(Part::Exponent, "");
    set_text(Part::Mantissa, "");
    st.exponent_entry = false;
    set_text(Part::ExponentKey, "esp");
    set_shown(Part::Mantissa, false);
    set_shown(Part::ExponentMark, false);
    set_shown(Part::Exponent, false);
    set_shown(Part::Display, true);
}

void KeyRun::show_result() {
    end_exponent_display();
    format_x();
    st.lift_disabled = false;
    st.new_entry = true;
}

// Must run before a handler tests in_calendar_mode, so that an abandoned recall already counts as
// CalendarIdle.
void KeyRun::calendar_prologue() {
    if (st.calendar_return && st.entry_state == EntryState::RecallPending) {
        st.entry_state = EntryState::CalendarIdle;
        st.calendar_return = false;
    }
}

void KeyRun::begin_key() {
    calendar_prologue();
    key_sound();
}

void KeyRun::cancel_prefix() {
    if (st.entry_state != EntryState::CalendarIdle && st.entry_state != EntryState::ScientificIdle)
        st.entry_state = EntryState::Plain;
}

// After a result of 5, typing 3 lifts the 5, empties the entry and returns true. After ENT the
// lift is skipped but the entry still starts anew.
bool KeyRun::begin_digit() {
    // The stack-lift rule: a result is pushed up by the first digit of a new number.
    if (!st.lift_disabled) {
        lift(st);
        st.lift_disabled = true;
    }
    if (!st.new_entry) return false;
    set_text(Part::Display, "");
    st.new_entry = false;
    st.lift_disabled = true;
    st.entry_text.clear();
    return true;
}

std::string KeyRun::format(double v, const NumberPattern& pattern) const {
    return format_pattern(v, pattern, nf_);
}

std::optional<double> KeyRun::read_number(std::string_view text) {
    const TextNumber n = text_to_number(text);
    if (n.overflow) return std::nullopt;
    return n.value;
}

}  // namespace vexio::inline engine
