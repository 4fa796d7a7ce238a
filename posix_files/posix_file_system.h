#pragma once

#include "platform/file_system.h"

namespace vexio::inline posix_files {

// The machine's own file system: saves as one step (see file_store.h), reads
// that never wait on a pipe or a device, and the lists of directory_lists.h.
class PosixFileSystem final : public FileSystem {
  public:
    FileRead read_file(const std::filesystem::path& file, std::size_t limit, Links links) override;
    bool replace_file(const std::filesystem::path& file, std::string_view bytes,
                      Links links) override;
    std::optional<std::filesystem::path> set_aside(const std::filesystem::path& file) override;
    std::optional<bool> name_taken(const std::filesystem::path& file) override;
    std::vector<std::string> drives() override;
    std::optional<std::vector<std::string>> directories(const std::filesystem::path& dir) override;
    std::optional<std::vector<std::string>> files(const std::filesystem::path& dir,
                                                  std::string_view pattern) override;
    std::filesystem::path current_directory() override;
};

}  // namespace vexio::inline posix_files
