/*
 * Turns words and characters of a script into key strokes through two small constant tables. Names
 * are looked up first and Alt combinations are read after that, while characters become a key code
 * or pass through as themselves. Nothing here holds state.
 */
#include "tools/script_keys.h"

#include <array>

#include "tools/script_lexer.h"

namespace vexio::inline tools::script {

namespace {

struct NamedKey {
    std::string_view name;
    KeyStroke stroke;
};

// Space carries a character as well as its code, so it can also insert a blank in a text box.
constexpr std::array named_keys = {
    NamedKey{"Enter", {.code = keys::Enter}},
    NamedKey{"Escape", {.code = keys::Escape}},
    NamedKey{"Backspace", {.code = keys::Backspace}},
    NamedKey{"Delete", {.code = keys::Delete}},
    NamedKey{"Space", {.code = keys::Space, .character = U' '}},
    NamedKey{"F1", {.code = keys::F1}},
    NamedKey{"F2", {.code = keys::F2}},
    NamedKey{"F3", {.code = keys::F3}},
    NamedKey{"F4", {.code = keys::F4}},
    NamedKey{"F5", {.code = keys::F5}},
    NamedKey{"Up", {.code = keys::Up}},
    NamedKey{"Down", {.code = keys::Down}},
};

struct ControlCharacter {
    char32_t character;
    int code;
};

// Line feed and carriage return both press Enter, so a text holding the pair presses it twice.
constexpr std::array control_characters = {
    ControlCharacter{U'\b', keys::Backspace}, ControlCharacter{U'\t', keys::Tab},
    ControlCharacter{U'\n', keys::Enter},     ControlCharacter{U'\r', keys::Enter},
    ControlCharacter{U'\x1b', keys::Escape},
};

}  // namespace

std::optional<KeyStroke> key_named(std::string_view name) {
    for (const NamedKey& k : named_keys) {
        // The match is exact, including case: "enter" is not a key.
        if (k.name == name) return k.stroke;
    }
    constexpr std::string_view alt = "Alt+";
    if (name.starts_with(alt)) {
        // Decoding first lets a letter of several bytes count as one character. "Alt+" alone and
        // "Alt+ab" give nothing.
        const auto letter = decode_utf8(name.substr(alt.size()));
        if (letter && letter->size() == 1) return KeyStroke{.character = (*letter)[0], .alt = true};
    }
    return std::nullopt;
}

KeyStroke key_for_character(char32_t c) {
    for (const ControlCharacter& k : control_characters) {
        if (k.character == c) return {.code = k.code};
    }
    // A blank typed this way has only its character, without the code the named Space key carries.
    return {.character = c};
}

}  // namespace vexio::inline tools::script
