#pragma once

#include <optional>
#include <string_view>

namespace vexio::inline core {

// The three languages the program speaks.
enum class Language { Italian, German, English };

// The language a settings code names ("it", "de" or "en"); nothing for any other code.
std::optional<Language> language_named(std::string_view code);

// The language a settings code reads as: anything but "de" and "en" reads as Italian.
Language language_of(std::string_view code);

// The code the settings file keeps for a language.
std::string_view language_code(Language language);

// A text in the three languages, in the column order every table of the program uses.
struct Wording {
    std::string_view it, de, en;

    std::string_view in(Language language) const;
};

}  // namespace vexio::inline core
