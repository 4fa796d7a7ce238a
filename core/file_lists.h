#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vexio::inline core {

// The rules of the file dialogs' drive, directory and file lists, whatever
// file system the names come from.

// The mount points worth offering as drives, from the text of /proc/self/mounts:
// real and removable file systems, not the kernel's pseudo file systems. Always
// holds "/"; sorted, without repeats.
std::vector<std::string> parse_mounts(std::string_view mounts);

// The drive a path lies on: the longest drive that is a leading part of it.
std::string drive_of(const std::filesystem::path& path, const std::vector<std::string>& drives);

// Whether a file name matches a pattern such as "*.95d" ("*" and "?" wildcards,
// several patterns separated by ";", letters compared without case).
bool matches_pattern(std::string_view name, std::string_view pattern);

// A directory list's entries from the names of a directory's sub-directories:
// ".." (except at the root) and the visible names, sorted without case.
std::vector<std::string> directory_list(std::vector<std::string> sub_directories, bool root);

// A file list's entries from the names of a directory's other entries: the
// visible ones matching `pattern`, sorted without case.
std::vector<std::string> file_list(std::vector<std::string> files, std::string_view pattern);

// An absolute, lexically normal directory path without a trailing separator
// (except the root itself), as the lists show it.
std::string directory_text(const std::filesystem::path& dir);

}  // namespace vexio::inline core
