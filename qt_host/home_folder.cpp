/*
 * Settles HOME from two candidates, the environment's value and the password database's entry.
 * Choosing between them changes nothing; only the constructor writes HOME, and it falls back to a
 * temporary folder that lives as long as the object.
 */
#include "qt_host/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vexio::inline qt_host {

namespace {

bool names_folder(const char* path) {
    return path && path[0] == '/';
}

}  // namespace

std::optional<std::string> home_folder(const char* variable, const char* entry) {
    if (names_folder(variable)) return variable;
    std::error_code ec;
    // With the error code an unreadable path counts as no folder instead of throwing.
    if (names_folder(entry) && std::filesystem::is_directory(entry, ec)) return entry;
    return std::nullopt;
}

const char* password_home() {
    // The returned pointer leads into storage that the next password lookup may overwrite.
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : nullptr;
}

HomeFolder::HomeFolder(const char* entry) {
    const char* variable = std::getenv("HOME");
    if (const auto home = home_folder(variable, entry)) {
        // Writes HOME only when the entry was chosen, as when HOME is unset or a relative path.
        if (!variable || *home != variable) ::setenv("HOME", home->c_str(), 1);
        return;
    }
    throwaway_ = std::make_unique<QTemporaryDir>();
    ::setenv("HOME", throwaway_->path().toLocal8Bit().constData(), 1);
    std::fputs(
        "vexio: no home folder (HOME is not set and the password database has none for this "
        "user); preferences and the state saved at exit will not be kept after this run\n",
        stderr);
}

}  // namespace vexio::inline qt_host
