/*
 * Puts the tips of a form's rows on its menus and controls in one language. A row whose name the
 * form does not have is skipped, and a later row for the same target replaces an earlier one.
 */
#include "platform/tips.h"

#include "platform/form.h"

namespace vexio {

std::string_view tip_in(const TipText& text, std::string_view language) {
    if (language == "de") return text.de;
    if (language == "en") return text.en;
    // Italian also serves every code other than "de" and "en".
    return text.it;
}

void apply_tips(Form& form, std::span<const Tip> rows, std::string_view language) {
    for (const Tip& row : rows) {
        const std::string_view tip = tip_in(row.text, language);
        if (row.index == menu_item) {
            if (MenuItem* m = form.find_menu(row.name)) m->tip = tip;
        } else if (Control* c = form.find(row.name, row.index)) {
            c->tip = tip;
        }
    }
}

void apply_tips(Form& form, std::string_view language) {
    for (std::span<const Tip> rows : form.tips)
        apply_tips(form, rows, language);
}

}  // namespace vexio
