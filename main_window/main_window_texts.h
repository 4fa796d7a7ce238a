#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/calc_state.h"
#include "forms/form.h"
#include "session/session.h"

namespace vexio {

// Where a text of the main window goes: a key's caption or a menu item's caption.
enum class TextTarget { Key, Menu };

// One text of the main window in the three languages.
struct MainWindowText {
    TextTarget target;
    std::string_view name;
    int index;  // array index of the key, -1 outside an array
    std::string_view it;
    std::string_view de;
    std::string_view en;
};

// Every text of form1 that changes with the language.
std::span<const MainWindowText> main_window_texts();

// The text of a row for a language; Italian for anything but "de" and "en".
std::string_view text_for(const MainWindowText& row, std::string_view language);

// Sets form1's captions for state.language: the texts of the table, the check
// marks of the language items, the date-format marks, indicator and
// decimal-point key from state.usa_dates, and the tips. Controls or items form1
// lacks are skipped.
void apply_main_window_language(Form& form1, const CalcState& state);

// What a "&Lingua" item does: stores the language and writes it to the
// settings file, rewrites the tips of every open window and form1's texts and
// marks, in calendar mode translates the day name, recaptions the date key and
// rewrites today's date, and closes an idle conversion window so it reopens in
// the new language.
// A settings file that cannot be written is ignored: the language still
// changes for this run.
void switch_language(Session& s, std::string language);

}  // namespace vexio
