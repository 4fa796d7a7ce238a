// The engine's effects on the desktop: texts and labels, sounds, the other
// windows, the clipboard and the layouts; and the window's own reactions to
// its display.
#include <array>
#include <type_traits>

#include "complex/complex_window.h"
#include "conversion/conversion_window.h"
#include "equations/equation_window.h"
#include "files/notepad_window.h"
#include "files/snapshot_dialogs.h"
#include "main_window/companions.h"
#include "main_window/main_window.h"
#include "triangles/triangle_window.h"

namespace vexio::inline main_window {

namespace {

// How each window the keys reach is opened or toggled; none for a way the keys never use.
struct CompanionRow {
    Companion window;
    void (*open)(Session&);
    void (*toggle)(Session&);
    void (*redraw)(Session&);
};

// The first row doubles as the fallback of companion_row, so moving Registers from the front
// changes what a window without a row gets.
constexpr std::array kCompanions{
    CompanionRow{Companion::Registers, nullptr, toggle_registers_window, draw_registers_if_shown},
    CompanionRow{Companion::Memories, nullptr, toggle_memories_window, draw_memories_if_shown},
    CompanionRow{Companion::Notepad, nullptr, toggle_notepad, nullptr},
    CompanionRow{Companion::Conversion, open_conversion_window, nullptr, nullptr},
    CompanionRow{Companion::Complex, open_complex_window, nullptr, nullptr},
    CompanionRow{Companion::Triangles, open_triangle_window, nullptr, nullptr},
    CompanionRow{Companion::Equations, open_equation_window, nullptr, nullptr},
    CompanionRow{Companion::SaveDialog, open_save_dialog, nullptr, nullptr},
    CompanionRow{Companion::LoadDialog, open_load_dialog, nullptr, nullptr},
};

// Gives a reference into the table. For a window without a row that is the Registers row, whose
// open is null, so an Open then does nothing, while Toggle and Redraw reach the registers window.
const CompanionRow& companion_row(Companion window) {
    for (const CompanionRow& row : kCompanions) {
        if (row.window == window) return row;
    }
    return kCompanions.front();
}

}  // namespace

// Effects run in list order, and each finds the window as the ones before left it: a SetText for
// the display has to precede the Open of the save dialog to be part of the snapshot.
void MainWindow::render(const Effects& effects) {
    for (const Effect& e : effects)
        render(e);
}

// The branch is picked at compile time from the effect's type. There is no final else, so a new
// Effect alternative without a branch here compiles and does nothing.
void MainWindow::render(const Effect& effect) {
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, SetText>) {
                // The enum value of the part is the index into parts_, unchecked, so parts_ must
                // follow the order of the enum and be filled before the first effect is rendered.
                set_text(*parts_[static_cast<std::size_t>(e.part)], e.text);
            } else if constexpr (std::is_same_v<E, SetShown>) {
                parts_[static_cast<std::size_t>(e.part)]->visible = e.shown;
            } else if constexpr (std::is_same_v<E, PlaySound>) {
                switch (e.sound) {
                    case Sound::Key:
                        play_key_sound(s_);
                        break;
                    case Sound::Digit:
                        play_digit_sound(s_);
                        break;
                    case Sound::Error:
                        play_error_sound(s_);
                        break;
                }
            } else if constexpr (std::is_same_v<E, Redraw>) {
                // Null for windows without a redraw, such as Notepad or Conversion; the effect is
                // then skipped.
                if (const auto redraw = companion_row(e.window).redraw) redraw(s_);
            } else if constexpr (std::is_same_v<E, Toggle>) {
                if (const auto toggle = companion_row(e.window).toggle) toggle(s_);
            } else if constexpr (std::is_same_v<E, Open>) {
                // The snapshot keeps the display as it is shown.
                if (e.window == Companion::SaveDialog) take_display_texts();
                if (const auto open = companion_row(e.window).open) open(s_);
            } else if constexpr (std::is_same_v<E, Message>) {
                s_.platform.message_box(e.text, e.title);
            } else if constexpr (std::is_same_v<E, CopyText>) {
                s_.platform.clipboard_clear();
                s_.platform.clipboard_set_text(e.text);
            } else if constexpr (std::is_same_v<E, SwitchLayout>) {
                // A layout other than Calendar brings back the normal one.
                if (e.layout == Layout::Calendar) {
                    show_calendar_layout();
                } else {
                    show_normal_layout();
                }
            }
        },
        effect);
}

// display_restore works once: a nonzero value makes the next display change skip the redraw and
// the focus, and it is cleared here even while the registers window is hidden.
void MainWindow::display_change() {
    if (st_.registers_shown && display_restore == 0) {
        draw_registers_if_shown(s_);
        focus_enter_key();
    }
    display_restore = 0;
}

void MainWindow::mantissa_label_click() {
    redraw_registers();
    focus_enter_key();
}

void MainWindow::redraw_registers() {
    if (st_.registers_shown) draw_registers_if_shown(s_);
}

}  // namespace vexio::inline main_window
