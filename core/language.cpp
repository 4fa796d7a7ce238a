/*
 * Converts between language codes and Language values through one table, and picks a Wording's
 * text for a language, with Italian as the fallback.
 */
#include "core/language.h"

#include <array>

namespace vexio::inline core {

namespace {

// A code's position is its Language value, so this order must match the enumeration.
constexpr std::array<std::string_view, 3> kCodes{"it", "de", "en"};

}  // namespace

std::optional<Language> language_named(std::string_view code) {
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        // The match is exact, so "IT" is not found.
        if (kCodes[i] == code) return static_cast<Language>(i);
    }
    return std::nullopt;
}

Language language_of(std::string_view code) {
    return language_named(code).value_or(Language::Italian);
}

std::string_view language_code(Language language) {
    return kCodes[static_cast<std::size_t>(language)];
}

std::string_view Wording::in(Language language) const {
    switch (language) {
        case Language::German:
            return de;
        case Language::English:
            return en;
        case Language::Italian:
            break;
    }
    return it;
}

}  // namespace vexio::inline core
