/*
 * Writes a window's captions in the chosen language from its text tables. Tables are applied in
 * order, so where two rows name the same item the later one stands.
 */
#include "forms/texts.h"

#include "forms/form.h"

namespace vexio::inline forms {

void apply_texts(Form& form, std::span<const Text> rows, Language language) {
    for (const Text& row : rows) {
        const std::string_view text = row.text.in(language);
        switch (row.kind) {
            case TextKind::Title:
                form.caption = text;
                break;
            case TextKind::Caption:
                // Going through set_text() means a change of language also runs the control's
                // change handler when the wording differs.
                if (Control* c = form.find(row.name, row.index)) form.set_text(*c, text);
                break;
            case TextKind::Menu:
                if (MenuItem* m = form.find_menu(row.name)) m->caption = text;
                break;
        }
    }
}

void apply_texts(Form& form, Language language) {
    for (std::span<const Text> rows : form.text_tables)
        apply_texts(form, rows, language);
}

void apply_tips_and_texts(Form& form, Language language) {
    apply_tips(form, language);
    apply_texts(form, language);
}

}  // namespace vexio::inline forms
