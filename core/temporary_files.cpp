/*
 * Makes the names of temporary files and clears away those whose writer has ended. The process
 * number that temporary_name writes is read back by temporary_writer, so the two must agree on the
 * form. The cleanup deletes a file only after that process and the file's type, owner and age have
 * all been checked.
 */
#include "core/temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>

#include "core/unique_fd.h"

namespace vexio::inline core {

namespace {

constexpr std::string_view kEnding = ".tmp";

// A writer in another process namespace looks ended from here; one that wrote
// within the last minute is left alone all the same.
constexpr std::time_t kRestSeconds = 60;

bool writer_running(pid_t pid) {
    // Signal 0 sends nothing and only tests that the process exists; EPERM means it exists but may
    // not be signalled.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Reads a number at the front of `text` and drops it; false when none is there.
template <typename T>
bool take_number(std::string_view& text, T& value, int base = 10) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc() || end == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

bool take_dash(std::string_view& text) {
    if (!text.starts_with('-')) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::string temporary_name(std::string_view target_name) {
    static unsigned counter = 0;
    const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    std::array<char, 48> tag{};
    std::snprintf(tag.data(), tag.size(), ".%d-%u-%llx", static_cast<int>(::getpid()), ++counter,
                  static_cast<unsigned long long>(tick) & 0xFFFFFF);
    // Room for the tag within the longest name a folder takes.
    std::string name = ".";
    // The tag takes at most 29 characters, so 1 + 200 + 29 + 4 = 234 stays below the usual limit
    // of 255.
    name.append(target_name.substr(0, 200)).append(tag.data()).append(kEnding);
    return name;
}

std::optional<pid_t> temporary_writer(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(kEnding)) return std::nullopt;
    name.remove_suffix(kEnding.size());
    const std::size_t dot = name.rfind('.');
    // The target's own name may hold dots, so the last one marks the tag; at position 0 it would
    // leave no target name.
    if (dot == 0 || dot == std::string_view::npos) return std::nullopt;
    std::string_view tag = name.substr(dot + 1);
    pid_t pid = 0;
    unsigned counter = 0;
    unsigned long long tick = 0;
    // A minus sign is accepted when reading a pid_t, and kill takes zero or negative numbers as
    // process groups, hence the test of pid.
    if (!take_number(tag, pid) || pid <= 0 || !take_dash(tag) || !take_number(tag, counter) ||
        !take_dash(tag) || !take_number(tag, tick, 16) || !tag.empty())
        return std::nullopt;
    return pid;
}

void remove_stale_temporaries(int dir_fd) {
    // Opening "." again gives the listing its own read position and leaves dir_fd open for the
    // caller.
    UniqueFd listed(::openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listed) return;
    DIR* folder = ::fdopendir(listed.get());
    if (!folder) return;
    // closedir closes the descriptor from here on; without the release it would be closed twice.
    [[maybe_unused]] const int owned_by_folder = listed.release();
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        const std::optional<pid_t> writer = temporary_writer(entry->d_name);
        if (!writer || writer_running(*writer)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(folder), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || now - st.st_mtime < kRestSeconds)
            continue;
        ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

}  // namespace vexio::inline core
