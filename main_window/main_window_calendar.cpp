// Calendar-mode branches of the main window's keys: typing a date or a day
// count, and what ENT, x-y, ULT, "Can", "<---", "CaS", "Ric" and paste do
// with dates.
#include <cmath>

#include "core/number_pattern.h"
#include "core/stack.h"
#include "core/text_number.h"
#include "main_window/calendar_parts.h"
#include "main_window/entry_text.h"
#include "main_window/main_window.h"

namespace vexio::inline main_window {

namespace {

constexpr NumberPattern kDays = parse_pattern("#,##0");
constexpr NumberPattern kDaysOrBlank = parse_pattern("#,###");
constexpr NumberPattern kEntrySci = parse_pattern("0.00E+0#");
constexpr NumberPattern kEntrySciNonPositive = parse_pattern("0.00E-0#");
constexpr NumberPattern kIntegerPart = parse_pattern("#,##0.");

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

constexpr NumberPattern kZeroPointZero = parse_pattern("0.0");

}  // namespace

void MainWindow::calendar_digit(int index) {
    begin_digit();
    // A "0" left by "Can" outside calendar mode is not the start of a date.
    if (st_.entry_text == "0" && visualizzatore_->text.starts_with(format(0, kZeroPointZero)))
        st_.entry_text.clear();
    ctl("nom_giorno").visible = false;
    st_.key_text = ctl("Command1", index).text;
    if (!calendar_entry_step()) return;
    read_calendar_entry();
}

void MainWindow::date_separator_key() {
    focus_enter_key();
    key_sound();
    st_.calendar_return = false;
    st_.key_text.assign(1, '/');  // assigning a literal trips a false -Wrestrict
    calendar_entry_step();
}

bool MainWindow::calendar_entry_step() {
    if (st_.exponent_entry) {
        show_error(ErrorCode::Generic);
        return false;
    }
    if (st_.key_text == "/") {
        st_.calendar_return = true;
        if (st_.entry_text.size() == 5) {
            if (const auto code = check_day_and_month(st_.entry_text, st_.usa_dates)) {
                show_error(*code);
                return false;
            }
        }
    }
    std::string shown = st_.entry_text + st_.key_text;
    st_.entry_text += st_.key_text == "," ? "." : st_.key_text;
    if (st_.calendar_return || st_.entry_text.size() < 3) {
        if (separator_missing(st_.entry_text)) {
            show_error(ErrorCode::MissingSeparator);
            return false;
        }
        // What no date can hold is not shown either.
        if (st_.entry_text.size() > kDateLength) {
            st_.entry_text.resize(kDateLength);
            shown.resize(kDateLength);
        }
    }
    show_calendar_entry(shown);
    return true;
}

void MainWindow::show_calendar_entry(std::string_view raw) {
    const std::string& text = st_.entry_text;
    if (st_.calendar_return || text.size() < 3 || holds_date(text)) {
        set_text(*visualizzatore_, raw);
        return;
    }
    const double n = text_to_number(text).value;
    if (text.size() > kCountLength || st_.entry_overflow) {
        set_text(*visualizzatore_, format(n, n > 0 ? kEntrySci : kEntrySciNonPositive));
        st_.entry_overflow = true;
        return;
    }
    const std::size_t point = text.find('.');
    const std::string tail = point == std::string::npos ? "" : text.substr(point + 1);
    // The integer part as typed: truncated, not rounded, so the decimals that follow stay true.
    std::string shown = n < 0 ? "-" : "";
    shown += format(std::fabs(std::trunc(n)), kIntegerPart);
    set_text(*visualizzatore_, shown + tail);
}

bool MainWindow::read_calendar_entry() {
    if (!typed_as_date(st_.entry_text)) {
        const TextNumber n = text_to_number(st_.entry_text);
        if (n.overflow) {
            show_error(ErrorCode::Generic);
            return false;
        }
        st_.stack_x() = n.value;
        st_.day_count = n.value;
        return true;
    }
    // The day of the month is checked only when the date is complete.
    st_.date_invalid = true;
    const DateParse r = parse_entry_date(true);
    if (r == DateParse::Ok) set_date_parts(st_, 0, date_parts(st_, 2));
    return r == DateParse::Ok || r == DateParse::NotADate;
}

DateParse MainWindow::parse_entry_date(bool typing) {
    const bool usa = st_.usa_dates;
    const ParsedDate p = parse_date(st_.entry_text, usa, typing);
    if (p.outcome == DateParse::NotADate) return p.outcome;
    // A year too long never reaches X; a wrong day or month does, as typed.
    if (p.outcome != DateParse::BadYear) {
        set_date_parts(st_, 2, p.date);
        st_.stack_x() = date_value(p.date, usa);
    }
    if (const auto code = p.error_code()) {
        st_.date_invalid = true;
        st_.error_code = *code;
        show_error();
    }
    return p.outcome;
}

void MainWindow::show_x_date(YearStyle style) {
    const CalendarDate d = date_in_register(st_, 0, st_.stack_x());
    set_date_parts(st_, 0, d);
    set_text(*visualizzatore_, date_text(d, st_.usa_dates, style));
}

void MainWindow::calendar_enter() {
    key_sound();
    st_.entry_overflow = false;
    st_.date_invalid = false;
    if (!holds_date(visualizzatore_->text)) {
        format_x();
    } else {
        st_.error_code = 0;
        const DateParse r = parse_entry_date(false);
        if (st_.date_invalid) {
            st_.date_invalid = false;
            return;
        }
        if (r == DateParse::Ok) set_date_parts(st_, 0, date_parts(st_, 2));
    }
    st_.entry_text.clear();
    st_.stack_y() = st_.stack_x();
    copy_date_parts(st_, 0, 1);
    st_.calendar_return = false;
    st_.new_entry = true;
    redraw_registers();
}

void MainWindow::calendar_swap() {
    ctl("nom_giorno").visible = false;
    swap_xy(st_);
    st_.lift_disabled = false;
    st_.new_entry = true;
    if (is_whole(st_.stack_x())) {
        if (is_whole(st_.stack_y())) clear_date_parts(st_, 0);
        set_text(*visualizzatore_, format(st_.stack_x(), kDays));
        return;
    }
    swap_date_parts(st_, 0, 1);
    show_x_date(YearStyle::Padded);
}

void MainWindow::calendar_last() {
    ctl("nom_giorno").visible = false;
    st_.stack_x() = st_.last_x;
    st_.new_entry = true;
    if (is_whole(st_.stack_x())) {
        set_text(*visualizzatore_, format(st_.stack_x(), kDaysOrBlank));
        return;
    }
    set_date_parts(st_, 0, split_date_value(st_.stack_x(), st_.usa_dates));
    show_x_date(YearStyle::Padded);
}

void MainWindow::calendar_clear() {
    ctl("nom_giorno").visible = false;
    st_.stack_x() = 0;
    clear_date_parts(st_, 0);
    st_.entry_text.clear();
    st_.lift_disabled = true;
    set_text(*visualizzatore_, "");
}

void MainWindow::calendar_backspace() {
    ctl("nom_giorno").visible = false;
    // The text being typed, or else X as it would have been typed.
    std::string text = st_.entry_text;
    if (text.empty()) {
        if (is_whole(st_.stack_x())) {
            text = number_to_text(st_.stack_x());
            if (text.starts_with(' ')) text.erase(0, 1);
        } else {
            text = date_text(date_in_register(st_, 0, st_.stack_x()), st_.usa_dates,
                             YearStyle::Padded);
        }
    }
    if (!text.empty()) text.pop_back();
    st_.entry_text = text;
    st_.new_entry = false;
    st_.lift_disabled = true;
    // The shortened text is read as if typed, so a shortened year stays the
    // digits left ("199" is the year 199 whatever the day's digits).
    if (!read_calendar_entry()) return;
    show_calendar_entry(st_.entry_text);
}

void MainWindow::calendar_change_sign() {
    // A date has no sign, whether its day has one digit or two.
    if (holds_date(visualizzatore_->text)) return;
    st_.stack_x() = -st_.stack_x();
    st_.lift_disabled = true;
    set_text(*visualizzatore_, format(std::floor(st_.stack_x()), kDays));
}

void MainWindow::calendar_show_recalled() {
    if (is_whole(st_.stack_x())) {
        set_text(*visualizzatore_, format(st_.stack_x(), kDaysOrBlank));
        return;
    }
    copy_date_parts(st_, 0, 1);
    set_date_parts(st_, 0, split_date_value(st_.stack_x(), st_.usa_dates));
    show_x_date(YearStyle::Padded);
}

void MainWindow::paste_date(const std::string& text) {
    end_exponent_display();
    st_.date_invalid = false;
    st_.entry_text = text;
    const DateParse r = parse_entry_date(false);
    if (r == DateParse::NotADate) {
        // A "/" first: no date and no number.
        st_.stack_x() = text_to_number(text).value;
        st_.entry_text.clear();
        format_x();
        return;
    }
    if (r != DateParse::Ok) return;
    copy_date_parts(st_, 0, 1);
    set_date_parts(st_, 0, date_parts(st_, 2));
    show_x_date(YearStyle::Padded);
}

}  // namespace vexio::inline main_window
