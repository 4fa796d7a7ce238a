// The main window's menus: colours, sounds, always on top, save on exit, the
// date format, the languages, help, the keyboard card and the about box.
#include <array>
#include <string_view>

#include "help/about_window.h"
#include "help/keyboard_window.h"
#include "main_window/companions.h"
#include "main_window/main_window.h"
#include "main_window/main_window_texts.h"
#include "session/companion_window.h"
#include "session/preferences.h"

namespace vexio::inline main_window {

namespace {

// One colour scheme: the key pad's background and the today's-date label's text.
struct ColourScheme {
    int number;
    std::string_view item;
    Rgb back;
    Rgb text;
};

constexpr std::array kSchemes{
    ColourScheme{1, "ver", rgb(0x008000), rgb(0xC0FFC0)},
    ColourScheme{2, "ver1", rgb(0x0E4F0B), rgb(0x00C000)},
    ColourScheme{3, "ner", rgb(0x000000), rgb(0xC0C000)},
    ColourScheme{4, "ros", rgb(0xC04000), rgb(0x80FFFF)},
    ColourScheme{5, "ros1", rgb(0x860216), rgb(0x80FFFF)},
    ColourScheme{6, "blu", rgb(0x000080), rgb(0x80FFFF)},
    ColourScheme{7, "blu1", rgb(0x12025B), rgb(0x80FFFF)},
    ColourScheme{8, "azz", rgb(0xACC9FD), rgb(0x000080)},
    ColourScheme{9, "gri", rgb(0xC0C0C0), rgb(0x404040)},
};
static_assert(kSchemes.size() == 9);

constexpr Rgb kDesignedCalendBack = rgb(0xC0C0C0);
constexpr Rgb kDesignedCalendText = rgb(0x404040);

struct SoundItem {
    std::string_view item;
    SoundMode mode;
};

constexpr std::array kSoundItems{
    SoundItem{"suo1", SoundMode::OwnFiles},
    SoundItem{"suo", SoundMode::SystemBeep},
    SoundItem{"suo2", SoundMode::None},
};

}  // namespace

void MainWindow::bind_wiring_handlers() {
    for (const ColourScheme& c : kSchemes)
        on_menu(c.item, [this, n = c.number] { choose_colour(n); });
    for (const SoundItem& i : kSoundItems)
        on_menu(i.item, [this, m = i.mode] { choose_sound(m); });
    on_menu("piano", [this] { on_top_item(); });
    on_menu("uscita", [this] { save_on_exit_item(); });
    on_menu("eur", [this] { choose_date_format(false); });
    on_menu("usa", [this] { choose_date_format(true); });
    for (const LanguageItem& l : language_items())
        on_menu(l.item, [this, language = l.language] { choose_language(language); });
    on_menu("gui", [this] { help_item(); });
    on_menu("tasti", [this] { toggle_keyboard_window(s_); });
    on_menu("info", [this] { open_about_window(s_); });
}

void MainWindow::choose_colour(int scheme) {
    const ColourScheme& c = kSchemes[static_cast<std::size_t>(scheme - 1)];
    // Red is the one scheme chosen in silence.
    if (c.item != "ros") key_sound();
    ctl("Frame1").back = c.back;
    ctl("calend").back = c.back;
    ctl("calend").fore = c.text;
    st_.colour = static_cast<std::int16_t>(c.number);
}

void MainWindow::show_designed_colours() {
    ctl("Frame1").back.reset();
    ctl("calend").back = kDesignedCalendBack;
    ctl("calend").fore = kDesignedCalendText;
}

void MainWindow::choose_sound(SoundMode mode) {
    choose_sound_mode(s_, mode);
}

void MainWindow::on_top_item() {
    key_sound();
    MenuItem& item = menu("piano");
    item.checked = !item.checked;
    st_.always_on_top = item.checked;
    place_band_topmost(s_, item.checked);
}

void MainWindow::save_on_exit_item() {
    key_sound();
    MenuItem& item = menu("uscita");
    item.checked = !item.checked;
    ctl("slv").visible = item.checked;
    st_.save_on_exit = item.checked;
    // An unwritable settings file loses the choice only for the next start.
    (void)save_preference(s_, SettingsRecord::SaveOnExit);
}

void MainWindow::choose_date_format(bool usa) {
    key_sound();
    menu("eur").checked = !usa;
    menu("usa").checked = usa;
    ctl("indica").text.assign(1, usa ? 'U' : 'E');
    ctl("Command1", 10).text.assign(1, usa ? '.' : ',');
    st_.usa_dates = usa;
    (void)save_preference(s_, SettingsRecord::UsaDates);
    redraw_registers();
}

void MainWindow::choose_language(Language language) {
    key_sound();
    switch_language(s_, language);
    follow_language_help();
}

void MainWindow::help_item() {
    key_sound();
    show_help(s_);
}

}  // namespace vexio::inline main_window
