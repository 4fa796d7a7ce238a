#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vexio::inline core {

// Plain text files of the notepad: UTF-8 with "\n" line ends when written;
// when read, "\n" and "\r\n" both end a line, and the bytes that are not UTF-8
// are taken as Windows-1252, so old notes keep their accents.

bool is_valid_utf8(std::string_view bytes);

// The length of the UTF-8 sequence that begins at `at` (1 to 4), or 0 when the
// byte there does not begin a complete, shortest-form sequence.
std::size_t utf8_sequence_length(std::string_view bytes, std::size_t at);

// Bytes as UTF-8: each valid UTF-8 sequence as it is, each other byte read as
// Windows-1252. So a UTF-8 note with one stray byte changes only that byte when
// saved again, and a Windows-1252 note reads as it did.
std::string utf8_or_cp1252(std::string_view bytes);

// The lines of a file's bytes as UTF-8 texts, without their line ends. A last
// line without a line end counts; a leading UTF-8 byte-order mark is dropped.
std::vector<std::string> text_lines(std::string_view bytes);

// The longest line a note may have, in bytes. A line is laid out whole on the desktop and
// redrawn whole while the caret blinks in it; up to this length that stays a small cost.
inline constexpr std::size_t kMaxNoteLineBytes = std::size_t{16} << 10;

struct TextRead {
    bool ok = false;                 // the whole file was read
    std::vector<std::string> lines;  // every complete line read, also after a failure
};

// Reads a note. Only a regular file of a sensible size is read (see
// read_whole_file); anything else fails at once with no lines. A line longer
// than kMaxNoteLineBytes fails the read, with the lines before it.
TextRead read_text_lines(const std::filesystem::path& file);

// Writes `text` with "\n" line ends; the old file is replaced only by a
// complete new one and keeps what it is (see replace_file); false when that failed.
bool write_text_file(const std::filesystem::path& file, std::string_view text);

// "\r\n" turned into "\n".
std::string plain_line_ends(std::string_view text);

}  // namespace vexio::inline core
