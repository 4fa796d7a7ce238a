/*
 * Tests how the bytes of a text file become lines of UTF-8 and which byte strings count as valid
 * UTF-8. Both halves are tables of rows run through one parameterised test each. The first table
 * covers line ends, the byte order mark and bytes that need reading as Windows-1252. The second
 * covers the validity check by itself.
 */
#include "core/text_file.h"

#include <gtest/gtest.h>

namespace vexio {
namespace {

using Lines = std::vector<std::string>;

// One row: the raw bytes of a file and the lines expected from them. The lines are UTF-8 whatever
// the bytes were.
struct LinesCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

class TextLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(TextLines, Table) {
    EXPECT_EQ(text_lines(GetParam().bytes), GetParam().lines);
}

// A line feed ends a line, and a carriage return is dropped just before one but is text elsewhere.
// A final line feed adds no empty line after it. Bytes that form no complete UTF-8 sequence are
// converted one by one: \xE2\x82 followed by x gives two characters, while the full \xE2\x82\xAC
// later in the same line stays one. A sequence is not joined across a line feed.
INSTANTIATE_TEST_SUITE_P(
    Table, TextLines,
    ::testing::Values(
        LinesCase{"empty_file_has_no_lines", "", {}}, LinesCase{"line_feeds", "a\nb\n", {"a", "b"}},
        LinesCase{"carriage_return_line_feeds", "a\r\nb\r\n", {"a", "b"}},
        LinesCase{"last_line_without_end", "a\nb", {"a", "b"}},
        LinesCase{"empty_lines_kept", "\n\nx\n", {"", "", "x"}},
        LinesCase{"lone_carriage_return_is_text", "a\rb\n", {"a\rb"}},
        LinesCase{"byte_order_mark_dropped", "\xEF\xBB\xBFperch\xC3\xA9\n", {"perché"}},
        LinesCase{"utf8_kept", "citt\xC3\xA0, 3\t4\n", {"città, 3\t4"}},
        LinesCase{
            "windows_1252_read_as_such", "citt\xE0 \x80 5\r\nna\xEFve\r\n", {"città € 5", "naïve"}},
        // Only the bytes that are not UTF-8 are read as Windows-1252, so saving
        // the note again changes nothing else.
        LinesCase{"utf8_with_one_stray_byte", "f\xC3\xBCr \xFC caff\xC3\xA8\n", {"für ü caffè"}},
        LinesCase{"stray_continuation_byte", "\xC3\xA0\xA0\n", {"à\u00A0"}},
        LinesCase{"cut_sequence_then_valid_one", "\xE2\x82x \xE2\x82\xAC\n", {"â‚x €"}},
        LinesCase{"sequence_cut_by_line_end", "\xC3\n\xA9 \xC3\xA9\n", {"Ã", "© é"}},
        LinesCase{"overlong_form_read_bytewise", "\xC0\xAF \xC3\xA9\n", {"À¯ é"}}),
    [](const auto& row) { return std::string(row.param.name); });

struct Utf8Case {
    const char* name;
    std::string bytes;
    bool valid;
};

class ValidUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(ValidUtf8, Table) {
    EXPECT_EQ(is_valid_utf8(GetParam().bytes), GetParam().valid);
}

// The rejected rows go beyond broken sequences. An overlong form uses more bytes than its
// character needs, a surrogate is no character of its own, and the last row lies just above
// U+10FFFF, so a check of lead and continuation bits alone would let these pass.
INSTANTIATE_TEST_SUITE_P(Table, ValidUtf8,
                         ::testing::Values(Utf8Case{"ascii", "abc", true},
                                           Utf8Case{"two_bytes", "\xC3\xA0", true},
                                           Utf8Case{"three_bytes", "\xE2\x82\xAC", true},
                                           Utf8Case{"four_bytes", "\xF0\x9F\x98\x80", true},
                                           Utf8Case{"lone_latin1_byte", "\xE0", false},
                                           Utf8Case{"cut_sequence", "\xE2\x82", false},
                                           Utf8Case{"overlong", "\xC0\xAF", false},
                                           Utf8Case{"overlong_three", "\xE0\x80\xAF", false},
                                           Utf8Case{"surrogate", "\xED\xA0\x80", false},
                                           Utf8Case{"beyond_unicode", "\xF4\x90\x80\x80", false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vexio
