#include "core/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <system_error>

#include "core/temporary_files.h"
#include "core/unique_fd.h"

namespace vexio::inline core {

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

// A name in a folder, the folder held open so that the save stays in it
// whatever happens to the path that led there.
struct Place {
    UniqueFd folder;
    std::string name;

    int dir() const { return folder.get(); }
};

std::optional<Place> place_of(const fs::path& path) {
    if (!path.has_filename()) return std::nullopt;
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    UniqueFd folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder one may write in but not list.
    if (!folder) folder = UniqueFd(::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return std::nullopt;
    return Place{std::move(folder), path.filename().string()};
}

bool is_foreign_link(const struct stat& st) {
    return S_ISLNK(st.st_mode) && st.st_uid != ::geteuid();
}

// Another user's link in a folder where anyone may add names but only their
// owner may take them away (sticky, as /tmp): the kind of link a stranger
// plants to have a file made or rewritten where it does not belong.
bool planted_in_sticky_folder(const Place& p, const struct stat& link) {
    struct stat folder {};
    return ::fstat(p.dir(), &folder) != 0 ||
           ((folder.st_mode & S_ISVTX) != 0 && link.st_uid != folder.st_uid);
}

// The folder and name of the file a link led to, checked to be the very file
// the system opened through it.
std::optional<Place> place_of_target(const fs::path& path, int opened) {
    std::error_code ec;
    const fs::path real = fs::canonical(path, ec);
    if (ec) return std::nullopt;
    std::optional<Place> target = place_of(real);
    struct stat held {};
    struct stat named {};
    if (!target || ::fstat(opened, &held) != 0 ||
        ::fstatat(target->dir(), target->name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        held.st_dev != named.st_dev || held.st_ino != named.st_ino)
        return std::nullopt;
    return target;
}

// Where a save puts its file: the name itself, or the file its link leads to;
// nothing when the save must not go there (see Links).
std::optional<Place> save_place(const fs::path& path, Links links) {
    std::optional<Place> place = place_of(path);
    if (!place) return std::nullopt;
    struct stat st {};
    if (::fstatat(place->dir(), place->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(st.st_mode))
        return place;
    if (is_foreign_link(st)) {
        if (links == Links::OwnOnly) return place;
        if (planted_in_sticky_folder(*place, st)) return std::nullopt;
    }
    // The system follows the link, with its own protections.
    const UniqueFd target(::openat(place->dir(), place->name.c_str(), O_PATH | O_CLOEXEC));
    if (target) return place_of_target(path, target.get());
    // A link to nothing is replaced itself; the file it names is never made.
    if (is_missing(errno)) return place;
    return std::nullopt;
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
bool may_replace(const Place& p, const struct stat& st) {
    return S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0 &&
           ::faccessat(p.dir(), p.name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
}

// The new file's contents, with the old file's permission bits and owner, on the disk.
bool fill(int fd, const struct stat* old, std::string_view bytes) {
    if (old) keep_owner(fd, *old);
    return (!old || ::fchmod(fd, old->st_mode & 07777) == 0) && write_all(fd, bytes) &&
           ::fsync(fd) == 0;
}

enum class Outcome { Done, Failed, NotHere };

// Names a file made without a name: its target's name when nothing is there,
// else a hidden name renamed over the target. NotHere when the file cannot be
// named (no /proc, a file system without links).
Outcome put_in_place(int fd, const Place& p) {
    const std::string opened = "/proc/self/fd/" + std::to_string(fd);
    auto link_as = [&](const std::string& name) {
        return ::linkat(AT_FDCWD, opened.c_str(), p.dir(), name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    };
    if (link_as(p.name)) return Outcome::Done;
    if (errno != EEXIST) return Outcome::NotHere;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temp = temporary_name(p.name);
        if (!link_as(temp)) {
            if (errno == EEXIST) continue;
            return Outcome::NotHere;
        }
        if (::renameat(p.dir(), temp.c_str(), p.dir(), p.name.c_str()) == 0) return Outcome::Done;
        ::unlinkat(p.dir(), temp.c_str(), 0);
        return Outcome::Failed;
    }
    return Outcome::Failed;
}

// Writes the new file without a name, so that a kill while writing leaves
// nothing behind. NotHere where the file system cannot make such a file.
Outcome write_unnamed(const Place& p, const struct stat* old, std::string_view bytes) {
    const UniqueFd fd(::openat(p.dir(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (!fd) return Outcome::NotHere;
    if (!fill(fd.get(), old, bytes)) return Outcome::Failed;
    return put_in_place(fd.get(), p);
}

// Writes the new file under a hidden name nobody else uses, taken
// exclusively, and renames it over the target.
bool write_named(const Place& p, const struct stat* old, std::string_view bytes) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temp = temporary_name(p.name);
        UniqueFd fd(::openat(p.dir(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fd) {
            if (errno == EEXIST) continue;
            return false;
        }
        const bool written = fill(fd.get(), old, bytes);
        if (fd.close() && written &&
            ::renameat(p.dir(), temp.c_str(), p.dir(), p.name.c_str()) == 0)
            return true;
        ::unlinkat(p.dir(), temp.c_str(), 0);
        return false;
    }
    return false;
}

void sync_folder(const Place& p) {
    // The new file is in place already: a file system that cannot sync a
    // folder must not make a saved file look unsaved.
    ::fsync(p.dir());
}

}  // namespace

FileRead read_whole_file(const fs::path& path, std::size_t limit, Links links) {
    struct stat link {};
    if (links == Links::OwnOnly && ::lstat(path.c_str(), &link) == 0 && is_foreign_link(link))
        return {ReadStatus::Missing, {}};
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

bool replace_file(const fs::path& path, std::string_view bytes, Links links) {
    const std::optional<Place> place = save_place(path, links);
    if (!place) return false;
    struct stat old {};
    const bool exists =
        ::fstatat(place->dir(), place->name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && !is_missing(errno)) return false;
    // A link still in place is one the new file replaces (see save_place).
    const bool replaces_file = exists && !S_ISLNK(old.st_mode);
    if (replaces_file && !may_replace(*place, old)) return false;
    const struct stat* kept = replaces_file ? &old : nullptr;
    Outcome written = write_unnamed(*place, kept, bytes);
    if (written == Outcome::NotHere)
        written = write_named(*place, kept, bytes) ? Outcome::Done : Outcome::Failed;
    if (written != Outcome::Done) return false;
    sync_folder(*place);
    remove_stale_temporaries(place->dir());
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

}  // namespace vexio::inline core
