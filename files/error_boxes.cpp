#include "files/error_boxes.h"

#include <array>
#include <string>

#include "files/file_messages.h"
#include "files/file_tips.h"
#include "forms/window_frame.h"
#include "forms/window_names.h"

namespace vexio::inline files {

namespace {

constexpr Rgb kRed = rgb(0xFF0000);
constexpr Rgb kWhite = rgb(0xFFFFFF);

using enum TextKind;

constexpr std::array kMissingName{
    Text{Caption,
         "Label1",
         -1,
         {"Manca il nome del file!", "Es fehlt der Filename!", "File name missing!"}}};
constexpr std::array kWrongName{
    Text{Caption,
         "Label1",
         -1,
         {"Nome di file errato o mancante!", "Der Filename ist falsch or es fehlt!",
          "File's name wrong or missing!"}}};
constexpr std::array kCannotOpen{
    Text{Caption,
         "Label1",
         -1,
         {"Impossibile aprire il File !", "Impossibile aprire il File !",
          "Impossibile aprire il File !"}}};

// The box's message line.
std::span<const Text> message_of(FileErrorBox box) {
    switch (box) {
        case FileErrorBox::MissingName:
            return kMissingName;
        case FileErrorBox::WrongName:
            return kWrongName;
        case FileErrorBox::CannotOpen:
            return kCannotOpen;
    }
    return kCannotOpen;
}

}  // namespace

const char* error_box_name(FileErrorBox box) {
    switch (box) {
        case FileErrorBox::MissingName:
            return window_names::kMissingNameBox;
        case FileErrorBox::WrongName:
            return window_names::kWrongNameBox;
        case FileErrorBox::CannotOpen:
            return window_names::kCannotOpenBox;
    }
    return window_names::kCannotOpenBox;
}

ErrorBoxWindow::ErrorBoxWindow(Session& s, FileErrorBox box)
    : Form(error_box_name(box)), s_(s), box_(box) {
    caption = "Errore";
    width = 4800;
    height = client_height(1650, false);
    close_box = false;
    minimize_box = false;
    back = kRed;
    add({.name = "Label1",
         .kind = ControlKind::Label,
         .left = 120,
         .top = 240,
         .width = 4455,
         .height = 375,
         .font = {.bold = true},
         .back = kRed,
         .fore = kWhite,
         .alignment = Alignment::Centre});
    add({.name = "Command1",
         .kind = ControlKind::Button,
         .text = "O.K.",
         .left = 1860,
         .top = 720,
         .width = 1095,
         .height = 375});
    cancel_control = "Command1";
    default_control = "Command1";
    tips = {error_box_tips()};
    text_tables = {message_of(box)};
    on("Command1").click = [this](int) {
        // Form10's key is silent.
        if (box_ != FileErrorBox::CannotOpen) play_key_sound(s_);
        if (Desktop* d = desktop()) d->unload(*this);
    };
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
    const std::string back_to = before ? before->name() : std::string();
    Form& f = s.desktop.form(error_box_name(box));
    if (before) place_over(f, *before);
    s.desktop.show_modal(f, [&s, back_to] {
        if (back_to.empty()) return;
        if (Form* w = s.desktop.loaded(back_to); w && s.desktop.is_shown(*w))
            s.desktop.activate(*w);
    });
}

}  // namespace vexio::inline files
