#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/calc_state.h"

namespace vexio::inline main_window {

// When a character of the main window's keyboard map acts.
enum class KeyCondition {
    Always,
    CalendarIdle,      // entry_state 10
    FunctionStates,    // entry_state 0 to 6
    ScientificIdle,    // entry_state 11
    NotItalian,        // a language other than Italian
    KeyboardCardOpen,  // the keyboard commands window is open
};

// A keyboard key that presses a control of the main window, as the control's
// row gives it: a typed character (case-sensitive) acting while its condition
// holds, or a key code going down on ENT.
struct KeyboardKey {
    char32_t character = 0;
    KeyCondition condition = KeyCondition::Always;
    int code = 0;
};

// One character and the key of the main window it presses. An empty control
// name stands for the keyboard card's height toggle.
struct CharKey {
    char32_t character;
    std::string_view control;
    int index;
    KeyCondition condition;
};

// The character map of the ENT key, read from the window's control rows in
// their order, then the keyboard card's height toggle.
std::span<const CharKey> char_keys();

// Whether a row's condition holds.
bool condition_holds(KeyCondition c, const CalcState& s, bool keyboard_card_open);

// The first row of the map a typed character acts by, or nothing when it is ignored.
const CharKey* key_for(char32_t character, const CalcState& s, bool keyboard_card_open);

// A key going down on ENT and the key it presses, read from the control rows.
struct CodeKey {
    int code;
    std::string_view control;
};
std::span<const CodeKey> code_keys();

}  // namespace vexio::inline main_window
