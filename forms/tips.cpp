/*
 * Writes tooltips in the chosen language onto controls and menu items, and holds the tips shared
 * by the digit keys. A row's index decides whether its name is looked up among the menu items or
 * the controls, and later tables overwrite earlier ones.
 */
#include "forms/tips.h"

#include <array>

#include "forms/form.h"

namespace vexio::inline forms {

namespace {

constexpr std::array kDigitKeys = std::to_array<Tip>({
    {"Command1", 0, {"Cifra 0", "Ziffer 0", "Digit 0"}},
    {"Command1", 1, {"Cifra 1", "Ziffer 1", "Digit 1"}},
    {"Command1", 2, {"Cifra 2", "Ziffer 2", "Digit 2"}},
    {"Command1", 3, {"Cifra 3", "Ziffer 3", "Digit 3"}},
    {"Command1", 4, {"Cifra 4", "Ziffer 4", "Digit 4"}},
    {"Command1", 5, {"Cifra 5", "Ziffer 5", "Digit 5"}},
    {"Command1", 6, {"Cifra 6", "Ziffer 6", "Digit 6"}},
    {"Command1", 7, {"Cifra 7", "Ziffer 7", "Digit 7"}},
    {"Command1", 8, {"Cifra 8", "Ziffer 8", "Digit 8"}},
    {"Command1", 9, {"Cifra 9", "Ziffer 9", "Digit 9"}},
    {"Command1", 10, {"Separatore decimale (.)", "Dezimaltrennzeichen (.)", "Decimal point (.)"}},
});

}  // namespace

// The array has static storage, so windows can keep this span in their tips list.
std::span<const Tip> digit_key_tips() {
    return kDigitKeys;
}

void apply_tips(Form& form, std::span<const Tip> rows, Language language) {
    for (const Tip& row : rows) {
        const std::string_view tip = row.text.in(language);
        // This test has to come first, because Form::find() returns null for indexes below -1.
        if (row.index == menu_item) {
            if (MenuItem* m = form.find_menu(row.name)) m->tip = tip;
        } else if (Control* c = form.find(row.name, row.index)) {
            c->tip = tip;
        }
    }
}

void apply_tips(Form& form, Language language) {
    for (std::span<const Tip> rows : form.tips)
        apply_tips(form, rows, language);
}

}  // namespace vexio::inline forms
