// Number entry: the digit keys, backspace, change of sign and exponent entry.
#include <cmath>

#include "core/number_pattern.h"
#include "core/stack.h"
#include "core/text_number.h"
#include "engine/entry_text.h"
#include "engine/keys.h"

namespace vexio::inline engine {

namespace {

constexpr NumberPattern kMantissa = parse_pattern("#,##0.############;-#,##0.###########");

// X as the entry display shows it: the integer part with separators, then
// the typed decimals. The sign is written apart so that -0.5 keeps it.
std::string typed_display(double x, std::string_view tail, const NumberFormat& nf) {
    std::string text = x < 0 ? "-" : "";
    text += format_pattern(std::fabs(std::trunc(x)), kIntegerPart, nf);
    text += tail;
    return text;
}

// The digit a key of the digit array counts as in a pending sequence.
int register_digit(int index) {
    return index < 10 ? index : 0;
}

double entry_value(const KeyRun& r) {
    const double v = KeyRun::read_number(r.st.entry_text).value_or(0);
    return r.entry_negative && v != 0 ? -v : v;
}

// Redraws the display from entry_text while a number is typed.
void show_entry(KeyRun& r) {
    const std::string& entry = r.st.entry_text;
    const std::size_t point = entry.find('.');
    const std::string tail = point == std::string::npos ? "" : entry.substr(point + 1);
    const double x = r.st.stack_x();
    const auto scientific = [&] { return r.format(x, x > 0 ? kEntrySci : kEntrySciNonPositive); };
    if (r.st.sci_display) {
        r.set_text(Part::Display, scientific());
        return;
    }
    if (utf8_length(r.display().text(Part::Display)) > 23 || r.st.entry_overflow) {
        r.set_text(Part::Display, scientific());
        r.st.entry_overflow = true;
        return;
    }
    r.set_text(Part::Display, typed_display(x, tail, r.number_format()));
}

// X = mantissa × 10^exponent; false (after the error routine) when beyond a double.
bool apply_exponent(KeyRun& r) {
    const std::optional<double> x = exponent_entry_value(r.st.entry_mantissa, r.st.entry_exponent);
    if (!x) {
        r.show_error(ErrorCode::Generic);
        return false;
    }
    r.st.stack_x() = *x;
    r.st.x_from_keyboard = true;
    return true;
}

void show_exponent(KeyRun& r, int min_digits) {
    r.set_text(Part::Exponent, exponent_label(r.st.entry_exponent, min_digits));
}

void exponent_digit(KeyRun& r) {
    r.st.entry_exponent =
        exponent_from_label(append_exponent_digit(r.display().text(Part::Exponent), r.st.key_text));
    if (apply_exponent(r)) show_exponent(r, 0);
}

void number_entry(KeyRun& r, std::string_view caption) {
    CalcState& st = r.st;
    if (r.begin_digit()) r.entry_negative = false;
    st.key_text = caption;
    if (st.exponent_entry) {
        exponent_digit(r);
        return;
    }
    const std::string before = st.entry_text;
    st.entry_text += st.key_text == "," ? "." : st.key_text;
    const std::optional<double> v = KeyRun::read_number(st.entry_text);
    if (!v) {
        // Too many digits for a double: the entry ends and X keeps its last value.
        st.entry_text = before;
        r.show_error(ErrorCode::Generic);
        return;
    }
    st.stack_x() = r.entry_negative && *v != 0 ? -*v : *v;
    st.x_from_keyboard = true;
    show_entry(r);
}

void start_exponent_entry(KeyRun& r) {
    CalcState& st = r.st;
    st.exponent_entry = true;
    r.set_text(Part::ExponentKey, "nor");
    st.exponent_used = true;
    st.new_entry = false;
    st.entry_mantissa = st.stack_x();
    r.set_text(Part::Mantissa, r.format(st.stack_x(), kMantissa));
    st.entry_exponent = 0;
    r.set_text(Part::Exponent, "000");
    st.entry_text.clear();
    r.entry_negative = false;
    r.set_shown(Part::Display, false);
    r.set_shown(Part::Mantissa, true);
    r.set_shown(Part::ExponentMark, true);
    r.set_shown(Part::Exponent, true);
}

void end_exponent_entry(KeyRun& r) {
    CalcState& st = r.st;
    st.exponent_entry = false;
    r.set_text(Part::ExponentKey, "esp");
    st.lift_disabled = true;
    st.new_entry = false;
    st.entry_text.clear();
    // X is shown as if it had been typed, so that its decimals stay visible.
    const double x = st.stack_x();
    const std::string plain = number_to_text(x);
    const std::size_t point = plain.find('.');
    std::string shown;
    if (st.sci_display || st.entry_overflow || plain.find('E') != std::string::npos) {
        shown = r.format(x, x > 0 ? kEntrySci : kEntrySciNonPositive);
    } else {
        shown = typed_display(x, point == std::string::npos ? "" : plain.substr(point + 1),
                              r.number_format());
    }
    r.set_text(Part::Display, shown);
    for (Part label : {Part::Window1, Part::Mantissa, Part::ExponentMark, Part::Exponent})
        r.set_shown(label, false);
    r.set_shown(Part::Display, true);
}

}  // namespace

void digit_key(KeyRun& r, int index, std::string_view caption) {
    r.sound(Sound::Digit);
    switch (r.st.entry_state) {
        case EntryState::StorePending:
        case EntryState::StoreAddPending:
        case EntryState::StoreSubtractPending:
        case EntryState::StoreMultiplyPending:
        case EntryState::StoreDividePending:
        case EntryState::RecallPending:
            complete_memory(r, register_digit(index));
            return;
        case EntryState::DecimalsPending:
            complete_decimals(r, register_digit(index));
            return;
        case EntryState::CalendarIdle:
            calendar_digit(r, caption);
            return;
        case EntryState::Plain:
        case EntryState::ScientificIdle:
            number_entry(r, caption);
            return;
    }
}

void backspace_key(KeyRun& r) {
    CalcState& st = r.st;
    r.begin_key();
    if (r.in_calendar_mode()) {
        calendar_backspace(r);
        return;
    }
    if (st.new_entry) return;
    if (st.exponent_entry) {
        std::string text = r.display().text(Part::Exponent);
        if (!text.empty()) text.pop_back();
        st.entry_exponent = exponent_from_label(text);
        if (apply_exponent(r)) {
            show_exponent(r, 2);
            st.lift_disabled = true;
        }
        return;
    }
    if (!st.entry_text.empty()) st.entry_text.pop_back();
    // What is left reads as zero and is shown without a sign, so it keeps none.
    if (KeyRun::read_number(st.entry_text).value_or(0) == 0) r.entry_negative = false;
    st.stack_x() = entry_value(r);
    st.lift_disabled = true;
    show_entry(r);
}

void change_sign_key(KeyRun& r) {
    CalcState& st = r.st;
    r.begin_key();
    if (r.in_calendar_mode()) {
        calendar_change_sign(r);
        return;
    }
    if (st.entry_state != EntryState::Plain && st.entry_state != EntryState::ScientificIdle) return;
    st.x_from_keyboard = true;
    if (st.exponent_entry) {
        st.entry_exponent = -st.entry_exponent;
        if (!apply_exponent(r)) return;
        show_exponent(r, 2);
    } else {
        st.stack_x() = -st.stack_x();
        // A zero being typed is shown without a sign, so it takes none.
        if (!st.new_entry) r.entry_negative = st.stack_x() < 0;
    }
    st.lift_disabled = true;
    r.format_x();
}

void exponent_key(KeyRun& r) {
    r.begin_key();
    if (!r.st.exponent_entry) {
        start_exponent_entry(r);
    } else {
        end_exponent_entry(r);
    }
}

}  // namespace vexio::inline engine
