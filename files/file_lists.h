#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexio::inline files {

// What the drive, directory and file lists of the file dialogs show, read
// from the file system in the same way as the desktop host reads them.

// The mount points worth offering as drives, from the text of /proc/self/mounts:
// real and removable file systems, not the kernel's pseudo file systems. Always
// holds "/"; sorted, without repeats.
std::vector<std::string> parse_mounts(std::string_view mounts);

// The drives of this machine (parse_mounts of /proc/self/mounts, or "/" alone).
std::vector<std::string> read_drives();

// The drive a path lies on: the longest drive that is a leading part of it.
std::string drive_of(const std::filesystem::path& path, const std::vector<std::string>& drives);

// Whether a file name matches a pattern such as "*.95d" ("*" and "?" wildcards,
// several patterns separated by ";", letters compared without case).
bool matches_pattern(std::string_view name, std::string_view pattern);

// A directory list's entries: ".." (except at the root) and the visible
// sub-directories, sorted without case. Nothing when the directory cannot be read.
std::optional<std::vector<std::string>> list_directories(const std::filesystem::path& dir);

// A file list's entries: the visible files of `dir` matching `pattern`,
// sorted without case. Nothing when the directory cannot be read.
std::optional<std::vector<std::string>> list_files(const std::filesystem::path& dir,
                                                   std::string_view pattern);

// An absolute, lexically normal directory path without a trailing separator
// (except the root itself), as the lists show it.
std::string directory_text(const std::filesystem::path& dir);

}  // namespace vexio::inline files
