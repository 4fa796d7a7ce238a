/*
 * Edits the exponent label as text and turns it into a number and back. A typed digit goes through
 * append_exponent_digit, exponent_from_label, exponent_entry_value and exponent_label in turn. The
 * sign bit of the exponent carries a typed minus between these steps, even while the exponent is
 * zero.
 */
#include "engine/entry_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/display_formatter.h"
#include "core/number_pattern.h"
#include "core/text_number.h"
#include "core/utf8.h"

namespace vexio::inline engine {

std::size_t utf8_length(std::string_view text) {
    return static_cast<std::size_t>(code_points(text));
}

std::string append_exponent_digit(std::string_view label, std::string_view key) {
    const std::size_t first = label.find_first_not_of(' ');
    // A blank label has no first character, and substr would throw on npos.
    std::string text(first == std::string_view::npos ? "" : label.substr(first));
    if (text.size() > 2) {
        // An exponent keeps two digits: the last one typed and this one, after its sign.
        const std::size_t sign = text.front() == '-' ? 1 : 0;
        // Shorter labels skip this cut, so "53" can still grow to "532".
        text.erase(sign, text.size() - 1 - sign);
    }
    text += key;
    return text;
}

double exponent_from_label(std::string_view label) {
    const double v = text_to_number(label).value;
    const std::size_t first = label.find_first_not_of(' ');
    // Plain zero would lose the minus: "-00" then "5" gives "-05", read as -5.
    if (v == 0 && first != std::string_view::npos && label[first] == '-') return -0.0;
    return v;
}

std::optional<double> exponent_entry_value(double mantissa, double exponent) {
    // Zero stays zero whatever the exponent, so it cannot overflow.
    if (mantissa == 0) return 0.0;
    // The shortest digits in scientific form ("6.299957e+01"); their own
    // exponent is then written over with the sum of the two.
    std::array<char, 64> text{};
    char* const end = text.data() + text.size();
    char* const digits_end =
        std::to_chars(text.data(), end, mantissa, std::chars_format::scientific).ptr;
    char* const mark = std::find(text.data(), digits_end, 'e');
    const char* own_start = mark + 1;
    // from_chars rejects a leading plus and would leave own at 0.
    if (*own_start == '+') ++own_start;
    long long own = 0;
    std::from_chars(own_start, digits_end, own);
    // For 62.99957 and exponent 3, 1 + 3 gives "6.299957e4". text_end cuts off leftovers of a
    // longer old exponent.
    const char* const text_end = std::to_chars(mark + 1, end, own + std::llround(exponent)).ptr;
    const TextNumber n = text_to_number(
        std::string_view(text.data(), static_cast<std::size_t>(text_end - text.data())));
    if (n.overflow) return std::nullopt;
    return n.value;
}

std::string exponent_label(double e, int min_digits) {
    const long long magnitude = std::llround(std::fabs(e));
    std::string digits = magnitude == 0 ? "" : std::to_string(magnitude);
    if (digits.empty() && min_digits == 0 && !std::signbit(e)) digits.assign(1, '0');
    if (static_cast<int>(digits.size()) < min_digits)
        digits.insert(0, static_cast<std::size_t>(min_digits) - digits.size(), '0');
    // Added after padding, so -5 with two digits gives "-05"; signbit also catches -0.
    if (std::signbit(e)) digits.insert(0, 1, '-');
    return digits;
}

}  // namespace vexio::inline engine
