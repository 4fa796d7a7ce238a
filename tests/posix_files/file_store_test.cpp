#include "posix_files/file_store.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/test_dir.h"
#include "tests/write_limit.h"

namespace vexio {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The unprivileged user of every Linux system.
constexpr uid_t kNobody = 65534;

class FileStore : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }

    static std::string bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const fs::path& p, const std::string& b, mode_t mode = 0644) {
        std::ofstream(p, std::ios::binary) << b;
        fs::permissions(p, static_cast<fs::perms>(mode));
    }
    static mode_t mode_of(const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
        return st.st_mode & 07777;
    }
    // Every name in the directory, hidden ones included.
    Names names() const {
        Names out;
        for (const auto& e : fs::directory_iterator(dir_.path()))
            out.insert(e.path().filename().string());
        return out;
    }

    TestDir dir_;
};

// Sets the process's umask for the life of the object.
class Umask {
  public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

  private:
    mode_t old_;
};

TEST_F(FileStore, AReplacedFileKeepsItsPermissionBits) {
    const Umask mask(022);
    for (mode_t mode : {0600, 0640, 0664, 0604}) {
        const fs::path f = dir_ / (std::to_string(mode) + ".txt");
        write(f, "old", mode);
        ASSERT_TRUE(replace_file(f, "new"));
        EXPECT_EQ(bytes(f), "new");
        EXPECT_EQ(mode_of(f), mode) << std::oct << mode;
    }
}

TEST_F(FileStore, ANewFileGetsTheUsualBitsLessTheUmask) {
    for (const auto& [mask, mode] :
         {std::pair<mode_t, mode_t>{022, 0644}, {077, 0600}, {002, 0664}}) {
        const Umask set(mask);
        const fs::path f = dir_ / ("new" + std::to_string(mask) + ".txt");
        ASSERT_TRUE(replace_file(f, "x"));
        EXPECT_EQ(mode_of(f), mode) << "umask " << std::oct << mask;
    }
}

TEST_F(FileStore, ALinkIsFollowedAndStaysALink) {
    fs::create_directories(dir_ / "real");
    write(dir_ / "real" / "conto.txt", "old", 0600);
    fs::create_symlink("real/conto.txt", dir_ / "relative.txt");
    fs::create_symlink(dir_ / "relative.txt", dir_ / "chain.txt");  // a link to a link

    ASSERT_TRUE(replace_file(dir_ / "relative.txt", "one"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "relative.txt"));
    EXPECT_EQ(bytes(dir_ / "real" / "conto.txt"), "one");
    EXPECT_EQ(mode_of(dir_ / "real" / "conto.txt"), 0600u);

    ASSERT_TRUE(replace_file(dir_ / "chain.txt", "two"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "chain.txt"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "relative.txt"));
    EXPECT_EQ(bytes(dir_ / "real" / "conto.txt"), "two");
    EXPECT_EQ(names(), (Names{"real", "relative.txt", "chain.txt"}));
    EXPECT_EQ(fs::directory_iterator(dir_ / "real")->path().filename(), "conto.txt");
}

// Following it would make a file wherever the link's maker chose.
TEST_F(FileStore, ALinkToNothingIsReplacedAndNeverFollowed) {
    fs::create_symlink("later.txt", dir_ / "link.txt");
    fs::create_symlink("nowhere/deep.txt", dir_ / "deep.txt");
    for (const char* name : {"link.txt", "deep.txt"}) {
        ASSERT_TRUE(replace_file(dir_ / name, "x")) << name;
        EXPECT_FALSE(fs::is_symlink(dir_ / name)) << name;
        EXPECT_EQ(bytes(dir_ / name), "x");
    }
    EXPECT_EQ(names(), (Names{"link.txt", "deep.txt"}));
}

TEST_F(FileStore, ALoopOfLinksIsRefused) {
    fs::create_symlink("b.txt", dir_ / "a.txt");
    fs::create_symlink("a.txt", dir_ / "b.txt");
    EXPECT_FALSE(replace_file(dir_ / "a.txt", "x"));
    EXPECT_EQ(names(), (Names{"a.txt", "b.txt"}));
}

