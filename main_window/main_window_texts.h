#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/calc_state.h"
#include "core/language.h"
#include "forms/form.h"
#include "session/session.h"

namespace vexio::inline main_window {

// Every text of form1 that changes with the language, read from its control
// and menu rows: the keys' captions, then the menus'. Texts not listed ("Menu",
// "&Lingua", "E&xit", "&USA (08/31/1869)", the other sound items, "&Vexio!",
// digits and function keys) read the same in every language.
std::span<const Text> main_window_texts();

// A "&Lingua" item and the language it chooses.
struct LanguageItem {
    std::string_view item;
    Language language;
};
std::span<const LanguageItem> language_items();

// Sets form1's captions for state.language: the texts of the table, the check
// marks of the language items, the date-format marks, indicator and
// decimal-point key from state.usa_dates, and the tips. Controls or items form1
// lacks are skipped.
void apply_main_window_language(Form& form1, const CalcState& state);

// Sets form1's tips for state.language: its tables, and in calendar mode the
// date key's tip in place of the sine's.
void apply_main_window_tips(Form& form1, const CalcState& state);

// What a "&Lingua" item does: stores the language and writes it to the
// settings file, rewrites the tips of every open window and form1's texts and
// marks, in calendar mode translates the day name, recaptions the date key and
// rewrites today's date, and closes an idle conversion window so it reopens in
// the new language.
// A settings file that cannot be written is ignored: the language still
// changes for this run.
void switch_language(Session& s, Language language);

}  // namespace vexio::inline main_window
