/*
 * Writes and reads text through PosixFileSystem on real files, covering line ends, failed writes,
 * overlong lines and paths that cannot be read. Each test has a fresh directory, removed when it
 * ends. The raw bytes are fetched with a plain stream, so a mistake in writing cannot be hidden by
 * a matching one in reading.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "posix_files/posix_file_system.h"
#include "tests/write_limit.h"

namespace vexio {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class TextFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vexio-text-files-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir_;
    PosixFileSystem disk_;
};

TEST_F(TextFiles, WritingUsesPlainLineEndsAndReadingGivesTheLinesBack) {
    const fs::path f = dir_ / "n.txt";
    // The "\r\n" is stored as "\n", and "è" as its two UTF-8 bytes, C3 A8. The final line end
    // closes the second line and does not start an empty third one.
    ASSERT_TRUE(disk_.write_text(f, "uno, due\r\ntre\tè\n"));
    EXPECT_EQ(bytes(f), "uno, due\ntre\t\xC3\xA8\n");
    const TextRead read = disk_.read_text(f);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.lines, (Lines{"uno, due", "tre\tè"}));
}

TEST_F(TextFiles, AFailedWriteKeepsTheOldFile) {
    const fs::path f = dir_ / "n.txt";
    ASSERT_TRUE(disk_.write_text(f, "old\n"));
    {
        // The 5000 bytes below exceed this limit of 1024, so the write fails partway. The block
        // ends the object's life before the checks.
        const WriteLimit full_disk(1024);
        EXPECT_FALSE(disk_.write_text(f, std::string(5000, 'x')));
    }
    EXPECT_EQ(bytes(f), "old\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "nothing is left beside it";
}

// A line too long for the notepad to show without a pause fails the read, with the lines before
// it, as a file that fails halfway does; a line of the largest length, "\r\n" after it, reads.
TEST_F(TextFiles, ALineLongerThanTheNotepadTakesFailsTheRead) {
    const std::string longest(kMaxNoteLineBytes, 'x');
    const fs::path f = dir_ / "n.txt";
    // The first long line is exactly at the limit and its "\r" is not counted. The second is one
    // byte over, so reading stops there: "due" is kept and "tre" is never returned.
    std::ofstream(f, std::ios::binary) << "uno\r\n" + longest + "\r\ndue\n" + longest + "y\ntre\n";
    const TextRead read = disk_.read_text(f);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.lines, (Lines{"uno", longest, "due"}));

    std::ofstream(f, std::ios::binary) << "uno\n" + longest + "y";
    EXPECT_FALSE(disk_.read_text(f).ok) << "the last line, without its end, counts as well";
}

TEST_F(TextFiles, MissingFileOrDirectoryCannotBeRead) {
    EXPECT_FALSE(disk_.read_text(dir_ / "none.txt").ok);
    // A directory exists, unlike the path above, but still fails and yields no lines.
    const TextRead read = disk_.read_text(dir_);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.lines.empty());
}

}  // namespace
}  // namespace vexio
