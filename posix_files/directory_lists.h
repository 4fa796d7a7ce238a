#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexio::inline posix_files {

// The file dialogs' lists read from this machine's file system, by the rules
// of core/file_lists.h.

// The drives of this machine (parse_mounts of /proc/self/mounts, or "/" alone).
std::vector<std::string> read_drives();

// A directory list's entries: ".." (except at the root) and the visible
// sub-directories, links to directories among them. Nothing when the directory
// cannot be read.
std::optional<std::vector<std::string>> list_directories(const std::filesystem::path& dir);

// A file list's entries: every visible entry of `dir` that is not a directory
// (pipes and devices too: opening one fails at once) matching `pattern`.
// Nothing when the directory cannot be read.
std::optional<std::vector<std::string>> list_files(const std::filesystem::path& dir,
                                                   std::string_view pattern);

}  // namespace vexio::inline posix_files
