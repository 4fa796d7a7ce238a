/*
 * Maps a typed character to an action of the conversion window. The table rows are tried from top
 * to bottom, and the first one that contains the character and whose condition holds in the
 * KeyContext wins. The same letter can therefore mean different things, and the order of the rows
 * is part of the behaviour.
 */
#include "conversion/conversion_keys.h"

namespace vexio::inline conversion {

namespace {

using C = KeyCondition;
using A = KeyAction;

// "S"/"s" reach the sign key for temperatures before any register use of "s";
// "u" and "v" reach the two upper registers like the other register letters.
constexpr KeyRow rows[] = {
    {U"abcdef", C::HexSource, A::Digit, 11},
    {U"ABCDEF", C::HexSource, A::Digit, 11},
    {U"01", C::BinarySource, A::Digit, 0},
    {U"0123456789", C::NotBinarySource, A::Digit, 0},
    {U".", C::Always, A::Point},
    {U"\b", C::Always, A::Backspace},
    {U"Ss", C::Temperature, A::ChangeSign},
    {U"x", C::NoPrefix, A::Swap},
    {U"pi", C::Always, A::Paste},
    {U"c", C::Always, A::Copy},
    {U"r", C::RecallPending, A::Register},
    {U"r", C::RicVisible, A::Recall},
    {U"stxyzuv", C::RecallPending, A::Register},
    {U"m", C::StoVisible, A::StorePrefix},
    {U"stxyzuv", C::StorePending, A::Register},
};

// Judges a row by the context alone, so the caller must fill in the current state before each
// lookup.
bool holds(KeyCondition when, const KeyContext& k) {
    switch (when) {
        case C::Always:
            return true;
        case C::HexSource:
            return k.hex_source;
        case C::BinarySource:
            return k.binary_source;
        case C::NotBinarySource:
            return !k.binary_source;
        case C::Temperature:
            return k.temperature;
        case C::NoPrefix:
            return !k.recall_pending && !k.store_pending;
        case C::RecallPending:
            return k.recall_pending;
        case C::RicVisible:
            return k.ric_visible;
        case C::StoVisible:
            return k.sto_visible;
        case C::StorePending:
            return k.store_pending;
    }
    return false;
}

}  // namespace

std::span<const KeyRow> conversion_key_map() {
    return rows;
}

std::optional<KeyMatch> map_conversion_key(char32_t c, const KeyContext& ctx) {
    for (const KeyRow& row : rows) {
        // A row whose condition fails is skipped, not final: "c" without a hexadecimal source
        // passes the digit row and reaches Copy.
        const std::size_t at = row.chars.find(c);
        if (at == std::u32string_view::npos || !holds(row.when, ctx)) continue;
        KeyMatch m{.action = row.action};
        // The position in the row gives the digit: "c" is at 2, so its index is 11 + 2 = 13.
        if (row.action == A::Digit) m.index = row.first_index + static_cast<int>(at);
        if (row.action == A::Register) m.register_letter = static_cast<char>(c);
        return m;
    }
    return std::nullopt;
}

}  // namespace vexio::inline conversion
