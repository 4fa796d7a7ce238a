/*
 * Converts dates between day, month and year fields, a running day number, a decimal value such as
 * 31.081997 and slash-separated text, and names weekdays in three languages. CalendarDate is the
 * common form, and the usa flag decides whether day or month comes first. parse_date() splits the
 * text and leaves the month and day ranges to check_date(). Day numbers are turned back through
 * the standard library's calendar, offset by kUnixEpoch, so that constant must agree with the
 * formula in day_number().
 */
#include "functions/calendar.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/language.h"

namespace vexio::inline functions {

namespace {

// The day number of 1 January 1970, where the standard library's day count starts.
constexpr double kUnixEpoch = 719528;

// Indexed by weekday_of: 0 Friday ... 6 Thursday.
constexpr std::array<Wording, 7> kDayNames{{
    {"Ven", "Fre", "Fri"},
    {"Sab", "Sam", "Sat"},
    {"Dom", "Son", "Sun"},
    {"Lun", "Mon", "Mon"},
    {"Mar", "Die", "Tue"},
    {"Mer", "Mit", "Wed"},
    {"Gio", "Don", "Thu"},
}};

bool leap_year(double year) {
    const auto divides = [year](double k) { return std::fmod(year, k) == 0.0; };
    return divides(4) && (!divides(100) || divides(400));
}

// The value of the leading digits of a date field, as typed ("05" is 5);
// blanks are skipped and anything else ends the number.
double field_value(std::string_view text) {
    double v = 0;
    bool negative = false, started = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') continue;
        // A sign counts only ahead of the digits; in "1-2" the minus ends the number and the value
        // is 1.
        if (!started && (c == '-' || c == '+')) {
            negative = c == '-';
            started = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        started = true;
        v = v * 10 + (c - '0');
    }
    return negative ? -v : v;
}

int clamp_to_int(double v) {
    // Out-of-range values and NaN become 0, which is no valid day or month, rather than the
    // nearest limit.
    if (!(v > -1e9 && v < 1e9)) return 0;
    return static_cast<int>(v);
}

}  // namespace

DayNumber day_number(int day, double month, double year) {
    DayNumber r{};
    // January and February take the leap days up to the year before, so a year's own leap day
    // counts only from March.
    if (month <= 2) {
        r.correction = 0;
        r.adjusted_year = year - 1;
    } else {
        r.correction = std::floor(0.4 * month + 2.3);
        r.adjusted_year = year;
    }
    const double y = r.adjusted_year;
    // Full months are counted as 31 days and the correction takes back the excess. 1 March 2000
    // gives 730000 + 62 + 1 + 500 - 20 + 5 - 3 = 730545, one more than 29 February.
    r.number = 365 * year + 31 * (month - 1) + day + std::floor(y / 4) - std::floor(y / 100) +
               std::floor(y / 400) - r.correction;
    return r;
}

CalendarDate date_from_day_number(double n) {
    using namespace std::chrono;
    // The negated comparison also turns away NaN, which has no day count to round to.
    if (!(std::fabs(n) < 1e8)) return {};
    const year_month_day ymd{sys_days{days{std::llround(n - kUnixEpoch)}}};
    return {static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<double>(static_cast<int>(ymd.year()))};
}

int weekday_of(double n) {
    using namespace std::chrono;
    if (!(std::fabs(n) < 1e8)) return 0;
    const weekday w{sys_days{days{std::llround(n - kUnixEpoch)}}};
    // Friday is 5 in c_encoding(), so 5 + 2 wraps to 0, the first row of kDayNames.
    return static_cast<int>((w.c_encoding() + 2) % 7);  // Sunday is 2
}

std::string_view short_day_name(int weekday, Language language) {
    if (weekday < 0 || weekday > 6) return {};
    return kDayNames[static_cast<std::size_t>(weekday)].in(language);
}

std::optional<std::string_view> translate_day_name(std::string_view name, Language language) {
    for (int w = 0; w < 7; ++w) {
        const Wording& names = kDayNames[static_cast<std::size_t>(w)];
        // "Mon" is both German and English, but for the same day, so the search order does not
        // matter.
        if (name == names.it || name == names.en || name == names.de) {
            return short_day_name(w, language);
        }
    }
    return std::nullopt;
}

bool is_whole(double v) {
    // Read the decimals as typed: 1.000001 is held just below its decimal value,
    // and must still count as having a digit in its sixth decimal.
    const double micro = std::fabs(v - std::trunc(v)) * 1e6;
    return std::floor(micro + 1e-6) == 0;
}

double date_value(const CalendarDate& d, bool usa) {
    const double first = usa ? d.month : d.day;
    const double second = usa ? d.day : d.month;
    return first + second / 100 + d.year / 1e6;
}

CalendarDate split_date_value(double v, bool usa) {
    // Work on the decimal digits themselves so that 31.081997 gives 31, 8 and
    // 1997 exactly whatever the binary rounding of the value.
    const double scaled = std::round(std::fabs(v) * 1e6);
    if (!(scaled < 9e15)) return {};
    const auto digits = static_cast<long long>(scaled);
    // 31081997 splits into 31, then 3108 % 100 = 8, then 1997.
    const int first = static_cast<int>(digits / 1000000);
    const int second = static_cast<int>(digits / 10000 % 100);
    CalendarDate d;
    d.year = static_cast<double>(digits % 10000);
    d.day = usa ? second : first;
    d.month = usa ? first : second;
    return d;
}

std::string date_text(const CalendarDate& d, bool usa, YearStyle style) {
    const int first = usa ? d.month : d.day;
    const int second = usa ? d.day : d.month;
    char buffer[64];
    // A huge year or NaN is printed as 0, which keeps the text within the buffer.
    const double year = std::fabs(d.year) < 1e15 ? d.year : 0;
    std::snprintf(buffer, sizeof buffer,
                  style == YearStyle::Padded ? "%02d/%02d/%04.0f" : "%02d/%02d/%.0f", first, second,
                  year);
    return buffer;
}

std::optional<std::int16_t> ParsedDate::error_code() const {
    switch (outcome) {
        case DateParse::BadYear:
            // Here 0 is an error code like the others; the absence of an error is nullopt.
            return 0;
        case DateParse::BadMonth:
            return 12;
        case DateParse::BadDay:
            return 13;
        default:
            return std::nullopt;
    }
}

ParsedDate parse_date(std::string_view text, bool usa, bool typing) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    const std::size_t first_slash = text.find('/');
    // The first field must have one or two characters; a text without a slash fails here too,
    // since npos is neither.
    if (first_slash != 1 && first_slash != 2) return {};

