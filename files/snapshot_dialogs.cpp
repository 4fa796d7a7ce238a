#include "files/snapshot_dialogs.h"

#include "core/snapshot_file.h"
#include "files/error_boxes.h"
#include "files/file_names.h"
#include "files/file_tips.h"
#include "files/save_target.h"
#include "forms/window_names.h"
#include "session/companion_window.h"

namespace vexio::inline files {

namespace {

constexpr const char* kPattern = "*.95d";
constexpr const char* kExtension = ".95d";

}  // namespace

SnapshotSaveDialog::SnapshotSaveDialog(Session& s)
    : SaveDialog(s, window_names::kSaveSnapshot, kPattern) {
    tips = {snapshot_save_tips()};
}

void SnapshotSaveDialog::accept() {
    play_key_sound(s_);
    const auto file = confirm_save_target(s_, ctl("Text1").text, directory(), kExtension, caption);
    if (!file) return;
    if (!save_snapshot(*file, s_.state, SnapshotKind::User)) {
        show_file_error_box(s_, FileErrorBox::CannotOpen);
        return;
    }
    close_dialog();
}

SnapshotLoadDialog::SnapshotLoadDialog(Session& s)
    : FileDialog(s, window_names::kLoadSnapshot, {"Drive", "Directory", "File"}, kPattern) {
    add_path_label("label1");
    add_keys("carica");
    tips = {snapshot_load_tips()};
    text_tables = {snapshot_load_title(), file_dialog_keys()};
}

void SnapshotLoadDialog::file_clicked(const std::string& file) {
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
    SnapshotLoad read = load_snapshot(name, s_.state, SnapshotKind::User);
    if (read.status != SnapshotStatus::Ok) {
        show_file_error_box(s_, FileErrorBox::CannotOpen);
        return;
    }
    s_.state = std::move(read.state);
    close_dialog();
}

void open_save_dialog(Session& s) {
    show_above_main(s, s.desktop.form(window_names::kSaveSnapshot));
}

void open_load_dialog(Session& s) {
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
