#include "main_window/keyboard_map.h"

#include <array>

#include "forms/form.h"

namespace vexio::inline main_window {

namespace {

using enum KeyCondition;

constexpr std::array kCharKeys = std::to_array<CharKey>({
    {U'0', "Command1", 0, Always},
    {U'1', "Command1", 1, Always},
    {U'2', "Command1", 2, Always},
    {U'3', "Command1", 3, Always},
    {U'4', "Command1", 4, Always},
    {U'5', "Command1", 5, Always},
    {U'6', "Command1", 6, Always},
    {U'7', "Command1", 7, Always},
    {U'8', "Command1", 8, Always},
    {U'9', "Command1", 9, Always},
    {U'.', "Command1", 10, Always},
    {U'%', "percentuale", -1, Always},
    {U'D', "diffperc", -1, Always},
    {U'*', "moltiplicazione", -1, Always},
    {U'+', "addizione", -1, Always},
    {U'-', "sottrazione", -1, Always},
    {U'/', "divisione", -1, Always},
    {U'\b', "CancUno", -1, Always},
    {U'r', "rcl", -1, Always},
    {U'm', "sto", -1, Always},
    {U':', "punti", -1, CalendarIdle},
    {U'd', "numero_periodi", -1, CalendarIdle},
    {U'n', "numero_periodi", -1, FunctionStates},
    {U'i', "interesse", -1, FunctionStates},
    {U'a', "valore_attuale", -1, FunctionStates},
    {U'p', "movimenti_periodici", -1, FunctionStates},
    {U'f', "valore_futuro", -1, FunctionStates},
    {U's', "chx", -1, Always},
    {U'S', "command2", 0, ScientificIdle},
    {U'C', "command2", 3, ScientificIdle},
    {U'U', "last", -1, Always},
    {U'l', "last", -1, NotItalian},
    {U'G', "giu", -1, Always},
    {U'w', "giu", -1, NotItalian},
    {U'x', "x_y", -1, Always},
    {U'T', "perctot", -1, Always},
    {U'q', "piccolo", -1, Always},
    {U'Q', "", -1, KeyboardCardOpen},
});

constexpr std::array kCodeKeys = std::to_array<CodeKey>({
    {keys::Delete, "clx"},
    {keys::F2, "salva"},
    {keys::F3, "carica"},
    {keys::F4, "copia"},
    {keys::F5, "incolla"},
});

}  // namespace

std::span<const CharKey> char_keys() {
    return kCharKeys;
}
std::span<const CodeKey> code_keys() {
    return kCodeKeys;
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
    for (const CharKey& k : kCharKeys) {
        if (k.character == character && condition_holds(k.condition, s, keyboard_card_open))
            return &k;
    }
    return nullptr;
}

}  // namespace vexio::inline main_window
