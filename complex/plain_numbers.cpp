/*
 * Converts between numbers and their texts by handing the work to the core converters, adding the
 * blank and overflow rules.
 */
#include "complex/plain_numbers.h"

#include "core/display_formatter.h"
#include "core/text_number.h"

namespace vexio::inline complex {

std::string plain_text(double v) {
    return number_to_text(v);
}

std::string trimmed_text(double v) {
    std::string s = number_to_text(v);
    // Only one leading blank goes; a text that starts with a minus sign stays as it is.
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

std::optional<double> value_of(std::string_view text) {
    const TextNumber n = text_to_number(text);
    if (n.overflow) return std::nullopt;
    return n.value;
}

std::string shown_text(double v, int decimals, bool sci_display, const NumberFormat& nf) {
    return member_format(v, kComplexFormatter, decimals, sci_display, nf);
}

}  // namespace vexio::inline complex
