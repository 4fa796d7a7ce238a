#include "conversion/conversion_keys.h"

namespace vexio::inline conversion {

namespace {

using C = ConversionKeyCondition;

bool holds(ConversionKeyCondition when, const KeyContext& k) {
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
        case C::RicKey:
            return k.ric_visible && !k.recall_pending;
        case C::StoVisible:
            return k.sto_visible;
        case C::StorePending:
            return k.store_pending;
    }
    return false;
}

}  // namespace

std::optional<ConversionKeyEntry> map_conversion_key(char32_t c, const KeyContext& ctx) {
    for (const ConversionKeyEntry& entry : conversion_key_map()) {
        if (entry.key.chars.find(c) != std::u32string_view::npos && holds(entry.key.when, ctx))
            return entry;
    }
    return std::nullopt;
}

}  // namespace vexio::inline conversion
