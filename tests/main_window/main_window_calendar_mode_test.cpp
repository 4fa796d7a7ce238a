/*
 * Drives the CAL key and checks what changes between the scientific and calendar layouts: visible
 * controls, labels, entry state, the date panel and its timer, and the day name in three
 * languages. Clock and date come from the fake platform, so a test sets them before the key or
 * tick that reads them. The timer is fired by hand through tick, so no test waits for real time.
 */
#include <string>

#include "calendar_fixture.h"
#include "main_window/main_window_texts.h"

namespace vexio::main_test {
namespace {

// The keys the calendar layout puts away and brings back.
const std::vector<std::pair<std::string, int>> kFunctionKeys{
    {"interesse", -1},     {"valore_attuale", -1}, {"movimenti_periodici", -1},
    {"valore_futuro", -1}, {"c_gra", -1},          {"c_rad", -1},
    {"command2", 0},       {"command2", 19}};

TEST_F(CalendarTest, CalKeySwitchesTheLayout) {
    // Typed before the first switch so that the last check can see the number survive both layout
    // changes.
    press("1 2");
    press("CAL");
    EXPECT_TRUE(st().calendar_mode);
    EXPECT_FALSE(st().scientific_layout);
    EXPECT_EQ(st().entry_state, EntryState::CalendarIdle);
    for (const auto& [name, index] : kFunctionKeys)
        EXPECT_FALSE(main->ctl(name, index).visible) << name << index;
    EXPECT_EQ(main->ctl("numero_periodi").text, "D/gg");
    EXPECT_EQ(main->ctl("numero_periodi").width, 1000);
    EXPECT_TRUE(main->ctl("punti").visible);
    EXPECT_TRUE(main->ctl("calend").visible);
    // This text follows the platform's current day, not a date typed on the keys.
    EXPECT_EQ(main->ctl("calend").text, "weekday 1997-8-31\nlong 1997-8-31");
    EXPECT_TRUE(main->ctl("Timer1").enabled);

    press("CAL");
    EXPECT_FALSE(st().calendar_mode);
    EXPECT_TRUE(st().scientific_layout);
    EXPECT_EQ(st().entry_state, EntryState::ScientificIdle);
    for (const auto& [name, index] : kFunctionKeys)
        EXPECT_TRUE(main->ctl(name, index).visible) << name << index;
    EXPECT_EQ(main->ctl("numero_periodi").text, "sen");
    EXPECT_EQ(main->ctl("numero_periodi").width, 495);
    EXPECT_FALSE(main->ctl("punti").visible);
    EXPECT_FALSE(main->ctl("calend").visible);
    EXPECT_FALSE(main->ctl("nom_giorno").visible);
    EXPECT_FALSE(main->ctl("Timer1").enabled);
    EXPECT_EQ(display(), "12.");
}

TEST_F(CalendarTest, LeavingCalendarModeHidesTheDayName) {
    press("CAL 31/08/1997 ENT 1 d");
    EXPECT_EQ(day_name(), "Lun");
    press("CAL");
    EXPECT_EQ(day_name(), "");
    press("CAL");
    // Reads the label's own text, so a leftover "Lun" would be noticed after coming back to the
    // calendar layout.
    EXPECT_EQ(main->ctl("nom_giorno").text, "");
}

// The timer wakes just after midnight, and at least once a minute.
struct TimerRow {
    const char* name;
    // Seconds since midnight, from 0 to 86399.
    int seconds;
    int interval_ms;
};

class TimerTest : public CalendarTest, public ::testing::WithParamInterface<TimerRow> {};

// The clock has to be set before CAL, because that key starts the timer and works out its first
// interval.
TEST_P(TimerTest, Interval) {
    platform.set_seconds_since_midnight(GetParam().seconds);
    press("CAL");
    EXPECT_EQ(main->ctl("Timer1").interval_ms, GetParam().interval_ms);
}

// The interval is the time left to midnight, capped at 60000 ms. At 86390 there are 86400 - 86390
// = 10 seconds left, hence 10000; at noon 43200 seconds are left, so the cap applies.
INSTANTIATE_TEST_SUITE_P(Clock, TimerTest,
                         ::testing::Values(TimerRow{"Noon", 12 * 3600, 60000},
                                           TimerRow{"JustAfterMidnight", 0, 60000},
                                           TimerRow{"TenSecondsBefore", 86390, 10000},
                                           TimerRow{"LastSecond", 86399, 1000}),
                         RowName());

TEST_F(CalendarTest, TickAfterMidnightWritesTheNewDay) {
    platform.set_seconds_since_midnight(86399);
    press("CAL");
    // Both the day and the clock move on before the tick, which rewrites the panel and takes the
    // interval from 1000 ms back to the cap.
    platform.set_today({1997, 9, 1});
    platform.set_seconds_since_midnight(0);
    main->tick("Timer1");
    EXPECT_EQ(main->ctl("calend").text, "weekday 1997-9-1\nlong 1997-9-1");
    EXPECT_EQ(main->ctl("Timer1").interval_ms, 60000);
}

// The day name of 31/08/1997, a Sunday, and the date key in each language.
struct LanguageRow {
    const char* name;
    const char* language;
    const char* day;
    const char* key;
};

class LanguageTest : public CalendarTest, public ::testing::WithParamInterface<LanguageRow> {};

// The language goes straight into the state, without switch_language, so CAL and the date key must
// pick the right words by themselves.
TEST_P(LanguageTest, DayNameAndDateKey) {
    st().language = language_of(GetParam().language);
    press("CAL 30/08/1997 ENT 1 d");
    EXPECT_EQ(day_name(), GetParam().day);
    EXPECT_EQ(main->ctl("numero_periodi").text, GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest,
                         ::testing::Values(LanguageRow{"Italian", "it", "Dom", "D/gg"},
                                           LanguageRow{"English", "en", "Sun", "D/days"},
                                           LanguageRow{"German", "de", "Son", "D/tages"}),
                         RowName());

// No key is pressed between the switches: the day name already on show has to be translated in
// place.
TEST_F(CalendarTest, LanguageSwitchTranslatesTheDayName) {
    press("CAL 30/08/1997 ENT 1 d");
    switch_language(s, Language::English);
    EXPECT_EQ(day_name(), "Sun");
    EXPECT_EQ(main->ctl("numero_periodi").text, "D/days");
    switch_language(s, Language::German);
    EXPECT_EQ(day_name(), "Son");
    switch_language(s, Language::Italian);
    EXPECT_EQ(day_name(), "Dom");
    // After a switch to Italian the label reads "Data/gg", whereas CAL writes "D/gg" in the same
    // language. Both texts are pinned, so changing one path does not excuse the other.
    EXPECT_EQ(main->ctl("numero_periodi").text, "Data/gg");
}

// Activating the window must not put the entry state back to the scientific one while the calendar
// layout is showing.
TEST_F(CalendarTest, ActivationKeepsCalendarMode) {
    press("CAL");
    s.desktop.activate(*main);
    EXPECT_EQ(st().entry_state, EntryState::CalendarIdle);
}

}  // namespace
}  // namespace vexio::main_test
