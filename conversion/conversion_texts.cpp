#include "conversion/conversion_texts.h"

namespace vexio {

namespace {

using T = TextTarget;

constexpr ConversionText texts[] = {
    {T::Caption, "", -1, "Misure", "Measures", "Maßeinheiten"},
    {T::Control, "Option3", 0, "L&unghezza", "&Lenght", "&Länge"},
    {T::Control, "Option3", 1, "&Area", "&Area", "&Fläche"},
    {T::Control, "Option3", 2, "&Volume solidi", "&Volume (solid)", "&Raummaße"},
    {T::Control, "Option3", 3, "Capacità li&quidi", "&Capacity (fluid)", "&Hohlmaße"},
    {T::Control, "Option3", 4, "&Capacità aridi", "Capacity (&dry)", "H&olmaße (f. Kör.)"},
    {T::Control, "Option3", 5, "&Peso", "&Mass", "&Gewicht"},
    {T::Control, "Option3", 6, "Vel&ocità", "&Speed", "Gesch&windigkeit"},
    {T::Control, "Option3", 7, "&Temperatura", "&Temperature", "&Temperatur"},
    {T::Control, "Option3", 8, "&Lavoro", "&Work", "&Arbeit"},
    {T::Control, "Option3", 9, "Poten&za", "&Power", "&Kraft"},
    {T::Control, "Option3", 10, "Pre&ssione", "P&ressure", "&Druck"},
    {T::Control, "Option3", 11, "&Numeri", "&Numbers", "&Zhalen"},
    {T::Control, "copia", -1, "copia", "copy", "Copy"},
    {T::Control, "incolla", -1, "incolla", "paste", "Paste"},
    {T::Control, "chs", -1, "cas", "chs", "chs"},
    {T::Control, "calcola", -1, "calcola", "compute", "rechnen"},
    {T::Control, "esci", -1, "exit", "exit", "exit"},
    {T::Control, "clx", -1, "Can", "Clx", "Clx"},
    {T::Control, "Label1", -1, "Da:", "From:", "Von:"},
    {T::Control, "Frame1", -1, "Da", "From", "Von"},
    {T::Control, "Frame2", -1, "A", "To", "In"},
    {T::Control, "Label2", -1, "A:", "To:", "In:"},
    {T::EnterNumber, "", -1, "immetti numero", "introduce number", "Zahl eingeben"},
    {T::TooLarge, "", -1, "valore troppo elevato", "value too large", "Wert zu groß"},
    {T::Menu, "suono", -1, "&Suono", "&Sound", "&Ton"},
    {T::Menu, "suo", -1, "Suono predefinito di &Windows", "Predifined sound of &Windows",
     "&Windows standard Ton"},
    {T::Menu, "suo1", -1, "Suono &proprio", "&Special sound", "&Sondernton"},
    {T::Menu, "suo2", -1, "&Nessun suono", "Sound &off", "&Kein Ton"},
    {T::Menu, "piano", -1, "In &primo piano", "&On top", "In &Vordergrund"},
    {T::Menu, "primo", -1, "&Sempre in primo piano", "&Always on top", "&Immer in Vordergrund"},
    {T::Menu, "ingombro", -1, "&Ingombro", "&Minimize", "&Minimalwindow"},
};

}  // namespace

std::span<const ConversionText> conversion_texts() {
    return texts;
}

const std::string_view* text_in(const ConversionText& t, std::string_view language) {
    if (language == "it") return &t.it;
    if (language == "en") return &t.en;
    if (language == "de") return &t.de;
    return nullptr;
}

}  // namespace vexio
