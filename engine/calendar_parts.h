#pragma once

#include <string_view>

#include "core/calc_state.h"
#include "functions/calendar.h"

namespace vexio::inline engine {

// The date parts kept beside the stack: index 0 describes the date in X,
// index 1 the date in Y, index 2 receives a parsed text.

// Day, month and year of an entry.
CalendarDate date_parts(const CalcState& s, int index);
// Sets day, month and year of an entry; its day-number working values are kept.
void set_date_parts(CalcState& s, int index, const CalendarDate& d);
// Every field of an entry, day-number working values included.
void copy_date_parts(CalcState& s, int from, int to);
void swap_date_parts(CalcState& s, int a, int b);
void clear_date_parts(CalcState& s, int index);
// The day number of an entry's date into its working values; date_index = index.
void compute_day_number(CalcState& s, int index, const CalendarDate& d);

// The date a register holds: the parts of `index` when they still describe
// `value`, otherwise the value itself split into parts (a key that moved the
// stack without the parts, such as GIU, leaves them behind).
CalendarDate date_in_register(const CalcState& s, int index, double value);

// Whether a text holds a date: a "/" as its second or third character.
bool holds_date(std::string_view text);
// The same test while a text is typed, where a point there also keeps the
// text from being read as a day count.
bool typed_as_date(std::string_view text);

}  // namespace vexio::inline engine
