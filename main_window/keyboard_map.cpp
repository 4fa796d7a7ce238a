// The main window's keyboard: ENT keeps the focus and turns characters and
// function keys into clicks of the window's keys, as the control rows map them.
#include "main_window/keyboard_map.h"

#include <vector>

#include "forms/form.h"
#include "forms/window_names.h"
#include "help/keyboard_window.h"
#include "main_window/main_window.h"

namespace vexio::inline main_window {

namespace {

using enum KeyCondition;

// Not a key of the window: while the keyboard card is open, Q changes its height.
constexpr CharKey kCardHeightKey{U'Q', "", -1, KeyboardCardOpen};

// Rows whose character is 0 have no typed key and are skipped. Row order matters because key_for
// takes the first match, so the height toggle, added last, acts only when no control row claims Q
// at that moment.
std::vector<CharKey> read_char_keys() {
    std::vector<CharKey> out;
    for (const KeyedControl<KeyboardKey>& k : MainWindow::control_table().keys) {
        if (k.key.character != 0)
            out.push_back({k.key.character, k.name, k.index, k.key.condition});
    }
    out.push_back(kCardHeightKey);
    return out;
}

std::vector<CodeKey> read_code_keys() {
    std::vector<CodeKey> out;
    for (const KeyedControl<KeyboardKey>& k : MainWindow::control_table().keys) {
        if (k.key.code != 0) out.push_back({k.key.code, k.name});
    }
    return out;
}

}  // namespace

std::span<const CharKey> char_keys() {
    // Built on the first call and kept until the program ends, so the span and the row pointers
    // that key_for hands out stay valid.
    static const std::vector<CharKey> keys = read_char_keys();
    return keys;
}

std::span<const CodeKey> code_keys() {
    static const std::vector<CodeKey> keys = read_code_keys();
    return keys;
}

bool condition_holds(KeyCondition c, const CalcState& s, bool keyboard_card_open) {
    const auto state = static_cast<int>(s.entry_state);
    switch (c) {
        case Always:
            return true;
        case CalendarIdle:
            return s.entry_state == EntryState::CalendarIdle;
        case FunctionStates:
            return state >= 0 && state <= 6;
        case ScientificIdle:
            return s.entry_state == EntryState::ScientificIdle;
        case NotItalian:
            return s.language != Language::Italian;
        case KeyboardCardOpen:
            return keyboard_card_open;
    }
    return false;
}

const CharKey* key_for(char32_t character, const CalcState& s, bool keyboard_card_open) {
    // One character may have several rows with different conditions: a row whose condition fails
    // is passed over and the search goes on.
    for (const CharKey& k : char_keys()) {
        if (k.character == character && condition_holds(k.condition, s, keyboard_card_open))
            return &k;
    }
    return nullptr;
}

void MainWindow::enter_key_press(char32_t& ch) {
    const CharKey* k = key_for(ch, st_, s_.desktop.loaded(window_names::kKeyboardCard) != nullptr);
    if (!k) return;
    // The toggle row is tested first because it names no control that find could look up. A row
    // whose control find does not return does nothing.
    if (k->control.empty()) {
        toggle_keyboard_card_height();
    } else if (find(k->control, k->index)) {
        click(k->control, k->index);
    }
}

void MainWindow::enter_key_down(int& code) {
    // F1 is taken before the map is read, so a control row giving that code would never act here.
    if (code == keys::F1) {
        s_.platform.open_help(help_file);
        return;
    }
    for (const CodeKey& k : code_keys()) {
        if (k.code != code) continue;
        // Keys also arrive from the "piccolo" button, so the focus is moved to ENT before the
        // click.
        focus_enter_key();
        click(k.control);
        return;
    }
}

void MainWindow::compact_key() {
    key_sound();
    // Any height other than the compact one becomes compact; only the compact one goes back to
    // full.
    height = height == kCompactHeight ? kFullHeight : kCompactHeight;
    focus_enter_key();
}

void MainWindow::toggle_keyboard_card_height() {
    toggle_keyboard_compact(s_);
}

}  // namespace vexio::inline main_window
