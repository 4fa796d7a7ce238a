/*
 * Serves the FileSystem interface from the real disk, holding no state of its own. Most calls go
 * straight to the free functions of this namespace; only the name test and the current folder are
 * worked out here.
 */
#include "posix_files/posix_file_system.h"

#include <system_error>

#include "posix_files/directory_lists.h"
#include "posix_files/file_store.h"

namespace vexio::inline posix_files {

namespace fs = std::filesystem;

FileRead PosixFileSystem::read_file(const fs::path& file, std::size_t limit, Links links) {
    return read_whole_file(file, limit, links);
}

bool PosixFileSystem::replace_file(const fs::path& file, std::string_view bytes, Links links) {
    // The namespace must be named: a bare replace_file would find this method and call itself
    // without end. The same holds for set_aside.
    return posix_files::replace_file(file, bytes, links);
}

std::optional<fs::path> PosixFileSystem::set_aside(const fs::path& file) {
    return posix_files::set_aside(file);
}

std::optional<bool> PosixFileSystem::name_taken(const fs::path& file) {
    std::error_code ec;
    const fs::file_status there = fs::symlink_status(file, ec);
    // The status decides, not ec: a missing name is a known status and gives false. symlink_status
    // looks at the link itself.
    if (!fs::status_known(there)) return std::nullopt;
    return fs::exists(there);
}

std::vector<std::string> PosixFileSystem::drives() {
    return read_drives();
}

std::optional<std::vector<std::string>> PosixFileSystem::directories(const fs::path& dir) {
    return list_directories(dir);
}

std::optional<std::vector<std::string>> PosixFileSystem::files(const fs::path& dir,
                                                               std::string_view pattern) {
    return list_files(dir, pattern);
}

fs::path PosixFileSystem::current_directory() {
    std::error_code ec;
    fs::path current = fs::current_path(ec);
    return ec ? fs::path() : current;
}

}  // namespace vexio::inline posix_files
