#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_read.h"
#include "core/text_file.h"

namespace vexio::inline platform {

// Every file the program reads, saves or lists passes through here: the real
// file system on the desktop and in vexio-script, a folder tree in memory in
// tests. Calls never throw.
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // Reads a whole regular file; a missing file is not a failure. Anything
    // else (a directory, a pipe, a device) and a file larger than `limit` fail
    // at once, without waiting for a writer.
    virtual FileRead read_file(const std::filesystem::path& file, std::size_t limit,
                               Links links) = 0;
    // Replaces a file's contents as one step: a failure at any point leaves
    // the old file or the new one, whole. A file that is not a regular file,
    // or that the user may not write, is refused and left untouched.
    virtual bool replace_file(const std::filesystem::path& file, std::string_view bytes,
                              Links links) = 0;
    // Moves a file that could not be read out of the way under a free name
    // beside it (name.bad, name.bad1, ...); the new path.
    virtual std::optional<std::filesystem::path> set_aside(const std::filesystem::path& file) = 0;
    // Whether something has this name, a link to nothing included; nothing
    // when that cannot be told.
    virtual std::optional<bool> name_taken(const std::filesystem::path& file) = 0;

    // The drives the file dialogs offer: "/" and the mount points worth offering.
    virtual std::vector<std::string> drives() = 0;
    // A directory list's and a file list's entries (see core/file_lists.h);
    // nothing when the directory cannot be read.
    virtual std::optional<std::vector<std::string>> directories(
        const std::filesystem::path& dir) = 0;
    virtual std::optional<std::vector<std::string>> files(const std::filesystem::path& dir,
                                                          std::string_view pattern) = 0;
    // Where relative names lead; empty when it cannot be told.
    virtual std::filesystem::path current_directory() = 0;

    // A note read as its lines (see read_text_lines).
    TextRead read_text(const std::filesystem::path& file) {
        return read_text_lines(read_file(file, kMaxReadBytes, Links::Follow));
    }
    // A note saved with "\n" line ends; false when the old file was kept.
    bool write_text(const std::filesystem::path& file, std::string_view text) {
        return replace_file(file, plain_line_ends(text), Links::Follow);
    }
};

}  // namespace vexio::inline platform
