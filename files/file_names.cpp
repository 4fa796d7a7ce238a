#include "files/file_names.h"

#include <algorithm>
#include <string>

namespace vexio {

namespace fs = std::filesystem;

namespace {

char lower_ascii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool has_extension(std::string_view name, std::string_view extension) {
    if (name.size() < extension.size()) return false;
    const std::string_view tail = name.substr(name.size() - extension.size());
    return std::equal(tail.begin(), tail.end(), extension.begin(), extension.end(),
                      [](char a, char b) { return lower_ascii(a) == lower_ascii(b); });
}

std::optional<fs::path> resolve_typed_name(std::string_view typed, const fs::path& directory,
                                           std::string_view extension) {
    if (std::all_of(typed.begin(), typed.end(), [](char c) { return c == ' '; })) return {};
    if (typed.back() == '/') return {};
    std::string name(typed);
    if (!has_extension(name, extension)) name += extension;
    const fs::path p(name);
    return p.is_absolute() ? p : directory / p;
}

}  // namespace vexio
