// The keys of the main window that open the other windows: measures, complex
// numbers, triangles, the notepad and the snapshot dialogs.
#include <array>
#include <string_view>

#include "complex/complex_window.h"
#include "conversion/conversion_window.h"
#include "equations/equation_window.h"
#include "files/notepad_window.h"
#include "files/snapshot_dialogs.h"
#include "main_window/main_window.h"
#include "triangles/triangle_window.h"

namespace vexio::inline main_window {

namespace {

// The keys that open a companion window beside this one.
struct CompanionKey {
    std::string_view control;
    void (*open)(Session&);
};

constexpr std::array kCompanionKeys{
    CompanionKey{"Misure", open_conversion_window},
    CompanionKey{"complessi", open_complex_window},
    CompanionKey{"triangoli", open_triangle_window},
    CompanionKey{"funzioni", open_equation_window},
};

}  // namespace

void MainWindow::bind_companion_keys() {
    for (const CompanionKey& k : kCompanionKeys)
        on(k.control).click = [this, &k](int) { companion_key(k.open); };
}

void MainWindow::companion_key(void (*open)(Session&)) {
    focus_enter_key();
    key_sound();
    open(s_);
}

void MainWindow::notepad_key() {
    begin_key();
    toggle_notepad(s_);
}

void MainWindow::cancel_memory_sequence() {
    const auto state = static_cast<int>(st_.entry_state);
    if (state < 1 || state > 6) return;  // a pending "dec" stays
    if (st_.calendar_return) {
        st_.entry_state = EntryState::CalendarIdle;
        st_.calendar_return = false;
    } else if (st_.scientific_layout) {
        st_.entry_state = EntryState::ScientificIdle;
    } else {
        st_.entry_state = EntryState::Plain;
        st_.x_from_keyboard = false;
        st_.calendar_return = false;
    }
}

void MainWindow::save_key() {
    focus_enter_key();
    key_sound();
    st_.entry_overflow = false;
    cancel_memory_sequence();
    take_display_texts();
    open_save_dialog(s_);
}

void MainWindow::open_key() {
    focus_enter_key();
    st_.entry_overflow = false;
    calendar_prologue();
    key_sound();
    open_load_dialog(s_);
}

}  // namespace vexio::inline main_window
