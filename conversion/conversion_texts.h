#pragma once

#include <span>
#include <string_view>

namespace vexio {

// Where a text of the conversion window goes.
enum class TextTarget { Caption, Control, Menu, EnterNumber, TooLarge };

// One text of the window in the three languages.
struct ConversionText {
    TextTarget target;
    std::string_view name;  // control or menu item name
    int index;              // control array index, -1 outside an array
    std::string_view it, en, de;
};

// Every text that changes with the language, as set at each activation.
std::span<const ConversionText> conversion_texts();

// The text of a row in a language; nothing for an unknown language.
const std::string_view* text_in(const ConversionText& t, std::string_view language);

}  // namespace vexio
