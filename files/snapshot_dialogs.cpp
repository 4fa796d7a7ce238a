/*
 * Saves the calculator's state to a file and reads it back through two modal dialogs. Each
 * accept() checks the name before it touches the file and closes the dialog only on success; a
 * failure shows an error box and leaves the dialog open. Loading replaces the whole session state,
 * after which the continuation in open_load_dialog brings the windows into line with it.
 */
#include "files/snapshot_dialogs.h"

#include "files/error_boxes.h"
#include "files/file_names.h"
#include "files/save_target.h"
#include "forms/window_names.h"
#include "session/companion_window.h"
#include "session/state_files.h"

namespace vexio::inline files {

namespace {

// The pattern and the extension must agree, so that the files listed are ones accept() lets
// through.
constexpr const char* kPattern = "*.95d";
constexpr const char* kExtension = ".95d";
constexpr Wording kStateFiles{"File di stato (.95d)", "Zustandsdateien (.95d)",
                              "State files (.95d)"};

}  // namespace

const DialogTable& SnapshotSaveDialog::control_table() {
    static const DialogTable table(
        kTitle, rows(kPattern, kStateFiles,
                     {"Salva lo stato della calcolatrice con questo nome (Invio)",
                      "Rechnerzustand unter diesem Namen speichern (Eingabe)",
                      "Save the calculator state under this name (Enter)"}));
    return table;
}

SnapshotSaveDialog::SnapshotSaveDialog(Session& s)
    : SaveDialog(s, window_names::kSaveSnapshot, control_table()) {}

void SnapshotSaveDialog::accept() {
    play_key_sound(s_);
    const auto file = confirm_save_target(s_, ctl("Text1").text, directory(), kExtension, caption);
    // The user has already seen the reason or has declined to overwrite; the dialog stays open for
    // another name.
    if (!file) return;
    if (!save_snapshot(s_.platform.files(), *file, s_.state, SnapshotKind::User)) {
        show_file_error_box(s_, FileErrorBox::CannotOpen);
        return;
    }
    close_dialog();
}

const DialogTable& SnapshotLoadDialog::control_table() {
    static const DialogTable table(
        {"Carica un file", "Load", "Load"},
        {
            file_list("File", kPattern, kStateFiles),
            drive_list("Drive"),
            dir_list("Directory"),
            path_label("label1"),
            load_key({"Carica lo stato della calcolatrice dal file scelto",
                      "Rechnerzustand aus der gewählten Datei laden",
                      "Load the calculator state from the chosen file"}),
            cancel_key({"Chiudi senza caricare (Esc)", "Schließen, ohne zu laden (Esc)",
                        "Close without loading (Esc)"}),
        });
    return table;
}

SnapshotLoadDialog::SnapshotLoadDialog(Session& s)
    : FileDialog(s, window_names::kLoadSnapshot, control_table()) {}

void SnapshotLoadDialog::file_clicked(const std::string& file) {
    // accept() reads the path back from this label, so its text is the choice itself and not just
    // a display of it.
    ctl("label1").text = directory_label(directory()) + file;
}

void SnapshotLoadDialog::accept() {
    play_key_sound(s_);
    const std::string& name = ctl("label1").text;
    if (!has_extension(name, kExtension)) {
        show_file_error_box(s_, FileErrorBox::WrongName);
        return;
    }
    // Only a complete read is applied; a missing or damaged file changes nothing.
    SnapshotLoad read = load_snapshot(s_.platform.files(), name, s_.state, SnapshotKind::User);
    if (read.status != SnapshotStatus::Ok) {
        show_file_error_box(s_, FileErrorBox::CannotOpen);
        return;
    }
    // Must come before close_dialog(), because the continuation that runs on closing reads the new
    // state.
    s_.state = std::move(read.state);
    close_dialog();
}

void open_save_dialog(Session& s) {
    show_above_main(s, s.desktop.form(window_names::kSaveSnapshot));
}

void open_load_dialog(Session& s) {
    // Runs after a cancel too, when the unchanged state is simply applied again. It holds s by
    // reference, so the session must outlive the dialog.
    show_above_main(s, s.desktop.form(window_names::kLoadSnapshot), [&s] {
        // The setting may have come from the file just read.
        const bool on = always_on_top(s.state);
        if (Form* main = s.desktop.loaded(window_names::kMain)) {
            if (MenuItem* item = main->find_menu("piano")) item->checked = on;
        }
        place_band_topmost(s, on);
        if (s.restore_windows) s.restore_windows();
    });
}

}  // namespace vexio::inline files
