#include "session/preferences.h"

#include <array>

namespace vexio::inline session {

namespace {

constexpr std::array kSoundMenuTips = std::to_array<Tip>({
    {"suono", menu_item, {"Suoni dei tasti", "Tastentöne", "Key sounds"}},
    {"suo1",
     menu_item,
     {"Usa i suoni propri del programma", "Eigene Töne des Programms abspielen",
      "Play the program's own sounds"}},
    {"suo",
     menu_item,
     {"Usa il segnale acustico del sistema", "Den Signalton des Systems verwenden",
      "Use the system's standard beep"}},
    {"suo2",
     menu_item,
     {"Nessun suono dei tasti; gli errori suonano comunque",
      "Keine Tastentöne; Fehler ertönen weiterhin", "No key sounds; errors still sound"}},
});

constexpr std::array kCompanionMenuTips = std::to_array<Tip>({
    {"piano", menu_item, {"Finestra in primo piano", "Fenster im Vordergrund", "Window on top"}},
    {"primo",
     menu_item,
     {"Tieni questa finestra sopra tutte le altre", "Dieses Fenster über allen anderen halten",
      "Keep this window above all others"}},
    {"sempre",
     menu_item,
     {"Tieni questa finestra sopra tutte le altre", "Dieses Fenster über allen anderen halten",
      "Keep this window above all others"}},
    {"ingombro",
     menu_item,
     {"Riduci la finestra al titolo e ai menu, o ripristinala",
      "Fenster auf Titel- und Menüleiste verkleinern oder wiederherstellen",
      "Shrink the window to its title and menus, or restore it"}},
});

}  // namespace

void choose_sound_mode(Session& s, SoundMode mode) {
    if (mode == SoundMode::SystemBeep) {
        play_key_sound(s);
        s.state.sound_mode = mode;
    } else {
        s.state.sound_mode = mode;
        play_key_sound(s);
    }
    // Losing the preference file costs only this choice at the next start.
    save_preference(s, SettingsRecord::Sound);
    // Every window's items show the mode now in force, also in a window that is
    // not activated again before its menu is opened (the main window).
    for (Form* f : s.desktop.loaded_forms()) {
        if (f->find_menu("suo1")) show_sound_marks(*f, mode);
    }
}

MenuItem sound_menu() {
    return {.name = "suono",
            .caption = "&Suono",
            .items = {{.name = "suo1", .caption = "Suono &proprio"},
                      {.name = "suo", .caption = "Suono predefinito di &Windows"},
                      {.name = "suo2", .caption = "&Nessun suono"}}};
}

std::span<const Tip> sound_menu_tips() {
    return kSoundMenuTips;
}

std::span<const Tip> companion_menu_tips() {
    return kCompanionMenuTips;
}

void show_sound_marks(Form& f, SoundMode mode) {
    f.menu("suo1").checked = mode == SoundMode::OwnFiles;
    f.menu("suo").checked = mode == SoundMode::SystemBeep;
    f.menu("suo2").checked = mode == SoundMode::None;
}

}  // namespace vexio::inline session
