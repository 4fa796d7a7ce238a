#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vexio::inline help {

// One line of a keyboard card: a key and what it does, a group title (key
// only), a continuation of the line above (function only), or an empty line.
struct CardLine {
    std::string_view key;
    std::string_view function;
};

// The Italian and English cards of the keyboard commands window, line by line.
std::span<const CardLine> italian_card();
std::span<const CardLine> english_card();

// A line as the card shows it: the key, a run of dots, the function.
std::string card_line_text(const CardLine& line);

// The whole card, lines joined by line breaks.
std::string card_text(std::span<const CardLine> card);

}  // namespace vexio::inline help
