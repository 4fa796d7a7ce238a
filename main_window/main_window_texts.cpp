#include "main_window/main_window_texts.h"

#include <array>

#include "conversion/conversion_window.h"
#include "core/settings_file.h"
#include "functions/calendar.h"
#include "main_window/main_window_tips.h"

namespace vexio {

namespace {

using enum TextTarget;

// Texts not listed here ("Menu", "&Lingua", "E&xit", "&USA (08/31/1869)",
// the other sound items, "&Vexio!", digits and function keys) read the same
// in every language.
constexpr std::array kTexts{
    MainWindowText{Menu, "Tastiera", -1, "Tastiera", "Tastatur", "Keyboard"},
    MainWindowText{Key, "salva", -1, "salva", "save", "save"},
    MainWindowText{Key, "carica", -1, "apri", "load", "load"},
    MainWindowText{Key, "rcl", -1, "Ric", "Rcl", "Rcl"},
    MainWindowText{Key, "copia", -1, "copia", "Copy", "copy"},
    MainWindowText{Key, "incolla", -1, "incolla", "Paste", "paste"},
    MainWindowText{Key, "giu", -1, "GIU", "Down", "Down"},
    MainWindowText{Key, "last", -1, "ULT", "Letzt", "Last"},
    MainWindowText{Key, "decimali", -1, "&dec", "de&z", "&dec"},
    MainWindowText{Menu, "gui", -1, "&Guida", "&Help", "&Help"},
    MainWindowText{Menu, "formato", -1, "&Formato data", "Tagesdatum &Format", "Date &format"},
    MainWindowText{Menu, "eur", -1, "&Europa (31/08/1869)", "&Europa (31/08/1869)",
                   "&Europe (31/08/1869)"},
    MainWindowText{Menu, "uscita", -1, "&Salva in uscita", "&Speicher beim Ausschalten",
                   "&Save on exit"},
    MainWindowText{Menu, "piano", -1, "Sempre in primo piano", "Immer im Vordergrund",
                   "Always on top"},
    MainWindowText{Menu, "suono", -1, "Suono", "Ton", "Sound"},
    MainWindowText{Menu, "suo", -1, "Suono predefinito di Windows", "Windows standard Ton",
                   "Predefined sound of Windows"},
    MainWindowText{Menu, "colore", -1, "Colore", "Farben", "Colours"},
    MainWindowText{Menu, "ros", -1, "Rosso", "Rot", "Red"},
    MainWindowText{Menu, "ros1", -1, "Rosso scuro", "dunkel Rot", "dark Red"},
    MainWindowText{Menu, "blu", -1, "Blu", "Blau", "Blue"},
    MainWindowText{Menu, "blu1", -1, "Blu scuro", "dunkel Blau", "dark Blue"},
    MainWindowText{Menu, "ver", -1, "Verde", "Grün", "Green"},
    MainWindowText{Menu, "ver1", -1, "Verde scuro", "dunkel Grün", "dark Green"},
    MainWindowText{Menu, "azz", -1, "Azzurro", "Himmelblau", "Sky-Blue"},
    MainWindowText{Menu, "ner", -1, "Nero", "Schwarz", "Black"},
    MainWindowText{Menu, "gri", -1, "Argento", "Silber", "Silver"},
};

struct LanguageItem {
    std::string_view item;
    std::string_view code;
};

constexpr std::array kLanguageItems{
    LanguageItem{"ita", "it"},
    LanguageItem{"deu", "de"},
    LanguageItem{"eng", "en"},
};

// The date key's caption in calendar mode, written when the language changes.
constexpr MainWindowText kDateKey{Key, "numero_periodi", -1, "Data/gg", "D/tages", "D/days"};

void set_caption(Form& form, TextTarget target, std::string_view name, int index,
                 std::string_view text) {
    if (target == Key) {
        if (form.find(name, index)) form.set_text(name, index, text);
    } else if (MenuItem* m = form.find_menu(name)) {
        m->caption = std::string(text);
    }
}

void set_checked(Form& form, std::string_view item, bool checked) {
    if (MenuItem* m = form.find_menu(item)) m->checked = checked;
}

void apply_date_format(Form& form1, const CalcState& state) {
    const bool usa = state.usa_dates == 1;
    set_checked(form1, "eur", !usa);
    set_checked(form1, "usa", usa);
    set_caption(form1, Key, "indica", -1, usa ? "U" : "E");
    set_caption(form1, Key, "Command1", 10, usa ? "." : ",");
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
    set_caption(form1, Key, kDateKey.name, kDateKey.index, text_for(kDateKey, s.state.language));
    write_today_label(s, form1);
}

}  // namespace

std::span<const MainWindowText> main_window_texts() {
    return kTexts;
}

std::string_view text_for(const MainWindowText& row, std::string_view language) {
    if (language == "de") return row.de;
    if (language == "en") return row.en;
    return row.it;
}

void apply_main_window_language(Form& form1, const CalcState& state) {
    for (const MainWindowText& row : kTexts) {
        set_caption(form1, row.target, row.name, row.index, text_for(row, state.language));
    }
    for (const LanguageItem& item : kLanguageItems) {
        set_checked(form1, item.item, item.code == state.language);
    }
    apply_date_format(form1, state);
    apply_main_window_tips(form1, state);
}

void switch_language(Session& s, std::string language) {
    s.state.language = std::move(language);
    s.platform.use_language(s.state.language);
    // An unwritable settings file only loses the choice for the next run.
    (void)save_preference(s, SettingsRecord::Language);

    // Tips speak the new language in every open window at once, so hovering
    // never shows the old one; captions follow as each window's design says.
    for (Form* f : s.desktop.loaded_forms())
        apply_tips(*f, s.state.language);
    Form* form1 = s.desktop.loaded("form1");
    if (form1) {
        apply_main_window_language(*form1, s.state);
        if (s.state.calendar_mode == 1) apply_calendar_language(s, *form1);
    }

    if (s.state.measures_window_state == MeasuresWindowState::Open) {
        close_conversion_window(s);
        s.state.measures_window_state = MeasuresWindowState::Closed;
    }
}

}  // namespace vexio
