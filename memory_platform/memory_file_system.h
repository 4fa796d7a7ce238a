#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace vexio::inline memory_platform {

// A folder tree held in memory, for tests: files and folders by absolute
// path, a current folder and the drives offered. It knows no links, no owners
// and no pipes; a save into a missing folder or over a folder fails, as on disk.
class MemoryFileSystem final : public FileSystem {
  public:
    // Holds the root folder alone, which is the current folder and the one drive.
    MemoryFileSystem();

    // A folder with the folders above it.
    void add_folder(const std::filesystem::path& dir);
    // A file with its folders; its bytes replace any there were.
    void add_file(const std::filesystem::path& file, std::string bytes);
    // A file's bytes; nothing when there is no such file.
    std::optional<std::string> file(const std::filesystem::path& file) const;
    // Every file's path, sorted.
    std::vector<std::string> file_paths() const;
    void set_drives(std::vector<std::string> drives) { drives_ = std::move(drives); }
    void set_current_directory(const std::filesystem::path& dir) { current_ = key(dir); }

    // FileSystem.
    FileRead read_file(const std::filesystem::path& file, std::size_t limit, Links links) override;
    bool replace_file(const std::filesystem::path& file, std::string_view bytes,
                      Links links) override;
    std::optional<std::filesystem::path> set_aside(const std::filesystem::path& file) override;
    std::optional<bool> name_taken(const std::filesystem::path& file) override;
    std::vector<std::string> drives() override { return drives_; }
    std::optional<std::vector<std::string>> directories(const std::filesystem::path& dir) override;
    std::optional<std::vector<std::string>> files(const std::filesystem::path& dir,
                                                  std::string_view pattern) override;
    std::filesystem::path current_directory() override { return current_; }

  private:
    // The absolute, lexically normal path a name leads to from the current folder.
    std::string key(const std::filesystem::path& p) const;
    // The names of the entries right inside a folder, of one kind.
    std::vector<std::string> children(const std::string& dir, bool folders) const;

    std::map<std::string, std::string> files_;
    std::set<std::string> folders_{"/"};
    std::vector<std::string> drives_{"/"};
    std::string current_ = "/";
};

}  // namespace vexio::inline memory_platform
