/*
 * Checks calendar arithmetic in which a date becomes a running day number, days are added or
 * subtracted on that number, and the result is turned back into a date or a weekday. The first
 * three tests go through n_of: one walks the days of years 1 to 9999 in order, one uses fixed
 * dates, one compares random dates with std::chrono. The remaining tests cover day names, dates
 * packed into a decimal number, and reading and writing date text. The tests share no state and
 * can run in any order.
 */
#include "functions/calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

namespace vexio {
namespace {

// Keeps only the number from the result of day_number, so callers here pass dates that exist.
double n_of(const CalendarDate& d) {
    return day_number(d.day, d.month, d.year).number;
}

TEST(Calendar, DayNumberRoundTripsEveryDayOfFourCenturies) {
    static constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero means that no day has been seen yet; 1/1/1 has no predecessor to be compared with.
    double previous = 0;
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
            int days = kLength[month - 1] + (month == 2 && leap ? 1 : 0);
            for (int day = 1; day <= days; ++day) {
                // The year is held as a double, and braces refuse an int variable there without
                // the cast.
                const CalendarDate d{day, month, static_cast<double>(year)};
                const double n = n_of(d);
                ASSERT_EQ(date_from_day_number(n), d) << day << "/" << month << "/" << year;
                // A round trip alone would still pass if the numbers had gaps, so each day must
                // also be exactly one above the day before, across month and year ends too.
                if (previous != 0) {
                    ASSERT_EQ(n, previous + 1) << day << "/" << month << "/" << year;
                }
                previous = n;
            }
        }
    }
}

TEST(Calendar, DaysAddedAndCounted) {
    struct Row {
        const char* name;
        CalendarDate from;
        double days;
        CalendarDate to;
        const char* weekday_it;
    };
    // The weekday belongs to the date reached, not to the start: 31/8/1997 plus 100 days passes 30
    // + 31 + 30 days to 30 November, then 9 more to 9 December, a Tuesday.
    for (const Row& r : {
             Row{"hundred days", {31, 8, 1997}, 100, {9, 12, 1997}, "Mar"},
             Row{"into a leap day", {28, 2, 1996}, 1, {29, 2, 1996}, "Gio"},
             Row{"out of a leap day", {29, 2, 1996}, 1, {1, 3, 1996}, "Ven"},
             Row{"end of January", {31, 1, 1996}, 1, {1, 2, 1996}, "Gio"},
             Row{"to a Sunday", {30, 8, 1997}, 1, {31, 8, 1997}, "Dom"},
             Row{"no days", {1, 1, 2000}, 0, {1, 1, 2000}, "Sab"},
             Row{"1900 is no leap year", {28, 2, 1900}, 1, {1, 3, 1900}, "Gio"},
             Row{"2000 is one", {28, 2, 2000}, 1, {29, 2, 2000}, "Mar"},
             Row{"first day of the era", {1, 1, 1}, 0, {1, 1, 1}, "Lun"},
         }) {
        const double n = n_of(r.from) + r.days;
        EXPECT_EQ(date_from_day_number(n), r.to) << r.name;
        EXPECT_EQ(short_day_name(weekday_of(n), Language::Italian), r.weekday_it) << r.name;
    }
    EXPECT_EQ(n_of({1, 1, 1998}) - n_of({31, 8, 1997}), 123);
    EXPECT_EQ(n_of({31, 8, 1997}) - n_of({1, 1, 1998}), -123);
    // 100 years of 365 days plus 24 leap days, 1904 to 1996; 1900 adds none.
    EXPECT_EQ(n_of({1, 1, 2000}) - n_of({1, 1, 1900}), 36524);
}

// An independent count: the standard library's proleptic Gregorian calendar.
TEST(Calendar, DifferencesMatchTheStandardCalendarOnRandomDates) {
    using namespace std::chrono;
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(1997);
    std::uniform_int_distribution<int> day_of_era(0, 3652058);  // 0001-01-01 to 9999-12-31
    const sys_days first = sys_days{year{1} / January / 1};
    for (int i = 0; i < 2000; ++i) {
        const sys_days a = first + days{day_of_era(random)};
        const sys_days b = first + days{day_of_era(random)};
        // The chrono parts convert only explicitly, day and month by way of unsigned; the outer
        // casts then avoid narrowing inside the braces.
        const auto parts = [](sys_days d) {
            const year_month_day ymd{d};
            return CalendarDate{static_cast<int>(static_cast<unsigned>(ymd.day())),
                                static_cast<int>(static_cast<unsigned>(ymd.month())),
                                static_cast<double>(static_cast<int>(ymd.year()))};
        };
        ASSERT_EQ(n_of(parts(b)) - n_of(parts(a)), (b - a).count());
        ASSERT_EQ(date_from_day_number(n_of(parts(a)) + (b - a).count()), parts(b));
        // Day numbers modulo a week count from Friday as 0, while c_encoding counts from Sunday as
        // 0. Sunday therefore gives 0 + 2 = 2 and Friday (5 + 2) % 7 = 0.
        ASSERT_EQ(weekday_of(n_of(parts(a))), (weekday{a}.c_encoding() + 2) % 7);
    }
}

