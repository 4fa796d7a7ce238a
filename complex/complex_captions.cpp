/*
 * Keeps captions in three languages and writes the column for the chosen one into a form. The tips
 * are set first, then the table is walked row by row; each row names its target, and its flag
 * decides whether that name is looked up among the menus or the other controls. A row therefore
 * has to match the name given where the control is created, such as copia1 to copia4.
 */
#include "complex/complex_captions.h"

namespace vexio {

namespace {

struct Caption {
    const char* control;
    bool menu;
    const char* it;
    const char* de;
    const char* en;
};

constexpr Caption captions[] = {
    {"altro", false, "altro", "mehr", "more"},
    {"incolla1", false, "incolla", "paste", "paste"},
    {"incolla2", false, "incolla", "paste", "paste"},
    {"incolla3", false, "incolla", "paste", "paste"},
    {"incolla4", false, "incolla", "paste", "paste"},
    {"copia1", false, "copia", "copy", "copy"},
    {"copia2", false, "copia", "copy", "copy"},
    {"copia3", false, "copia", "copy", "copy"},
    {"copia4", false, "copia", "copy", "copy"},
    {"ric", false, "Ric", "Rcl", "Rcl"},
    {"entra", false, "entra", "Enter", "enter"},
    {"esci", false, "esci", "Off", "Off"},
    {"ultimo", false, "ult", "Letzt", "Last"},
    {"piano", true, "&In primo piano", "In &Vordergrund", "&On top"},
    {"primo", true, "&Sempre in primo piano", "&Immer in Vordergrund", "&Always on top"},
    {"ingombro", true, "In&gombro", "&Minimalwindow", "&Minimize"},
    {"suono", true, "&Suono", "&Ton", "&Sound"},
    {"suo1", true, "Suono &proprio", "&Sondernton", "&Special sound"},
    {"suo", true, "Suono predefinito di &Windows", "&Windows standard Ton",
     "Predifined sound of &Windows"},
    {"suo2", true, "&Nessun suono", "&Kein Ton", "Sound &off"},
};

}  // namespace

void apply_complex_captions(Form& f, std::string_view language) {
    apply_tips(f, language);
    for (const Caption& c : captions) {
        const char* text = language == "it"   ? c.it
                           : language == "de" ? c.de
                           : language == "en" ? c.en
                                              : nullptr;
        // The language is the same for all rows, so an unknown code leaves at the first row,
        // before a single caption has changed.
        if (!text) return;
        if (c.menu) {
            f.menu(c.control).caption = text;
        } else {
            f.ctl(c.control).text = text;
        }
    }
}

}  // namespace vexio
