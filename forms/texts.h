#pragma once

#include <span>
#include <string_view>

#include "core/language.h"

namespace vexio::inline forms {

class Form;

// What a row of a text table sets.
enum class TextKind {
    Title,    // the window's caption; the row's name is empty
    Caption,  // a control's caption
    Menu,     // a menu item's caption
};

// One text of a window in the three languages.
struct Text {
    TextKind kind;
    std::string_view name;  // the control or menu item
    int index;              // the control's array index, -1 outside an array
    Wording text;
};

// Writes the rows' texts in the language onto the window; rows naming a control
// or menu item the window lacks are skipped, so one table can serve windows
// that name an item differently.
void apply_texts(Form& form, std::span<const Text> rows, Language language);

// The same for every table the window lists in its `text_tables`, in order.
void apply_texts(Form& form, Language language);

// A window's tips and texts in the language.
void apply_tips_and_texts(Form& form, Language language);

}  // namespace vexio::inline forms
