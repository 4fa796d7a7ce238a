#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexio {

enum class ReadStatus { Ok, Missing, Failed };

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
};

// Reads a whole file; a missing file is not a failure.
FileRead read_whole_file(const std::filesystem::path& path);

// Writes the complete new contents beside the old file, flushes them, and only
// then replaces the old file, so a failure at any point leaves it as it was.
bool replace_file(const std::filesystem::path& path, std::string_view bytes);

// Moves a file that could not be read out of the way under a free name beside
// it (name.bad, name.bad1, ...), so nothing is lost. Returns the new path.
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& path);

}  // namespace vexio
