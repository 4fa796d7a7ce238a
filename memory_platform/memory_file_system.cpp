/*
 * Keeps a tree of files and folders in memory: files_ maps a path to its bytes and folders_ holds
 * the paths of folders. Public operations first pass their path through key, so different
 * spellings of one path meet the same entry. Listings are worked out by comparing parent paths,
 * since no folder stores its children.
 */
#include "memory_platform/memory_file_system.h"

#include "core/file_lists.h"

namespace vexio::inline memory_platform {

namespace fs = std::filesystem;

MemoryFileSystem::MemoryFileSystem() = default;

// A relative path is taken from current_, and an absolute one replaces it. With current_ "/home",
// "a/../b/" becomes "/home/b".
std::string MemoryFileSystem::key(const fs::path& p) const {
    std::string text = (fs::path(current_) / p).lexically_normal().string();
    // Normalising keeps a trailing slash, which would make "/a/" and "/a" two different keys.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

void MemoryFileSystem::add_folder(const fs::path& dir) {
    // Adds the folder and its ancestors: "/a/b" inserts "/a/b" and "/a". The root is its own
    // parent, so it ends the loop without being inserted.
    for (fs::path p = key(dir); p != p.parent_path(); p = p.parent_path())
        folders_.insert(p.string());
}

// Creates missing parent folders and overwrites an existing file, whereas replace_file refuses
// when the parent is missing.
void MemoryFileSystem::add_file(const fs::path& file, std::string bytes) {
    const std::string k = key(file);
    add_folder(fs::path(k).parent_path());
    files_[k] = std::move(bytes);
}

std::optional<std::string> MemoryFileSystem::file(const fs::path& file) const {
    const auto it = files_.find(key(file));
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> MemoryFileSystem::file_paths() const {
    std::vector<std::string> out;
    for (const auto& [path, bytes] : files_)
        out.push_back(path);
    return out;
}

// A file of exactly limit bytes is still read; a larger one fails without returning any part of
// it. The Links argument has no effect here.
FileRead MemoryFileSystem::read_file(const fs::path& file, std::size_t limit, Links) {
    const std::string k = key(file);
    if (folders_.contains(k)) return {ReadStatus::Failed, {}};
    const auto it = files_.find(k);
    if (it == files_.end()) return {ReadStatus::Missing, {}};
    if (it->second.size() > limit) return {ReadStatus::Failed, {}};
    return {ReadStatus::Ok, it->second};
}

bool MemoryFileSystem::replace_file(const fs::path& file, std::string_view bytes, Links) {
    const std::string k = key(file);
    if (folders_.contains(k) || !folders_.contains(fs::path(k).parent_path().string()))
        return false;
    files_[k] = std::string(bytes);
    return true;
}

// Renames the file to the first free name of ".bad", ".bad1" up to ".bad999" after its own. With
// all of them taken it stays where it was and the result is empty.
std::optional<fs::path> MemoryFileSystem::set_aside(const fs::path& file) {
    const auto it = files_.find(key(file));
    if (it == files_.end()) return std::nullopt;
    for (int n = 0; n < 1000; ++n) {
        const std::string target = it->first + (n == 0 ? ".bad" : ".bad" + std::to_string(n));
        if (files_.contains(target) || folders_.contains(target)) continue;
        // The iterator must remain valid across this insertion, as it does in a std::map, because
        // the old entry is erased through it next.
        files_[target] = std::move(it->second);
        files_.erase(it);
        return target;
    }
    return std::nullopt;
}

// The result always holds a value, since a lookup in memory cannot fail.
std::optional<bool> MemoryFileSystem::name_taken(const fs::path& file) {
    const std::string k = key(file);
    return files_.contains(k) || folders_.contains(k);
}

std::vector<std::string> MemoryFileSystem::children(const std::string& dir, bool folders) const {
    std::vector<std::string> out;
    auto add_child = [&](const std::string& path) {
        const fs::path p(path);
        // The root is excluded because it is its own parent and would be listed as its own child.
        // Deeper descendants fail the parent comparison.
        if (path != "/" && p.parent_path() == fs::path(dir)) out.push_back(p.filename().string());
    };
    if (folders) {
        for (const std::string& f : folders_)
            add_child(f);
    } else {
        for (const auto& [path, bytes] : files_)
            add_child(path);
    }
    return out;
}

std::optional<std::vector<std::string>> MemoryFileSystem::directories(const fs::path& dir) {
    const std::string k = key(dir);
    // An unknown folder gives no list, which keeps it apart from an existing folder without
    // subfolders.
    if (!folders_.contains(k)) return std::nullopt;
    return directory_list(children(k, true), k == "/");
}

std::optional<std::vector<std::string>> MemoryFileSystem::files(const fs::path& dir,
                                                                std::string_view pattern) {
    const std::string k = key(dir);
    if (!folders_.contains(k)) return std::nullopt;
    // Every file name in the folder is gathered first; the pattern is left to file_list.
    return file_list(children(k, false), pattern);
}

}  // namespace vexio::inline memory_platform
