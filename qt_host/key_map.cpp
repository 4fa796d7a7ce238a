/*
 * Turns a Qt key press into the key stroke the form models take. The key and its keypad flag go
 * through the lookup tables to give the Windows code, while the character comes separately from
 * the event's text. Either half can be 0 without the other, so a key with no code here may still
 * type a character.
 */
#include "qt_host/key_map.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace vexio::inline qt_host {

namespace {

// Qt keys with a Windows virtual-key code of their own; letters and digits follow the table.
constexpr std::array<std::pair<int, int>, 29> kKeyCodes = {{
    {Qt::Key_Backspace, keys::Backspace},
    {Qt::Key_Tab, keys::Tab},
    {Qt::Key_Backtab, keys::Tab},
    {Qt::Key_Return, keys::Enter},
    {Qt::Key_Enter, keys::Enter},
    {Qt::Key_Escape, keys::Escape},
    {Qt::Key_Space, keys::Space},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, keys::Up},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, keys::Down},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, keys::Delete},
    {Qt::Key_F1, keys::F1},
    {Qt::Key_F2, keys::F2},
    {Qt::Key_F3, keys::F3},
    {Qt::Key_F4, keys::F4},
    {Qt::Key_F5, keys::F5},
    {Qt::Key_F6, 117},
    {Qt::Key_F7, 118},
    {Qt::Key_F8, 119},
    {Qt::Key_F9, 120},
    {Qt::Key_F10, 121},
    {Qt::Key_F11, 122},
    {Qt::Key_F12, 123},
}};

// The numeric keypad has codes of its own on Windows.
constexpr int kNumpad0 = 96;
constexpr std::array<std::pair<int, int>, 5> kKeypadCodes = {{
    {Qt::Key_Asterisk, 106},
    {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},
    {Qt::Key_Slash, 111},
}};

int key_code_of(int qt_key, bool keypad) {
    if (keypad) {
        // Keypad 5 gives 96 + 5 = 101, while the 5 of the main row stays 53.
        if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return kNumpad0 + (qt_key - Qt::Key_0);
        for (const auto& [key, code] : kKeypadCodes) {
            if (key == qt_key) return code;
        }
    }
    // Keypad keys not matched above, such as Enter or the arrows with Num Lock off, also end up
    // here and share the main keys' codes.
    for (const auto& [key, code] : kKeyCodes) {
        if (key == qt_key) return code;
    }
    // Letters and digits: the Windows code is the upper-case character.
    if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) ||
        (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9))
        return qt_key;
    return 0;
}

}  // namespace

KeyStroke key_stroke_of(const QKeyEvent& event) {
    KeyStroke stroke;
    const Qt::KeyboardModifiers mods = event.modifiers();
    stroke.code = key_code_of(event.key(), mods.testFlag(Qt::KeypadModifier));
    stroke.alt = mods.testFlag(Qt::AltModifier);
    // UCS-4 keeps a character outside the BMP whole, where UTF-16 would give half a surrogate
    // pair.
    const QList<uint> text = event.text().toUcs4();
    char32_t ch = text.isEmpty() ? 0 : static_cast<char32_t>(text.front());
    if (ch == U'\t' || ch == 0x7f) ch = 0;
    // With Alt the text may be empty or a control character, so the letter is rebuilt from the
    // key, in lower case even with Shift: Alt+C gives 'c'.
    if (stroke.alt && (ch == 0 || ch < 32) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        ch = static_cast<char32_t>(U'a' + (event.key() - Qt::Key_A));
    stroke.character = ch;
    return stroke;
}

}  // namespace vexio::inline qt_host
