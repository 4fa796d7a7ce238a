#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vexio::inline engine {

// The number of characters of a UTF-8 text (separators may be multi-byte).
std::size_t utf8_length(std::string_view text);

// The exponent label's text after one more key: a label of more than two
// characters (leading blanks aside) keeps only its last one, and a leading
// "-" so that a typed sign survives ("532" then "1" gives "21", "-53" then
// "1" gives "-31").
std::string append_exponent_digit(std::string_view label, std::string_view key);

// The exponent a label's text stands for; "-" alone or "-0" give -0 so that
// the sign is kept for the digits that follow.
double exponent_from_label(std::string_view label);

// mantissa × 10^exponent as the decimal text of both would read: the
// mantissa's shortest digits (those typed, up to 15 significant digits) with
// the exponent added to their own, read once as a pasted number is, so that
// typing and pasting one number give the same double. Nothing when it lies
// beyond the double range.
std::optional<double> exponent_entry_value(double mantissa, double exponent);

// The exponent label for e with at least min_digits digits; zero shows no
// digits with min_digits 0 ("0" or, for -0, "-").
std::string exponent_label(double e, int min_digits);

}  // namespace vexio::inline engine
