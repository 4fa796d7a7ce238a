// Calendar-mode branches of the main calculator's keys: typing a date or a
// day count, and what ENT, x-y, ULT, "Can", "<---", "CaS", "Ric" and paste do
// with dates.
#include <cmath>

#include "core/number_pattern.h"
#include "core/stack.h"
#include "core/text_number.h"
#include "engine/calendar_parts.h"
#include "engine/keys.h"

namespace vexio::inline engine {

namespace {

constexpr NumberPattern kDays = parse_pattern("#,##0");
constexpr NumberPattern kDaysOrBlank = parse_pattern("#,###");
constexpr NumberPattern kZeroPointZero = parse_pattern("0.0");

// A date text is cut to dd/mm/yyyy.
constexpr std::size_t kDateLength = 10;
// A longer day count is shown in scientific notation.
constexpr std::size_t kCountLength = 20;

// The value of a field of a typed date ("08" is 8; "1/" is 1).
double field(std::string_view text) {
    return text_to_number(text).value;
}

bool slash_at(std::string_view text, std::size_t position) {
    return text.size() >= position && text[position - 1] == '/';
}

// A date longer than d/m/ without its second separator in place.
bool separator_missing(std::string_view t) {
    if (t.size() <= 6) return false;
    return (slash_at(t, 2) && !slash_at(t, 4) && !slash_at(t, 5)) ||
           (slash_at(t, 3) && !slash_at(t, 5) && !slash_at(t, 6));
}

// The first two fields of "dd/mm" (or "mm/dd") when the second separator comes.
std::optional<ErrorCode> check_day_and_month(std::string_view t, bool usa) {
    const double first = field(t.substr(0, 2));
    const double second = field(t.substr(3, 2));
    const double month = usa ? first : second;
    const double day = usa ? second : first;
    if (month > 12 || month < 1) return ErrorCode::BadMonth;
    if (day < 1 || day > 31) return ErrorCode::BadDay;
    return std::nullopt;
}

// The display while a date or day count is typed; a date shows `raw`.
void show_calendar_entry(KeyRun& r, std::string_view raw) {
    const std::string& text = r.st.entry_text;
    if (r.st.calendar_return || text.size() < 3 || holds_date(text)) {
        r.set_text(Part::Display, std::string(raw));
        return;
    }
    const double n = text_to_number(text).value;
    if (text.size() > kCountLength || r.st.entry_overflow) {
        r.set_text(Part::Display, r.format(n, n > 0 ? kEntrySci : kEntrySciNonPositive));
        r.st.entry_overflow = true;
        return;
    }
    const std::size_t point = text.find('.');
    const std::string tail = point == std::string::npos ? "" : text.substr(point + 1);
    // The integer part as typed: truncated, not rounded, so the decimals that follow stay true.
    std::string shown = n < 0 ? "-" : "";
    shown += r.format(std::fabs(std::trunc(n)), kIntegerPart);
    r.set_text(Part::Display, shown + tail);
}

// Appends key_text to a date or day count being typed; false after an error.
bool calendar_entry_step(KeyRun& r) {
    CalcState& st = r.st;
    if (st.exponent_entry) {
        r.show_error(ErrorCode::Generic);
        return false;
    }
    if (st.key_text == "/") {
        st.calendar_return = true;
        if (st.entry_text.size() == 5) {
            if (const auto code = check_day_and_month(st.entry_text, st.usa_dates)) {
                r.show_error(*code);
                return false;
            }
        }
    }
    std::string shown = st.entry_text + st.key_text;
    st.entry_text += st.key_text == "," ? "." : st.key_text;
    if (st.calendar_return || st.entry_text.size() < 3) {
        if (separator_missing(st.entry_text)) {
            r.show_error(ErrorCode::MissingSeparator);
            return false;
        }
        // What no date can hold is not shown either.
        if (st.entry_text.size() > kDateLength) {
            st.entry_text.resize(kDateLength);
            shown.resize(kDateLength);
        }
    }
    show_calendar_entry(r, shown);
    return true;
}

}  // namespace

DateParse parse_entry_date(KeyRun& r, bool typing) {
    CalcState& st = r.st;
    const bool usa = st.usa_dates;
    const ParsedDate p = parse_date(st.entry_text, usa, typing);
    if (p.outcome == DateParse::NotADate) return p.outcome;
    // A year too long never reaches X; a wrong day or month does, as typed.
    if (p.outcome != DateParse::BadYear) {
        set_date_parts(st, 2, p.date);
        st.stack_x() = date_value(p.date, usa);
    }
    if (const auto code = p.error_code()) {
        st.date_invalid = true;
        st.error_code = *code;
        r.show_error();
    }
    return p.outcome;
}

void show_x_date(KeyRun& r, YearStyle style) {
    const CalendarDate d = date_in_register(r.st, 0, r.st.stack_x());
    set_date_parts(r.st, 0, d);
    r.set_text(Part::Display, date_text(d, r.st.usa_dates, style));
}

namespace {

// X and the date parts of index 0 from entry_text as typed so far; false
// after an error was shown (a day count beyond a double, an invalid date).
bool read_calendar_entry(KeyRun& r) {
    CalcState& st = r.st;
    if (!typed_as_date(st.entry_text)) {
        const TextNumber n = text_to_number(st.entry_text);
        if (n.overflow) {
            r.show_error(ErrorCode::Generic);
            return false;
        }
        st.stack_x() = n.value;
        st.day_count = n.value;
        return true;
    }
    // The day of the month is checked only when the date is complete.
    st.date_invalid = true;
    const DateParse p = parse_entry_date(r, true);
    if (p == DateParse::Ok) set_date_parts(st, 0, date_parts(st, 2));
    return p == DateParse::Ok || p == DateParse::NotADate;
}

}  // namespace

void calendar_digit(KeyRun& r, std::string_view caption) {
    CalcState& st = r.st;
    r.begin_digit();
    // A "0" left by "Can" outside calendar mode is not the start of a date.
    if (st.entry_text == "0" &&
        r.display().text(Part::Display).starts_with(r.format(0, kZeroPointZero)))
        st.entry_text.clear();
    r.set_shown(Part::DayName, false);
    st.key_text = caption;
    if (!calendar_entry_step(r)) return;
    read_calendar_entry(r);
}

void date_separator_key(KeyRun& r) {
    r.key_sound();
    r.st.calendar_return = false;
    r.st.key_text.assign(1, '/');  // assigning a literal trips a false -Wrestrict
    calendar_entry_step(r);
}

void calendar_enter(KeyRun& r) {
    CalcState& st = r.st;
    r.key_sound();
    st.entry_overflow = false;
    st.date_invalid = false;
    if (!holds_date(r.display().text(Part::Display))) {
        r.format_x();
    } else {
        st.error_code = 0;
        const DateParse p = parse_entry_date(r, false);
        if (st.date_invalid) {
            st.date_invalid = false;
            return;
        }
        if (p == DateParse::Ok) set_date_parts(st, 0, date_parts(st, 2));
    }
    st.entry_text.clear();
    st.stack_y() = st.stack_x();
    copy_date_parts(st, 0, 1);
    st.calendar_return = false;
    st.new_entry = true;
    r.redraw_registers();
}

void calendar_swap(KeyRun& r) {
    CalcState& st = r.st;
    r.set_shown(Part::DayName, false);
    swap_xy(st);
    st.lift_disabled = false;
    st.new_entry = true;
    if (is_whole(st.stack_x())) {
        if (is_whole(st.stack_y())) clear_date_parts(st, 0);
        r.set_text(Part::Display, r.format(st.stack_x(), kDays));
        return;
    }
    swap_date_parts(st, 0, 1);
    show_x_date(r, YearStyle::Padded);
}

void calendar_last(KeyRun& r) {
    CalcState& st = r.st;
    r.set_shown(Part::DayName, false);
    st.stack_x() = st.last_x;
    st.new_entry = true;
    if (is_whole(st.stack_x())) {
        r.set_text(Part::Display, r.format(st.stack_x(), kDaysOrBlank));
        return;
    }
    set_date_parts(st, 0, split_date_value(st.stack_x(), st.usa_dates));
    show_x_date(r, YearStyle::Padded);
}

void calendar_clear(KeyRun& r) {
    CalcState& st = r.st;
    r.set_shown(Part::DayName, false);
    st.stack_x() = 0;
    clear_date_parts(st, 0);
    st.entry_text.clear();
    st.lift_disabled = true;
    r.set_text(Part::Display, "");
}

void calendar_backspace(KeyRun& r) {
    CalcState& st = r.st;
    r.set_shown(Part::DayName, false);
    // The text being typed, or else X as it would have been typed.
    std::string text = st.entry_text;
    if (text.empty()) {
        if (is_whole(st.stack_x())) {
            text = number_to_text(st.stack_x());
            if (text.starts_with(' ')) text.erase(0, 1);
        } else {
            text =
                date_text(date_in_register(st, 0, st.stack_x()), st.usa_dates, YearStyle::Padded);
        }
    }
    if (!text.empty()) text.pop_back();
    st.entry_text = text;
    st.new_entry = false;
    st.lift_disabled = true;
    // The shortened text is read as if typed, so a shortened year stays the
    // digits left ("199" is the year 199 whatever the day's digits).
    if (!read_calendar_entry(r)) return;
    show_calendar_entry(r, st.entry_text);
}

void calendar_change_sign(KeyRun& r) {
    // A date has no sign, whether its day has one digit or two.
    if (holds_date(r.display().text(Part::Display))) return;
    r.st.stack_x() = -r.st.stack_x();
    r.st.lift_disabled = true;
    r.set_text(Part::Display, r.format(std::floor(r.st.stack_x()), kDays));
}

void calendar_show_recalled(KeyRun& r) {
    CalcState& st = r.st;
    if (is_whole(st.stack_x())) {
        r.set_text(Part::Display, r.format(st.stack_x(), kDaysOrBlank));
        return;
    }
    copy_date_parts(st, 0, 1);
    set_date_parts(st, 0, split_date_value(st.stack_x(), st.usa_dates));
    show_x_date(r, YearStyle::Padded);
}

void paste_date(KeyRun& r, const std::string& text) {
    CalcState& st = r.st;
    r.end_exponent_display();
    st.date_invalid = false;
    st.entry_text = text;
    const DateParse p = parse_entry_date(r, false);
    if (p == DateParse::NotADate) {
        // A "/" first: no date and no number.
        st.stack_x() = text_to_number(text).value;
        st.entry_text.clear();
        r.format_x();
        return;
    }
    if (p != DateParse::Ok) return;
    copy_date_parts(st, 0, 1);
    set_date_parts(st, 0, date_parts(st, 2));
    show_x_date(r, YearStyle::Padded);
}

}  // namespace vexio::inline engine
