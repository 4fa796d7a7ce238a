/*
 * Runs a table of single keystrokes through edit_text_box and compares the new text and caret, or
 * the lack of any edit, with each row. A second test checks the key lookups: key_named from a
 * written name, key_for_character from a typed character.
 */
#include "tools/text_box_editing.h"

#include <gtest/gtest.h>

#include "tools/script_keys.h"

namespace vexio::script {
namespace {

struct EditCase {
    const char* name;
    const char* text;
    // Both count characters, not bytes: in "é€" a start of 1 lies after the two-byte é. A start
    // past the end is pulled back to it.
    int start, length;
    char32_t typed;
    bool multiline;
    const char* result;  // nullptr: the text stays as it is
    // Compared only when result is set. Enter moves it by two, since it inserts "\r\n": from 1 to
    // 3 in "ab".
    int caret;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class EditTextBox : public testing::TestWithParam<EditCase> {};

TEST_P(EditTextBox, EditsLikeANativeTextBox) {
    const EditCase& c = GetParam();
    const auto edited = edit_text_box(c.text, c.start, c.length, c.typed, c.multiline);
    if (!c.result) {
        EXPECT_FALSE(edited);
        return;
    }
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->text, c.result);
    EXPECT_EQ(edited->caret, c.caret);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditTextBox,
    testing::Values(EditCase{"InsertsAtTheCaret", "12", 1, 0, U'x', false, "1x2", 2},
                    EditCase{"ReplacesTheSelection", "1234", 1, 2, U'x', false, "1x4", 2},
                    EditCase{"ClampsACaretPastTheEnd", "12", 9, 3, U'3', false, "123", 3},
                    EditCase{"CountsCharactersNotBytes", "é€", 1, 0, U'x', false, "éx€", 2},
                    EditCase{"BackspaceDeletesBeforeTheCaret", "123", 2, 0, U'\b', false, "13", 1},
                    EditCase{"BackspaceDeletesTheSelection", "1234", 1, 2, U'\b', false, "14", 1},
                    EditCase{"BackspaceAtTheStart", "12", 0, 0, U'\b', false, nullptr, 0},
                    EditCase{"BackspaceRemovesAWholeCharacter", "a€", 2, 0, U'\b', false, "a", 1},
                    EditCase{"EnterInASingleLineBox", "1", 1, 0, U'\r', false, nullptr, 0},
                    EditCase{"EnterInAMultiLineBox", "ab", 1, 0, U'\r', true, "a\r\nb", 3},
                    EditCase{"EscapeIsNotText", "1", 1, 0, U'\x1b', true, nullptr, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ScriptKeys, NamesAndCharacters) {
    EXPECT_EQ(key_named("Delete")->code, keys::Delete);
    EXPECT_EQ(key_named("F5")->code, keys::F5);
    const auto space = key_named("Space");
    EXPECT_EQ(space->code, keys::Space);
    EXPECT_EQ(space->character, U' ');
    const auto alt = key_named("Alt+g");
    ASSERT_TRUE(alt);
    EXPECT_TRUE(alt->alt);
    EXPECT_EQ(alt->character, U'g');
    EXPECT_FALSE(key_named("F6"));
    // After "Alt+" exactly one character must follow: none or two give no key.
    EXPECT_FALSE(key_named("Alt+"));
    EXPECT_FALSE(key_named("Alt+gh"));
    EXPECT_FALSE(key_named("enter"));

    // Control characters come back as a key code with character 0, printable ones as a character
    // with code 0.
    EXPECT_EQ(key_for_character(U'\b').code, keys::Backspace);
    EXPECT_EQ(key_for_character(U'\b').character, 0u);
    EXPECT_EQ(key_for_character(U'\n').code, keys::Enter);
    EXPECT_EQ(key_for_character(U'5').code, 0);
    EXPECT_EQ(key_for_character(U'5').character, U'5');
}

}  // namespace
}  // namespace vexio::script
