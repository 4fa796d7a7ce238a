#include "core/error_table.h"

#include <gtest/gtest.h>

namespace vexio {
namespace {

TEST(ErrorTable, TextsByLanguage) {
    struct Row {
        int code;
        const char* language;
        const char* text;
    };
    for (const Row& r : {
             Row{1, "it", "Divisione per zero"},
             Row{1, "de", "Geteilt durch Null"},
             Row{1, "en", "Divisione per zero"},
             Row{3, "de", "Würzel von Null"},
             Row{15, "it", "Fuori dei valori consentiti"},
             Row{15, "en", "Fori dei valori consentiti"},
             Row{16, "de", "Wurzel von einer neg. Nummer"},
             Row{0, "de", "Fehler"},
         }) {
        auto text = error_text(r.code, r.language);
        ASSERT_TRUE(text) << r.code << r.language;
        EXPECT_EQ(*text, r.text) << r.code << r.language;
    }
}

TEST(ErrorTable, UnknownCodeOrLanguageShowsNothing) {
    EXPECT_FALSE(error_text(4, "it"));
    EXPECT_FALSE(error_text(1, "fr"));
    EXPECT_FALSE(error_text(1, ""));
}

}  // namespace
}  // namespace vexio
