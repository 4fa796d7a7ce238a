/*
 * Writes calculator settings one record at a time to a file of 34-byte records, reads them back
 * into a CalcState and compares values as well as raw bytes. Records are numbered from 1, so
 * record n begins at byte (n - 1) * 34. Several tests build the file by hand, from plain strings
 * or a RecordImage, so that reading is checked with contents write_setting would not produce. The
 * fixture supplies the directory and the path, and no settings file exists until a test makes one.
 */
#include "core/settings_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/record_image.h"
#include "tests/test_dir.h"

namespace vexio {
namespace {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // on a path built from an empty directory.
        ASSERT_FALSE(dir_.path().empty());
        file_ = dir_ / kSettingsFileName;
    }
    TestDir dir_;
    fs::path file_;
};

// Root run with a user's home: the user's link in place of the settings leads
// nowhere the program reads or writes; the settings become a file of their own.
TEST_F(SettingsFile, AnotherUsersLinkInItsPlaceIsReplacedNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may make a link that belongs to another user";
    // Every byte is 1, so the target's colour record differs from the 0 expected below. Its 16
    // records also make it longer than the file that the write should create.
    std::ofstream(dir_ / "root.conf", std::ios::binary) << std::string(34 * 16, '\x01');
    fs::create_symlink("root.conf", file_);
    // lchown changes the owner of the link itself; chown would follow it and change root.conf
    // instead.
    ASSERT_EQ(::lchown(file_.c_str(), 65534, 65534), 0);

    CalcState s;
    read_settings(file_, s);
    EXPECT_EQ(s.colour, 0) << "the link's target is not read";
    s.colour = 5;
    ASSERT_TRUE(write_setting(file_, SettingsRecord::Colour, s));
    EXPECT_FALSE(fs::is_symlink(file_));
    // Colour is record 15, and a file started from nothing ends with the record written: 15 * 34 =
    // 510 bytes. Bytes taken over from the target would have made it 544.
    EXPECT_EQ(fs::file_size(file_), 15u * 34u);
    EXPECT_EQ(fs::file_size(dir_ / "root.conf"), 16u * 34u);
    std::ifstream in(dir_ / "root.conf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(34 * 16, '\x01'));
}

TEST_F(SettingsFile, MissingFileGivesTheDefaults) {
    CalcState s;
    // Colour and language start away from their defaults, so the test shows that reading without a
    // file resets them and does not merely leave the state alone.
    s.colour = 4;
    s.language = Language::German;
    read_settings(file_, s);
    EXPECT_FALSE(s.usa_dates);
    EXPECT_FALSE(s.save_on_exit);
    EXPECT_EQ(s.language, Language::Italian);
    EXPECT_EQ(s.colour, 0);
    EXPECT_EQ(s.sound_mode, SoundMode::None);
}

TEST_F(SettingsFile, EachRecordIsWrittenAloneAndReadBack) {
    CalcState s;
    s.usa_dates = true, s.save_on_exit = true, s.language = Language::English, s.colour = 9;
    s.sound_mode = SoundMode::SystemBeep;
    for (auto r : {SettingsRecord::UsaDates, SettingsRecord::SaveOnExit, SettingsRecord::Language,
                   SettingsRecord::Colour, SettingsRecord::Sound}) {
        ASSERT_TRUE(write_setting(file_, r, s));
    }
    // Five writes leave one file that reaches to record 16, the highest used: each write extends
    // or updates it and drops nothing stored before.
    EXPECT_EQ(fs::file_size(file_), 16u * 34u);
    CalcState back;
    read_settings(file_, back);
    EXPECT_TRUE(back.usa_dates);
    EXPECT_TRUE(back.save_on_exit);
    EXPECT_EQ(back.language, Language::English);
    EXPECT_EQ(back.colour, 9);
    EXPECT_EQ(back.sound_mode, SoundMode::SystemBeep);
}

TEST_F(SettingsFile, WritingOneRecordKeepsTheOthers) {
    CalcState s;
    s.language = Language::German;
    s.colour = 3;
    ASSERT_TRUE(write_setting(file_, SettingsRecord::Language, s));
    // The state passed to the second write says English, but only the colour record may be written
    // from it, so the file must still say German.
    s.language = Language::English;
    ASSERT_TRUE(write_setting(file_, SettingsRecord::Colour, s));
    CalcState back;
    read_settings(file_, back);
    EXPECT_EQ(back.language, Language::German);
    EXPECT_EQ(back.colour, 3);
    std::ifstream in(file_, std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A text record begins with its length as a 16-bit integer, low byte first, then the
    // characters: 2, 0, 'd', 'e'. The literal is split because d and e are hex digits and would be
    // absorbed by the \x00 escape; the explicit 4 keeps the zero byte from ending the string.
    EXPECT_EQ(b.substr(13 * 34, 4), std::string("\x02\x00"
                                                "de",
                                                4));  // record 14 at byte 442
}

TEST_F(SettingsFile, AGarbledLanguageRecordFallsBackToItalian) {
    std::string b(16 * 34, '\0');
    // The length takes two of the record's 34 bytes and leaves 32 for text, so 100 cannot be
    // right. The damage stays within this record: the colour stored in the next one is still read.
    b[13 * 34] = 100;  // longer than the record
    b[14 * 34] = 5;
    std::ofstream(file_, std::ios::binary) << b;
    CalcState s;
    read_settings(file_, s);
    EXPECT_EQ(s.language, Language::Italian);
    EXPECT_EQ(s.colour, 5);
}

// The language record holds one of the three codes the program speaks; any
// other text reads as Italian, so that every text choice finds its answer.
struct LanguageRow {
    const char* name;
    std::string stored;
    Language read;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one that SettingsFile already has.
class LanguageRecord : public SettingsFile, public ::testing::WithParamInterface<LanguageRow> {};

TEST_P(LanguageRecord, ReadsAsASpokenLanguage) {
    RecordImage image(kSettingsRecordSize);
    // The text goes straight into the image because write_setting takes a Language and so cannot
    // be asked to store "fr" or "deu".
    image.put_text(static_cast<int>(SettingsRecord::Language), GetParam().stored);
    std::ofstream(file_, std::ios::binary) << image.bytes();
    CalcState s;
    read_settings(file_, s);
    EXPECT_EQ(s.language, GetParam().read);
}

// Codes are matched exactly, with case, blanks and length counting: "DE" and "deu" give Italian,
// not German. The last row needs its explicit length, or the string would end at "e".
INSTANTIATE_TEST_SUITE_P(Codes, LanguageRecord,
                         ::testing::Values(LanguageRow{"Italian", "it", Language::Italian},
                                           LanguageRow{"German", "de", Language::German},
                                           LanguageRow{"English", "en", Language::English},
                                           LanguageRow{"French", "fr", Language::Italian},
                                           LanguageRow{"CapitalItalian", "IT", Language::Italian},
                                           LanguageRow{"CapitalGerman", "DE", Language::Italian},
                                           LanguageRow{"TrailingBlank", "en ", Language::Italian},
                                           LanguageRow{"LongerCode", "deu", Language::Italian},
                                           LanguageRow{"Empty", "", Language::Italian},
                                           LanguageRow{"NulInside", std::string("e\0n", 3),
                                                       Language::Italian}),
                         [](const auto& row) { return std::string(row.param.name); });

// Each preference is written as the file has always held it: the date format
// as 1, save on exit as -1, the language as its code; reading it back and
// writing it again gives the same bytes.
TEST_F(SettingsFile, PreferencesAreStoredAsTheirCodesAndRoundTripByteExact) {
    struct Row {
        const char* name;
        SettingsRecord record;
        // The lambdas in the rows capture nothing and therefore convert to this plain function
        // pointer.
        void (*choose)(CalcState&);
        // Rows with a zero byte build this string with an explicit length. "\xFF\xFF" has none and
        // is -1 as a 16-bit integer.
        std::string stored;  // the record's first bytes
    };
    const std::string zero("\0\0", 2);
    for (const Row& r : {
             Row{"USA dates", SettingsRecord::UsaDates, [](CalcState& s) { s.usa_dates = true; },
                 std::string("\x01\x00", 2)},
             Row{"European dates", SettingsRecord::UsaDates,
                 [](CalcState& s) { s.usa_dates = false; }, zero},
             Row{"save on exit", SettingsRecord::SaveOnExit,
                 [](CalcState& s) { s.save_on_exit = true; }, "\xFF\xFF"},
             Row{"no save on exit", SettingsRecord::SaveOnExit,
                 [](CalcState& s) { s.save_on_exit = false; }, zero},
             Row{"Italian", SettingsRecord::Language,
                 [](CalcState& s) { s.language = Language::Italian; },
                 std::string("\x02\x00", 2) + "it"},
             Row{"German", SettingsRecord::Language,
                 [](CalcState& s) { s.language = Language::German; },
                 std::string("\x02\x00", 2) + "de"},
             Row{"English", SettingsRecord::Language,
                 [](CalcState& s) { s.language = Language::English; },
                 std::string("\x02\x00", 2) + "en"},
         }) {
        SCOPED_TRACE(r.name);
        // Each row starts without a file, so the bytes checked can only come from its own write.
        fs::remove(file_);
        CalcState s;
        r.choose(s);
        ASSERT_TRUE(write_setting(file_, r.record, s));
        // Opens the file anew on each call, since the bytes are needed both before and after the
        // second write.
        const auto contents = [this] {
            std::ifstream in(file_, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        const std::string written = contents();
        const std::size_t at = RecordImage::offset(kSettingsRecordSize, static_cast<int>(r.record));
        EXPECT_EQ(written.substr(at, r.stored.size()), r.stored);
        CalcState back;
        read_settings(file_, back);
        // The whole state can be compared because each row changes at most one setting, and
        // records not yet written read as defaults.
        EXPECT_EQ(back, s);
        // This write goes over the existing file, where the first one had to create it.
        ASSERT_TRUE(write_setting(file_, r.record, back));
        EXPECT_EQ(contents(), written);
    }
}

// Save on exit is on for any nonzero integer; only 1 is the USA date format.
TEST_F(SettingsFile, FlagsReadFromForeignIntegers) {
    struct Row {
        std::int16_t stored;
        bool usa_dates;
        bool save_on_exit;
    };
    for (const Row& r :
         {Row{0, false, false}, Row{1, true, true}, Row{-1, false, true}, Row{2, false, true}}) {
        SCOPED_TRACE(r.stored);
        RecordImage image(kSettingsRecordSize);
        // The same integer goes into both records to show their different rules: -1 turns save on
        // exit on but leaves the dates European.
        image.put_int16(static_cast<int>(SettingsRecord::UsaDates), r.stored);
        image.put_int16(static_cast<int>(SettingsRecord::SaveOnExit), r.stored);
        std::ofstream(file_, std::ios::binary) << image.bytes();
        CalcState s;
        read_settings(file_, s);
        EXPECT_EQ(s.usa_dates, r.usa_dates);
        EXPECT_EQ(s.save_on_exit, r.save_on_exit);
    }
}

}  // namespace
}  // namespace vexio
