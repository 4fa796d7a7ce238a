#include "main_window/main_window_texts.h"

#include <array>

#include "conversion/conversion_window.h"
#include "core/settings_file.h"
#include "forms/window_names.h"
#include "functions/calendar.h"
#include "main_window/main_window_tips.h"

namespace vexio::inline main_window {

namespace {

using enum TextKind;

// Texts not listed here ("Menu", "&Lingua", "E&xit", "&USA (08/31/1869)",
// the other sound items, "&Vexio!", digits and function keys) read the same
// in every language.
constexpr std::array kTexts = std::to_array<Text>({
    {Menu, "Tastiera", -1, {"Tastiera", "Tastatur", "Keyboard"}},
    {Caption, "salva", -1, {"salva", "save", "save"}},
    {Caption, "carica", -1, {"apri", "load", "load"}},
    {Caption, "rcl", -1, {"Ric", "Rcl", "Rcl"}},
    {Caption, "copia", -1, {"copia", "Copy", "copy"}},
    {Caption, "incolla", -1, {"incolla", "Paste", "paste"}},
    {Caption, "giu", -1, {"GIU", "Down", "Down"}},
    {Caption, "last", -1, {"ULT", "Letzt", "Last"}},
    {Caption, "decimali", -1, {"&dec", "de&z", "&dec"}},
    {Menu, "gui", -1, {"&Guida", "&Help", "&Help"}},
    {Menu, "formato", -1, {"&Formato data", "Tagesdatum &Format", "Date &format"}},
    {Menu, "eur", -1, {"&Europa (31/08/1869)", "&Europa (31/08/1869)", "&Europe (31/08/1869)"}},
    {Menu, "uscita", -1, {"&Salva in uscita", "&Speicher beim Ausschalten", "&Save on exit"}},
    {Menu, "piano", -1, {"Sempre in primo piano", "Immer im Vordergrund", "Always on top"}},
    {Menu, "suono", -1, {"Suono", "Ton", "Sound"}},
    {Menu,
     "suo",
     -1,
     {"Suono predefinito di Windows", "Windows standard Ton", "Predefined sound of Windows"}},
    {Menu, "colore", -1, {"Colore", "Farben", "Colours"}},
    {Menu, "ros", -1, {"Rosso", "Rot", "Red"}},
    {Menu, "ros1", -1, {"Rosso scuro", "dunkel Rot", "dark Red"}},
    {Menu, "blu", -1, {"Blu", "Blau", "Blue"}},
    {Menu, "blu1", -1, {"Blu scuro", "dunkel Blau", "dark Blue"}},
    {Menu, "ver", -1, {"Verde", "Grün", "Green"}},
    {Menu, "ver1", -1, {"Verde scuro", "dunkel Grün", "dark Green"}},
    {Menu, "azz", -1, {"Azzurro", "Himmelblau", "Sky-Blue"}},
    {Menu, "ner", -1, {"Nero", "Schwarz", "Black"}},
    {Menu, "gri", -1, {"Argento", "Silber", "Silver"}},
});

constexpr std::array kLanguageItems{
    LanguageItem{"ita", Language::Italian},
    LanguageItem{"deu", Language::German},
    LanguageItem{"eng", Language::English},
};

// The date key's caption in calendar mode, written when the language changes.
constexpr std::array kDateKey{
    Text{Caption, "numero_periodi", -1, {"Data/gg", "D/tages", "D/days"}}};

void set_key_text(Form& form, std::string_view name, int index, std::string_view text) {
    if (form.find(name, index)) form.set_text(name, index, text);
}

void set_checked(Form& form, std::string_view item, bool checked) {
    if (MenuItem* m = form.find_menu(item)) m->checked = checked;
}

void apply_date_format(Form& form1, const CalcState& state) {
    const bool usa = state.usa_dates;
    set_checked(form1, "eur", !usa);
    set_checked(form1, "usa", usa);
    set_key_text(form1, "indica", -1, usa ? "U" : "E");
    set_key_text(form1, "Command1", 10, usa ? "." : ",");
}

// Today's weekday and long date, on two lines, in the user's locale.
void write_today_label(Session& s, Form& form1) {
    if (!form1.find("calend")) return;
    const CivilDate today = s.platform.today();
    form1.set_text("calend", s.platform.weekday_name(today) + "\n" + s.platform.long_date(today));
}

void apply_calendar_language(Session& s, Form& form1) {
    if (Control* day = form1.find("nom_giorno")) {
        if (auto name = translate_day_name(day->text, s.state.language)) {
            form1.set_text("nom_giorno", *name);
        }
    }
    apply_texts(form1, kDateKey, s.state.language);
    write_today_label(s, form1);
}

}  // namespace

std::span<const Text> main_window_texts() {
    return kTexts;
}

std::span<const LanguageItem> language_items() {
    return kLanguageItems;
}

void apply_main_window_language(Form& form1, const CalcState& state) {
    apply_texts(form1, kTexts, state.language);
    for (const LanguageItem& item : kLanguageItems) {
        set_checked(form1, item.item, state.language == item.language);
    }
    apply_date_format(form1, state);
    apply_main_window_tips(form1, state);
}

void switch_language(Session& s, Language language) {
    s.state.language = language;
    s.platform.use_language(std::string(language_code(language)));
    // An unwritable settings file only loses the choice for the next run.
    (void)save_preference(s, SettingsRecord::Language);

    // Tips speak the new language in every open window at once, so hovering
    // never shows the old one; captions follow as each window's design says.
    for (Form* f : s.desktop.loaded_forms())
        apply_tips(*f, s.state.language);
    Form* form1 = s.desktop.loaded(window_names::kMain);
    if (form1) {
        apply_main_window_language(*form1, s.state);
        if (s.state.calendar_mode) apply_calendar_language(s, *form1);
    }

    if (s.state.measures_window_state == MeasuresWindowState::Open) {
        close_conversion_window(s);
        s.state.measures_window_state = MeasuresWindowState::Closed;
    }
}

}  // namespace vexio::inline main_window
