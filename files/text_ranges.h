#pragma once

#include <string>
#include <string_view>

namespace vexio::inline files {

// Text boxes count their selection in characters; the texts are UTF-8.

int char_count(std::string_view text);

// The part of `text` from character `start`, `length` characters long;
// a range beyond the text is clipped.
std::string text_range(std::string_view text, int start, int length);

// `text` with that range replaced.
std::string replace_range(std::string_view text, int start, int length,
                          std::string_view replacement);

}  // namespace vexio::inline files
