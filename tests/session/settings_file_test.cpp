/*
 * Checks how write_setting and read_settings carry a CalcState through a file of 34-byte records.
 * Each write stores one record taken from the state, while a read fills the state from the whole
 * file and falls back to defaults for what is missing or unusable. Record n starts at byte (n - 1)
 * * 34. The tests work through a real file system, in a temporary directory that each test makes
 * for itself.
 */
#include "core/settings_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "posix_files/posix_file_system.h"
#include "session/state_files.h"
#include "tests/test_dir.h"

namespace vexio {
namespace {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without a directory, file_ would be a bare name in the working directory. A fatal
        // failure here keeps the test body from running.
        ASSERT_FALSE(dir_.path().empty());
        file_ = dir_ / kSettingsFileName;
    }
    TestDir dir_;
    fs::path file_;
    PosixFileSystem disk_;
};

// Root run with a user's home: the user's link in place of the settings leads
// nowhere the program reads or writes; the settings become a file of their own.
TEST_F(SettingsFile, AnotherUsersLinkInItsPlaceIsReplacedNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may make a link that belongs to another user";
    // Sixteen full records of nonzero bytes, so a read that followed the link would give a colour
    // other than 0.
    std::ofstream(dir_ / "root.conf", std::ios::binary) << std::string(34 * 16, '\x01');
    fs::create_symlink("root.conf", file_);
    // lchown changes the owner of the link itself; chown would follow it to root.conf.
    ASSERT_EQ(::lchown(file_.c_str(), 65534, 65534), 0);

    CalcState s;
    read_settings(disk_, file_, s);
    EXPECT_EQ(s.colour, 0) << "the link's target is not read";
    s.colour = 5;
    ASSERT_TRUE(write_setting(disk_, file_, SettingsRecord::Colour, s));
    EXPECT_FALSE(fs::is_symlink(file_));
    // Colour is record 15, so a new file ends after 15 * 34 = 510 bytes. The link's target keeps
    // its 544, which tells the two files apart.
    EXPECT_EQ(fs::file_size(file_), 15u * 34u);
    EXPECT_EQ(fs::file_size(dir_ / "root.conf"), 16u * 34u);
    std::ifstream in(dir_ / "root.conf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(34 * 16, '\x01'));
}

TEST_F(SettingsFile, MissingFileGivesTheDefaults) {
    CalcState s;
    // Values other than the defaults, so the test shows that reading overwrites what the state
    // held before.
    s.colour = 4;
    s.language = "de";
    read_settings(disk_, file_, s);
    EXPECT_EQ(s.usa_dates, 0);
    EXPECT_EQ(s.save_on_exit, 0);
    EXPECT_EQ(s.language, "it");
    EXPECT_EQ(s.colour, 0);
    EXPECT_EQ(s.sound_mode, SoundMode::None);
}

TEST_F(SettingsFile, EachRecordIsWrittenAloneAndReadBack) {
    CalcState s;
    s.usa_dates = 1, s.save_on_exit = -1, s.language = "en", s.colour = 9;
    s.sound_mode = SoundMode::SystemBeep;
    for (auto r : {SettingsRecord::UsaDates, SettingsRecord::SaveOnExit, SettingsRecord::Language,
                   SettingsRecord::Colour, SettingsRecord::Sound}) {
        ASSERT_TRUE(write_setting(disk_, file_, r, s));
    }
    EXPECT_EQ(fs::file_size(file_), 16u * 34u);
    CalcState back;
    read_settings(disk_, file_, back);
    EXPECT_EQ(back.usa_dates, 1);
    EXPECT_EQ(back.save_on_exit, -1);
    EXPECT_EQ(back.language, "en");
    EXPECT_EQ(back.colour, 9);
    EXPECT_EQ(back.sound_mode, SoundMode::SystemBeep);
}

TEST_F(SettingsFile, WritingOneRecordKeepsTheOthers) {
    CalcState s;
    s.language = "de";
    s.colour = 3;
    ASSERT_TRUE(write_setting(disk_, file_, SettingsRecord::Language, s));
    // Changed in memory only: the next call writes the colour record, so the file must still say
    // "de".
    s.language = "en";
    ASSERT_TRUE(write_setting(disk_, file_, SettingsRecord::Colour, s));
    CalcState back;
    read_settings(disk_, file_, back);
    EXPECT_EQ(back.language, "de");
    EXPECT_EQ(back.colour, 3);
    std::ifstream in(file_, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A record's text begins with its length in two bytes, low byte first, here 2. The literal is
    // split because "\x00de" would be read as one long hex escape, and the count 4 keeps the NUL
    // inside the string.
    EXPECT_EQ(b.substr(13 * 34, 4), std::string("\x02\x00"
                                                "de",
                                                4));  // record 14 at byte 442
}

TEST_F(SettingsFile, AGarbledLanguageRecordFallsBackToItalian) {
    std::string b(16 * 34, '\0');
    // Two of the 34 bytes hold the length, which leaves room for 32 characters.
    b[13 * 34] = 100;  // longer than the record
    b[14 * 34] = 5;
    std::ofstream(file_, std::ios::binary) << b;
    CalcState s;
    read_settings(disk_, file_, s);
    EXPECT_EQ(s.language, "it");
    EXPECT_EQ(s.colour, 5);
}

// The language record holds one of the three codes the program speaks; any
// other text reads as Italian, so that every text choice finds its answer.
struct LanguageRow {
    const char* name;
    // A std::string rather than a char pointer, so that a row can hold a NUL inside its text.
    std::string stored;
    const char* read;
};

// SettingsFile already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LanguageRecord : public SettingsFile, public ::testing::WithParamInterface<LanguageRow> {};

TEST_P(LanguageRecord, ReadsAsASpokenLanguage) {
    CalcState written;
    written.language = GetParam().stored;
    // Writing reports success for unknown codes too; the expectation is on what reading makes of
    // them.
    ASSERT_TRUE(write_setting(disk_, file_, SettingsRecord::Language, written));
    CalcState s;
    read_settings(disk_, file_, s);
    EXPECT_EQ(s.language, GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LanguageRecord,
    ::testing::Values(LanguageRow{"Italian", "it", "it"}, LanguageRow{"German", "de", "de"},
                      LanguageRow{"English", "en", "en"}, LanguageRow{"French", "fr", "it"},
                      LanguageRow{"CapitalItalian", "IT", "it"},
                      LanguageRow{"CapitalGerman", "DE", "it"},
                      LanguageRow{"TrailingBlank", "en ", "it"},
                      LanguageRow{"LongerCode", "deu", "it"}, LanguageRow{"Empty", "", "it"},
                      LanguageRow{"NulInside", std::string("e\0n", 3), "it"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vexio
