// The main window's menus, one row per item with its caption and tip, and what
// they do: colours, sounds, always on top, save on exit, the date format, the
// languages, help, the keyboard card and the about box.
#include <array>
#include <string_view>
#include <vector>

#include "help/about_window.h"
#include "help/keyboard_window.h"
#include "main_window/companions.h"
#include "main_window/main_window.h"
#include "main_window/main_window_texts.h"
#include "session/companion_menus.h"
#include "session/companion_window.h"
#include "session/preferences.h"

namespace vexio::inline main_window {

namespace {

// One colour scheme: the key pad's background and the today's-date label's text.
struct ColourScheme {
    // The value kept in st_.colour and in the settings file. It equals the row's position in
    // kSchemes plus one, so renumbering a scheme would change the colour that an existing settings
    // file selects.
    int number;
    // The name of the scheme's row in the colour menu. The code here reads it only to recognise
    // "ros"; the menu rows pass the scheme number, not this name.
    std::string_view item;
    // Given to both Frame1 and calend, so the label has the same background as the key pad around
    // it.
    Rgb back;
    Rgb text;
};

// Rows must stay in ascending order of number without gaps, because choose_colour indexes by
// position and does not search. The menu lists the schemes in another order, with "ros" third and
// "ner" eighth, which is harmless since each menu row names its scheme by number.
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
// Nine is also the upper limit that apply_colour tests before it calls choose_colour, so adding or
// removing a scheme means changing both. The check covers the count alone, not whether the numbers
// follow the positions.
static_assert(kSchemes.size() == 9);

// The label's colours when no scheme applies. They equal those of scheme 9, but are kept apart
// because show_designed_colours leaves the key pad without a colour of its own, while scheme 9
// sets one.
constexpr Rgb kDesignedCalendBack = rgb(0xC0C0C0);
constexpr Rgb kDesignedCalendText = rgb(0x404040);

}  // namespace

// The menu bar, left to right.
const MenuTable<MainWindow>& MainWindow::menu_table() {
    const auto colour = [](int scheme) {
        // The number is captured by value because the handler stays in the static table long after
        // this call has returned; a reference to the parameter would dangle. The window comes in
        // as an argument, so the table is not tied to one MainWindow object.
        return [scheme](MainWindow& w) { w.choose_colour(scheme); };
    };
    // Built like colour above, but the handler passes the session to a free function, as the sound
    // mode is not handled by a method of this window.
    const auto sound = [](SoundMode mode) {
        return [mode](MainWindow& w) { choose_sound_mode(w.s_, mode); };
    };
    // Built once, on the first call, and shared from then on. Tips and translated texts are listed
    // as Italian, German, English. The name fields are lookup keys: menu("piano"), menu("uscita"),
    // "eur", "usa" and the language items are found by these strings elsewhere, so a renamed row
    // needs its lookups renamed too. The check mark on "ita" is just the starting value, since
    // apply_main_window_language sets the three language marks from the state.
    static const MenuTable<MainWindow> table({
        {.name = "guida",
         .caption = "Menu",
         .tip = {"Lingua, guida, formato data, salvataggio e primo piano",
                 "Sprache, Hilfe, Datumsformat, Speichern und Vordergrund",
                 "Language, help, date format, saving and keeping on top"},
         // Opening it is a key press of its own.
         .choose = [](MainWindow& w) { w.press(Key::Menu); },
         .items =
             {{.name = "Ling",
               .caption = "&Lingua",
               .tip = {"Lingua del programma", "Sprache des Programms", "Program language"},
               .items = {{.name = "ita",
                          .caption = "&Italiano",
                          .tip = {"Usa l'italiano", "Italienisch verwenden", "Use Italian"},
                          .checked = true,
                          .choose = [](MainWindow& w) { w.choose_language(Language::Italian); }},
                         {.name = "deu",
                          .caption = "&Deutsch",
                          .tip = {"Usa il tedesco", "Deutsch verwenden", "Use German"},
                          .choose = [](MainWindow& w) { w.choose_language(Language::German); }},
                         {.name = "eng",
                          .caption = "&English",
                          .tip = {"Usa l'inglese", "Englisch verwenden", "Use English"},
                          .choose = [](MainWindow& w) { w.choose_language(Language::English); }}}},
              {.name = "gui",
               .caption = "Guida",
               .text = {"&Guida", "&Help", "&Help"},
               .tip = {"Apri la guida (F1)", "Hilfe öffnen (F1)", "Open the help (F1)"},
               .choose = [](MainWindow& w) { w.help_item(); }},
              {.name = "formato",
               .caption = "&Formato data",
               .text = {"&Formato data", "Tagesdatum &Format", "Date &format"},
               .tip = {"Ordine di giorno e mese nelle date",
                       "Reihenfolge von Tag und Monat im Datum", "Order of day and month in dates"},
               .items = {{.name = "eur",
                          .caption = "&Europa (31/08/1869)",
                          .text = {"&Europa (31/08/1869)", "&Europa (31/08/1869)",
                                   "&Europe (31/08/1869)"},
                          .tip = {"Date come giorno/mese/anno", "Datum als Tag/Monat/Jahr",
                                  "Dates as day/month/year"},
                          .choose = [](MainWindow& w) { w.choose_date_format(false); }},
                         {.name = "usa",
                          .caption = "&USA (08/31/1869)",
                          .tip = {"Date come mese/giorno/anno", "Datum als Monat/Tag/Jahr",
                                  "Dates as month/day/year"},
                          .choose = [](MainWindow& w) { w.choose_date_format(true); }}}},
              {.name = "uscita",
               .caption = "&Salva in uscita",
               .text = {"&Salva in uscita", "&Speicher beim Ausschalten", "&Save on exit"},
               .tip = {"Salva lo stato all'uscita e ripristinalo al prossimo avvio",
                       "Zustand beim Beenden speichern und beim nächsten Start wiederherstellen",
                       "Save the state on exit and restore it at the next start"},
               .choose = [](MainWindow& w) { w.save_on_exit_item(); }},
              {.name = "piano",
               .caption = "Sempre in &primo piano",
               .text = {"Sempre in primo piano", "Immer im Vordergrund", "Always on top"},
               .tip = {"Tieni la calcolatrice sopra tutte le altre finestre",
                       "Rechner über allen anderen Fenstern halten",
                       "Keep the calculator above all other windows"},
               .choose = [](MainWindow& w) { w.on_top_item(); }},
              {.name = "sep1", .caption = "-"},
              {.name = "fine",
               .caption = "E&xit",
               .tip = {"Chiudi la calcolatrice", "Rechner schließen", "Close the calculator"},
               .choose = [](MainWindow& w) { w.exit_item(); }}}},
        {.name = "colore",
         .caption = "Colore",
         .text = {"Colore", "Farben", "Colours"},
         .tip = {"Colore della tastiera", "Farbe des Tastenfelds", "Key pad colour"},
         .items = {{.name = "ver",
                    .caption = "Verde",
                    .text = {"Verde", "Grün", "Green"},
                    .tip = {"Tastiera verde", "Grünes Tastenfeld", "Green key pad"},
                    .choose = colour(1)},
                   {.name = "ver1",
                    .caption = "Verde scuro",
                    .text = {"Verde scuro", "dunkel Grün", "dark Green"},
                    .tip = {"Tastiera verde scuro", "Dunkelgrünes Tastenfeld",
                            "Dark green key pad"},
                    .choose = colour(2)},
                   {.name = "ros",
                    .caption = "Rosso",
                    .text = {"Rosso", "Rot", "Red"},
                    .tip = {"Tastiera rossa", "Rotes Tastenfeld", "Red key pad"},
                    .choose = colour(4)},
                   {.name = "ros1",
                    .caption = "Rosso scuro",
                    .text = {"Rosso scuro", "dunkel Rot", "dark Red"},
                    .tip = {"Tastiera rosso scuro", "Dunkelrotes Tastenfeld", "Dark red key pad"},
                    .choose = colour(5)},
                   {.name = "azz",
                    .caption = "Azzurro",
                    .text = {"Azzurro", "Himmelblau", "Sky-Blue"},
                    .tip = {"Tastiera azzurra", "Himmelblaues Tastenfeld", "Sky-blue key pad"},
                    .choose = colour(8)},
                   {.name = "blu",
                    .caption = "Blu",
                    .text = {"Blu", "Blau", "Blue"},
                    .tip = {"Tastiera blu", "Blaues Tastenfeld", "Blue key pad"},
                    .choose = colour(6)},
                   {.name = "blu1",
                    .caption = "Blu scuro",
                    .text = {"Blu scuro", "dunkel Blau", "dark Blue"},
                    .tip = {"Tastiera blu scuro", "Dunkelblaues Tastenfeld", "Dark blue key pad"},
                    .choose = colour(7)},
                   {.name = "ner",
                    .caption = "Nero",
                    .text = {"Nero", "Schwarz", "Black"},
                    .tip = {"Tastiera nera", "Schwarzes Tastenfeld", "Black key pad"},
                    .choose = colour(3)},
                   {.name = "gri",
                    .caption = "Argento",
                    .text = {"Argento", "Silber", "Silver"},
                    .tip = {"Tastiera argento", "Silbernes Tastenfeld", "Silver key pad"},
                    .choose = colour(9)}}},
        {.name = "suono",
         .caption = "Suono",
         .text = {"Suono", "Ton", "Sound"},
         .tip = kSoundMenuTips.menu,
         .items = {{.name = "suo1",
                    .caption = "Suono &proprio",
                    .tip = kSoundMenuTips.own,
                    .choose = sound(SoundMode::OwnFiles)},
                   {.name = "suo",
                    .caption = "Suono predefinito di &Windows",
                    .text = {"Suono predefinito di Windows", "Windows standard Ton",
                             "Predefined sound of Windows"},
                    .tip = kSoundMenuTips.system,
                    .choose = sound(SoundMode::SystemBeep)},
                   {.name = "suo2",
                    .caption = "&Nessun suono",
                    .tip = kSoundMenuTips.none,
                    .choose = sound(SoundMode::None)}}},
        {.name = "Tastiera",
         .caption = "Tastiera",
         .text = {"Tastiera", "Tastatur", "Keyboard"},
         .tip = {"Comandi da tastiera", "Tastaturbefehle", "Keyboard commands"},
         .items = {{.name = "tasti",
                    .caption = "&Comandi da tastiera",
                    .tip = {"Mostra o nascondi la scheda dei comandi da tastiera",
                            "Karte der Tastaturbefehle zeigen oder ausblenden",
                            "Show or hide the card of keyboard commands"},
                    .choose = [](MainWindow& w) { toggle_keyboard_window(w.s_); }}}},
        {.name = "info",
         .caption = "&Vexio!",
         .tip = {"Informazioni su Vexio!", "Über Vexio!", "About Vexio!"},
         .choose = [](MainWindow& w) { open_about_window(w.s_); }},
    });
    // The reference stays valid for the rest of the run, which lets main_window_texts take the
    // captions from this table once and keep them.
    return table;
}

// The scheme must be 1 to 9, and nothing here checks it: the menu rows pass constants, and
// apply_colour tests the stored number first. It is therefore also the path by which a saved
// colour comes back at start and on a restore, not just the answer to a menu click.
void MainWindow::choose_colour(int scheme) {
    // Scheme numbers start at 1 and the array at 0, so scheme 8 reads element 7, "azz".
    const ColourScheme& c = kSchemes[static_cast<std::size_t>(scheme - 1)];
    // Red is the one scheme chosen in silence.
    if (c.item != "ros") key_sound();
    ctl("Frame1").back = c.back;
    ctl("calend").back = c.back;
    ctl("calend").fore = c.text;
    // Held in memory until the window closes, when unload has write_colour_setting save it. The
    // date format and save on exit, by contrast, are saved as soon as they are chosen.
    st_.colour = static_cast<std::int16_t>(c.number);
}

// Used by apply_colour when the stored number is outside 1 to 9, for example 0. It leaves
// st_.colour alone, so the same number is written back at closing and the next start comes here
// again.
void MainWindow::show_designed_colours() {
    // Emptied rather than set to a colour, so the key pad has no background of its own; the label
    // below gets explicit values instead.
    ctl("Frame1").back.reset();
    ctl("calend").back = kDesignedCalendBack;
    ctl("calend").fore = kDesignedCalendText;
}

// The check mark is what gets toggled, and the state and the windows then follow it. This relies
// on load having set the mark from st_.always_on_top; if the two differed, the first click would
// seem to do nothing.
void MainWindow::on_top_item() {
    key_sound();
    MenuItem& item = menu("piano");
    item.checked = !item.checked;
    st_.always_on_top = item.checked;
    place_band_topmost(s_, item.checked);
}

// The flag set here acts at two later moments: unload writes the exit snapshot only if it is on,
// and load restores the windows and shows "slv" only if it is on.
void MainWindow::save_on_exit_item() {
    key_sound();
    MenuItem& item = menu("uscita");
    item.checked = !item.checked;
    ctl("slv").visible = item.checked;
    // Must precede the save: save_preference is given just the session and the kind of record, so
    // the value it writes has to be in the state already.
    st_.save_on_exit = item.checked;
    // An unwritable settings file loses the choice only for the next start.
    (void)save_preference(s_, SettingsRecord::SaveOnExit);
}

// With usa false, dates read day/month/year; with true, month/day/year. Both marks are written
// each time, so exactly one is checked whatever was set before, and choosing the current format
// again changes nothing.
void MainWindow::choose_date_format(bool usa) {
    key_sound();
    menu("eur").checked = !usa;
    menu("usa").checked = usa;
    // assign(1, c) replaces the whole text with a single character. This line and the next write
    // the same two captions as apply_date_format does after a language change, so the characters
    // must agree in both places.
    ctl("indica").text.assign(1, usa ? 'U' : 'E');
    ctl("Command1", 10).text.assign(1, usa ? '.' : ',');
    // Set before the save and the redraw, so that the settings file and the registers both get the
    // new order and not the previous one.
    st_.usa_dates = usa;
    (void)save_preference(s_, SettingsRecord::UsaDates);
    redraw_registers();
}

// No check mark is set here: switch_language stores and saves the choice, then rewrites the
// captions, marks and tips of this window from the state. It also closes the conversion window if
// that is open.
void MainWindow::choose_language(Language language) {
    key_sound();
    switch_language(s_, language);
    // Has to come after the switch, because it picks the help file from st_.language; called
    // earlier, it would leave F1 on the help of the previous language.
    follow_language_help();
}

void MainWindow::help_item() {
    key_sound();
    show_help(s_);
}

}  // namespace vexio::inline main_window
