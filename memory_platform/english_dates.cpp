/*
 * Turns a numeric date into an English weekday or long date with fixed name tables, independent of
 * the system's locale. Both functions reject an impossible date first, because the month and day
 * later serve as table positions or inputs to the day count.
 */
#include "memory_platform/english_dates.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace vexio::inline memory_platform {

namespace {

// Sunday must stay at position 0 to match the remainder computed in english_weekday.
constexpr std::array<std::string_view, 7> weekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

constexpr std::array<std::string_view, 12> months = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// 2000 is a leap year, 1900 is not.
bool leap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int days_in_month(int y, int m) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : days[static_cast<std::size_t>(m - 1)];
}

// Days since 1970-01-01 (Howard Hinnant's days_from_civil).
long long days_from_civil(int y, int m, int d) {
    // Years are counted from March, so the leap day comes last; January and February belong to the
    // year before.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 gives 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

}  // namespace

// The month is checked before days_in_month uses it as an index.
bool valid_civil_date(const CivilDate& date) {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= days_in_month(date.year, date.month);
}

std::string english_weekday(const CivilDate& date) {
    if (!valid_civil_date(date)) return {};
    // Negative before 1970, hence the added 7 below: -1 gives (-1 + 7 + 4) % 7 = 3, Wednesday.
    const long long days = days_from_civil(date.year, date.month, date.day);
    // 1970-01-01 was a Thursday.
    const long long w = ((days % 7) + 7 + 4) % 7;
    return std::string(weekdays[static_cast<std::size_t>(w)]);
}

std::string english_long_date(const CivilDate& date) {
    if (!valid_civil_date(date)) return {};
    char day[8];
    std::snprintf(day, sizeof day, "%02d", date.day);
    return std::string(day) + " " + std::string(months[static_cast<std::size_t>(date.month - 1)]) +
           " " + std::to_string(date.year);
}

}  // namespace vexio::inline memory_platform
