// Loading, activation and closing of the main window.
#include <array>
#include <cmath>

#include "conversion/conversion_window.h"
#include "files/error_boxes.h"
#include "forms/window_names.h"
#include "main_window/main_window.h"
#include "session/preferences.h"

namespace vexio::inline main_window {

namespace {

// The windows "OFF" closes after the main window, in this order.
constexpr std::array<const char*, 5> kCompanions{window_names::kRegisters, window_names::kNotepad,
                                                 window_names::kMemories, window_names::kConversion,
                                                 window_names::kTriangles};

}  // namespace

void MainWindow::load() {
    // Start-up places the window here as it loads it; the companion windows
    // restored below are placed from this corner.
    left = 10;
    top = 10;
    s_.restore_windows = [this] { restore_windows(); };
    st_.angle_factor = 4 * std::atan(1.0) / 180;
    st_.scientific_layout = true;
    display_restore = 0;
    if (st_.save_on_exit) {
        display_restore = 1;
        restore_windows();
        ctl("slv").visible = true;
    }
    if (st_.always_on_top) {
        menu("piano").checked = true;
        topmost = true;
    }
    caption.clear();
    apply_language();
    menu("uscita").checked = st_.save_on_exit;
    apply_colour();
    show_sound_marks(*this, st_.sound_mode);
}

void MainWindow::activate() {
    if (st_.entry_state == EntryState::CalendarIdle) return;
    st_.entry_state = EntryState::ScientificIdle;
    st_.scientific_layout = true;
    focus_enter_key();
}

void MainWindow::enter_got_focus() {
    // The conversion window has just written X: show it, then hand the focus back.
    if (st_.measures_window_state != MeasuresWindowState::XWritten) return;
    format_x();
    conversion_take_focus_back(s_);
}

void MainWindow::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    s_.restore_windows = nullptr;
    write_colour_setting();
    const bool snapshot_lost = st_.save_on_exit && !write_exit_snapshot();
    // Nothing is left without its main window: the companions close too.
    Desktop& desktop = s_.desktop;
    for (const char* name : kCompanions) {
        if (Form* f = desktop.loaded(name)) desktop.unload(*f);
    }
    while (true) {
        Form* other = nullptr;
        for (Form* f : desktop.loaded_forms()) {
            if (f != this) {
                other = f;
                break;
            }
        }
        if (!other) break;
        desktop.unload(*other);
    }
    // The box outlives the main window; the program ends when it is closed.
    if (snapshot_lost) show_file_error_box(s_, FileErrorBox::CannotOpen);
}

void MainWindow::off_key() {
    // This window is destroyed while the program closes: only the session is used.
    Session& s = s_;
    play_key_sound(s);
    close_program(s);
}

void MainWindow::exit_item() {
    play_key_sound(s_);
    off_key();
}

void close_program(Session& s) {
    if (Form* main = s.desktop.loaded(window_names::kMain)) s.desktop.unload(*main);
    for (const char* name : kCompanions) {
        if (Form* f = s.desktop.loaded(name)) s.desktop.unload(*f);
    }
}

}  // namespace vexio::inline main_window