// Refused by its permission bits alone, so for root as well.
TEST_F(FileStore, AFileNobodyMayWriteIsRefusedAndLeftAlone) {
    for (mode_t mode : {0444, 0400, 0}) {
        const fs::path f = dir_ / "sola lettura.txt";
        write(f, "keep", mode);
        EXPECT_FALSE(replace_file(f, "new")) << std::oct << mode;
        EXPECT_EQ(mode_of(f), mode);
        fs::permissions(f, fs::perms::owner_read);
        EXPECT_EQ(bytes(f), "keep");
        EXPECT_EQ(names(), Names{"sola lettura.txt"});
        fs::remove(f);
    }
}

TEST_F(FileStore, AFileThisUserMayNotWriteIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write a file whatever its owner bits say";
    const fs::path f = dir_ / "altrui.txt";
    write(f, "keep", 0464);  // group and others may write, the owner may not
    EXPECT_FALSE(replace_file(f, "new"));
    EXPECT_EQ(mode_of(f), 0464u);
    fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(bytes(f), "keep");
}

TEST_F(FileStore, AnotherUsersFileKeepsItsOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    const fs::path f = dir_ / "anna.txt";
    write(f, "old", 0600);
    ASSERT_EQ(::chown(f.c_str(), 4321, 4322), 0);
    ASSERT_TRUE(replace_file(f, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(FileStore, WhatIsNotARegularFileIsNotReplaced) {
    fs::create_directories(dir_ / "cartella.txt" / "dentro");
    ASSERT_EQ(::mkfifo((dir_ / "tubo.txt").c_str(), 0644), 0);
    EXPECT_FALSE(replace_file(dir_ / "cartella.txt", "x"));
    EXPECT_FALSE(replace_file(dir_ / "tubo.txt", "x"));
    EXPECT_TRUE(fs::is_directory(dir_ / "cartella.txt" / "dentro"));
    EXPECT_TRUE(fs::is_fifo(dir_ / "tubo.txt"));
    EXPECT_EQ(names(), (Names{"cartella.txt", "tubo.txt"}));
}

TEST_F(FileStore, NothingElseOfTheUsersIsTouched) {
    // The user's own files of the names a writer might have used for its new file.
    write(dir_ / "conto.txt", "old");
    write(dir_ / "conto.txt.new", "mine");
    write(dir_ / "conto.txt.tmp", "mine too");
    fs::create_directories(dir_ / "conto.txt~");
    ASSERT_TRUE(replace_file(dir_ / "conto.txt", "new"));
    EXPECT_EQ(bytes(dir_ / "conto.txt"), "new");
    EXPECT_EQ(bytes(dir_ / "conto.txt.new"), "mine");
    EXPECT_EQ(bytes(dir_ / "conto.txt.tmp"), "mine too");
    EXPECT_EQ(names(), (Names{"conto.txt", "conto.txt.new", "conto.txt.tmp", "conto.txt~"}));
}

TEST_F(FileStore, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    write(dir_ / "conto.txt", "old", 0600);
    {
        const WriteLimit full_disk(4096);
        EXPECT_FALSE(replace_file(dir_ / "conto.txt", std::string(10000, 'x')));
    }
    EXPECT_EQ(bytes(dir_ / "conto.txt"), "old");
    EXPECT_EQ(mode_of(dir_ / "conto.txt"), 0600u);
    EXPECT_EQ(names(), Names{"conto.txt"});
}

// Two programs saving the same file at the same moment: each replacement is
// whole, and neither leaves a file of its own behind.
TEST_F(FileStore, WritersAtTheSameMomentNeverMix) {
    const fs::path f = dir_ / "vexio.95d";
    const std::string a(30000, 'a'), b(20000, 'b');
    auto writer = [&](const std::string& text) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            bool ok = true;
            for (int i = 0; i < 40; ++i)
                ok = replace_file(f, text) && ok;
            ::_exit(ok ? 0 : 1);
        }
        return pid;
    };
    const pid_t first = writer(a);
    const pid_t second = writer(b);
    for (pid_t pid : {first, second}) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every save succeeded";
    }
    const std::string last = bytes(f);
    EXPECT_TRUE(last == a || last == b) << last.size() << " bytes";
    EXPECT_EQ(names(), Names{"vexio.95d"});
}

// Another user's link, as only root can make one in a test.
void give_link_to_nobody(const fs::path& link) {
    ASSERT_EQ(::lchown(link.c_str(), kNobody, kNobody), 0) << link;
}

