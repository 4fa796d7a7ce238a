/*
 * Implements the notepad's open and save dialogs on top of the shared file dialogs. Opening reads
 * the path held in Label1 and appends its lines to the notepad; saving resolves the name in Text1
 * and writes the note there. Both find the notepad through the desktop when the key is pressed,
 * and close only after the file operation succeeds.
 */
#include "files/note_dialogs.h"

#include "files/error_boxes.h"
#include "files/notepad_window.h"
#include "files/save_target.h"
#include "forms/window_names.h"

namespace vexio::inline files {

namespace {

constexpr const char* kPattern = "*.txt";
constexpr const char* kExtension = ".txt";
constexpr Wording kTextFiles{"File di testo (.txt)", "Textdateien (.txt)", "Text files (.txt)"};

// Gives null when the desktop returns no window under that name or one of another type, so callers
// must test the result.
NotepadWindow* notepad(Session& s) {
    return dynamic_cast<NotepadWindow*>(s.desktop.loaded(window_names::kNotepad));
}

}  // namespace

// Built on the first call and shared by later dialogs. Being static, it can be called while the
// base class is still under construction.
const DialogTable& NoteOpenDialog::control_table() {
    static const DialogTable table(
        {"Carica", "Load", "Load"},
        {
            file_list("File1", kPattern, kTextFiles),
            drive_list("Drive1"),
            dir_list("Dir1"),
            path_label("Label1"),
            load_key({"Aggiungi alla nota le righe del file scelto",
                      "Die Zeilen der gewählten Datei an die Notiz anhängen",
                      "Add the lines of the chosen file to the note"}),
            cancel_key({"Chiudi senza aprire (Esc)", "Schließen, ohne zu öffnen (Esc)",
                        "Close without opening (Esc)"}),
        });
    return table;
}

NoteOpenDialog::NoteOpenDialog(Session& s)
    : FileDialog(s, window_names::kOpenNote, control_table()) {}

void NoteOpenDialog::activate() {
    topmost = true;
}

// The label is the only record of the choice: "a.txt" in "/home/notes" shows "/home/notes/a.txt",
// and accept() reads that text back as the path.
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
    const TextRead read = s_.platform.files().read_text(name);
    // Lines read before a failure stay in the note.
    if (NotepadWindow* note = notepad(s_)) note->append_lines(read.lines);
    // The dialog stays open after a failure so that another file can be chosen.
    if (!read.ok) {
        show_file_error_box(s_, FileErrorBox::CannotOpen);
        return;
    }
    close_dialog();
}

const DialogTable& NoteSaveDialog::control_table() {
    static const DialogTable table(kTitle, rows(kPattern, kTextFiles,
                                                {"Salva la nota con questo nome (Invio)",
                                                 "Notiz unter diesem Namen speichern (Eingabe)",
                                                 "Save the note under this name (Enter)"}));
    return table;
}

NoteSaveDialog::NoteSaveDialog(Session& s)
    : SaveDialog(s, window_names::kSaveNote, control_table()) {}

void NoteSaveDialog::activate() {
    topmost = true;
}

void NoteSaveDialog::accept() {
    play_key_sound(s_);
    const auto file = confirm_save_target(s_, ctl("Text1").text, directory(), kExtension, caption);
    // Without a confirmed target nothing is written and the dialog stays open.
    if (!file) return;
    const NotepadWindow* note = notepad(s_);
    // The note "abc" is written as "abc" plus a new line; with no notepad loaded, the text is that
    // new line alone.
    const std::string text = (note ? note->note() : std::string()) + "\n";
    if (!s_.platform.files().write_text(*file, text)) {
        show_file_error_box(s_, FileErrorBox::CannotOpen);
        return;
    }
    close_dialog();
}

}  // namespace vexio::inline files
