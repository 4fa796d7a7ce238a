/*
 * Works out a text box's new text and caret after one typed character. The UTF-8 text is decoded
 * to code points first, so that selection and caret count characters and not bytes, and is encoded
 * again for the result.
 */
#include "tools/text_box_editing.h"

#include <algorithm>

#include "tools/script_lexer.h"

namespace vexio::inline tools::script {

namespace {

std::string encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s)
        out += encode_utf8(c);
    return out;
}

}  // namespace

std::optional<EditedText> edit_text_box(std::string_view text, int selection_start,
                                        int selection_length, char32_t typed, bool multiline) {
    auto chars = decode_utf8(text);
    // Text that cannot be decoded is left alone.
    if (!chars) return std::nullopt;
    const int size = static_cast<int>(chars->size());
    const int start = std::clamp(selection_start, 0, size);
    // Clamped after start: in "abcd" a selection from 1 of length 9 becomes length 3.
    const int length = std::clamp(selection_length, 0, size - start);
    const auto first = static_cast<std::size_t>(start);

    std::u32string inserted;
    if (typed == U'\b') {
        if (length > 0) {
            chars->erase(first, static_cast<std::size_t>(length));
            return EditedText{encode(*chars), start};
        }
        if (start == 0) return std::nullopt;
        chars->erase(first - 1, 1);
        return EditedText{encode(*chars), start - 1};
    }
    if (typed == U'\r' || typed == U'\n') {
        if (!multiline) return std::nullopt;
        // A line break is two characters, so the caret moves on by 2.
        inserted = U"\r\n";
    } else if (typed < 0x20 || typed == 0x7F) {
        return std::nullopt;
    } else {
        inserted = std::u32string(1, typed);
    }
    chars->replace(first, static_cast<std::size_t>(length), inserted);
    return EditedText{encode(*chars), start + static_cast<int>(inserted.size())};
}

}  // namespace vexio::inline tools::script
