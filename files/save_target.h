#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "session/session.h"

namespace vexio::inline files {

// The file a save dialog may write, from the typed name (see
// resolve_typed_name). Nothing, after telling the user, when the name is
// missing (Form4), holds a NUL or names a file the file lists would hide
// (Form9), the file's existence cannot be checked (Form10) or the user does
// not want an existing file (or link of any kind) overwritten; the question
// bears the asking dialog's title.
std::optional<std::filesystem::path> confirm_save_target(Session& s, std::string_view typed,
                                                         const std::filesystem::path& directory,
                                                         std::string_view extension,
                                                         std::string_view title);

}  // namespace vexio::inline files
