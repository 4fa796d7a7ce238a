#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vexio {

// Plain text files of the notepad: UTF-8 with "\n" line ends when written;
// when read, "\n" and "\r\n" both end a line and a file that is not UTF-8 is
// taken as Windows-1252, so old notes keep their accents.

bool is_valid_utf8(std::string_view bytes);

// The lines of a file's bytes as UTF-8 texts, without their line ends. A last
// line without a line end counts; a leading UTF-8 byte-order mark is dropped.
std::vector<std::string> text_lines(std::string_view bytes);

struct TextRead {
    bool ok = false;                 // the whole file was read
    std::vector<std::string> lines;  // every complete line read, also after a failure
};

// Reads a note. Only a regular file of a sensible size is read (see
// read_whole_file); anything else fails at once with no lines.
TextRead read_text_lines(const std::filesystem::path& file);

// Writes `text` with "\n" line ends; the old file is replaced only by a
// complete new one and keeps what it is (see replace_file); false when that failed.
bool write_text_file(const std::filesystem::path& file, std::string_view text);

// "\r\n" turned into "\n".
std::string plain_line_ends(std::string_view text);

}  // namespace vexio
