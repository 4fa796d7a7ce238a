// The date key: the days between two dates, or the date some days after a date.
#include <cmath>

#include "main_window/calendar_parts.h"
#include "main_window/main_window.h"

namespace vexio::inline main_window {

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

}  // namespace

void MainWindow::date_fault() {
    busy_cursor = false;
    show_error(ErrorCode::Generic);
}

bool MainWindow::refuse_wrong_date(const CalendarDate& d) {
    const ParsedDate checked{check_date(d, false), d};
    const auto code = checked.error_code();
    if (!code) return false;
    st_.error_code = *code;
    show_error();
    return true;
}

void MainWindow::date_key() {
    st_.date_invalid = false;
    // Only a date still being typed is read again: once a key has ended the
    // entry (x-y, GIU, an operation) its text is stale and X holds the value.
    if (!st_.new_entry && holds_date(st_.entry_text)) {
        const DateParse r = parse_entry_date(false);
        if (st_.date_invalid) {
            st_.date_invalid = false;
            return;
        }
        if (r == DateParse::Ok) set_date_parts(st_, 0, date_parts(st_, 2));
    }
    st_.last_x = st_.stack_x();
    const bool usa = st_.usa_dates;

    if (is_whole(st_.stack_x()) || is_whole(st_.stack_y())) {
        // X is looked at first: with two day counts, Y is taken for the date.
        const bool days_in_x = is_whole(st_.stack_x());
        const double days = std::round(days_in_x ? st_.stack_x() : st_.stack_y());
        const CalendarDate from = days_in_x ? date_in_register(st_, 1, st_.stack_y())
                                            : date_in_register(st_, 0, st_.stack_x());
        // A date that reached a register without passing ENT gets ENT's checks here.
        if (refuse_wrong_date(from)) return;
        if (!countable(from) || !(std::fabs(days) < 1e7)) {
            date_fault();
            return;
        }
        compute_day_number(st_, 0, from);
        const double n = st_.date_day_number[0] + days;
        const CalendarDate to = date_from_day_number(n);
        if (!showable(to)) {
            date_fault();
            return;
        }
        st_.day_count = n;
        set_date_parts(st_, 0, to);
        st_.stack_x() = date_value(to, usa);
        set_text(*visualizzatore_, date_text(to, usa, YearStyle::Plain));
        set_text("nom_giorno", short_day_name(weekday_of(n), st_.language));
        ctl("nom_giorno").visible = true;
        st_.entry_text.clear();
        return;
    }

    const CalendarDate x_date = date_in_register(st_, 0, st_.stack_x());
    const CalendarDate y_date = date_in_register(st_, 1, st_.stack_y());
    if (refuse_wrong_date(x_date) || refuse_wrong_date(y_date)) return;
    if (!countable(x_date) || !countable(y_date)) {
        date_fault();
        return;
    }
    set_date_parts(st_, 0, x_date);
    set_date_parts(st_, 1, y_date);
    compute_day_number(st_, 0, x_date);
    compute_day_number(st_, 1, y_date);
    st_.stack_x() = st_.date_day_number[0] - st_.date_day_number[1];
    copy_date_parts(st_, 1, 0);
    ctl("nom_giorno").visible = false;
    set_text(*visualizzatore_, format(st_.stack_x(), kDays));
    st_.entry_text.clear();
    st_.lift_disabled = false;
}

}  // namespace vexio::inline main_window
