/*
 * Checks mount parsing, pattern matching, drive lookup and directory listing against expected
 * results. The functions that work on text alone run over tables of literal rows, one test per
 * row. The listing functions run on a small tree that the fixture builds in the temporary folder
 * before each test and removes afterwards. Lists are compared element by element, so a wrong order
 * fails just as a wrong entry does.
 */
#include "core/file_lists.h"
#include "posix_files/directory_lists.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vexio {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

struct MountsCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    const char* mounts;
    Names drives;
};

class ParseMounts : public ::testing::TestWithParam<MountsCase> {};

TEST_P(ParseMounts, OffersRootsAndUserFileSystems) {
    EXPECT_EQ(parse_mounts(GetParam().mounts), GetParam().drives);
}

// A blank separates the fields of a mount line, so one inside a mount point arrives as the four
// characters \040; the doubled backslash here keeps the compiler from turning it into a blank
// itself. The root is expected even from empty text. Mounts at /srv, /data and /srv again give
// "/", "/data", "/srv": sorted, each once. Being under /run is no ground for leaving a mount out,
// as the tmpfs on /run goes but the vfat below it stays.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseMounts,
    ::testing::Values(
        MountsCase{"empty_text_still_has_root", "", {"/"}},
        MountsCase{"disk_partitions",
                   "/dev/sda1 / ext4 rw 0 0\n/dev/sda2 /home ext4 rw 0 0\n",
                   {"/", "/home"}},
        MountsCase{"kernel_pseudo_systems_left_out",
                   "proc /proc proc rw 0 0\nsysfs /sys sysfs rw 0 0\n"
                   "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\ndevpts /dev/pts devpts rw 0 0\n"
                   "tmpfs /run tmpfs rw 0 0\n",
                   {"/"}},
        MountsCase{"removable_media_under_run_kept",
                   "/dev/sdb1 /run/media/anna/USB\\040KEY vfat rw 0 0\n",
                   {"/", "/run/media/anna/USB KEY"}},
        MountsCase{"escaped_blank_tab_backslash",
                   "/dev/sdc1 /mnt/a\\040b\\011c\\134d ext4 rw 0 0\n",
                   {"/", "/mnt/a b\tc\\d"}},
        MountsCase{"repeats_and_order",
                   "x /srv ext4 rw 0 0\nx /data ext4 rw 0 0\nx /srv ext4 rw 0 0\n",
                   {"/", "/data", "/srv"}},
        MountsCase{"broken_lines_skipped", "garbage\nx relative ext4 rw 0 0\n", {"/"}}),
    [](const auto& row) { return std::string(row.param.name); });

struct PatternCase {
    const char* name;
    const char* file;
    const char* pattern;
    bool matches;
};

class MatchesPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(MatchesPattern, Table) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(matches_pattern(c.file, c.pattern), c.matches);
}

// The pattern must cover the whole name, so "*.95d" rejects "conto.95d.bak". A star may stand for
// nothing, which lets ".95d" match, while a question mark takes exactly one character. Semicolons
// separate alternatives, and the blank after one is not part of the next pattern.
INSTANTIATE_TEST_SUITE_P(
    Table, MatchesPattern,
    ::testing::Values(PatternCase{"extension", "conto.95d", "*.95d", true},
                      PatternCase{"other_extension", "conto.txt", "*.95d", false},
                      PatternCase{"extension_as_part_of_name", "conto.95d.bak", "*.95d", false},
                      PatternCase{"capitals", "CONTO.95D", "*.95d", true},
                      PatternCase{"bare_extension", ".95d", "*.95d", true},
                      PatternCase{"blanks_in_name", "conto di casa.txt", "*.txt", true},
                      PatternCase{"question_mark", "a1.txt", "a?.txt", true},
                      PatternCase{"question_mark_needs_one", "a.txt", "a?.txt", false},
                      PatternCase{"several_patterns", "x.txt", "*.95d; *.txt", true},
                      PatternCase{"star_alone", "anything", "*", true},
                      PatternCase{"empty_pattern", "x", "", false}),
    [](const auto& row) { return std::string(row.param.name); });

struct DriveCase {
    const char* name;
    const char* path;
    const char* drive;
};

class DriveOf : public ::testing::TestWithParam<DriveCase> {};

TEST_P(DriveOf, LongestMountAbove) {
    // "/home/anna/usb/d" lies below "/", "/home" and "/home/anna/usb", and the longest wins.
    // "/mntx" begins with the letters of "/mnt" but is not inside it, so it falls back to "/".
    const Names drives{"/", "/home", "/home/anna/usb", "/mnt"};
    EXPECT_EQ(drive_of(GetParam().path, drives), GetParam().drive);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DriveOf,
    ::testing::Values(DriveCase{"root", "/", "/"}, DriveCase{"plain_dir", "/etc/x", "/"},
                      DriveCase{"mount_itself", "/home", "/home"},
                      DriveCase{"inside_mount", "/home/anna", "/home"},
                      DriveCase{"nested_mount", "/home/anna/usb/d", "/home/anna/usb"},
                      DriveCase{"prefix_is_not_a_parent", "/mntx", "/"}),
    [](const auto& row) { return std::string(row.param.name); });

class DirectoryLists : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name and the process id keep tests that run side by side out of each other's
        // folders.
        dir_ = fs::temp_directory_path() /
               ("vexio-file-lists-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        // "gamma.95d" is a directory whose name fits the file pattern, so a listing that ignores
        // the entry's type would show it among the files.
        for (const char* d : {"beta", "Alpha", ".hidden", "gamma.95d"})
            fs::create_directories(dir_ / d);
        for (const char* f : {"b.95d", "A.95d", "c.txt", ".h.95d", "Z.95D", "note"})
            std::ofstream(dir_ / f) << "x";
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(DirectoryLists, FilesMatchThePatternSortedWithoutCase) {
    // Plain byte order would put "Z.95D" before "b.95d". The hidden ".h.95d" fits the pattern but
    // is not listed.
    EXPECT_EQ(list_files(dir_, "*.95d"), (Names{"A.95d", "b.95d", "Z.95D"}));
    EXPECT_EQ(list_files(dir_, "*.txt"), (Names{"c.txt"}));
}

TEST_F(DirectoryLists, DirectoriesStartWithTheParent) {
    EXPECT_EQ(list_directories(dir_), (Names{"..", "Alpha", "beta", "gamma.95d"}));
    const auto root = list_directories("/");
    ASSERT_TRUE(root);
    // The root has no parent to offer. The empty check comes first because front() on an empty
    // list is undefined.
    EXPECT_TRUE(root->empty() || root->front() != "..");
}

// No list at all is the sign of failure, which keeps it apart from an empty directory.
TEST_F(DirectoryLists, AMissingDirectoryCannotBeListed) {
    EXPECT_FALSE(list_directories(dir_ / "none"));
    EXPECT_FALSE(list_files(dir_ / "none", "*"));
}

TEST(DirectoryText, AbsoluteNormalWithoutTrailingSeparator) {
    EXPECT_EQ(directory_text("/a/b/../c/"), "/a/c");
    EXPECT_EQ(directory_text("/"), "/");
    EXPECT_EQ(directory_text("/a/.."), "/");
}

}  // namespace
}  // namespace vexio
