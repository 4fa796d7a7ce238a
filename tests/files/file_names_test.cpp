/*
 * Table tests for turning a name typed by the user into a full path, and for telling whether such
 * a name is hidden. Both tests work on text alone: results are compared as strings, and the tests
 * create no files.
 */
#include "files/file_names.h"

#include <gtest/gtest.h>

namespace vexio {
namespace {

struct NameCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    const char* typed;
    const char* extension;
    const char* file;  // nullptr: refused
};

class ResolveTypedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ResolveTypedName, Table) {
    const NameCase& c = GetParam();
    const auto file = resolve_typed_name(c.typed, "/home/anna/dati", c.extension);
    // A refused name has no path to compare, so the case ends here.
    if (!c.file) {
        EXPECT_FALSE(file) << file->string();
        return;
    }
    // Stops the test on an unexpected refusal, before the result is dereferenced.
    ASSERT_TRUE(file);
    EXPECT_EQ(file->string(), c.file);
}

// The extension is added unless the name already ends in it, in either case: CONTO.95D stays,
// conto.txt becomes conto.txt.95d. Only relative names get the directory; /tmp/x just becomes
// /tmp/x.txt. A backslash or a drive letter is an ordinary character here.
INSTANTIATE_TEST_SUITE_P(
    Table, ResolveTypedName,
    ::testing::Values(
        NameCase{"relative_gets_directory_and_extension", "conto", ".95d",
                 "/home/anna/dati/conto.95d"},
        NameCase{"extension_kept", "conto.95d", ".95d", "/home/anna/dati/conto.95d"},
        NameCase{"extension_in_capitals_kept", "CONTO.95D", ".95d", "/home/anna/dati/CONTO.95D"},
        NameCase{"other_extension_extended", "conto.txt", ".95d", "/home/anna/dati/conto.txt.95d"},
        NameCase{"absolute_taken_as_it_is", "/tmp/x", ".txt", "/tmp/x.txt"},
        NameCase{"relative_sub_directory", "vecchi/conto", ".txt",
                 "/home/anna/dati/vecchi/conto.txt"},
        NameCase{"blanks_and_accents", "conto di città", ".txt",
                 "/home/anna/dati/conto di città.txt"},
        NameCase{"drive_letter_is_just_a_name", "c:\\dati\\x", ".95d",
                 "/home/anna/dati/c:\\dati\\x.95d"},
        NameCase{"empty_refused", "", ".95d", nullptr},
        NameCase{"blanks_only_refused", "   ", ".95d", nullptr},
        NameCase{"directory_only_refused", "vecchi/", ".95d", nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

struct HiddenCase {
    const char* name;
    const char* typed;
    bool hidden;
};

class NamesHiddenFile : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(NamesHiddenFile, Table) {
    EXPECT_EQ(names_hidden_file(GetParam().typed, ".95d"), GetParam().hidden);
}

// A leading dot in any part of the path hides the name, directories included. As directories, .
// and .. are exempt, so ../conto is not hidden; standing alone they are taken as the file's name
// and count as hidden.
INSTANTIATE_TEST_SUITE_P(
    Table, NamesHiddenFile,
    ::testing::Values(HiddenCase{"plain_name", "conto", false},
                      HiddenCase{"leading_dot", ".conto", true},
                      HiddenCase{"leading_dot_with_extension", ".conto.95d", true},
                      HiddenCase{"dot_inside", "conto.2024", false},
                      HiddenCase{"a_dot_alone_becomes_a_hidden_name", ".", true},
                      HiddenCase{"two_dots_alone_too", "..", true},
                      HiddenCase{"hidden_directory", ".vecchi/conto", true},
                      HiddenCase{"hidden_directory_in_an_absolute_name", "/home/anna/.dati/conto",
                                 true},
                      HiddenCase{"parent_directory", "../conto", false},
                      HiddenCase{"current_directory", "./conto", false},
                      HiddenCase{"absolute_name", "/home/anna/conto", false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vexio
