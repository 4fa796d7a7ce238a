#pragma once

#include <string>
#include <string_view>

#include "core/number_format.h"

namespace vexio::inline conversion {

// The display settings the conversion window's numbers follow.
struct ConversionDisplay {
    int window_decimals = 2;  // d: the window's own decimals
    int main_decimals = 2;    // D: the main calculator's decimals
    bool sci = false;         // the main calculator's scientific switch
    NumberFormat format;
};

enum class ConversionField { Input, Result };

// A number as the input or result field shows it: fixed with d decimals while
// it fits (-9999·10^(11-d) <= v < 10^(15-d) and |v| > 10^-D), scientific
// otherwise. A result of exactly 0 shows nothing.
std::string format_conversion_number(double v, ConversionField field, const ConversionDisplay& d);

// The input field while a decimal number is typed: the whole part with
// thousands separators and the decimal separator, then what was typed after
// the first "."; scientific when the switch is on or the number is long.
std::string entry_echo(double v, std::string_view typed_text, const ConversionDisplay& d);

}  // namespace vexio::inline conversion
