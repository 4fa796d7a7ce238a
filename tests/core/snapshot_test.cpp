/*
 * Saves a calculator state as a file of 25-byte records, loads it again and compares the whole
 * state and the bytes at chosen records. Record n begins at byte (n - 1) * 25, and a complete
 * snapshot has 1915 records. load_snapshot takes the current state and returns a status with the
 * resulting state, so the tests look at the status before trusting the values. An AtExit snapshot
 * covers the whole map, while a User snapshot leaves out records 1902 to 1914. The later tests
 * cover links, damaged contents, a FIFO and a write that fails halfway.
 */
#include "core/snapshot.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "core/snapshot_file.h"
#include "tests/test_dir.h"
#include "tests/write_limit.h"

namespace vexio {
namespace {

namespace fs = std::filesystem;

// A value for every field of the map, each different from the others.
CalcState busy_state() {
    CalcState s;
    s.new_entry = true, s.exponent_used = true, s.lift_disabled = true, s.sci_display = true;
    s.entry_state = EntryState::RecallPending;
    s.entry_text = "12.5", s.entry_mantissa = 1.25, s.entry_exponent = -3, s.key_text = "5";
    s.stack_spill = 0.5, s.stack_x() = 2.5, s.stack_y() = 1, s.stack_z() = 3, s.stack_t() = 4;
    s.last_x = -7, s.reserved_d0 = 8, s.fin_n = 9, s.reserved_d1 = 10, s.reserved_d2 = 11;
    s.fin_i = 12, s.fin_att = 13, s.fin_per = 14, s.fin_fut = 15;
    for (std::size_t i = 0; i < s.memory.size(); ++i)
        s.memory[i] = 100.0 + static_cast<double>(i);
    s.decimals = 3, s.reserved_i1 = 1, s.format_text = "1,234.50";
    s.registers_shown = true, s.notepad_shown = true, s.reserved_i2 = 2, s.exponent_entry = true;
    s.x_from_keyboard = true, s.reserved_i3 = 3, s.calendar_mode = true, s.calendar_return = true;
    s.reserved_i4 = 4, s.date_invalid = true;
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.date_day[k] = static_cast<std::int16_t>(20 + i);
        s.date_month[k] = 1 + i, s.date_year[k] = 1990 + i, s.date_correction[k] = 0.25 * i;
        s.date_adjusted_year[k] = 1989 + i, s.date_day_number[k] = 726000 + i;
    }
    s.date_index = 2, s.day_count = 365, s.reserved_i5 = 5, s.scientific_layout = true;
    s.angle_factor = 0.017453292519943295, s.radians = true, s.error_code = 13;
    // These texts are short enough for the 23 bytes a record has for characters, so they come back
    // uncut and whole states can be compared.
    for (std::size_t i = 0; i < s.display_texts.size(); ++i)
        s.display_texts[i] = "slot " + std::to_string(i);
    s.memories_shown = true, s.ca_shown = true, s.ca_value = -2, s.usa_dates = true;
    s.stack_r() = 5, s.stack_s() = 6, s.stack_u() = 7, s.stack_v() = 8, s.colour = 6;
    s.complex_memory = {{{1, 90}, {-2, 45}, {3, -30}, {4, 720}}};
    s.always_on_top = true;
    return s;
}

class SnapshotFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // Stops the test before its body runs if there is no directory to hold the snapshot.
        ASSERT_FALSE(dir_.path().empty());
        file_ = dir_ / "vexio.95d";
    }

    // Reads the raw file without the snapshot code, so that the stored layout can be checked apart
    // from the loader.
    std::string bytes() const {
        std::ifstream in(file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The temporary stream replaces the old contents and is closed at the end of the statement, so
    // the file is complete when this returns.
    void write_bytes(const std::string& b) const { std::ofstream(file_, std::ios::binary) << b; }

    TestDir dir_;
    fs::path file_;
};

// A file of `records` zero records with one double stored at the start of `record`.
std::string with_double(int records, int record, double value) {
    std::string b(static_cast<std::size_t>(records) * 25, '\0');
    // Record 11 of the file begins at byte 250. The record must be within the count given, or the
    // copy runs past the string. memcpy is used because most records begin at offsets not aligned
    // for a double.
    std::memcpy(b.data() + (record - 1) * 25, &value, sizeof value);
    return b;
}

TEST_F(SnapshotFile, EveryFieldRoundTrips) {
    const CalcState saved = busy_state();
    ASSERT_TRUE(save_snapshot(file_, saved, SnapshotKind::AtExit));
    // Loading starts from a default state, so a field that is not stored or not read shows up as a
    // difference from the saved one.
    SnapshotLoad load = load_snapshot(file_, CalcState{}, SnapshotKind::AtExit);
    ASSERT_EQ(load.status, SnapshotStatus::Ok);
    EXPECT_EQ(load.state, saved);
}

TEST_F(SnapshotFile, ValuesSitAtTheirRecordOffsets) {
    CalcState s;
    s.stack_x() = 2.5, s.stack_z() = 3, s.stack_t() = 4, s.decimals = 3;
    s.entry_text = "é1";
    ASSERT_TRUE(save_snapshot(file_, s, SnapshotKind::AtExit));
    const std::string b = bytes();
    // The file has its full 47,875 bytes although most of the state is still at its defaults.
    ASSERT_EQ(b.size(), 1915u * 25u);
    double x = 0, t = 0;
    std::memcpy(&x, b.data() + 250, 8);
    std::memcpy(&t, b.data() + 300, 8);  // record 13 holds T
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(t, 4);
    // Decimals are in record 35, at byte 34 * 25 = 850, as a 16-bit integer with the low byte
    // first: 3, then 0.
    EXPECT_EQ(static_cast<unsigned char>(b[850]), 3);
    EXPECT_EQ(b[851], 0);
    // The accented letter takes two bytes in UTF-8 but one in the file, E9. The stored length is
    // therefore 2, not 3, and the digit follows as 31.
    EXPECT_EQ(b.substr(125, 4), std::string("\x02\x00\xE9\x31", 4));  // record 6, one byte per char
}

// Each flag, set and clear, is the file's 16-bit integer at its record, and
// what is read back writes the same bytes again.
TEST_F(SnapshotFile, FlagsAreStoredAsTheirIntegersAndRoundTripByteExact) {
    struct Flag {
        // A pointer to member lets one loop body set and check a different flag in each row.
        bool CalcState::*member;
        int record;
        // The integer stored for a set flag: 1 in all rows except always_on_top, which is stored
        // as -1.
        std::int16_t set;
    };
    using S = CalcState;
    for (const Flag& f : {
             Flag{&S::new_entry, 1, 1},
             Flag{&S::exponent_used, 2, 1},
             Flag{&S::lift_disabled, 3, 1},
             Flag{&S::sci_display, 4, 1},
             Flag{&S::registers_shown, 38, 1},
             Flag{&S::notepad_shown, 39, 1},
             Flag{&S::exponent_entry, 41, 1},
             Flag{&S::x_from_keyboard, 42, 1},
             Flag{&S::calendar_mode, 44, 1},
             Flag{&S::calendar_return, 45, 1},
             Flag{&S::date_invalid, 47, 1},
             Flag{&S::scientific_layout, 75, 1},
             Flag{&S::radians, 77, 1},
             Flag{&S::memories_shown, 1898, 1},
             Flag{&S::ca_shown, 1899, 1},
             Flag{&S::usa_dates, 1901, 1},
             Flag{&S::always_on_top, 1915, -1},
         }) {
        for (const bool on : {true, false}) {
            SCOPED_TRACE(testing::Message() << "record " << f.record << (on ? " set" : " clear"));
            // Every other flag is set in this state, so a flag written to another one's record
            // would also spoil the comparison of whole states below.
            CalcState s = busy_state();
            s.*f.member = on;
            ASSERT_TRUE(save_snapshot(file_, s, SnapshotKind::AtExit));
            const std::string written = bytes();
            std::int16_t stored = 0;
            std::memcpy(&stored, written.data() + (f.record - 1) * 25, sizeof stored);
            EXPECT_EQ(stored, on ? f.set : 0);
            const SnapshotLoad load = load_snapshot(file_, CalcState{}, SnapshotKind::AtExit);
            ASSERT_EQ(load.status, SnapshotStatus::Ok);
            EXPECT_EQ(load.state, s);
            // Saves what was just read over the same file; any loss or change of form on the way
            // in would alter the bytes.
            ASSERT_TRUE(save_snapshot(file_, load.state, SnapshotKind::AtExit));
            EXPECT_EQ(bytes(), written);
        }
    }
}

// Any nonzero integer reads as a set flag, except the date format, where
// only 1 is the USA order.
TEST_F(SnapshotFile, FlagsReadFromForeignIntegers) {
    struct Row {
        int record;
        std::int16_t stored;
        bool CalcState::*member;
        bool read;
    };
    using S = CalcState;
    for (const Row& r : {Row{1, -1, &S::new_entry, true}, Row{44, 2, &S::calendar_mode, true},
                         Row{1915, 1, &S::always_on_top, true},
                         Row{1915, 0, &S::always_on_top, false}, Row{1901, 1, &S::usa_dates, true},
                         Row{1901, -1, &S::usa_dates, false}, Row{1901, 2, &S::usa_dates, false}}) {
        SCOPED_TRACE(testing::Message() << "record " << r.record << " holding " << r.stored);
        // Zero bytes form a valid snapshot, so the one integer copied in is all that separates the
        // rows.
        std::string b(1915 * 25, '\0');
        std::memcpy(b.data() + (r.record - 1) * 25, &r.stored, sizeof r.stored);
        write_bytes(b);
        const SnapshotLoad load = load_snapshot(file_, CalcState{}, SnapshotKind::AtExit);
        ASSERT_EQ(load.status, SnapshotStatus::Ok);
        EXPECT_EQ(load.state.*r.member, r.read);
    }
}

TEST_F(SnapshotFile, BytesOutsideTheMapAreKept) {
    // 2000 records are more than the map has, and AB bytes everywhere make leftovers easy to tell
    // from stored zeros.
    std::string old(2000 * 25, '\xAB');
    write_bytes(old);
    ASSERT_TRUE(save_snapshot(file_, CalcState{}, SnapshotKind::AtExit));
    const std::string b = bytes();
    // Record 100 lies between the first and the last mapped record, but no field uses it; saving
    // must keep such gaps too.
    EXPECT_EQ(b.substr(99 * 25, 25), std::string(25, '\xAB'));      // record 100
    // X takes 8 bytes of its 25-byte record, and the other 17 keep their old contents.
    EXPECT_EQ(b.substr(10 * 25 + 8, 17), std::string(17, '\xAB'));  // tail of record 11
    EXPECT_EQ(b.size(), old.size());
}

// Root run with a user's home: neither the state nor the kept bytes of the exit
// snapshot come through the user's link, and what it leads to stays as it was.
TEST_F(SnapshotFile, AnotherUsersLinkInPlaceOfTheExitSnapshotIsReplacedNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may make a link that belongs to another user";
    // The target would give itself away twice: a load through the link would find 7 in X, and a
    // save that kept its bytes would leave 2000 records instead of 1915.
    const std::string secret = with_double(2000, 11, 7.0);
    std::ofstream(dir_ / "segreto", std::ios::binary) << secret;
    fs::create_symlink("segreto", file_);
    // Changes the owner of the link and not of its target, which chown would have followed.
    ASSERT_EQ(::lchown(file_.c_str(), 65534, 65534), 0);

    // A link of this kind counts as no file at all, so the status is Missing and not Unreadable.
    EXPECT_EQ(load_snapshot(file_, CalcState{}, SnapshotKind::AtExit).status,
              SnapshotStatus::Missing);
    ASSERT_TRUE(save_snapshot(file_, CalcState{}, SnapshotKind::AtExit));
    EXPECT_FALSE(fs::is_symlink(file_));
    EXPECT_EQ(bytes().size(), 1915u * 25u) << "no bytes of the link's target are kept";
    std::ifstream in(dir_ / "segreto", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), secret);
}

