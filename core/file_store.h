#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexio {

// Larger than any file the program writes or any sensible note; a bigger file
// is refused rather than read into memory.
inline constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

enum class ReadStatus { Ok, Missing, Failed };

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;  // after a failure while reading, the bytes read before it
};

// Reads a whole regular file; a missing file is not a failure. Anything else
// (a directory, a pipe, a device, a socket) and a file larger than `limit`
// fail at once, without waiting for a writer or reading a byte.
FileRead read_whole_file(const std::filesystem::path& path, std::size_t limit = kMaxReadBytes);

// Replaces a file's contents as one step: the new contents go to a fresh file
// of a unique name beside it, which is synced and then renamed over it, so a
// failure at any point leaves the old file as it was. A symbolic link is
// followed and its target replaced. The file keeps its permission bits (and
// its owner where the system allows); a new file gets the usual ones, less
// the umask. A file that is not a regular file, or that the user may not write
// (no write permission bit at all, or the system denies writing), is refused
// and left untouched.
bool replace_file(const std::filesystem::path& path, std::string_view bytes);

// Moves a file that could not be read out of the way under a free name beside
// it (name.bad, name.bad1, ...), so nothing is lost. Returns the new path.
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& path);

}  // namespace vexio
