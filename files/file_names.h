#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace vexio::inline files {

// Whether a name ends with an extension such as ".95d", letters compared
// without case (the file lists match their patterns without case too).
bool has_extension(std::string_view name, std::string_view extension);

// The file a name typed in a save dialog stands for: a relative name is taken
// in `directory`, an absolute one as it is, and `extension` is appended when
// the name lacks it. Nothing for a name that names no file (empty, blanks
// only, or ending in a separator).
std::optional<std::filesystem::path> resolve_typed_name(std::string_view typed,
                                                        const std::filesystem::path& directory,
                                                        std::string_view extension);

// Whether a typed name (with the extension it gets) passes through a name
// beginning with ".", which the file lists do not show: the file written would
// be one the load dialogs cannot find.
bool names_hidden_file(std::string_view typed, std::string_view extension);

}  // namespace vexio::inline files