// In a sticky folder (as /tmp) anyone may plant a link where the user will
// save: such a link of another user is never saved through, whether it leads
// to a file or to nothing. Elsewhere a link is followed as the system does.
TEST_F(FileStore, AnotherUsersLinkInAStickyFolderIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may make a link that belongs to another user";
    const fs::path shared = dir_ / "condivisa";
    fs::create_directories(shared);
    fs::permissions(shared, static_cast<fs::perms>(01777));
    write(dir_ / "bersaglio.txt", "keep", 0644);
    fs::create_symlink(dir_ / "bersaglio.txt", shared / "note.txt");
    fs::create_symlink(dir_ / "nuovo.txt", shared / "vuoto.txt");
    give_link_to_nobody(shared / "note.txt");
    give_link_to_nobody(shared / "vuoto.txt");

    EXPECT_FALSE(replace_file(shared / "note.txt", "new"));
    EXPECT_FALSE(replace_file(shared / "vuoto.txt", "new"));
    EXPECT_EQ(bytes(dir_ / "bersaglio.txt"), "keep");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "nuovo.txt")));
    EXPECT_TRUE(fs::is_symlink(shared / "note.txt"));
    EXPECT_TRUE(fs::is_symlink(shared / "vuoto.txt"));

    fs::permissions(shared, static_cast<fs::perms>(0777));
    EXPECT_TRUE(replace_file(shared / "note.txt", "new"));
    EXPECT_EQ(bytes(dir_ / "bersaglio.txt"), "new");
}

// Root running with a user's home must not rewrite what the user's link in the
// data folder leads to, nor read it into a file the user may read.
TEST_F(FileStore, AnotherUsersLinkInTheDataFolderIsNeitherReadNorWrittenThrough) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may make a link that belongs to another user";
    write(dir_ / "segreto", "root's", 0600);
    fs::create_symlink("segreto", dir_ / "apb95z.dmc");
    give_link_to_nobody(dir_ / "apb95z.dmc");

    EXPECT_EQ(read_whole_file(dir_ / "apb95z.dmc", kMaxReadBytes, Links::OwnOnly).status,
              ReadStatus::Missing);
    ASSERT_TRUE(replace_file(dir_ / "apb95z.dmc", "settings", Links::OwnOnly));
    EXPECT_FALSE(fs::is_symlink(dir_ / "apb95z.dmc"));
    EXPECT_EQ(bytes(dir_ / "apb95z.dmc"), "settings");
    EXPECT_EQ(bytes(dir_ / "segreto"), "root's");
}

TEST_F(FileStore, TheUsersOwnLinkInTheDataFolderIsFollowed) {
    write(dir_ / "dotfiles.dmc", "old", 0600);
    fs::create_symlink("dotfiles.dmc", dir_ / "apb95z.dmc");
    EXPECT_EQ(read_whole_file(dir_ / "apb95z.dmc", kMaxReadBytes, Links::OwnOnly).bytes, "old");
    ASSERT_TRUE(replace_file(dir_ / "apb95z.dmc", "new", Links::OwnOnly));
    EXPECT_TRUE(fs::is_symlink(dir_ / "apb95z.dmc"));
    EXPECT_EQ(bytes(dir_ / "dotfiles.dmc"), "new");
}

// What a save killed midway left: removed by a later save once its writer is
// gone, and nothing else is.
TEST_F(FileStore, ALaterSaveRemovesOnlyTheLeftoversOfEndedWriters) {
    const std::string alive = std::to_string(::getpid());
    const Names stale = {".conto.txt.99999999-1-abc.tmp", ".altro.95d.99999998-7-1f.tmp"};
    const Names kept = {
        ".conto.txt." + alive + "-2-abc.tmp",  // its writer is still at work
        ".conto.txt.99999999-3-xyz.tmp",       // not the program's form
        ".99999999-4-abc.tmp",
        "conto.txt.99999999-5-abc.tmp",
        ".conto.txt.99999999-6-abc.bak",
        ".conto.txt.tmp",
    };
    const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const Names* set : {&stale, &kept}) {
        for (const std::string& name : *set) {
            write(dir_ / name, "x");
            fs::last_write_time(dir_ / name, long_ago);
        }
    }
    // Still being written, as far as anyone can tell.
    write(dir_ / ".conto.txt.99999999-8-abc.tmp", "x");
    fs::create_directories(dir_ / ".cartella.99999999-9-abc.tmp");

    ASSERT_TRUE(replace_file(dir_ / "conto.txt", "new"));
    Names expected = kept;
    expected.insert({"conto.txt", ".conto.txt.99999999-8-abc.tmp", ".cartella.99999999-9-abc.tmp"});
    EXPECT_EQ(names(), expected);
}

