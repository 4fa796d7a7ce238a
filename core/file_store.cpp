#include "core/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace vexio {

namespace fs = std::filesystem;

FileRead read_whole_file(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return {ec ? ReadStatus::Failed : ReadStatus::Missing, {}};
    // A directory opens as a stream but throws when read.
    if (!fs::is_regular_file(path, ec)) return {ReadStatus::Failed, {}};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {ReadStatus::Failed, {}};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {ReadStatus::Failed, {}};
    return {ReadStatus::Ok, std::move(bytes)};
}

namespace {

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool replace_file(const fs::path& path, std::string_view bytes) {
    fs::path temp = path;
    temp += ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = write_all(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    std::error_code ec;
    if (!written || !closed) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<fs::path> set_aside(const fs::path& path) {
    for (int n = 0; n < 1000; ++n) {
        fs::path target = path;
        target += n == 0 ? std::string(".bad") : ".bad" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(target, ec) || ec) continue;
        fs::rename(path, target, ec);
        if (!ec) return target;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace vexio
