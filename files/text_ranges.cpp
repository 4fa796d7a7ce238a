/*
 * Translates character positions into byte offsets, so that selections in UTF-8 text are cut and
 * replaced without splitting a character. Both range functions go through byte_range, which does
 * the clipping for them.
 */
#include "files/text_ranges.h"

#include <algorithm>

namespace vexio::inline files {

namespace {

bool continuation(char c) {
    // Continuation bytes have the form 10xxxxxx. In "è" (C3 A8), A8 masks to 0x80 and matches,
    // while C3 masks to 0xC0 and starts a character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte offset of character `n` (the end when the text is shorter).
std::size_t byte_offset(std::string_view text, int n) {
    std::size_t i = 0;
    for (int k = 0; k < n && i < text.size(); ++k) {
        ++i;
        while (i < text.size() && continuation(text[i]))
            ++i;
    }
    return i;
}

struct ByteRange {
    std::size_t begin, end;
};

ByteRange byte_range(std::string_view text, int start, int length) {
    start = std::max(start, 0);
    length = std::max(length, 0);
    const std::size_t begin = byte_offset(text, start);
    // The length is counted on from begin, not from the start of the text. For "aèb", start 1 and
    // length 1 give bytes 1 to 3.
    const std::size_t end = begin + byte_offset(text.substr(begin), length);
    return {begin, end};
}

}  // namespace

int char_count(std::string_view text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return !continuation(c); }));
}

std::string text_range(std::string_view text, int start, int length) {
    const ByteRange r = byte_range(text, start, length);
    return std::string(text.substr(r.begin, r.end - r.begin));
}

std::string replace_range(std::string_view text, int start, int length,
                          std::string_view replacement) {
    // A length of 0 inserts, an empty replacement deletes, and a start beyond the end appends.
    const ByteRange r = byte_range(text, start, length);
    std::string out(text.substr(0, r.begin));
    out += replacement;
    out += text.substr(r.end);
    return out;
}

}  // namespace vexio::inline files