TEST_F(FileStore, AnotherUsersLeftoversAreTheirs) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may make a file that belongs to another user";
    const fs::path theirs = dir_ / ".conto.txt.99999999-1-abc.tmp";
    write(theirs, "x");
    ASSERT_EQ(::chown(theirs.c_str(), kNobody, kNobody), 0);
    fs::last_write_time(theirs, fs::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_TRUE(replace_file(dir_ / "conto.txt", "new"));
    EXPECT_TRUE(fs::exists(theirs));
}

// A program killed at any moment of its saves: the file is always the old one
// or the new one, whole, and what the kills left goes at the next save.
TEST_F(FileStore, KillsDuringSavesLeaveAWholeFileAndNoLastingLeftovers) {
    const fs::path f = dir_ / "vexio.95d";
    const std::string old(1 << 20, 'o'), a(1 << 20, 'a'), b((1 << 20) + 7, 'b');
    write(f, old);
    for (int kill = 0; kill < 30; ++kill) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0;; ++i)
                replace_file(f, i % 2 ? a : b);
        }
        ::usleep(static_cast<useconds_t>(1000 + kill * 7919 % 20000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        const std::string now = bytes(f);
        ASSERT_TRUE(now == old || now == a || now == b)
            << now.size() << " bytes after kill " << kill;
    }
    // Time passes; the next save clears what the kills left.
    for (const std::string& name : names())
        fs::last_write_time(dir_ / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_TRUE(replace_file(f, "new"));
    EXPECT_EQ(names(), Names{"vexio.95d"});
}

TEST_F(FileStore, ReadsAWholeRegularFile) {
    write(dir_ / "n.txt", std::string("a\0b", 3));
    const FileRead read = read_whole_file(dir_ / "n.txt");
    EXPECT_EQ(read.status, ReadStatus::Ok);
    EXPECT_EQ(read.bytes, std::string("a\0b", 3));
    fs::create_symlink("n.txt", dir_ / "link.txt");
    EXPECT_EQ(read_whole_file(dir_ / "link.txt").bytes, std::string("a\0b", 3));
}

TEST_F(FileStore, AMissingFileIsNotAFailure) {
    write(dir_ / "file", "x");
    fs::create_symlink("nowhere", dir_ / "dangling.txt");
    for (const fs::path& p : {dir_ / "none.txt", dir_ / "file" / "x", dir_ / "dangling.txt"}) {
        const FileRead read = read_whole_file(p);
        EXPECT_EQ(read.status, ReadStatus::Missing) << p;
        EXPECT_TRUE(read.bytes.empty());
    }
}

// A pipe must fail at once: reading it would wait for a writer forever.
TEST_F(FileStore, OnlyRegularFilesAreRead) {
    fs::create_directories(dir_ / "cartella.txt");
    ASSERT_EQ(::mkfifo((dir_ / "fifo.txt").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir_ / "zero.txt");
    fs::create_symlink("/dev/null", dir_ / "null.txt");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string sock_path = (dir_ / "presa.txt").string();
    ASSERT_LT(sock_path.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, sock_path.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    for (const char* name : {"cartella.txt", "fifo.txt", "zero.txt", "null.txt", "presa.txt"}) {
        const FileRead read = read_whole_file(dir_ / name);
        EXPECT_EQ(read.status, ReadStatus::Failed) << name;
        EXPECT_TRUE(read.bytes.empty()) << name;
    }
    ::close(sock);
}

TEST_F(FileStore, AFileLargerThanTheLimitIsNotRead) {
    write(dir_ / "dieci.txt", "0123456789");
    EXPECT_EQ(read_whole_file(dir_ / "dieci.txt", 10).status, ReadStatus::Ok);
    const FileRead read = read_whole_file(dir_ / "dieci.txt", 9);
    EXPECT_EQ(read.status, ReadStatus::Failed);
    EXPECT_TRUE(read.bytes.empty());

    // A sparse file just over the usual limit costs no disk space.
    const fs::path big = dir_ / "grande.txt";
    write(big, "");
    fs::resize_file(big, kMaxReadBytes + 1);
    EXPECT_EQ(read_whole_file(big).status, ReadStatus::Failed);
}

}  // namespace
}  // namespace vexio
