// Keyboard control: ENT keeps the focus and turns characters and function
// keys into clicks of the window's keys.
#include "forms/window_names.h"
#include "help/keyboard_window.h"
#include "main_window/keyboard_map.h"
#include "main_window/main_window.h"

namespace vexio::inline main_window {

namespace {}  // namespace

void MainWindow::enter_key_press(char32_t& ch) {
    const CharKey* k = key_for(ch, st_, s_.desktop.loaded(window_names::kKeyboardCard) != nullptr);
    if (!k) return;
    if (k->control.empty()) {
        toggle_keyboard_card_height();
    } else if (find(k->control, k->index)) {
        click(k->control, k->index);
    }
}

void MainWindow::enter_key_down(int& code) {
    if (code == keys::F1) {
        s_.platform.open_help(help_file);
        return;
    }
    for (const CodeKey& k : code_keys()) {
        if (k.code != code) continue;
        focus_enter_key();
        click(k.control);
        return;
    }
}

void MainWindow::compact_key() {
    key_sound();
    height = height == kCompactHeight ? kFullHeight : kCompactHeight;
    focus_enter_key();
}

void MainWindow::toggle_keyboard_card_height() {
    toggle_keyboard_compact(s_);
}

}  // namespace vexio::inline main_window
