/*
 * Keeps dates as index-aligned entries in six parallel arrays of the shared CalcState, so whatever
 * moves an entry must touch all six. In the date key, date_in_register picks the date a register
 * stands for, compute_day_number stores its working values, and the key then reads the day number
 * back from the same index.
 */
#include "engine/calendar_parts.h"

#include <cmath>
#include <utility>

namespace vexio::inline engine {

namespace {

// Converts without a range check, so callers must pass a valid entry index.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

CalendarDate date_parts(const CalcState& s, int index) {
    const std::size_t i = at(index);
    CalendarDate d;
    d.day = s.date_day[i];
    // Rounding matters because a cast alone would turn a stored 11.9999999 into month 11.
    d.month = static_cast<int>(std::lround(s.date_month[i]));
    d.year = s.date_year[i];
    return d;
}

void set_date_parts(CalcState& s, int index, const CalendarDate& d) {
    const std::size_t i = at(index);
    s.date_day[i] = static_cast<std::int16_t>(d.day);
    s.date_month[i] = d.month;
    s.date_year[i] = d.year;
}

void copy_date_parts(CalcState& s, int from, int to) {
    const std::size_t f = at(from), t = at(to);
    s.date_day[t] = s.date_day[f];
    s.date_month[t] = s.date_month[f];
    s.date_year[t] = s.date_year[f];
    s.date_correction[t] = s.date_correction[f];
    s.date_adjusted_year[t] = s.date_adjusted_year[f];
    s.date_day_number[t] = s.date_day_number[f];
}

void swap_date_parts(CalcState& s, int a, int b) {
    const std::size_t i = at(a), j = at(b);
    std::swap(s.date_day[i], s.date_day[j]);
    std::swap(s.date_month[i], s.date_month[j]);
    std::swap(s.date_year[i], s.date_year[j]);
    std::swap(s.date_correction[i], s.date_correction[j]);
    std::swap(s.date_adjusted_year[i], s.date_adjusted_year[j]);
    std::swap(s.date_day_number[i], s.date_day_number[j]);
}

void clear_date_parts(CalcState& s, int index) {
    const std::size_t i = at(index);
    s.date_day[i] = 0;
    s.date_month[i] = 0;
    s.date_year[i] = 0;
    s.date_correction[i] = 0;
    s.date_adjusted_year[i] = 0;
    s.date_day_number[i] = 0;
}

void compute_day_number(CalcState& s, int index, const CalendarDate& d) {
    const std::size_t i = at(index);
    // Updated on each call, so after two computations it names the later entry.
    s.date_index = static_cast<std::int16_t>(index);
    const DayNumber n = day_number(d.day, d.month, d.year);
    s.date_day_number[i] = n.number;
    s.date_correction[i] = n.correction;
    s.date_adjusted_year[i] = n.adjusted_year;
}

CalendarDate date_in_register(const CalcState& s, int index, double value) {
    const bool usa = s.usa_dates;
    const CalendarDate kept = date_parts(s, index);
    // Half a unit of the sixth decimal still counts as the same date; a NaN fails the comparison
    // and is split instead.
    if (std::fabs(date_value(kept, usa) - value) < 5e-7) return kept;
    return split_date_value(value, usa);
}

namespace {

template <class Separator>
bool second_or_third(std::string_view text, Separator separator) {
    // The size tests guard each index. "1/2" and "12/3" match, while "/12" and "123/4" do not.
    return (text.size() > 1 && separator(text[1])) || (text.size() > 2 && separator(text[2]));
}

}  // namespace

bool holds_date(std::string_view text) {
    return second_or_third(text, [](char c) { return c == '/'; });
}

bool typed_as_date(std::string_view text) {
    // "3.14" passes here but not in holds_date.
    return second_or_third(text, [](char c) { return c == '/' || c == '.' || c == ','; });
}

}  // namespace vexio::inline engine
