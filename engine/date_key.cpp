// The date key: the days between two dates, or the date some days after a date.
#include <cmath>

#include "core/number_pattern.h"
#include "engine/calendar_parts.h"
#include "engine/keys.h"

namespace vexio::inline engine {

namespace {

constexpr NumberPattern kDays = parse_pattern("#,##0");

// Dates the key can count from: a month of the calendar and a year that its
// four year digits hold.
bool countable(const CalendarDate& d) {
    return d.month >= 1 && d.month <= 12 && d.day >= 0 && d.day <= 31 && d.year >= 0 &&
           d.year <= 9999;
}

// A result the date value can hold: a year of one to four digits.
bool showable(const CalendarDate& d) {
    return d.month >= 1 && d.year >= 1 && d.year <= 9999;
}

// Shows the error of a date that fails the checks of a typed one.
bool refuse_wrong_date(KeyRun& r, const CalendarDate& d) {
    const ParsedDate checked{check_date(d, false), d};
    const auto code = checked.error_code();
    if (!code) return false;
    r.st.error_code = *code;
    r.show_error();
    return true;
}

}  // namespace

void date_key(KeyRun& r) {
    CalcState& st = r.st;
    st.date_invalid = false;
    // Only a date still being typed is read again: once a key has ended the
    // entry (x-y, GIU, an operation) its text is stale and X holds the value.
    if (!st.new_entry && holds_date(st.entry_text)) {
        const DateParse p = parse_entry_date(r, false);
        if (st.date_invalid) {
            st.date_invalid = false;
            return;
        }
        if (p == DateParse::Ok) set_date_parts(st, 0, date_parts(st, 2));
    }
    st.last_x = st.stack_x();
    const bool usa = st.usa_dates;

    if (is_whole(st.stack_x()) || is_whole(st.stack_y())) {
        // X is looked at first: with two day counts, Y is taken for the date.
        const bool days_in_x = is_whole(st.stack_x());
        const double days = std::round(days_in_x ? st.stack_x() : st.stack_y());
        const CalendarDate from = days_in_x ? date_in_register(st, 1, st.stack_y())
                                            : date_in_register(st, 0, st.stack_x());
        // A date that reached a register without passing ENT gets ENT's checks here.
        if (refuse_wrong_date(r, from)) return;
        if (!countable(from) || !(std::fabs(days) < 1e7)) {
            r.show_error(ErrorCode::Generic);
            return;
        }
        compute_day_number(st, 0, from);
        const double n = st.date_day_number[0] + days;
        const CalendarDate to = date_from_day_number(n);
        if (!showable(to)) {
            r.show_error(ErrorCode::Generic);
            return;
        }
        st.day_count = n;
        set_date_parts(st, 0, to);
        st.stack_x() = date_value(to, usa);
        r.set_text(Part::Display, date_text(to, usa, YearStyle::Plain));
        r.set_text(Part::DayName, std::string(short_day_name(weekday_of(n), st.language)));
        r.set_shown(Part::DayName, true);
        st.entry_text.clear();
        return;
    }

    const CalendarDate x_date = date_in_register(st, 0, st.stack_x());
    const CalendarDate y_date = date_in_register(st, 1, st.stack_y());
    if (refuse_wrong_date(r, x_date) || refuse_wrong_date(r, y_date)) return;
    if (!countable(x_date) || !countable(y_date)) {
        r.show_error(ErrorCode::Generic);
        return;
    }
    set_date_parts(st, 0, x_date);
    set_date_parts(st, 1, y_date);
    compute_day_number(st, 0, x_date);
    compute_day_number(st, 1, y_date);
    st.stack_x() = st.date_day_number[0] - st.date_day_number[1];
    copy_date_parts(st, 1, 0);
    r.set_shown(Part::DayName, false);
    r.set_text(Part::Display, r.format(st.stack_x(), kDays));
    st.entry_text.clear();
    st.lift_disabled = false;
}

}  // namespace vexio::inline engine
