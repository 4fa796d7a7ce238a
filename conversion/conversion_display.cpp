/*
 * Turns the window's numbers into text, either for a finished value or as an echo while typing.
 * Both paths limit the decimals to 0 to 9 and choose between fixed and scientific patterns.
 */
#include "conversion/conversion_display.h"

#include <cmath>

#include "core/number_pattern.h"
#include "core/text_number.h"

namespace vexio::inline conversion {

namespace {

constexpr const char* scientific = "0.00E+00;-0.00E+00;0.00E-00";

constexpr const char* fixed_patterns[10] = {
    "#,##0.;-#,##0.;#,##0.",
    "#,##0.0;-#,##0.0;#,##0.0",
    "#,##0.00;-#,##0.00;#,##0.00",
    "#,##0.000;-#,##0.000;#,##0.000",
    "#,##0.0000;-#,##0.0000;#,##0.0000",
    "#,##0.00000;-#,##0.00000;#,##0.00000",
    "#,##0.000000;-#,##0.000000;#,##0.000000",
    "#,##0.0000000;-#,##0.0000000;#,##0.0000000",
    "#,##0.00000000;-#,##0.00000000;#,##0.00000000",
    "#,##0.000000000;-#,##0.000000000;#,##0.000000000",
};

// Keeps the index inside the ten entries of fixed_patterns.
int clamp_decimals(int d) {
    return d < 0 ? 0 : (d > 9 ? 9 : d);
}

}  // namespace

std::string format_conversion_number(double v, ConversionField field, const ConversionDisplay& d) {
    // Comes before the scientific switch, so a zero result stays blank there too.
    if (field == ConversionField::Result && v == 0) return {};
    const int wd = clamp_decimals(d.window_decimals);
    const int md = clamp_decimals(d.main_decimals);
    if (d.sci) return format_pattern(v, scientific, d.format);
    // Zero would fail the size test below, so it is set to fixed here.
    bool fixed = v == 0;
    if (!fixed && std::fabs(v) > std::pow(10.0, -md)) {
        // With two window decimals, -9999000000000 gives -9999, five characters, and stays fixed;
        // anything lower is floored to at least six characters and turns scientific.
        const double scaled = std::floor(v / std::pow(10.0, 11 - wd));
        fixed = number_to_text(scaled).size() < 6;
    }
    return format_pattern(v, fixed ? fixed_patterns[wd] : scientific, d.format);
}

std::string entry_echo(double v, std::string_view typed_text, const ConversionDisplay& d) {
    const std::size_t point = typed_text.find('.');
    const std::string_view tail =
        point == std::string_view::npos ? std::string_view{} : typed_text.substr(point + 1);
    const auto short_scientific = [&] {
        return format_pattern(v, v > 0 ? "0.00E+0#" : "0.00E-0#", d.format);
    };
    if (d.sci) return short_scientific();
    const int md = clamp_decimals(d.main_decimals);
    if (md + static_cast<int>(number_to_text(v).size()) < 18) {
        // The tail keeps typed zeros: "1234.50" still ends in "50".
        return format_pattern(std::trunc(v), "#,###.", d.format) + std::string(tail);
    }
    return short_scientific();
}

}  // namespace vexio::inline conversion