    const double a = field_value(text.substr(0, first_slash));
    double b = 0;
    std::string_view year_text;
    const std::size_t second_slash = text.find('/', first_slash + 1);
    // The middle field is read only once a second slash closes it, so "12/5" leaves it and the
    // year at 0.
    if (second_slash != std::string_view::npos) {
        b = field_value(text.substr(first_slash + 1, second_slash - first_slash - 1));
        year_text = text.substr(second_slash + 1);
    }

    ParsedDate p;
    p.outcome = DateParse::Ok;
    p.date.day = clamp_to_int(usa ? b : a);
    p.date.month = clamp_to_int(usa ? a : b);
    p.date.year = field_value(year_text);
    if (year_text.size() > 4) {
        p.outcome = DateParse::BadYear;
        return p;
    }
    p.outcome = check_date(p.date, typing);
    return p;
}

DateParse check_date(const CalendarDate& d, bool typing) {
    // Without a year the date is still incomplete, and neither month nor day is checked.
    if (d.year == 0) return DateParse::Ok;
    if (d.month < 1 || d.month > 12) return DateParse::BadMonth;
    // The day waits until typing is over: 29/02/2000 passes through year 2, which is no leap year
    // and would be refused.
    if (typing) return DateParse::Ok;
    static constexpr std::array<int, 12> kLimit{32, 29, 32, 31, 32, 31, 32, 32, 31, 32, 31, 32};
    // Each limit is the first day past the month's end. 29 February passes in 2000, where the
    // limit becomes 30, and fails in 1900, where it stays 29.
    int limit = kLimit[static_cast<std::size_t>(d.month - 1)];
    if (d.month == 2 && leap_year(d.year)) limit = 30;
    return d.day < 1 || d.day >= limit ? DateParse::BadDay : DateParse::Ok;
}

}  // namespace vexio::inline functions
