#pragma once

#include <string>

#include "core/calc_state.h"
#include "core/number_format.h"

namespace vexio {

// The register and memories formatters of the companion windows: the display
// rule at scale 12 - decimals and length bound 5, under the state's decimals
// and sci_display. Sets format_value and format_text and returns the text.
const std::string& format_companion_value(CalcState& s, double v, const NumberFormat& nf);

}  // namespace vexio
