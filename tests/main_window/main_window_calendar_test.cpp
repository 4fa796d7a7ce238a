/*
 * Exercises date arithmetic in calendar mode: typing dates, ENT, the date key d, and their
 * interplay with swap, memory, backspace, clipboard and errors. A date stands in a register as one
 * packed number, with its day, month and year also kept in arrays where index 0 belongs to X and 1
 * to Y. The date key looks at X and Y: two dates give the days between them, a date and a day
 * count give a new date, and two counts are an error. The tables check display and day name, while
 * the single tests look into registers and state.
 */
#include <string>

#include "calendar_fixture.h"
#include "core/error_table.h"

namespace vexio::main_test {
namespace {

// Keys pressed in calendar mode, and what the display and the day name show.
struct DateRow {
    const char* name;
    const char* keys;
    const char* display;
    // An empty name means that no day name may be showing, which is expected whenever the result
    // is a number of days.
    const char* day = "";
    // Comes last so that European rows can leave it out; a USA row without a day name still has to
    // spell out the "" before it.
    bool usa = false;
};

class DateKeyTest : public CalendarTest, public ::testing::WithParamInterface<DateRow> {};

TEST_P(DateKeyTest, DisplayAndDayName) {
    // Set before any key is pressed, since the format decides which typed field is the day.
    st().usa_dates = GetParam().usa ? 1 : 0;
    press(std::string("CAL ") + GetParam().keys);
    EXPECT_EQ(display(), GetParam().display);
    EXPECT_EQ(day_name(), GetParam().day);
}

// With two dates the result is X minus Y, so the date entered first is subtracted: from 31/08/1997
// to 01/01/1998 is 30 + 31 + 30 + 31 + 1 = 123, and the reverse order gives -123. With one date
// and one count, either may be in Y. The century row is 100 * 365 days plus 24 leap days, 36524,
// because 1900 has no 29 February.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DateKeyTest,
    ::testing::Values(
        DateRow{"DaysBetween", "31/08/1997 ENT 01/01/1998 d", "123"},
        DateRow{"DaysBetweenReversed", "01/01/1998 ENT 31/08/1997 d", "-123"},
        DateRow{"HundredDaysLater", "31/08/1997 ENT 100 d", "09/12/1997", "Mar"},
        DateRow{"DaysInYThenDateInX", "100 ENT 31/08/1997 d", "09/12/1997", "Mar"},
        DateRow{"DaysBack", "09/12/1997 ENT 100 CaS d", "31/08/1997", "Dom"},
        DateRow{"IntoALeapDay", "28/02/1996 ENT 1 d", "29/02/1996", "Gio"},
        DateRow{"OutOfALeapDay", "29/02/1996 ENT 1 d", "01/03/1996", "Ven"},
        DateRow{"OutOfJanuary", "31/01/1996 ENT 1 d", "01/02/1996", "Gio"},
        DateRow{"ToASunday", "30/08/1997 ENT 1 d", "31/08/1997", "Dom"},
        DateRow{"NoDaysShowsTheDate", "01/01/2000 ENT 0 d", "01/01/2000", "Sab"},
        DateRow{"NineteenHundredIsNoLeapYear", "28/02/1900 ENT 1 d", "01/03/1900", "Gio"},
        DateRow{"TwoThousandIsALeapYear", "28/02/2000 ENT 1 d", "29/02/2000", "Mar"},
        DateRow{"TheTwentiethCentury", "01/01/1900 ENT 01/01/2000 d", "36,524"},
        DateRow{"OneDigitDayAndMonth", "1/8/1997 ENT 31/8/1997 d", "30"},
        DateRow{"YearWithoutLeadingZeros", "01/01/0999 ENT 1 d", "02/01/999", "Mer"},
        DateRow{"WrongDaysClearedFirst", "31/08/1997 ENT 5 Can 100 d", "09/12/1997", "Mar"},
        DateRow{"SwapBringsTheDate", "31/08/1997 ENT 100 x-y", "31/08/1997"},
        DateRow{"SwapTwiceStillCounts", "31/08/1997 ENT 100 x-y x-y d", "09/12/1997", "Mar"},
        // A date typed after the days and swapped before the key: the text
        // typed is no longer the entry, the date stands in Y.
        DateRow{"DaysThenDateSwapped", "10 ENT 01/03/2000 x-y d", "11/03/2000", "Sab"},
        DateRow{"DateThenDaysSwapped", "01/03/2000 ENT 10 x-y d", "11/03/2000", "Sab"},
        DateRow{"TwoDatesSwapped", "01/03/2000 ENT 11/03/2000 x-y d", "-10"},
        DateRow{"LastXAfterAddingDays", "31/08/1997 ENT 100 d ULT", "100"},
        DateRow{"LastXIsADate", "31/08/1997 ENT 01/01/1998 d ULT", "01/01/1998"},
        DateRow{"SecondDateAfterAResult", "31/08/1997 ENT 100 d ENT 01/01/1998 d", "23"},
        DateRow{"UsaOneDay", "08/31/1997 ENT 09/01/1997 d", "1", "", true},
        DateRow{"UsaHundredDays", "08/31/1997 ENT 100 d", "12/09/1997", "Mar", true},
        DateRow{"UsaLeapDay", "02/28/1996 ENT 1 d", "02/29/1996", "Gio", true},
        DateRow{"ChangeSignOfADateDoesNothing", "31/08/1997 CaS", "31/08/1997"},
        DateRow{"ChangeSignOfAOneDigitDayDate", "1/08/1997 CaS", "1/08/1997"},
        DateRow{"ChangeSignOfDays", "31/08/1997 ENT 5 CaS", "-5"},
        DateRow{"ClearEmptiesTheDisplay", "31/08/1997 Can", ""}),
    RowName());

TEST_F(CalendarTest, DateValueAndPartsInX) {
    press("CAL 31/08/1997");
    EXPECT_DOUBLE_EQ(st().stack_x(), 31.081997);
    EXPECT_EQ(st().date_day[0], 31);
    EXPECT_EQ(st().date_month[0], 8);
    EXPECT_EQ(st().date_year[0], 1997);
    // Changing the format reorders the packed number, from 31.081997 to 8.311997, but the separate
    // parts keep their meaning: day 31 and month 8 in both.
    st().usa_dates = true;
    press("ENT 08/31/1997");
    EXPECT_DOUBLE_EQ(st().stack_x(), 8.311997);
    EXPECT_EQ(st().date_day[0], 31);
    EXPECT_EQ(st().date_month[0], 8);
}

// ENT overwrites Y here instead of pushing the stack up. After 7, 5 and the date have been
// entered, Z is still 0; a lift would have left an earlier number there. The date parts are copied
// to index 1 along with the value.
TEST_F(CalendarTest, EnterCopiesTheDateIntoYWithoutLift) {
    press("CAL 7 ENT 5 ENT 31/08/1997 ENT");
    EXPECT_DOUBLE_EQ(st().stack_y(), 31.081997);
    EXPECT_DOUBLE_EQ(st().stack_z(), 0);
    EXPECT_EQ(st().date_day[1], 31);
    EXPECT_FALSE(st().calendar_return);
}

TEST_F(CalendarTest, DateKeyResultsAndLastX) {
    press("CAL 31/08/1997 ENT 100 d");
    EXPECT_DOUBLE_EQ(st().stack_x(), 9.121997);
    EXPECT_DOUBLE_EQ(st().last_x, 100);
    // The typed text is gone after the date key, so what X holds is a result and no longer an
    // unfinished entry.
    EXPECT_EQ(st().entry_text, "");
    // ENT moves the resulting 09/12/1997 into Y, and 22 days to the end of December plus 1 make
    // 23. Last X then takes the second date, the X that the key consumed.
    press("ENT 01/01/1998 d");
    EXPECT_DOUBLE_EQ(st().stack_x(), 23);
    EXPECT_DOUBLE_EQ(st().last_x, 1.011998);
    EXPECT_FALSE(st().lift_disabled);
}

// Looks up the expected text in Italian, the language these tests run in. The result is
// dereferenced unchecked, so the code must have an entry in the table.
std::string message(ErrorCode code) {
    return std::string(*error_text(static_cast<int>(code), Language::Italian));
}

// A date that is wrong, found while typing or at ENT or the date key: the
// message shows and Y keeps the 7 entered before.
struct BadDateRow {
    const char* name;
    const char* keys;
    ErrorCode code;
};

class BadDateTest : public CalendarTest, public ::testing::WithParamInterface<BadDateRow> {};

TEST_P(BadDateTest, MessageAndYUnchanged) {
    press(std::string("CAL 7 ENT ") + GetParam().keys);
    EXPECT_EQ(display(), message(GetParam().code));
    EXPECT_DOUBLE_EQ(st().stack_y(), 7);
    // The next number typed starts afresh instead of being appended to the refused date.
    EXPECT_TRUE(st().new_entry);
}

// The rows fail at different moments. A day above 31 or a month above 12 is caught at its
// separator, a fifth year digit as it is typed. 31/04 and 29/02 can only be judged once the whole
// date is known, so they pass until ENT or the date key.
INSTANTIATE_TEST_SUITE_P(
    Dates, BadDateTest,
    ::testing::Values(BadDateRow{"ThirtyFirstOfApril", "31/04/1997 ENT", ErrorCode::BadDay},
                      BadDateRow{"DayZero", "0/8/1997 ENT", ErrorCode::BadDay},
                      BadDateRow{"NoLeapDayIn1900", "29/02/1900 ENT", ErrorCode::BadDay},
                      BadDateRow{"NoLeapDayIn1997", "29/02/1997 ENT", ErrorCode::BadDay},
                      BadDateRow{"MonthZeroOnceTheYearStarts", "1/0/1", ErrorCode::BadMonth},
                      BadDateRow{"YearTooLong", "1/8/19970", ErrorCode::Generic},
                      BadDateRow{"DayTooBigAtTheSeparator", "32/08/", ErrorCode::BadDay},
                      BadDateRow{"MonthTooBigAtTheSeparator", "31/13/", ErrorCode::BadMonth},
                      BadDateRow{"SeparatorMissing", "31/0819", ErrorCode::MissingSeparator},
                      BadDateRow{"WrongDateAtTheDateKey", "31/04/1997 d", ErrorCode::BadDay}),
    RowName());

// Swapped into Y before ENT could check it, a wrong date is refused by the date key.
TEST_F(CalendarTest, WrongDateSwappedBeforeTheDateKeyIsRefused) {
    press("CAL 7 ENT 31/04/1997 x-y d");
    EXPECT_EQ(display(), message(ErrorCode::BadDay));
    // The swap had brought 7 into X, and the refused calculation leaves it there.
    EXPECT_DOUBLE_EQ(st().stack_x(), 7);
}

// Once GIU has ended the entry the typed date is not read back into X: the
// key works on the registers as they now stand (two day counts here).
TEST_F(CalendarTest, DateKeyAfterRollDownWorksOnTheRegisters) {
    press("CAL 10 ENT 01/03/2000 GIU");
    ASSERT_DOUBLE_EQ(st().stack_x(), 10);
    press("d");
    EXPECT_EQ(display(), message(ErrorCode::Generic));
    EXPECT_DOUBLE_EQ(st().stack_x(), 10);
}

TEST_F(CalendarTest, LeapDayOf1996IsAccepted) {
    press("CAL 29/02/1996 ENT");
    EXPECT_EQ(display(), "29/02/1996");
    EXPECT_DOUBLE_EQ(st().stack_y(), 29.021996);
}

// Nothing before the error sets last X, so the 0 shows that the date is checked before last X is
// saved.
TEST_F(CalendarTest, WrongDateAtTheDateKeyLeavesLastX) {
    press("CAL 5 ENT 6 ENT 31/04/1997 d");
    EXPECT_DOUBLE_EQ(st().last_x, 0);
    EXPECT_DOUBLE_EQ(st().stack_y(), 6);
}

TEST_F(CalendarTest, DateRecalledInUsaFormatCountsAsTyped) {
    st().usa_dates = true;
    // Can and the 1 put another value in the way, so the date on show can only come from the
    // memory.
    press("CAL 08/31/1997 Mem 3 Can 1 ENT Ric 3");
    EXPECT_EQ(display(), "08/31/1997");
    EXPECT_EQ(st().entry_state, EntryState::CalendarIdle);
    press("ENT 100 d");
    EXPECT_EQ(display(), "12/09/1997");
    // The typed date is now in Y and the recalled 31 August in X, one day earlier, hence -1.
    press("09/01/1997 ENT Ric 3 d");
    EXPECT_EQ(display(), "-1");
}

TEST_F(CalendarTest, DayCountRecalledShowsWithoutDecimals) {
    press("CAL 1234 Mem 2 Can Ric 2");
    EXPECT_EQ(display(), "1,234");
}

TEST_F(CalendarTest, PasteOfADate) {
    platform.clipboard_set_text("12/05/1999");
    press("CAL 7 incolla");
    EXPECT_EQ(display(), "12/05/1999");
    EXPECT_DOUBLE_EQ(st().stack_x(), 12.051999);
    EXPECT_DOUBLE_EQ(st().stack_y(), 7);
    // The paste pushed 7 up to Y; ENT then replaces it with the date, and 30 days from 12 May lead
    // to 11 June.
    press("ENT 30 d");
    EXPECT_EQ(display(), "11/06/1999");
}

TEST_F(CalendarTest, PasteOfAWrongDate) {
    platform.clipboard_set_text("31/04/1999");
    press("CAL 7 incolla");
    EXPECT_EQ(display(), message(ErrorCode::BadDay));
}

// The date form is recognised in the scientific layout too, and gives X the same packed value.
TEST_F(CalendarTest, PasteOfADateOutsideCalendarMode) {
    platform.clipboard_set_text("12/05/1999");
    press("incolla");
    EXPECT_EQ(display(), "12/05/1999");
    EXPECT_DOUBLE_EQ(st().stack_x(), 12.051999);
}

// Backspace reads what is left as if it had been typed, whatever the
// number of digits of the day.
struct BackspaceRow {
    const char* name;
    const char* keys;
    const char* display;
    // A shortened year is packed as it stands: "31/08/199" is 31 + 0.08 + 199 / 1e6 = 31.080199.
    double x;
};

class BackspaceTest : public CalendarTest, public ::testing::WithParamInterface<BackspaceRow> {};

TEST_P(BackspaceTest, DisplayAndX) {
    press(std::string("CAL ") + GetParam().keys);
    EXPECT_EQ(display(), GetParam().display);
    EXPECT_DOUBLE_EQ(st().stack_x(), GetParam().x);
}

// The last two rows show that a result can be edited like typed text: the date loses its last year
// digit, and the difference 123 becomes 12.
INSTANTIATE_TEST_SUITE_P(
    Texts, BackspaceTest,
    ::testing::Values(
        BackspaceRow{"TwoDigitDay", "31/08/1997 <---", "31/08/199", 31.080199},
        BackspaceRow{"OneDigitDay", "1/08/1997 <---", "1/08/199", 1.080199},
        BackspaceRow{"ThenTyped", "31/08/1997 <--- 8", "31/08/1998", 31.081998},
        BackspaceRow{"DayCount", "1234 <---", "123.", 123},
        BackspaceRow{"AfterTheDateKey", "31/08/1997 ENT 100 d <---", "09/12/199", 9.120199},
        BackspaceRow{"AfterADifference", "31/08/1997 ENT 01/01/1998 d <---", "12", 12}),
    RowName());

TEST_F(CalendarTest, BackspaceKeepsTheDayCount) {
    press("CAL 1234 <---");
    EXPECT_DOUBLE_EQ(st().day_count, 123);
    // The date key must use the shortened count: 123 days after 31/08/1997 is 01/01/1998.
    press("ENT 31/08/1997 d");
    EXPECT_EQ(display(), "01/01/1998");
}

// The key 3 addresses memory[4], one place further on. It holds 8, and dividing it by X = 2 leaves
// 4; the division by zero that follows must not touch it.
TEST_F(CalendarTest, StoreDivideCompletesInCalendarMode) {
    press("CAL 8 Mem 3 2 Mem / 3");
    EXPECT_DOUBLE_EQ(st().memory[4], 4);
    EXPECT_EQ(st().entry_state, EntryState::CalendarIdle);
    press("0 Mem / 3");
    EXPECT_EQ(display(), "Divisione per zero");
    EXPECT_DOUBLE_EQ(st().memory[4], 4);
}

// Mem waits for a register number. The first d only ends that wait and leaves X at 100, and the
// second one does the calculation.
TEST_F(CalendarTest, DateKeyDropsAPendingStore) {
    press("CAL 31/08/1997 ENT 100 Mem d");
    EXPECT_EQ(st().entry_state, EntryState::CalendarIdle);
    EXPECT_FALSE(st().calendar_return);
    EXPECT_DOUBLE_EQ(st().stack_x(), 100);
    press("d");
    EXPECT_EQ(display(), "09/12/1997");
}

TEST_F(CalendarTest, KeyboardSeparatorAndDateKey) {
    press("CAL");
    // On the keyboard a colon works as the date separator and the letter d as the date key.
    type(U"31:08:1997");
    main->key({.code = keys::Enter});
    type(U"100d");
    EXPECT_EQ(display(), "09/12/1997");
    EXPECT_EQ(day_name(), "Mar");
}

TEST_F(CalendarTest, DaysBetweenTwoDayCountsIsAnError) {
    press("CAL 5 ENT 3 d");
    EXPECT_EQ(display(), message(ErrorCode::Generic));
}

TEST_F(CalendarTest, ResultBeyondYear9999IsAnError) {
    press("CAL 31/12/9999 ENT 1 d");
    EXPECT_EQ(display(), message(ErrorCode::Generic));
    // The lower limit is tested as well: one day before 01/01/0001 has no valid year. Can clears
    // the error message first.
    press("Can 01/01/0001 ENT 1 CaS d");
    EXPECT_EQ(display(), message(ErrorCode::Generic));
}

TEST_F(CalendarTest, DateInYWithoutItsPartsStillCounts) {
    // Keys such as GIU move the registers but not the parts kept beside them.
    press("CAL 100");
    // Y is written directly and its parts are zeroed, so the key has to recover day, month and
    // year from the packed number alone.
    st().stack_y() = 31.081997;
    st().date_day[1] = 0;
    st().date_month[1] = 0;
    st().date_year[1] = 0;
    press("d");
    EXPECT_EQ(display(), "09/12/1997");
}

}  // namespace
}  // namespace vexio::main_test
