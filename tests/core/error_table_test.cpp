/*
 * Looks up error texts by code and language and compares them letter for letter with the expected
 * wording, then checks that codes without a text give an empty result instead of a substitute.
 */
#include "core/error_table.h"

#include <gtest/gtest.h>

namespace vexio {
namespace {

TEST(ErrorTable, TextsByLanguage) {
    struct Row {
        int code;
        Language language;
        const char* text;
    };
    for (const Row& r : {
             Row{1, Language::Italian, "Divisione per zero"},
             Row{1, Language::German, "Geteilt durch Null"},
             Row{1, Language::English, "Divisione per zero"},
             Row{3, Language::German, "Würzel von Null"},
             Row{15, Language::Italian, "Fuori dei valori consentiti"},
             Row{15, Language::English, "Fori dei valori consentiti"},
             Row{16, Language::German, "Wurzel von einer neg. Nummer"},
             Row{0, Language::German, "Fehler"},
         }) {
        auto text = error_text(r.code, r.language);
        // The result must be tested before it is dereferenced below; ASSERT leaves the test on an
        // empty one, and the message names the failing code and language.
        ASSERT_TRUE(text) << r.code << language_code(r.language);
        EXPECT_EQ(*text, r.text) << r.code << language_code(r.language);
    }
}

TEST(ErrorTable, UnknownCodeShowsNothing) {
    EXPECT_FALSE(error_text(4, Language::Italian));
    EXPECT_FALSE(error_text(17, Language::German));
}

}  // namespace
}  // namespace vexio