TEST(Calendar, DayNamesInEveryLanguageAndTheirTranslation) {
    EXPECT_EQ(short_day_name(2, Language::English), "Sun");
    EXPECT_EQ(short_day_name(4, Language::German), "Die");
    // Indexes run from 0 to 6; one past the end yields an empty name.
    EXPECT_EQ(short_day_name(7, Language::English), "");
    EXPECT_EQ(translate_day_name("Die", Language::Italian), "Mar");
    EXPECT_EQ(translate_day_name("Mon", Language::Italian), "Lun");
    // The source language isn't passed in, so an unknown name has to be told apart by nullopt.
    EXPECT_EQ(translate_day_name("xyz", Language::Italian), std::nullopt);
}

// A date is packed as day.monthyear, or month.dayyear when usa is set: 31.081997 and 8.311997 are
// both 31 August 1997.
TEST(Calendar, DateValuesSplitExactly) {
    struct Row {
        const char* name;
        double value;
        bool usa;
        CalendarDate parts;
    };
    for (const Row& r : {
             Row{"europe", 31.081997, false, {31, 8, 1997}},
             Row{"usa", 8.311997, true, {31, 8, 1997}},
             Row{"tenth month", 1.102000, false, {1, 10, 2000}},
             Row{"year ending in 9", 9.089999, false, {9, 8, 9999}},
         }) {
        // These decimals have no exact double, so plain truncation could lose one from the last
        // digit of the year; the parts must match exactly.
        EXPECT_EQ(split_date_value(r.value, r.usa), r.parts) << r.name;
        EXPECT_NEAR(date_value(r.parts, r.usa), r.value, 1e-12) << r.name;
    }
}

TEST(Calendar, WholeMeansNoDigitsInTheFirstSixDecimals) {
    EXPECT_TRUE(is_whole(123));
    // The sign plays no part, and a digit in the seventh decimal is ignored, while one in the
    // sixth already counts.
    EXPECT_TRUE(is_whole(-5));
    EXPECT_TRUE(is_whole(7.0000001));
    EXPECT_FALSE(is_whole(31.081997));
    EXPECT_FALSE(is_whole(1.000001));
}

TEST(Calendar, DateTexts) {
    EXPECT_EQ(date_text({9, 12, 1997}, false, YearStyle::Padded), "09/12/1997");
    EXPECT_EQ(date_text({9, 12, 1997}, true, YearStyle::Padded), "12/09/1997");
    // The style affects only the year; day and month get two digits either way.
    EXPECT_EQ(date_text({1, 2, 33}, false, YearStyle::Padded), "01/02/0033");
    EXPECT_EQ(date_text({1, 2, 33}, false, YearStyle::Plain), "01/02/33");
}

// With typing set, unfinished or impossible dates pass: "12/05" gives day 12 with month and year
// 0, and 31/04 is accepted. Without it the calendar is checked, and a refused date still carries
// the parts that were read.
TEST(Calendar, Parsing) {
    struct Row {
        const char* text;
        bool usa;
        bool typing;
        DateParse outcome;
        CalendarDate date;
    };
    for (const Row& r : {
             Row{"12/05/1999", false, false, DateParse::Ok, {12, 5, 1999}},
             Row{"  12/05/1999", false, false, DateParse::Ok, {12, 5, 1999}},
             Row{"08/31/1997", true, false, DateParse::Ok, {31, 8, 1997}},
             Row{"29/02/1900", false, false, DateParse::BadDay, {29, 2, 1900}},
             Row{"29/02/2000", false, false, DateParse::Ok, {29, 2, 2000}},
             Row{"31/04/1997", false, false, DateParse::BadDay, {31, 4, 1997}},
             Row{"1/0/1997", false, false, DateParse::BadMonth, {1, 0, 1997}},
             Row{"0/8/1997", false, false, DateParse::BadDay, {0, 8, 1997}},
             Row{"1/8/19970", false, false, DateParse::BadYear, {1, 8, 19970}},
             Row{"30/02/1996", false, false, DateParse::BadDay, {30, 2, 1996}},
             Row{"29/02/1997", false, false, DateParse::BadDay, {29, 2, 1997}},
             Row{"31/04/1997", false, true, DateParse::Ok, {31, 4, 1997}},
             Row{"12/05", false, true, DateParse::Ok, {12, 0, 0}},
             Row{"12/13/", false, true, DateParse::Ok, {12, 13, 0}},
         }) {
        ParsedDate p = parse_date(r.text, r.usa, r.typing);
        EXPECT_EQ(p.outcome, r.outcome) << r.text;
        EXPECT_EQ(p.date, r.date) << r.text;
    }
    EXPECT_EQ(parse_date("123/4/1999", false, false).outcome, DateParse::NotADate);
    EXPECT_EQ(parse_date("1234", false, false).outcome, DateParse::NotADate);
    EXPECT_EQ(parse_date("31/04/1997", false, false).error_code(), 13);
    // A bad year has error code 0, so callers must look at the outcome to know whether the date
    // was accepted.
    EXPECT_EQ(parse_date("1/8/19970", false, false).error_code(), 0);
}

}  // namespace
}  // namespace vexio
