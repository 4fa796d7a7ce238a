#include "main_window/main_window_texts.h"

#include <array>
#include <vector>

#include "conversion/conversion_window.h"
#include "core/settings_file.h"
#include "forms/window_names.h"
#include "functions/calendar.h"
#include "main_window/main_window.h"

namespace vexio::inline main_window {

namespace {

using enum TextKind;

constexpr std::array kLanguageItems{
    LanguageItem{"ita", Language::Italian},
    LanguageItem{"deu", Language::German},
    LanguageItem{"eng", Language::English},
};

// The date key's caption in calendar mode, written when the language changes.
constexpr std::array kDateKey{
    Text{Caption, "numero_periodi", -1, {"Data/gg", "D/tages", "D/days"}}};

// In calendar mode the sine key is the date key.
constexpr std::array kCalendarTips = std::to_array<Tip>({
    {"numero_periodi",
     -1,
     {"Giorni tra due date, o una data più un numero di giorni (d)",
      "Tage zwischen zwei Daten, oder ein Datum plus Tage (d)",
      "Days between two dates, or a date plus a number of days (d)"}},
});

// The keys' captions, then the menus'.
std::vector<Text> read_texts() {
    const std::span<const Text> keys = MainWindow::control_table().texts;
    const std::span<const Text> menus = MainWindow::menu_table().texts;
    std::vector<Text> out(keys.begin(), keys.end());
    out.insert(out.end(), menus.begin(), menus.end());
    return out;
}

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
    static const std::vector<Text> texts = read_texts();
    return texts;
}

std::span<const LanguageItem> language_items() {
    return kLanguageItems;
}

void apply_main_window_language(Form& form1, const CalcState& state) {
    apply_texts(form1, main_window_texts(), state.language);
    for (const LanguageItem& item : kLanguageItems) {
        set_checked(form1, item.item, state.language == item.language);
    }
    apply_date_format(form1, state);
    apply_main_window_tips(form1, state);
}

void apply_main_window_tips(Form& form1, const CalcState& state) {
    const Language language = state.language;
    apply_tips(form1, language);
    if (state.calendar_mode) apply_tips(form1, kCalendarTips, language);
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
