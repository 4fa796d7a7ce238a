#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexio::inline tools::script {

// A text box's text after an edit and where the caret stands (in characters).
struct EditedText {
    std::string text;
    int caret = 0;
};

// What a text box does with a character its handlers let through, the way a
// native text box edits: a printable character replaces the selection,
// Backspace deletes the selection or the character before the caret, Enter
// starts a new line in a multi-line box. Selection places count characters
// and are clamped to the text. Nothing when the box leaves its text alone.
std::optional<EditedText> edit_text_box(std::string_view text, int selection_start,
                                        int selection_length, char32_t typed, bool multiline);

}  // namespace vexio::inline tools::script
