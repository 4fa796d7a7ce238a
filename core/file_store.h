#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexio::inline core {

// Larger than any file the program writes or any sensible note; a bigger file
// is refused rather than read into memory.
inline constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

// Which symbolic links a read or a save goes through.
enum class Links {
    // A file the user named: links are followed as the system follows them,
    // except that a save never goes through another user's link in a sticky
    // folder (such as /tmp), and never creates the file a link to nothing
    // names: that link is replaced by the file itself.
    Follow,
    // A file of the program's own data folder: another user's link there is
    // not read, and a save puts a file of its own in its place.
    OwnOnly,
};

enum class ReadStatus { Ok, Missing, Failed };

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;  // after a failure while reading, the bytes read before it
};

// Reads a whole regular file; a missing file is not a failure. Anything else
// (a directory, a pipe, a device, a socket) and a file larger than `limit`
// fail at once, without waiting for a writer or reading a byte.
FileRead read_whole_file(const std::filesystem::path& path, std::size_t limit = kMaxReadBytes,
                         Links links = Links::Follow);

// Replaces a file's contents as one step: the new contents go to a new file in
// the same folder, which is synced and then put in the old one's place, so a
// failure or a kill at any point leaves the old file or the new one, whole.
// The new file has no name while it is written (a hidden name of a unique form
// where the file system cannot do that; such names left by a writer that was
// killed are removed at a later save). Links are taken as `links` says. The
// file keeps its permission bits (and its owner where the system allows); a
// new file gets the usual ones, less the umask. A file that is not a regular
// file, or that the user may not write (no write permission bit at all, or
// the system denies writing), is refused and left untouched.
bool replace_file(const std::filesystem::path& path, std::string_view bytes,
                  Links links = Links::Follow);

// Moves a file that could not be read out of the way under a free name beside
// it (name.bad, name.bad1, ...), so nothing is lost. Returns the new path.
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& path);

}  // namespace vexio::inline core
