#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "forms/control_table.h"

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

enum class ConversionKeyCondition {
    Always,
    HexSource,
    BinarySource,
    NotBinarySource,
    Temperature,
    NoPrefix,
    RecallPending,
    RicKey,  // Ric shows and no recall waits for its register
    StoVisible,
    StorePending,
};

// Typed characters that press a key of the conversion window, part of its row:
// any of `chars` while `when` holds.
struct ConversionKey {
    std::u32string_view chars;
    ConversionKeyCondition when = ConversionKeyCondition::Always;
};

using ConversionKeyEntry = KeyedControl<ConversionKey>;

// The window's keyboard map, read from its control rows in their order.
std::span<const ConversionKeyEntry> conversion_key_map();

// The key a typed character presses: the first entry of the map whose
// characters hold it under a condition that holds; nothing when none does.
std::optional<ConversionKeyEntry> map_conversion_key(char32_t c, const KeyContext& ctx);

}  // namespace vexio::inline conversion
