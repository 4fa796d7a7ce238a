#pragma once

#include <span>
#include <string_view>

#include "core/language.h"

namespace vexio::inline forms {

class Form;

// The index of a tip row that names a menu item rather than a control.
inline constexpr int menu_item = -2;

// What a key or menu item of a window does, as its tooltip and accessible name show it.
struct Tip {
    std::string_view name;  // the control or menu item
    int index;              // the control's array index, -1 for a lone control, or menu_item
    Wording text;
};

// Writes the rows' tips in the language onto the window's controls and menu
// items; rows the window lacks are skipped.
void apply_tips(Form& form, std::span<const Tip> rows, Language language);

// The digit keys 0 to 9 and the decimal point, Command1(0) to Command1(10), as
// the main and the conversion windows both name them.
std::span<const Tip> digit_key_tips();

// The same for every table the window lists in its `tips`, in order.
void apply_tips(Form& form, Language language);

}  // namespace vexio::inline forms
