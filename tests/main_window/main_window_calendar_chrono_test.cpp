// Day differences and added days through the keys, checked against the
// standard library's calendar on many dates drawn at random.
#include <chrono>
#include <cstdio>
#include <random>

#include "calendar_fixture.h"

namespace vexio::main_test {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

// Writes a date the way it is typed on the keys, with day and month padded to two digits and the
// year to four. 31 August 1997 becomes "31/08/1997", or "08/31/1997" when usa puts the month
// first.
std::string typed(const year_month_day& d, bool usa) {
    const unsigned day = static_cast<unsigned>(d.day());
    const unsigned month = static_cast<unsigned>(d.month());
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d", usa ? month : day, usa ? day : month,
                  static_cast<int>(d.year()));
    return buffer;
}

// Packs a date into the number X holds for it: first field before the point, second as hundredths,
// year as millionths. 9 December 1997 gives 9 + 0.12 + 0.001997 = 9.121997, or 12.091997 with usa.
double value_of(const year_month_day& d, bool usa) {
    const double day = static_cast<unsigned>(d.day());
    const double month = static_cast<unsigned>(d.month());
    return (usa ? month + day / 100 : day + month / 100) + static_cast<int>(d.year()) / 1e6;
}

struct FormatRow {
    const char* name;
    bool usa;
};

class ChronoTest : public CalendarTest, public ::testing::WithParamInterface<FormatRow> {};

TEST_P(ChronoTest, DifferencesAndAddedDays) {
    const bool usa = GetParam().usa;
    st().usa_dates = usa;
    press("CAL");
    // The fixed seed repeats the same random sequence on each run, so a failing pair of dates can
    // be reproduced.
    std::mt19937 random(19970831);
    // From 01/01/1601 to 31/12/2399: four centuries with every leap-year rule.
    const int first = sys_days{std::chrono::year{1601} / 1 / 1}.time_since_epoch().count();
    const int last = sys_days{std::chrono::year{2399} / 12 / 31}.time_since_epoch().count();
    std::uniform_int_distribution<int> day(first, last);
    std::uniform_int_distribution<int> offset(-3000, 3000);
    for (int i = 0; i < 300; ++i) {
        const sys_days a{std::chrono::days{day(random)}};
        const sys_days b{std::chrono::days{day(random)}};
        const year_month_day ya{a}, yb{b};
        // The stack is not cleared between rounds, so each round also runs on whatever the
        // previous one left behind.
        press(typed(ya, usa) + " ENT " + typed(yb, usa) + " d");
        ASSERT_DOUBLE_EQ(st().stack_x(), (b - a).count())
            << typed(ya, usa) << " " << typed(yb, usa);

        const int k = offset(random);
        const year_month_day later{a + std::chrono::days{k}};
        if (later.year() < std::chrono::year{1} || later.year() > std::chrono::year{9999}) continue;
        // The sign cannot be typed first: -12 days go in as "12 CaS d".
        press(typed(ya, usa) + " ENT " + std::to_string(std::abs(k)) + (k < 0 ? " CaS d" : " d"));
        // One year is 1e-6 in this number, so a tolerance of 1e-9 absorbs rounding but still tells
        // neighbouring years apart.
        ASSERT_NEAR(st().stack_x(), value_of(later, usa), 1e-9) << typed(ya, usa) << " + " << k;
        ASSERT_EQ(display(),
                  typed(later, usa).substr(0, 6) + std::to_string(static_cast<int>(later.year())));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ChronoTest,
                         ::testing::Values(FormatRow{"Europe", false}, FormatRow{"Usa", true}),
                         RowName());

}  // namespace
}  // namespace vexio::main_test
