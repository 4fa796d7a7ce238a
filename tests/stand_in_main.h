/*
 * Provides a small replacement for the main window, so that tests of other windows need not build
 * the real one. Its constructor fills the form with named controls and a menu tree, and
 * register_stand_in_main hands the desktop a factory that makes it on demand. Tests can then look
 * up controls and menus by name and read how often the window was activated.
 */
#pragma once

#include <memory>
#include <utility>

#include "forms/desktop.h"
#include "forms/form.h"
#include "forms/window_names.h"

namespace vexio {

// Stands in for the main window in the tests of the other windows: it has the names of form1's
// keys and menus that they and the language switch touch, as designed in Italian, and counts
// its activations.
class StandInMain : public Form {
  public:
    StandInMain() : Form(window_names::kMain) {
        width = 4380;
        height = 6240;
        // The first pair is spelled out because the braced list takes its element type from it;
        // the bare pairs after it convert to that type.
        for (auto [name, text] : {std::pair{"salva", "salva"},
                                  {"carica", "apri"},
                                  {"rcl", "Ric"},
                                  {"copia", "copia"},
                                  {"incolla", "incolla"},
                                  {"giu", "GIU"},
                                  {"last", "ULT"},
                                  {"decimali", "&dec"},
                                  {"numero_periodi", "sen"},
                                  {"entra", "ENT"},
                                  {"sto", "Mem"}}) {
            add({.name = name, .kind = ControlKind::Button, .text = text});
        }
        // Added apart from the loop because it carries an index beside its name, which the pairs
        // above have no place for.
        add({.name = "Command1", .index = 10, .kind = ControlKind::Button, .text = ","});
        add({.name = "indica", .kind = ControlKind::Label, .text = "E"});
        // This label and the next start without text, unlike "indica".
        add({.name = "nom_giorno", .kind = ControlKind::Label});
        add({.name = "calend", .kind = ControlKind::Label});

        // Items nest to form submenus: "guida" holds "Ling", which holds the three languages.
        // "ita" starts checked, in step with the Italian captions.
        menus() = {
            {.name = "guida",
             .caption = "Menu",
             .items = {{.name = "Ling",
                        .caption = "&Lingua",
                        .items = {{.name = "ita", .caption = "&Italiano", .checked = true},
                                  {.name = "deu", .caption = "&Deutsch"},
                                  {.name = "eng", .caption = "&English"}}},
                       {.name = "gui", .caption = "Guida"},
                       {.name = "formato",
                        .caption = "&Formato data",
                        .items = {{.name = "eur", .caption = "&Europa (31/08/1869)"},
                                  {.name = "usa", .caption = "&USA (08/31/1869)"}}},
                       {.name = "uscita", .caption = "&Salva in uscita"},
                       {.name = "piano", .caption = "Sempre in &primo piano"},
                       {.name = "sep", .caption = "-"},
                       {.name = "fine", .caption = "E&xit"}}},
            {.name = "colore",
             .caption = "Colore",
             .items = {{.name = "ver", .caption = "Verde"},
                       {.name = "ver1", .caption = "Verde scuro"},
                       {.name = "ros", .caption = "Rosso"},
                       {.name = "ros1", .caption = "Rosso scuro"},
                       {.name = "azz", .caption = "Azzurro"},
                       {.name = "blu", .caption = "Blu"},
                       {.name = "blu1", .caption = "Blu scuro"},
                       {.name = "ner", .caption = "Nero"},
                       {.name = "gri", .caption = "Argento"}}},
            {.name = "suono",
             .caption = "Suono",
             .items = {{.name = "suo1", .caption = "Suono &proprio"},
                       {.name = "suo", .caption = "Suono predefinito di &Windows"},
                       {.name = "suo2", .caption = "&Nessun suono"}}},
            {.name = "Tastiera",
             .caption = "Tastiera",
             .items = {{.name = "tasti", .caption = "&Comandi da tastiera"}}},
            {.name = "info", .caption = "&Vexio!"},
        };
        // Comes after the loop, which has added "entra" by now.
        set_focus("entra");
    }
    // Replaces the base class's activation and does not call it, so activating this window has no
    // effect but the count.
    void activate() override { ++activations; }
    // Starts at 0 for each instance and is not reset here; a test that needs the effect of one
    // step should compare the values before and after it.
    int activations = 0;
};

// Registers the stand-in under the main window's name. Call it before the windows under test:
// the desktop takes the first window registered for the main one.
inline void register_stand_in_main(Desktop& desktop) {
    // The lambda builds a new window at each call and passes its ownership to the caller. The name
    // given here must match the one the constructor passes to Form, hence the shared constant.
    desktop.register_form(window_names::kMain, [] { return std::make_unique<StandInMain>(); });
}

}  // namespace vexio
