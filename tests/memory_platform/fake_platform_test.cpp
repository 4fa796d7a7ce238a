/*
 * Checks the in-memory platform that other tests rely on: English date names, queued yes/no
 * answers, the sound and message logs, the clipboard, the data directory and the named number
 * formats. Most tests act on a FakePlatform and then read back what it recorded. The take_ calls
 * return a log and empty it, so counts and paths must be read before them.
 */
#include "memory_platform/fake_platform.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "memory_platform/english_dates.h"
#include "tests/test_dir.h"

namespace vexio {
namespace {

struct DateCase {
    const char* name;
    CivilDate date;
    const char* weekday;
    const char* long_date;
};

void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.name;
}

class EnglishDates : public testing::TestWithParam<DateCase> {};

TEST_P(EnglishDates, NameTheDay) {
    FakePlatform p(testing::TempDir());
    EXPECT_EQ(p.weekday_name(GetParam().date), GetParam().weekday);
    EXPECT_EQ(p.long_date(GetParam().date), GetParam().long_date);
}

// 2000 is a leap year but 1900 is not, since a century must divide by 400; so 29 February 1900
// does not exist. Impossible dates give empty strings for both texts instead of an error.
INSTANTIATE_TEST_SUITE_P(
    Dates, EnglishDates,
    testing::Values(
        DateCase{"Y2K", {2000, 1, 1}, "Saturday", "01 January 2000"},
        DateCase{"LeapDay", {2024, 2, 29}, "Thursday", "29 February 2024"},
        DateCase{"AfterTheCenturyNonLeapFebruary", {1900, 3, 1}, "Thursday", "01 March 1900"},
        DateCase{"EndOfYear", {1999, 12, 31}, "Friday", "31 December 1999"},
        DateCase{"BeforeTheEpoch", {1582, 10, 15}, "Friday", "15 October 1582"},
        DateCase{"NoSuchLeapDay", {1900, 2, 29}, "", ""},
        DateCase{"MonthThirteen", {2024, 13, 1}, "", ""},
        DateCase{"DayZero", {2024, 1, 0}, "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FakePlatform, YesNoAnswersComeInOrderThenNo) {
    FakePlatform p(testing::TempDir());
    p.queue_answer(true);
    p.queue_answer(false);
    p.queue_answer(true);
    EXPECT_TRUE(p.ask_yes_no("q1", "t"));
    EXPECT_FALSE(p.ask_yes_no("q2", "t"));
    EXPECT_TRUE(p.ask_yes_no("q3", "t"));
    // The three queued answers are used up by now, so this question gets the default, no. It is
    // still logged, as entry 3 of the messages.
    EXPECT_FALSE(p.ask_yes_no("q4", "t"));
    p.message_box("line1\nline2", "t");
    const auto shown = p.take_messages();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_TRUE(shown[3].question);
    EXPECT_EQ(shown[4].text, "line1\nline2");
    EXPECT_FALSE(shown[4].question);
    EXPECT_TRUE(p.take_messages().empty());
}

TEST(FakePlatform, SoundsAreLoggedByFileName) {
    FakePlatform p(testing::TempDir());
    // Only the part after the last separator is logged, for forward slashes and backslashes alike.
    // A beep has no file and appears under its own word.
    p.play_sound(p.data_directory() + "/tasto.wav");
    p.beep();
    p.play_sound("C:\\WINDOWS\\ahi.wav");
    EXPECT_EQ(p.take_sounds(), (std::vector<std::string>{"tasto.wav", "beep", "ahi.wav"}));
    EXPECT_TRUE(p.take_sounds().empty());
}

// A script of any length runs in bounded memory: the logs keep their newest entries and count
// the rest.
TEST(FakePlatform, LogsKeepTheNewestEntriesOnly) {
    FakePlatform p(testing::TempDir());
    constexpr std::size_t kLimit = FakePlatform::kLogLimit;
    // Three times the limit makes the log overflow repeatedly, and the odd 7 keeps the end off a
    // multiple of the limit.
    const std::size_t played = 3 * kLimit + 7;
    for (std::size_t i = 0; i < played; ++i) {
        // Only the last sound has a different name, so finding it at the back shows that the
        // newest entry was kept.
        p.play_sound(i + 1 == played ? "/data/hai.wav" : "/data/tasto.wav");
        p.message_box(std::to_string(i), "Vexio");
    }
    EXPECT_EQ(p.sound_paths().size(), kLimit);
    // The dropped count has to be read before take_sounds, which resets it to zero along with the
    // log.
    EXPECT_EQ(p.sounds_dropped(), played - kLimit);
    const std::vector<std::string> kept = p.take_sounds();
    ASSERT_EQ(kept.size(), kLimit);
    EXPECT_EQ(kept.back(), "hai.wav");
    EXPECT_EQ(p.sounds_dropped(), 0u);
    EXPECT_EQ(p.messages_dropped(), played - kLimit);
    const auto messages = p.take_messages();
    ASSERT_EQ(messages.size(), kLimit);
    // Messages are numbered from 0, so the oldest one kept is number played - kLimit. With a limit
    // of 10, 37 would be played and the first text kept would be "27".
    EXPECT_EQ(messages.front().text, std::to_string(played - kLimit));
}

// An empty string that was set is a value, while a cleared or untouched clipboard gives nullopt.
TEST(FakePlatform, ClipboardTellsNoTextFromEmptyText) {
    FakePlatform p(testing::TempDir());
    EXPECT_EQ(p.clipboard_text(), std::nullopt);
    p.clipboard_set_text("");
    EXPECT_EQ(p.clipboard_text(), std::optional<std::string>(""));
    p.clipboard_clear();
    EXPECT_EQ(p.clipboard_text(), std::nullopt);
}

TEST(FakePlatform, DataDirectoryIsCreatedAndHasNoTrailingSeparator) {
    const TestDir test_dir;
    const auto dir = test_dir / "data" / "sub";
    // The extra slash must be gone from data_directory(), because callers append "/" and a file
    // name themselves.
    FakePlatform p(dir.string() + "/");
    EXPECT_EQ(p.data_directory(), dir.string());
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST(FakePlatform, NumberFormatsByName) {
    const auto it = FakePlatform::number_format_named("it");
    // The result is an optional, so this must stop the test before it is dereferenced. An unknown
    // name, here "de", gives an empty one.
    ASSERT_TRUE(it);
    EXPECT_EQ(it->thousands, U'.');
    EXPECT_EQ(it->decimal, U',');
    EXPECT_EQ(FakePlatform::number_format_named("en")->decimal, U'.');
    EXPECT_FALSE(FakePlatform::number_format_named("de"));
}

}  // namespace
}  // namespace vexio