TEST_F(SnapshotFile, LongTextsAreCutToTheirRecord) {
    CalcState s;
    // This text has 26 characters. A record holds a two-byte length and at most 23 characters, so
    // the last three, ".00", are lost without an error.
    s.display_texts[6] = "100,000,000,000,000,000.00";
    ASSERT_TRUE(save_snapshot(file_, s, SnapshotKind::AtExit));
    auto load = load_snapshot(file_, CalcState{}, SnapshotKind::AtExit);
    ASSERT_EQ(load.status, SnapshotStatus::Ok);
    EXPECT_EQ(load.state.display_texts[6], "100,000,000,000,000,000");
}

TEST_F(SnapshotFile, UserSnapshotLeavesUpperStackColourAndComplexMemoriesAlone) {
    const CalcState saved = busy_state();
    ASSERT_TRUE(save_snapshot(file_, saved, SnapshotKind::User));
    // Thirteen records stay zero in a new file: four for the upper stack, one for the colour and
    // eight for the four complex memories of two numbers each.
    EXPECT_EQ(bytes().substr(1901 * 25, 13 * 25), std::string(13 * 25, '\0'));
    CalcState current;
    // These values differ both from the saved ones and from zero. R, for instance, is -1 here, 5
    // in the saved state and 0 in the file, so the checks below show which source was used.
    current.stack_r() = -1, current.stack_v() = -4, current.colour = 2;
    current.complex_memory[2] = {7, 7};
    auto load = load_snapshot(file_, current, SnapshotKind::User);
    ASSERT_EQ(load.status, SnapshotStatus::Ok);
    EXPECT_EQ(load.state.stack_x(), 2.5);
    EXPECT_EQ(load.state.stack_r(), -1);
    EXPECT_EQ(load.state.stack_v(), -4);
    EXPECT_EQ(load.state.colour, 2);
    EXPECT_EQ(load.state.complex_memory[2], (PolarValue{7, 7}));
    EXPECT_TRUE(load.state.always_on_top);  // record 1915 belongs to both kinds
}

