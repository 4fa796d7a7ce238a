#pragma once

#include <cstddef>
#include <string>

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

}  // namespace vexio::inline core
