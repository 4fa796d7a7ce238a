/*
 * Reads a directory once per list, splits its names into directories and the rest, and leaves the
 * choosing and shaping of entries to core/file_lists.h. A directory that cannot be opened gives
 * nothing, which differs from an empty list.
 */
#include "posix_files/directory_lists.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "core/file_lists.h"

namespace vexio::inline posix_files {

namespace fs = std::filesystem;

namespace {

struct Names {
    std::vector<std::string> directories;
    std::vector<std::string> others;
};

std::optional<Names> names_in(const fs::path& dir) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return std::nullopt;
    Names out;
    for (const fs::directory_entry& e : it) {
        std::error_code type_ec;
        // Follows links, so a link to a directory is listed as a directory.
        const bool is_dir = e.is_directory(type_ec);
        // A link to nothing, or an entry gone meanwhile.
        if (type_ec) continue;
        (is_dir ? out.directories : out.others).push_back(e.path().filename().string());
    }
    return out;
}

}  // namespace

std::vector<std::string> read_drives() {
    std::ifstream in("/proc/self/mounts");
    if (!in) return {"/"};
    // Read to its end, not by size: files under /proc report a size of zero.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse_mounts(text);
}

std::optional<std::vector<std::string>> list_directories(const fs::path& dir) {
    std::optional<Names> names = names_in(dir);
    if (!names) return std::nullopt;
    // Only the root has no relative part: true for "/", false for "/home".
    return directory_list(std::move(names->directories), !dir.has_relative_path());
}

std::optional<std::vector<std::string>> list_files(const fs::path& dir, std::string_view pattern) {
    std::optional<Names> names = names_in(dir);
    if (!names) return std::nullopt;
    return file_list(std::move(names->others), pattern);
}

}  // namespace vexio::inline posix_files
