/*
 * Builds the three red file error boxes from one table of designs and shows them modally.
 * show_file_error_box remembers the active window by name, fetches the form for the box and gives
 * the desktop a closing callback that brings that window back. Each window keeps its box_, which
 * selects its row table and decides whether its button makes a sound; load then fills in the texts
 * for the session's language.
 */
#include "files/error_boxes.h"

#include <algorithm>
#include <array>
#include <string>

#include "forms/window_frame.h"
#include "forms/window_names.h"

namespace vexio::inline files {

namespace {

constexpr Rgb kRed = rgb(0xFF0000);
constexpr Rgb kWhite = rgb(0xFFFFFF);

// What sets the three boxes apart.
struct BoxDesign {
    FileErrorBox box;
    const char* name;
    // Italian, German, English, in that order; the choice among them is made in load.
    Wording message;
    bool key_sound;  // Form10's key is silent
};

constexpr std::array kBoxes{
    BoxDesign{FileErrorBox::MissingName,
              window_names::kMissingNameBox,
              {"Manca il nome del file!", "Es fehlt der Filename!", "File name missing!"},
              true},
    BoxDesign{FileErrorBox::WrongName,
              window_names::kWrongNameBox,
              {"Nome di file errato o mancante!", "Der Filename ist falsch or es fehlt!",
               "File's name wrong or missing!"},
              true},
    BoxDesign{FileErrorBox::CannotOpen,
              window_names::kCannotOpenBox,
              {"Impossibile aprire il File !", "Impossibile aprire il File !",
               "Impossibile aprire il File !"},
              false},
};

const BoxDesign& design_of(FileErrorBox box) {
    // Every FileErrorBox value must have an entry in kBoxes, as the found position is dereferenced
    // at once.
    return *std::ranges::find(kBoxes, box, &BoxDesign::box);
}

}  // namespace

const char* error_box_name(FileErrorBox box) {
    return design_of(box).name;
}

const ControlTable<ErrorBoxWindow>& ErrorBoxWindow::control_table(FileErrorBox box) {
    using Table = ControlTable<ErrorBoxWindow>;
    const auto rows = [](const BoxDesign& design) -> std::vector<Table::Row> {
        return {
            {.control = {.name = "Label1",
                         .kind = ControlKind::Label,
                         .left = 120,
                         .top = 240,
                         .width = 4455,
                         .height = 375,
                         .font = {.bold = true},
                         .back = kRed,
                         .fore = kWhite,
                         .alignment = Alignment::Centre},
             .caption = design.message},
            {.control = {.name = "Command1",
                         .kind = ControlKind::Button,
                         .text = "O.K.",
                         .left = 1860,
                         .top = 720,
                         .width = 1095,
                         .height = 375},
             .tip = {"Chiudi il messaggio (Invio)", "Meldung schließen (Eingabe)",
                     "Close the message (Enter)"},
             .click =
                 [](ErrorBoxWindow& w, int) {
                     // The handler is kept in a static table shared by windows, so it reads the
                     // box and the session from w. The sound comes before unload, after which w is
                     // not touched.
                     if (design_of(w.box_).key_sound) play_key_sound(w.s_);
                     if (Desktop* d = w.desktop()) d->unload(w);
                 }},
        };
    };
    // In the order of kBoxes.
    static const Table tables[] = {Table({}, rows(kBoxes[0])), Table({}, rows(kBoxes[1])),
                                   Table({}, rows(kBoxes[2]))};
    // design_of returns a reference into kBoxes, so the difference is its index, 2 for CannotOpen.
    // tables must therefore keep the order and length of kBoxes.
    return tables[&design_of(box) - kBoxes.data()];
}

ErrorBoxWindow::ErrorBoxWindow(Session& s, FileErrorBox box)
    : Form(error_box_name(box)), s_(s), box_(box) {
    caption = "Errore";
    width = 4800;
    height = client_height(1650, false);
    close_box = false;
    minimize_box = false;
    back = kRed;
    add_rows(control_table(box));
    // With the close box off, the one button takes both the cancel and the default role.
    cancel_control = "Command1";
    default_control = "Command1";
}

void ErrorBoxWindow::load() {
    const Language language = s_.state.language;
    apply_texts(*this, language);
    apply_tips(*this, language);
    set_focus("Command1");
    play_file_error_sound(s_);
    topmost = true;
}

void show_file_error_box(Session& s, FileErrorBox box) {
    const Form* before = s.desktop.active();
    // The name is kept instead of the pointer because the window may be unloaded while the box is
    // up. The callback looks it up again and does nothing if it is gone or hidden.
    const std::string back_to = before ? before->name() : std::string();
    Form& f = s.desktop.form(error_box_name(box));
    if (before) place_over(f, *before);
    // back_to is copied into the callback, while s is held by reference and must outlive the box.
    s.desktop.show_modal(f, [&s, back_to] {
        if (back_to.empty()) return;
        if (Form* w = s.desktop.loaded(back_to); w && s.desktop.is_shown(*w))
            s.desktop.activate(*w);
    });
}

}  // namespace vexio::inline files
