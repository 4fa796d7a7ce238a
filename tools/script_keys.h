#pragma once

#include <optional>
#include <string_view>

#include "forms/form.h"

namespace vexio::inline tools::script {

// The key a `key` line names: Enter, Escape, Backspace, Delete, Space, F1 to
// F5, Up, Down, or Alt+ and one character. Nothing for any other name.
std::optional<KeyStroke> key_named(std::string_view name);

// The key that types one character of a `type` line: control characters
// (backspace, tab, line feed or carriage return, escape) press their keys,
// every other character is typed as itself.
KeyStroke key_for_character(char32_t c);

}  // namespace vexio::inline tools::script
