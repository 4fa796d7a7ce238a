#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/number_format.h"

namespace vexio::inline complex {

// The plain text of a number as copy writes it: at most 15 significant digits,
// "." as the point, a leading blank when not negative.
std::string plain_text(double v);
// The plain text without its leading blank.
std::string trimmed_text(double v);
// The value of a typed or stored text; nothing when it lies beyond the double range.
std::optional<double> value_of(std::string_view text);
// A number as this window shows it: the display formatter with scale 11 - d and
// length bound 6, after showing magnitudes below 10^-10 as 0.
std::string shown_text(double v, int decimals, bool sci_display, const NumberFormat& nf);

}  // namespace vexio::inline complex
