#include "files/note_dialogs.h"

#include "core/text_file.h"
#include "files/error_boxes.h"
#include "files/file_tips.h"
#include "files/notepad_window.h"
#include "files/save_target.h"
#include "forms/window_names.h"

namespace vexio::inline files {

namespace {

constexpr const char* kPattern = "*.txt";
constexpr const char* kExtension = ".txt";

NotepadWindow* notepad(Session& s) {
    return dynamic_cast<NotepadWindow*>(s.desktop.loaded(window_names::kNotepad));
}

}  // namespace

NoteOpenDialog::NoteOpenDialog(Session& s)
    : FileDialog(s, window_names::kOpenNote, {"Drive1", "Dir1", "File1"}, kPattern) {
    add_path_label("Label1");
    add_keys("carica");
    tips = {note_open_tips()};
    text_tables = {note_open_title(), file_dialog_keys()};
}

void NoteOpenDialog::activate() {
    topmost = true;
}

void NoteOpenDialog::file_clicked(const std::string& file) {
    ctl("Label1").text = directory_label(directory()) + file;
}

void NoteOpenDialog::accept() {
    play_key_sound(s_);
    const std::string& name = ctl("Label1").text;
    if (name.empty()) {
        show_file_error_box(s_, FileErrorBox::CannotOpen);
        return;
    }
    const TextRead read = read_text_lines(name);
    // Lines read before a failure stay in the note.
    if (NotepadWindow* note = notepad(s_)) note->append_lines(read.lines);
    if (!read.ok) {
        show_file_error_box(s_, FileErrorBox::CannotOpen);
        return;
    }
    close_dialog();
}

NoteSaveDialog::NoteSaveDialog(Session& s) : SaveDialog(s, window_names::kSaveNote, kPattern) {
    tips = {note_save_tips()};
}

void NoteSaveDialog::activate() {
    topmost = true;
}

void NoteSaveDialog::accept() {
    play_key_sound(s_);
    const auto file = confirm_save_target(s_, ctl("Text1").text, directory(), kExtension, caption);
    if (!file) return;
    const NotepadWindow* note = notepad(s_);
    const std::string text = (note ? note->note() : std::string()) + "\n";
    if (!write_text_file(*file, text)) {
        show_file_error_box(s_, FileErrorBox::CannotOpen);
        return;
    }
    close_dialog();
}

}  // namespace vexio::inline files
