#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexio::inline tools::script {

// The words of one script line, or why the line cannot be read.
struct Words {
    std::vector<std::string> words;  // empty for a blank or comment line
    std::string error;               // non-empty when the line cannot be read
};

// Splits a line into words separated by blanks (spaces and tabs). A word in
// double quotes may hold blanks and the escapes \" \\ \t \r \n; a closing
// quote must end the word. Lines whose first non-blank character is "#" are
// comments. A trailing carriage return is ignored.
Words split_words(std::string_view line);

// A control or field written as a name with an optional array index: "Command1(5)".
struct NameRef {
    std::string name;
    int index = -1;
};

// Reads "name" or "name(i)" with i a decimal number; nothing for anything else.
std::optional<NameRef> parse_name_ref(std::string_view word);

// "name" or "name(i)", as reports print it.
std::string name_ref_text(const NameRef& ref);

// The code points of a UTF-8 text; nothing when the text is not valid UTF-8.
std::optional<std::u32string> decode_utf8(std::string_view text);
std::string encode_utf8(char32_t c);

}  // namespace vexio::inline tools::script
