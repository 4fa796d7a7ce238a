#include "equations/equation_texts.h"

namespace vexio {

namespace {

enum class Target { Title, Control, Menu };

struct Text {
    Target target;
    const char* name;
    const char* it;
    const char* de;
    const char* en;
};

// "incolla e", the root labels, "r", "i", the letters and the equation never change.
constexpr Text texts[] = {
    {Target::Title, "", "Equazioni", "Gleichungen", "Equations"},
    {Target::Control, "calcola", "calcola", "Rechnen", "compute"},
    {Target::Control, "mem1", "Mem", "Sto", "Sto"},
    {Target::Control, "mem2", "Mem", "Sto", "Sto"},
    {Target::Control, "mem3", "Mem", "Sto", "Sto"},
    {Target::Control, "mem4", "Mem", "Sto", "Sto"},
    {Target::Control, "esci", "Esci", "Exit", "exit"},
    {Target::Control, "Label26", "copia", "Copy", "copy"},
    {Target::Control, "incolla_a", "incolla a", "paste a", "paste a"},
    {Target::Control, "incolla_b", "incolla b", "paste b", "paste b"},
    {Target::Control, "incolla_c", "incolla c", "paste c", "paste c"},
    {Target::Control, "incolla_d", "incolla d", "paste d", "paste d"},
    {Target::Menu, "suono", "&Suono", "&Ton", "&Sound"},
    {Target::Menu, "suo", "Suono predefinito di &Windows", "&Windows standard Ton",
     "Predifined sound of &Windows"},
    {Target::Menu, "suo1", "Suono &proprio", "&Sondernton", "&Special sound"},
    {Target::Menu, "suo2", "&Nessun suono", "&Kein Ton", "Sound &off"},
    {Target::Menu, "piano", "In &primo piano", "In &Vordergrund", "&On top"},
    {Target::Menu, "sempre", "&Sempre in primo piano", "&Immer in Vordergrund", "&Always on top"},
    {Target::Menu, "ingombro", "&Ingombro", "&Minimalwindow", "&Minimize"},
};

}  // namespace

void apply_equation_texts(Form& f, std::string_view language) {
    apply_tips(f, language);
    for (const Text& t : texts) {
        const char* text = language == "it"   ? t.it
                           : language == "de" ? t.de
                           : language == "en" ? t.en
                                              : nullptr;
        if (!text) return;
        switch (t.target) {
            case Target::Title:
                f.caption = text;
                break;
            case Target::Control:
                f.ctl(t.name).text = text;
                break;
            case Target::Menu:
                f.menu(t.name).caption = text;
                break;
        }
    }
}

}  // namespace vexio
