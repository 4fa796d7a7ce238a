#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "help/help_windows.h"
#include "memory_platform/fake_platform.h"
#include "session/session.h"
#include "tests/test_dir.h"

namespace vexio::testing {

// A main window with the names of form1's keys and menus that the help windows and
// the language switch touch, as designed in Italian; it counts its activations.
class StandInMain : public Form {
  public:
    StandInMain() : Form("form1") {
        width = 4380;
        height = 6240;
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
        add({.name = "Command1", .index = 10, .kind = ControlKind::Button, .text = ","});
        add({.name = "indica", .kind = ControlKind::Label, .text = "E"});
        add({.name = "nom_giorno", .kind = ControlKind::Label});
        add({.name = "calend", .kind = ControlKind::Label});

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
        set_focus("entra");
    }
    void activate() override { ++activations; }
    int activations = 0;
};

// Every caption of a form, keys and menu items, as "name(index)=text" lines.
inline std::vector<std::string> all_captions(const Form& f) {
    std::vector<std::string> out;
    for (const Control& c : f.controls()) {
        out.push_back(c.name + "(" + std::to_string(c.index) + ")=" + c.text);
    }
    auto walk = [&out](auto& self, const std::vector<MenuItem>& items) -> void {
        for (const MenuItem& m : items) {
            out.push_back(m.name + "=" + m.caption + (m.checked ? " [x]" : ""));
            self(self, m.items);
        }
    };
    walk(walk, f.menus());
    return out;
}

// A session on the fake platform with a fresh data directory, the stand-in
// main window shown and the help windows registered.
class HelpFixture : public ::testing::Test {
  protected:
    HelpFixture() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        s.state.language = "it";
        s.state.sound_mode = SoundMode::OwnFiles;
        s.desktop.register_form("form1", [] { return std::make_unique<StandInMain>(); });
        register_help_windows(s);
        main = &s.desktop.form_as<StandInMain>("form1");
        main->left = 10;
        main->top = 10;
        s.desktop.show(*main);
        platform.take_sounds();
    }
    // The data directory lies in a directory of the test's own, removed with it.
    TestDir home;
    std::string dir = (home / "data").string();
    FakePlatform platform{dir};
    Session s{platform};
    StandInMain* main = nullptr;
};

}  // namespace vexio::testing
