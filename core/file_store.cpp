#include "core/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>

namespace vexio {

namespace fs = std::filesystem;

namespace {

bool is_missing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

FileRead read_open_file(int fd, std::size_t limit) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) > limit)
        return {ReadStatus::Failed, {}};
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::array<char, 65536> buffer{};
    while (true) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return {ReadStatus::Failed, std::move(bytes)};
        }
        if (n == 0) return {ReadStatus::Ok, std::move(bytes)};
        // A file still growing while it is read.
        if (bytes.size() + static_cast<std::size_t>(n) > limit) return {ReadStatus::Failed, {}};
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
    }
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a path stands for once its symbolic links are followed; nothing
// for a loop of links.
std::optional<fs::path> followed(fs::path p) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
        const fs::path link = fs::read_symlink(p, ec);
        if (ec) return std::nullopt;
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
    return std::nullopt;
}

// Creates a new, empty file beside `target` under a name nobody else uses: a
// hidden name that no file list shows, taken exclusively. The mode asked for
// passes through the umask, as for any new file.
int create_temporary(const fs::path& target, fs::path& temp) {
    static unsigned counter = 0;
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // Room for the suffix within the longest name a directory takes.
    const std::string name = target.filename().string().substr(0, 200);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
        std::array<char, 40> suffix{};
        std::snprintf(suffix.data(), suffix.size(), ".%d-%u-%llx.tmp", static_cast<int>(::getpid()),
                      ++counter, static_cast<unsigned long long>(tick) & 0xFFFFFF);
        temp = dir / ("." + name + suffix.data());
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Gives the new file the old one's owner and group where the system allows it
// (the owner takes privileges, the group membership), so that saving another
// user's file as root does not take it from them. Where it does not, the file
// becomes the user's, as any file the user writes.
void keep_owner(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0 || (now.st_uid == old.st_uid && now.st_gid == old.st_gid)) return;
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) return;
    [[maybe_unused]] const int group_kept = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
}

// Whether an existing file may be replaced: a regular file that has a write
// permission bit and that the system lets this user write. The bits count on
// their own too, so that a file made read-only for everybody stays so even
// for a user whose privileges would override them.
bool may_replace(const fs::path& target, const struct stat& st) {
    return S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0 &&
           ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

void sync_directory(const fs::path& target) {
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The new file is in place already: a file system that cannot sync a
    // directory must not make a saved file look unsaved.
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileRead read_whole_file(const fs::path& path, std::size_t limit) {
    // Looked at before opening, so that no device is ever opened; checked
    // again on the open file, which is the one read.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return {is_missing(errno) ? ReadStatus::Missing : ReadStatus::Failed, {}};
    }
    if (!S_ISREG(st.st_mode)) return {ReadStatus::Failed, {}};
    // Non-blocking, so that a pipe put in the file's place meanwhile cannot hang the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {is_missing(errno) ? ReadStatus::Missing : ReadStatus::Failed, {}};
    FileRead read = read_open_file(fd, limit);
    ::close(fd);
    return read;
}

bool replace_file(const fs::path& path, std::string_view bytes) {
    const std::optional<fs::path> target = followed(path);
    if (!target) return false;
    struct stat old {};
    const bool exists = ::stat(target->c_str(), &old) == 0;
    if (!exists && !is_missing(errno)) return false;
    if (exists && !may_replace(*target, old)) return false;

    fs::path temp;
    const int fd = create_temporary(*target, temp);
    if (fd < 0) return false;
    if (exists) keep_owner(fd, old);
    const bool written = (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) &&
                         write_all(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), target->c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    sync_directory(*target);
    return true;
}

std::optional<fs::path> set_aside(const fs::path& path) {
    for (int n = 0; n < 1000; ++n) {
        fs::path target = path;
        target += n == 0 ? std::string(".bad") : ".bad" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(target, ec) || ec) continue;
        fs::rename(path, target, ec);
        if (!ec) return target;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace vexio
