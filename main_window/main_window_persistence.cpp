// Work of the main window kept by the language tables, the settings file and
// the snapshot: captions and colours at start, the exit snapshot, and the
// restoring of the windows from a state just read.
#include <filesystem>

#include "forms/window_names.h"
#include "main_window/companions.h"
#include "main_window/main_window.h"
#include "main_window/main_window_texts.h"
#include "session/state_files.h"

namespace vexio::inline main_window {

namespace {

// Where the companion windows come back, relative to the main window's corner.
// The notepad comes back where its key shows it, beside the key pad, not on it.
constexpr int kRegistersLeft = 4460, kRegistersTop = 280;
constexpr int kNotepadLeft = 4460, kNotepadTop = 3400;
constexpr int kMemoriesLeft = 4460, kMemoriesTop = 2380;

}  // namespace

void MainWindow::apply_language() {
    apply_main_window_language(*this, st_);
    follow_language_help();
}

void MainWindow::follow_language_help() {
    help_file = help_file_for(st_.language);
}

void MainWindow::apply_colour() {
    if (st_.colour >= 1 && st_.colour <= 9) {
        choose_colour(st_.colour);
    } else {
        show_designed_colours();
    }
}

void MainWindow::restore_snapshot() {
    restore_windows();
}

// The colour scheme is kept whatever save-on-exit says; a file that cannot be
// written is not reported while the program closes.
void MainWindow::write_colour_setting() {
    save_preference(s_, SettingsRecord::Colour);
}

void MainWindow::take_display_texts() {
    // The display keeps its text as shown: a date's digits are never reordered,
    // so the restored display reads exactly as it did.
    st_.display_texts[0] = ctl("finestra1").text;
    st_.display_texts[1] = mantissa_->text;
    st_.display_texts[2] = esponente_->text;
    st_.display_texts[3] = ctl("nom_giorno").text;
    st_.display_texts[6] = visualizzatore_->text;
}

bool MainWindow::write_exit_snapshot() {
    take_display_texts();
    const auto file = std::filesystem::path(windows_directory(s_)) / kExitSnapshotName;
    return save_snapshot(s_.platform.files(), file, st_, SnapshotKind::AtExit);
}

void MainWindow::show_companion(const char* name, bool shown, int dx, int dy) {
    if (!shown) {
        if (Form* w = s_.desktop.loaded(name)) s_.desktop.unload(*w);
        return;
    }
    Form& w = s_.desktop.form(name);
    w.left = left + dx;
    w.top = top + dy;
    s_.desktop.show(w);
}

void MainWindow::restore_windows() {
    set_up_normal_layout();
    st_.entry_state = EntryState::ScientificIdle;
    follow_language_help();
    apply_colour();
    set_text("mantissa", st_.display_texts[1]);
    set_text("esponente", st_.display_texts[2]);
    // A snapshot taken during exponent entry goes on with the exponent shown.
    const bool exponent = st_.exponent_entry;
    mantissa_->visible = exponent;
    ctl("indicatore").visible = exponent;
    esponente_->visible = exponent;
    visualizzatore_->visible = !exponent;

    show_companion(window_names::kRegisters, st_.registers_shown, kRegistersLeft, kRegistersTop);
    draw_registers_if_shown(s_);
    // Hidden rather than closed: the note typed in it is not part of a snapshot.
    if (st_.notepad_shown) {
        show_companion(window_names::kNotepad, true, kNotepadLeft, kNotepadTop);
    } else if (Form* notepad = s_.desktop.loaded(window_names::kNotepad)) {
        s_.desktop.hide(*notepad);
    }
    show_companion(window_names::kMemories, st_.memories_shown, kMemoriesLeft, kMemoriesTop);
    draw_memories_if_shown(s_);

    if (st_.calendar_mode) {
        st_.calendar_mode = false;
        calendar_mode_on();
    }
    if (st_.scientific_layout) {
        st_.scientific_layout = false;
        normal_layout_on();
    }
    // The factor and the unit key follow radians in either layout, whatever
    // factor the file held, so the unit shown is the unit computed.
    apply_angle_unit();
    ctl("eex").text = notation_key_caption(st_);
    set_text("finestra1", st_.display_texts[0]);
    set_text("nom_giorno", st_.display_texts[3]);
    set_text(*visualizzatore_, st_.display_texts[6]);

    const bool usa = st_.usa_dates;
    menu("usa").checked = usa;
    menu("eur").checked = !usa;
    ctl("indica").text.assign(1, usa ? 'U' : 'E');
    if (s_.desktop.is_shown(*this)) s_.desktop.show(*this);
}

}  // namespace vexio::inline main_window
