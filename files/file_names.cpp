/*
 * Turns a name typed in a save dialog into a target path and tells whether it passes through a
 * hidden name. Both checks complete the name through with_extension, so they judge the same final
 * spelling.
 */
#include "files/file_names.h"

#include <algorithm>
#include <string>

namespace vexio::inline files {

namespace fs = std::filesystem;

namespace {

char lower_ascii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool has_extension(std::string_view name, std::string_view extension) {
    // Without this guard the subtraction below would wrap around for a name shorter than the
    // extension.
    if (name.size() < extension.size()) return false;
    const std::string_view tail = name.substr(name.size() - extension.size());
    return std::equal(tail.begin(), tail.end(), extension.begin(), extension.end(),
                      [](char a, char b) { return lower_ascii(a) == lower_ascii(b); });
}

namespace {

// With ".txt", "NOTE.TXT" stays as typed and "note.md" becomes "note.md.txt".
std::string with_extension(std::string_view typed, std::string_view extension) {
    std::string name(typed);
    if (!has_extension(name, extension)) name += extension;
    return name;
}

}  // namespace

std::optional<fs::path> resolve_typed_name(std::string_view typed, const fs::path& directory,
                                           std::string_view extension) {
    // Also true for empty text, so back() below has a character to read.
    if (std::all_of(typed.begin(), typed.end(), [](char c) { return c == ' '; })) return {};
    if (typed.back() == '/') return {};
    const fs::path p(with_extension(typed, extension));
    return p.is_absolute() ? p : directory / p;
}

bool names_hidden_file(std::string_view typed, std::string_view extension) {
    const fs::path p(with_extension(typed, extension));
    return std::any_of(p.begin(), p.end(), [](const fs::path& part) {
        const std::string name = part.string();
        // The parts "." and ".." are directory steps, not hidden names.
        return name.size() > 1 && name.front() == '.' && name != "..";
    });
}

}  // namespace vexio::inline files
