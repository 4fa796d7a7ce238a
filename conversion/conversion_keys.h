#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vexio::inline conversion {

// What the conversion window is doing when a key is typed.
struct KeyContext {
    bool hex_source = false;
    bool binary_source = false;
    bool temperature = false;  // category 7 is selected
    bool recall_pending = false;
    bool store_pending = false;
    bool ric_visible = true;
    bool sto_visible = true;
};

enum class KeyCondition {
    Always,
    HexSource,
    BinarySource,
    NotBinarySource,
    Temperature,
    NoPrefix,
    RecallPending,
    RicVisible,
    StoVisible,
    StorePending,
};

enum class KeyAction {
    Digit,        // Command1(first_index + position of the character)
    Point,        // Command1(10)
    Backspace,    // CancUno
    ChangeSign,   // chs
    Swap,         // x_y
    Paste,        // incolla
    Copy,         // copia
    Register,     // reg + the character ("regx" ... "regv")
    Recall,       // ric
    StorePrefix,  // "Mem" without its sound
};

// One row of the key map: any of `chars` under `when` does `action`.
struct KeyRow {
    std::u32string_view chars;
    KeyCondition when;
    KeyAction action;
    int first_index = 0;
};

// The rows in the order they are tried; the first match acts.
std::span<const KeyRow> conversion_key_map();

struct KeyMatch {
    KeyAction action;
    int index = -1;            // Digit: the Command1 index
    char register_letter = 0;  // Register: 'x', 'y', 'z', 't', 'r', 's', 'u', 'v'
};

// The key a typed character presses, or nothing when it matches no row.
std::optional<KeyMatch> map_conversion_key(char32_t c, const KeyContext& ctx);

}  // namespace vexio::inline conversion
