#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/language.h"

namespace vexio::inline functions {

// The calendar of the date keys: the proleptic Gregorian calendar, true for
// every date from year 1 to 9999. Day numbers keep the classic formula's
// epoch, so N is the day count users are used to seeing.

struct DayNumber {
    double number;         // N
    double correction;     // c, the month correction
    double adjusted_year;  // y', the year used to count leap days
};

// N = 365·y + 31·(m − 1) + d + floor(y′/4) − floor(y′/100) + floor(y′/400) − c.
DayNumber day_number(int day, double month, double year);

struct CalendarDate {
    int day = 0;
    int month = 0;
    double year = 0;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// The exact inverse of day_number.
CalendarDate date_from_day_number(double n);

// The day of the week of a day number: 0 Friday, 1 Saturday, 2 Sunday, 3 Monday,
// 4 Tuesday, 5 Wednesday, 6 Thursday.
int weekday_of(double n);

// The short day name ("Dom", "Sun", "Son") of a weekday number in a language;
// empty for a number outside 0 to 6.
std::string_view short_day_name(int weekday, Language language);

// The same day's name in `language` when `name` is a short day name of any of
// the three languages; nothing otherwise.
std::optional<std::string_view> translate_day_name(std::string_view name, Language language);

// A register value is whole (a day count, not a date) when its first six
// decimals are zero.
bool is_whole(double v);

// day + month/100 + year/10^6, or month first with the USA format.
double date_value(const CalendarDate& d, bool usa);
// The parts of a date value: the first part truncated, then two and four decimal digits.
CalendarDate split_date_value(double v, bool usa);

enum class YearStyle { Padded, Plain };  // "000#" or "####"
// dd/mm/yyyy, or mm/dd/yyyy with the USA format.
std::string date_text(const CalendarDate& d, bool usa, YearStyle style);

enum class DateParse { NotADate, Ok, BadYear, BadMonth, BadDay };

struct ParsedDate {
    DateParse outcome = DateParse::NotADate;
    CalendarDate date;  // set for every outcome but NotADate
    // The error code to show (0, 12 or 13) when the date is invalid.
    std::optional<std::int16_t> error_code() const;
};

// Parses a typed or pasted date. While the date is still being typed
// (`typing`) the day check is left out; a year of 0 ends parsing before the
// month check.
ParsedDate parse_date(std::string_view text, bool usa, bool typing);
// The checks parsing makes on a date's parts: none while the year is 0, then
// the month and, unless `typing`, the day.
DateParse check_date(const CalendarDate& d, bool typing);

}  // namespace vexio::inline functions
