/*
 * Checks the text layer of the script language: splitting a line into words, reading a control
 * name with an optional index, and converting UTF-8. Good splits run from a table, while malformed
 * input must give an error or an empty result.
 */
#include "tools/script_lexer.h"

#include <gtest/gtest.h>

namespace vexio::script {
namespace {

struct SplitCase {
    const char* name;
    const char* line;
    std::vector<std::string> words;
};

// GoogleTest finds this by argument lookup and shows the case name in place of raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitWords : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitWords, GivesTheWords) {
    const Words w = split_words(GetParam().line);
    EXPECT_EQ(w.error, "");
    EXPECT_EQ(w.words, GetParam().words);
}

// In the raw strings the lexer itself receives the backslashes: inside quotes \t becomes a tab,
// outside them a\n stays three characters.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitWords,
    testing::Values(
        SplitCase{"Blank", "   \t ", {}}, SplitCase{"Comment", "  # click form1 off", {}},
        SplitCase{"HashInsideALineIsAWord", "set Form3 Note #1", {"set", "Form3", "Note", "#1"}},
        SplitCase{"TabsAndRunsOfBlanks", "click\tform1   entra ", {"click", "form1", "entra"}},
        SplitCase{"CarriageReturnAtTheEnd", "sounds\r", {"sounds"}},
        SplitCase{"QuotedBlanks", "type form1 \"1 2\"", {"type", "form1", "1 2"}},
        SplitCase{"EmptyQuotedWord", "set Form29 Text1 \"\"", {"set", "Form29", "Text1", ""}},
        SplitCase{"Escapes", R"(clipboard "a\"b\\c\td\re\nf")", {"clipboard", "a\"b\\c\td\re\nf"}},
        SplitCase{"QuotedHash", "type form1 \"#\"", {"type", "form1", "#"}},
        SplitCase{"BackslashOutsideQuotesIsKept",
                  R"(expect form1 x a\n)",
                  {"expect", "form1", "x", "a\\n"}},
        SplitCase{"Utf8", "pick Form28 Mis1 \"m²\"", {"pick", "Form28", "Mis1", "m²"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SplitWordsErrors, LinesThatCannotBeRead) {
    // In order: a quote never closed, one whose closing quote is escaped, an unknown escape, text
    // glued to a closing quote, and a quote opening inside a word.
    for (const char* line : {"clipboard \"open", "clipboard \"a\\\"", "clipboard \"bad\\x\"",
                             "clipboard \"a\"b", "clipboard a\"b\""}) {
        SCOPED_TRACE(line);
        EXPECT_NE(split_words(line).error, "");
    }
}

TEST(ParseNameRef, ReadsNamesAndIndices) {
    const auto plain = parse_name_ref("entra");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->name, "entra");
    // An index of -1 means the name had none, which is why a written "a(-1)" is refused below.
    EXPECT_EQ(plain->index, -1);

    const auto element = parse_name_ref("Command1(10)");
    ASSERT_TRUE(element);
    EXPECT_EQ(element->name, "Command1");
    EXPECT_EQ(element->index, 10);
    EXPECT_EQ(name_ref_text(*element), "Command1(10)");

    for (const char* bad : {"", "(3)", "a()", "a(x)", "a(-1)", "a(1", "a1)", "a(1)b", "a(1 )"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parse_name_ref(bad));
    }
}

TEST(Utf8, DecodesAndRejectsMalformedText) {
    // One character for each UTF-8 length, from one byte to four.
    EXPECT_EQ(decode_utf8("aé€😀"), std::u32string(U"aé€😀"));
    // Two sequences cut short, a lone continuation byte, an overlong slash, a surrogate and a byte
    // UTF-8 never uses.
    for (const char* bad : {"\xC3", "\xE2\x82", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xFF"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(bad)));
        EXPECT_FALSE(decode_utf8(bad));
    }
    std::string round;
    for (char32_t c : std::u32string(U"aé€😀"))
        round += encode_utf8(c);
    EXPECT_EQ(round, "aé€😀");
}

}  // namespace
}  // namespace vexio::script
