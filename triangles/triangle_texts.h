#pragma once

#include <array>
#include <string_view>

namespace vexio {

// The texts of the triangle window in one language.
struct TriangleTexts {
    std::string_view caption;
    std::string_view options_title;
    std::string_view inputs_title;
    std::string_view unit_label;
    std::string_view paste_label;
    std::string_view copy_label;
    std::string_view error_word;
    std::string_view compute;
    std::string_view close;
    // The names of the results in their copy order: a, b, c, x, y, z, h, area.
    std::array<std::string_view, 8> results;
    std::string_view degrees;
    std::string_view radians;
};

// The texts for a language code ("it", "de", "en"); anything else gives Italian.
const TriangleTexts& triangle_texts(std::string_view language);

}  // namespace vexio