TEST_F(SnapshotFile, MissingFileReadsAsZero) {
    CalcState before = busy_state();
    auto load = load_snapshot(file_, before, SnapshotKind::AtExit);
    EXPECT_EQ(load.status, SnapshotStatus::Missing);
    // Without a file the state passed in is not kept: X was 2.5 and comes back as 0. An unreadable
    // file behaves the other way and returns that state unchanged, so callers have to tell the two
    // statuses apart.
    EXPECT_EQ(load.state.stack_x(), 0);
    EXPECT_EQ(load.state.display_texts[6], "");
}

TEST_F(SnapshotFile, UnreadableFilesChangeNothing) {
    struct Row {
        const char* name;
        std::string bytes;
    };
    std::string bad_length(77 * 25, '\0');
    bad_length[5 * 25] = 30;                           // record 6: a text longer than its record
    // At 253 bytes the file holds only three of the eight bytes of X.
    std::string cut = std::string(10 * 25 + 3, '\0');  // ends inside X
    const double inf = std::numeric_limits<double>::infinity();
    // The rows put their damage in different parts of the map, early and late, so a check limited
    // to the stack or to the first records would not pass them all.
    for (const Row& r : {Row{"text length", bad_length}, Row{"cut inside a value", cut},
                         Row{"NaN in X", with_double(1915, 11, std::nan(""))},
                         Row{"minus infinity in memory 7", with_double(1915, 32, -inf)},
                         Row{"infinity in a date field", with_double(77, 60, inf)},
                         Row{"infinity in V", with_double(1915, 1905, inf)},
                         Row{"NaN in a complex memory", with_double(1915, 1910, std::nan(""))}}) {
        write_bytes(r.bytes);
        const CalcState before = busy_state();
        auto load = load_snapshot(file_, before, SnapshotKind::AtExit);
        EXPECT_EQ(load.status, SnapshotStatus::Unreadable) << r.name;
        // The state passed in has values throughout, so a load that gave up halfway and returned
        // the fields read so far would be noticed here.
        EXPECT_EQ(load.state, before) << r.name;
    }
}

