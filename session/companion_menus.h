#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "forms/menu_table.h"
#include "session/companion_window.h"
#include "session/preferences.h"

namespace vexio::inline session {

// The menus the companion windows share, as rows of their menu tables: always
// on top, the compact size and the sounds. W is the window's class; it gives
// its session as `session()`.

// The tips of the "Suono" menu and its items, which the main window's own sound menu shares.
struct SoundMenuTips {
    Wording menu;
    Wording own;
    Wording system;
    Wording none;
};
inline constexpr SoundMenuTips kSoundMenuTips{
    .menu = {"Suoni dei tasti", "Tastentöne", "Key sounds"},
    .own = {"Usa i suoni propri del programma", "Eigene Töne des Programms abspielen",
            "Play the program's own sounds"},
    .system = {"Usa il segnale acustico del sistema", "Den Signalton des Systems verwenden",
               "Use the system's standard beep"},
    .none = {"Nessun suono dei tasti; gli errori suonano comunque",
             "Keine Tastentöne; Fehler ertönen weiterhin", "No key sounds; errors still sound"},
};

// The captions most companion windows give their on-top and compact menus.
inline constexpr Wording kOnTopMenuText{"In &primo piano", "In &Vordergrund", "&On top"};
inline constexpr Wording kCompactMenuText{"&Ingombro", "&Minimalwindow", "&Minimize"};

// "piano", with the window's own always-on-top item `item` ("primo" or "sempre").
template <class W>
MenuRow<W> on_top_menu_row(std::string_view caption, std::string_view item,
                           Wording text = kOnTopMenuText) {
    return {
        .name = "piano",
        .caption = caption,
        .text = text,
        .tip = {"Finestra in primo piano", "Fenster im Vordergrund", "Window on top"},
        .items = {{.name = item,
                   .caption = "&Sempre in primo piano",
                   .text = {"&Sempre in primo piano", "&Immer in Vordergrund", "&Always on top"},
                   .tip = {"Tieni questa finestra sopra tutte le altre",
                           "Dieses Fenster über allen anderen halten",
                           "Keep this window above all others"},
                   .choose = [item](W& w) { toggle_companion_on_top(w.session(), w, item); }}}};
}

// "ingombro", which folds the window to its title and menus or gives it back.
template <class W>
MenuRow<W> compact_menu_row(std::string_view caption, std::function<void(W&)> choose,
                            Wording text = kCompactMenuText) {
    return {.name = "ingombro",
            .caption = caption,
            .text = text,
            .tip = {"Riduci la finestra al titolo e ai menu, o ripristinala",
                    "Fenster auf Titel- und Menüleiste verkleinern oder wiederherstellen",
                    "Shrink the window to its title and menus, or restore it"},
            .choose = std::move(choose)};
}

// "suono" and its items suo1, suo and suo2.
template <class W>
MenuRow<W> sound_menu_row() {
    const auto sound = [](SoundMode mode) {
        return [mode](W& w) { choose_sound_mode(w.session(), mode); };
    };
    return {.name = "suono",
            .caption = "&Suono",
            .text = {"&Suono", "&Ton", "&Sound"},
            .tip = kSoundMenuTips.menu,
            .items = {{.name = "suo1",
                       .caption = "Suono &proprio",
                       .text = {"Suono &proprio", "&Sondernton", "&Special sound"},
                       .tip = kSoundMenuTips.own,
                       .choose = sound(SoundMode::OwnFiles)},
                      {.name = "suo",
                       .caption = "Suono predefinito di &Windows",
                       .text = {"Suono predefinito di &Windows", "&Windows standard Ton",
                                "Predifined sound of &Windows"},
                       .tip = kSoundMenuTips.system,
                       .choose = sound(SoundMode::SystemBeep)},
                      {.name = "suo2",
                       .caption = "&Nessun suono",
                       .text = {"&Nessun suono", "&Kein Ton", "Sound &off"},
                       .tip = kSoundMenuTips.none,
                       .choose = sound(SoundMode::None)}}};
}

}  // namespace vexio::inline session
