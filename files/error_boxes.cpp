#include "files/error_boxes.h"

#include <string>

#include "files/file_texts.h"
#include "files/file_tips.h"
#include "forms/window_frame.h"

namespace vexio {

namespace {

constexpr Rgb kRed = rgb(0xFF0000);
constexpr Rgb kWhite = rgb(0xFFFFFF);

FileText line_of(FileErrorBox box) {
    switch (box) {
        case FileErrorBox::MissingName:
            return FileText::MissingName;
        case FileErrorBox::WrongName:
            return FileText::WrongName;
        case FileErrorBox::CannotOpen:
            return FileText::CannotOpen;
    }
    return FileText::CannotOpen;
}

}  // namespace

const char* error_box_name(FileErrorBox box) {
    switch (box) {
        case FileErrorBox::MissingName:
            return "Form4";
        case FileErrorBox::WrongName:
            return "Form9";
        case FileErrorBox::CannotOpen:
            return "Form10";
    }
    return "Form10";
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
    on("Command1").click = [this](int) {
        // Form10's key is silent.
        if (box_ != FileErrorBox::CannotOpen) play_key_sound(s_);
        if (Desktop* d = desktop()) d->unload(*this);
    };
}

void ErrorBoxWindow::load() {
    ctl("Label1").text = file_text(line_of(box_), s_.state.language);
    apply_tips(*this, s_.state.language);
    set_focus("Command1");
    play_file_error_sound(s_);
    topmost = true;
}

void show_file_error_box(Session& s, FileErrorBox box) {
    const Form* before = s.desktop.active();
    const std::string back_to = before ? before->name() : std::string();
    Form& f = s.desktop.form(error_box_name(box));
    s.desktop.show_modal(f, [&s, back_to] {
        if (back_to.empty()) return;
        if (Form* w = s.desktop.loaded(back_to); w && s.desktop.is_shown(*w))
            s.desktop.activate(*w);
    });
}

}  // namespace vexio