TEST_F(SnapshotFile, AUserSnapshotIsDamagedOnlyByTheRecordsItReads) {
    const CalcState before = busy_state();
    // X belongs to both kinds of snapshot, so an infinity there makes a User snapshot unreadable
    // as well.
    write_bytes(with_double(1915, 11, -std::numeric_limits<double>::infinity()));
    EXPECT_EQ(load_snapshot(file_, before, SnapshotKind::User).status, SnapshotStatus::Unreadable);
    // R is not part of a user's snapshot.
    write_bytes(with_double(1915, 1902, std::nan("")));
    const auto load = load_snapshot(file_, before, SnapshotKind::User);
    EXPECT_EQ(load.status, SnapshotStatus::Ok);
    // R keeps the 5 of the current state. NaN never equals anything, so the comparison would fail
    // if the record had been read.
    EXPECT_EQ(load.state.stack_r(), before.stack_r());
}

TEST_F(SnapshotFile, WhatIsNotAFileIsUnreadable) {
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here; a loader
    // that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(file_.c_str(), 0644), 0);
    const CalcState before = busy_state();
    const auto load = load_snapshot(file_, before, SnapshotKind::AtExit);
    EXPECT_EQ(load.status, SnapshotStatus::Unreadable);
    EXPECT_EQ(load.state, before);
    // Saving refuses as well and leaves the FIFO in place, unlike the foreign link above, which is
    // replaced.
    EXPECT_FALSE(save_snapshot(file_, before, SnapshotKind::AtExit));
    EXPECT_TRUE(fs::is_fifo(file_));
}

TEST_F(SnapshotFile, AFailedWriteLeavesTheOldFile) {
    write_bytes("old contents");
    {
        // A snapshot needs 47,875 bytes, so the write fails partway. The limit object lives only
        // for this block and is gone before the checks that follow.
        const WriteLimit full_disk(4096);  // less than a snapshot
        EXPECT_FALSE(save_snapshot(file_, busy_state(), SnapshotKind::AtExit));
    }
    // The old contents survive whole, which rules out a save that truncates the file first and
    // writes into it afterwards.
    EXPECT_EQ(bytes(), "old contents");
    // The snapshot is the only entry in the directory, so the failed save left no partial file
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace vexio
