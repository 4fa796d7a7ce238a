/*
 * Turns the bytes of a note into UTF-8 lines and writes text back with plain line ends.
 * read_text_lines first cuts the bytes after a failed read or at an overlong line, then text_lines
 * drops the byte-order mark, splits and converts. Validation and conversion both step with
 * utf8_sequence_length, so they agree on what is valid.
 */
#include "core/text_file.h"

#include <algorithm>

#include "core/cp1252.h"
#include "core/file_store.h"

namespace vexio::inline core {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> split_lines(std::string_view bytes) {
    std::vector<std::string> out;
    // A line feed at the very end leaves nothing to split, so "a\nb\n" gives two lines, not three.
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.emplace_back(line);
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return out;
}

}  // namespace

std::size_t utf8_sequence_length(std::string_view bytes, std::size_t at) {
    const auto b = static_cast<unsigned char>(bytes[at]);
    std::size_t extra = 0;
    char32_t c = 0;
    if (b < 0x80) {
        return 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
        extra = 1, c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        extra = 2, c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        extra = 3, c = b & 0x07;
    } else {
        // Continuation bytes cannot begin a sequence, C0 and C1 could begin only overlong forms,
        // and F5 upwards only values beyond Unicode.
        return 0;
    }
    if (at + extra >= bytes.size()) return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto cont = static_cast<unsigned char>(bytes[at + k]);
        if ((cont & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 starts with 3 and gives 3 × 64 + 41 = 233,
        // which is é.
        c = (c << 6) | (cont & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode.
    if ((extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000) || (c >= 0xD800 && c <= 0xDFFF) ||
        c > 0x10FFFF)
        return 0;
    return extra + 1;
}

bool is_valid_utf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = utf8_sequence_length(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string utf8_or_cp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = utf8_sequence_length(bytes, i);
        if (length == 0) {
            // Only one byte is converted before the next attempt, so a valid sequence right after
            // a stray byte stays whole.
            out += cp1252_to_utf8(bytes.substr(i, 1));
            ++i;
        } else {
            out.append(bytes, i, length);
            i += length;
        }
    }
    return out;
}

std::vector<std::string> text_lines(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> lines = split_lines(bytes);
    // Lines can be split before conversion because a line feed byte never occurs inside a longer
    // UTF-8 sequence.
    if (!is_valid_utf8(bytes)) {
        for (std::string& line : lines)
            line = utf8_or_cp1252(line);
    }
    return lines;
}

namespace {

// Where the first line longer than the notepad takes begins, or npos.
std::size_t first_overlong_line(std::string_view bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        // A last line without a line feed gives npos, which min turns into the end of the text.
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::size_t length = end - start;
        if (end > start && bytes[end - 1] == '\r') --length;
        // A line of exactly the limit passes. The bytes are counted as read, before a conversion
        // that can make the line longer.
        if (length > kMaxNoteLineBytes) return start;
        start = end + 1;
    }
    return std::string_view::npos;
}

}  // namespace

TextRead read_text_lines(const fs::path& file) {
    FileRead read = read_whole_file(file);
    std::string& bytes = read.bytes;
    bool ok = read.status == ReadStatus::Ok;
    if (!ok) {
        // Only whole lines count after a failure; the part after the last line end is lost.
        const std::size_t last_end = bytes.rfind('\n');
        bytes.resize(last_end == std::string::npos ? 0 : last_end + 1);
    }
    if (const std::size_t cut = first_overlong_line(bytes); cut != std::string_view::npos) {
        // Everything from the overlong line on is dropped, shorter lines after it included.
        bytes.resize(cut);
        ok = false;
    }
    return {ok, text_lines(bytes)};
}

std::string plain_line_ends(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A carriage return is dropped only before a line feed; a lone one stays in the text.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

bool write_text_file(const fs::path& file, std::string_view text) {
    return replace_file(file, plain_line_ends(text));
}

}  // namespace vexio::inline core
